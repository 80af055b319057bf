#include "ScriptObject.h"

#include "Interpreter.h"

#include "automation/DeferredRelease.h"

#include <atomic>

namespace vbscript {

using automation::InvokeKind;
using automation::Variant;
using automation::VbError;

ClassDef::ClassDef() {
    static std::atomic<uint64_t> next{1};
    serial = next.fetch_add(1, std::memory_order_relaxed);
}

ScriptObject::ScriptObject(std::shared_ptr<Interpreter> interpreter, std::shared_ptr<Program> program,
                           const ClassDef *cls)
    : fields(size_t(cls->fieldCount)), in_(std::move(interpreter)), program_(std::move(program)), cls_(cls) {
    for (const auto &[field, uppers] : cls->fieldArrays) {
        std::vector<automation::ArrayBound> bounds;
        for (int u : uppers)
            bounds.push_back({0, u + 1});
        automation::SafeArray a(bounds);
        a.setFixed(!bounds.empty());
        fields[size_t(field)] = Variant::fromArray(std::move(a));
    }
}

ScriptObject::~ScriptObject() = default;

void ScriptObject::destroy() {
    if (dying_ || !cls_->terminate) {
        delete this;
        return;
    }
    // Class_Terminate runs while the instance is still whole; the reference
    // taken here lets it use Me, and its release deletes the instance.
    dying_ = true;
    addRef();
    const ExitKind savedExit = in_->exiting;
    const int savedLine = in_->line, savedColumn = in_->column;
    try {
        // Objects that the procedure lets go of are freed as it goes on.
        automation::ReleaseScope releases;
        in_->callProcedure(*cls_->terminate, this, {});
    } catch (const VbError &e) {
        // An error in Class_Terminate is dropped: nothing is left to report
        // it to. Running out of stack or memory is not: a terminate that
        // makes another object of its class would otherwise go on silently.
        in_->noteResourceError(e);
    } catch (...) {
    }
    in_->exiting = savedExit;
    in_->line = savedLine;
    in_->column = savedColumn;
    release();
}

QString ScriptObject::typeName() const {
    return cls_->name;
}

int ScriptObject::dispatchIdOf(const QString &name) {
    const ClassMember *m = cls_->find(name.toLower());
    if (!m || !m->isPublic) return automation::kDispIdUnknown;
    return int(m - cls_->members.data()) + 1;
}

Variant ScriptObject::invokeById(int dispId, InvokeKind kind, std::span<Variant> args) {
    int index = dispId - 1;
    if (dispId == automation::kDispIdValue) index = cls_->defaultMember;
    if (index < 0 || index >= int(cls_->members.size()) || !cls_->members[size_t(index)].isPublic)
        throw VbError(automation::errc::kMemberNotSupported);
    return invokeMember(cls_->members[size_t(index)], kind, args);
}

void ScriptObject::initialize() {
    if (cls_->initialize) in_->callProcedure(*cls_->initialize, this, {});
}

Variant ScriptObject::invokeMember(const ClassMember &m, InvokeKind kind, std::span<Variant> args) {
    const bool put = kind == InvokeKind::Let || kind == InvokeKind::Set;
    if (m.field >= 0) {
        Variant &field = fields[size_t(m.field)];
        if (!put) {
            if (args.empty()) return field;
            return in_->callValue(field, args);
        }
        if (args.empty()) throw VbError(automation::errc::kWrongArgumentCount);
        Variant value = args.back().deref();
        if (kind == InvokeKind::Let && value.isObject() && !value.isNothing()) value = value.value();
        if (kind == InvokeKind::Set && !value.isObject()) throw VbError(automation::errc::kObjectRequired);
        if (args.size() == 1) {
            field = std::move(value);
            return {};
        }
        if (!field.isArray()) throw VbError(automation::errc::kTypeMismatch);
        std::vector<int32_t> idx;
        for (size_t i = 0; i + 1 < args.size(); ++i)
            idx.push_back(args[i].deref().toInt32());
        field.arrayRef().at(idx) = std::move(value);
        return {};
    }
    automation::Ref<ScriptObject> keep(this);
    if (put) {
        const Procedure *p = kind == InvokeKind::Set ? (m.set ? m.set : m.let) : (m.let ? m.let : m.set);
        if (!p) throw VbError(automation::errc::kWrongArgumentCount);
        return in_->callProcedure(*p, this, args);
    }
    if (m.method) return in_->callProcedure(*m.method, this, args);
    if (m.get) {
        if (m.get->params.empty() && !args.empty()) {
            const Variant result = in_->callProcedure(*m.get, this, {});
            return in_->callValue(result, args);
        }
        return in_->callProcedure(*m.get, this, args);
    }
    throw VbError(automation::errc::kMemberNotSupported);
}

ProcedureRef::ProcedureRef(std::shared_ptr<Interpreter> interpreter, const Procedure *procedure)
    : in_(std::move(interpreter)), procedure_(procedure) {}

QString ProcedureRef::typeName() const {
    return QStringLiteral("Object");
}

int ProcedureRef::dispatchIdOf(const QString &) {
    return automation::kDispIdUnknown;
}

Variant ProcedureRef::invokeById(int dispId, InvokeKind kind, std::span<Variant> args) {
    if (dispId != automation::kDispIdValue || kind == InvokeKind::Let || kind == InvokeKind::Set)
        throw VbError(automation::errc::kMemberNotSupported);
    RunScope scope(*in_);
    return in_->callProcedure(*procedure_, nullptr, args);
}

} // namespace vbscript
