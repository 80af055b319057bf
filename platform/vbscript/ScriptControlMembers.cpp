// What scripts see of a script control (it is handed to them as a named
// object): its properties and methods, the procedure list and the last error.
#include "ScriptControl.h"

#include "automation/ListEnumerator.h"
#include "automation/VbError.h"

#include <QHash>

namespace vbscript {

using automation::InvokeKind;
using automation::ObjectRef;
using automation::Variant;
using automation::VbError;

namespace {

enum Member {
    MLanguage = 1,
    MTimeout,
    MReset,
    MAddObject,
    MAddCode,
    MRun,
    MEval,
    MExecuteStatement,
    MProcedures,
    MError
};

bool isPut(InvokeKind kind) {
    return kind == InvokeKind::Let || kind == InvokeKind::Set;
}

void needArgs(std::span<Variant> args, size_t minArgs, size_t maxArgs) {
    if (args.size() < minArgs || args.size() > maxArgs) throw VbError(automation::errc::kWrongArgumentCount);
}

// One procedure of the list: Name, NumArgs, HasReturnValue.
class ProcedureItem final : public automation::Object {
public:
    explicit ProcedureItem(ProcedureInfo info) : info_(std::move(info)) {}
    QString typeName() const override { return QStringLiteral("Procedure"); }
    int dispatchIdOf(const QString &name) override {
        static const QHash<QString, int> ids = {{"name", 0}, {"numargs", 1}, {"hasreturnvalue", 2}};
        return ids.value(name.toLower(), automation::kDispIdUnknown);
    }
    Variant invokeById(int id, InvokeKind kind, std::span<Variant> args) override {
        if (isPut(kind) || !args.empty()) throw VbError(automation::errc::kWrongArgumentCount);
        switch (id) {
            case 0: return Variant::fromString(info_.Name);
            case 1: return Variant::fromInt32(info_.NumArgs);
            case 2: return Variant::fromBool(info_.HasReturnValue);
        }
        throw VbError(automation::errc::kMemberNotSupported);
    }

private:
    ProcedureInfo info_;
};

// The procedure list: Count, Item(1-based index or name), For Each.
class ProcedureList final : public automation::Object {
public:
    explicit ProcedureList(QList<ProcedureInfo> list) : list_(std::move(list)) {}
    QString typeName() const override { return QStringLiteral("Procedures"); }
    int dispatchIdOf(const QString &name) override {
        if (name.compare(QLatin1String("Item"), Qt::CaseInsensitive) == 0) return 0;
        if (name.compare(QLatin1String("Count"), Qt::CaseInsensitive) == 0) return 1;
        return automation::kDispIdUnknown;
    }
    Variant invokeById(int id, InvokeKind kind, std::span<Variant> args) override {
        if (isPut(kind)) throw VbError(automation::errc::kWrongArgumentCount);
        if (id == 1) {
            needArgs(args, 0, 0);
            return Variant::fromInt32(int32_t(list_.size()));
        }
        if (id == automation::kDispIdNewEnum) {
            std::vector<Variant> items;
            for (const ProcedureInfo &p : list_)
                items.push_back(Variant::fromObject(ObjectRef(new ProcedureItem(p))));
            return Variant::fromObject(ObjectRef(new automation::ListEnumerator(std::move(items))));
        }
        if (id != 0) throw VbError(automation::errc::kMemberNotSupported);
        needArgs(args, 1, 1);
        const Variant &key = args[0].deref();
        if (key.isString()) {
            for (const ProcedureInfo &p : list_) {
                if (p.Name.compare(key.stringValue(), Qt::CaseInsensitive) == 0)
                    return Variant::fromObject(ObjectRef(new ProcedureItem(p)));
            }
            throw VbError(automation::errc::kInvalidProcedureCall);
        }
        const int index = key.toInt32();
        if (index < 1 || index > list_.size()) throw VbError(automation::errc::kSubscriptOutOfRange);
        return Variant::fromObject(ObjectRef(new ProcedureItem(list_[index - 1])));
    }

private:
    QList<ProcedureInfo> list_;
};

// The last error: Number, Description, Source, Text, Line, Column, Clear.
class ErrorInfo final : public automation::Object {
public:
    explicit ErrorInfo(ScriptControl *control) : control_(control) { control_->addRef(); }
    ~ErrorInfo() override { control_->release(); }
    QString typeName() const override { return QStringLiteral("Error"); }
    int dispatchIdOf(const QString &name) override {
        static const QHash<QString, int> ids = {{"number", 0}, {"description", 1}, {"source", 2}, {"text", 3},
                                                {"line", 4},   {"column", 5},      {"clear", 6}};
        return ids.value(name.toLower(), automation::kDispIdUnknown);
    }
    Variant invokeById(int id, InvokeKind kind, std::span<Variant> args) override {
        if (isPut(kind) || !args.empty()) throw VbError(automation::errc::kWrongArgumentCount);
        const ScriptError &e = control_->Error();
        switch (id) {
            case 0: return Variant::fromInt32(e.Number);
            case 1: return Variant::fromString(e.Description);
            case 2: return Variant::fromString(e.Source);
            case 3: return Variant::fromString(e.Text);
            case 4: return Variant::fromInt32(e.Line);
            case 5: return Variant::fromInt32(e.Column);
            case 6: control_->clearError(); return {};
        }
        throw VbError(automation::errc::kMemberNotSupported);
    }

private:
    ScriptControl *control_;
};

} // namespace

int ScriptControl::dispatchIdOf(const QString &name) {
    static const QHash<QString, int> ids = {
        {"language", MLanguage},
        {"timeout", MTimeout},
        {"reset", MReset},
        {"addobject", MAddObject},
        {"addcode", MAddCode},
        {"run", MRun},
        {"eval", MEval},
        {"executestatement", MExecuteStatement},
        {"procedures", MProcedures},
        {"error", MError},
    };
    return ids.value(name.toLower(), automation::kDispIdUnknown);
}

Variant ScriptControl::invokeById(int dispId, InvokeKind kind, std::span<Variant> args) {
    auto text = [&](size_t i) { return args[i].deref().toString(); };
    switch (dispId) {
        case MLanguage:
            if (isPut(kind)) {
                needArgs(args, 1, 1);
                setLanguage(text(0));
                return {};
            }
            needArgs(args, 0, 0);
            return Variant::fromString(this->Language());
        case MTimeout:
            if (isPut(kind)) {
                needArgs(args, 1, 1);
                setTimeout(args[0].deref().toInt32());
                return {};
            }
            needArgs(args, 0, 0);
            return Variant::fromInt32(this->Timeout());
        case MReset:
            needArgs(args, 0, 0);
            this->Reset();
            return {};
        case MAddObject:
            needArgs(args, 2, 3);
            this->AddObject(text(0), args[1].deref().toObject(),
                            args.size() > 2 && !args[2].isMissing() && args[2].deref().toBool());
            return {};
        case MAddCode:
            needArgs(args, 1, 1);
            this->AddCode(text(0));
            return {};
        case MRun: {
            if (args.empty()) throw VbError(automation::errc::kWrongArgumentCount);
            return this->Run(text(0), args.subspan(1));
        }
        case MEval: needArgs(args, 1, 1); return this->Eval(text(0));
        case MExecuteStatement:
            needArgs(args, 1, 1);
            this->ExecuteStatement(text(0));
            return {};
        case MProcedures:
            needArgs(args, 0, 0);
            return Variant::fromObject(ObjectRef(new ProcedureList(this->Procedures())));
        case MError: needArgs(args, 0, 0); return Variant::fromObject(ObjectRef(new ErrorInfo(this)));
        default: break;
    }
    throw VbError(automation::errc::kMemberNotSupported);
}

} // namespace vbscript
