// What scripts see of a script control (it is handed to them as a named
// object): its properties and methods, the procedure list and the last error.
#include "ScriptControl.h"

#include "automation/ListEnumerator.h"
#include "automation/VbError.h"

namespace vbscript {

using automation::ObjectRef;
using automation::Variant;
using automation::VbError;

namespace {

// One procedure of the list: Name, NumArgs, HasReturnValue.
class ProcedureItem final : public automation::Scriptable<ProcedureItem> {
public:
    explicit ProcedureItem(ProcedureInfo info) : info_(std::move(info)) {}

    static const automation::MemberTable<ProcedureItem> &members() {
        using P = ProcedureItem;
        static const auto table =
            automation::MemberTable<P>(QStringLiteral("Procedure"))
                .property("Name", [](const P &p) { return p.info_.Name; })
                .asDefault()
                .property("NumArgs", [](const P &p) { return int32_t(p.info_.NumArgs); })
                .property("HasReturnValue", [](const P &p) { return p.info_.HasReturnValue; });
        return table;
    }

private:
    ProcedureInfo info_;
};

ObjectRef ItemOf(const ProcedureInfo &procedure) {
    return ObjectRef(new ProcedureItem(procedure));
}

// The procedure list: Item(1-based index or name), the default member;
// Count; For Each.
class ProcedureList final : public automation::Scriptable<ProcedureList> {
public:
    explicit ProcedureList(QList<ProcedureInfo> list) : list_(std::move(list)) {}

    static const automation::MemberTable<ProcedureList> &members() {
        using L = ProcedureList;
        static const auto table = automation::MemberTable<L>(QStringLiteral("Procedures"))
                                      .property("Item", &L::item)
                                      .asDefault()
                                      .property("Count", [](const L &l) { return int32_t(l.list_.size()); });
        return table;
    }

    automation::Ref<automation::Enumerator> newEnum() override {
        std::vector<Variant> items;
        for (const ProcedureInfo &procedure : list_)
            items.push_back(Variant::fromObject(ItemOf(procedure)));
        return automation::makeRef<automation::ListEnumerator>(std::move(items));
    }

private:
    ObjectRef item(const Variant &key) const {
        if (key.isString()) {
            for (const ProcedureInfo &procedure : list_)
                if (procedure.Name.compare(key.stringValue(), Qt::CaseInsensitive) == 0)
                    return ItemOf(procedure);
            throw VbError(automation::errc::kInvalidProcedureCall);
        }
        const int index = key.toInt32();
        if (index < 1 || index > list_.size()) throw VbError(automation::errc::kSubscriptOutOfRange);
        return ItemOf(list_[index - 1]);
    }

    QList<ProcedureInfo> list_;
};

// The last error: Number, Description, Source, Text, Line, Column, Clear.
class ErrorInfo final : public automation::Scriptable<ErrorInfo> {
public:
    explicit ErrorInfo(ScriptControl *control) : control_(control) { control_->addRef(); }
    ~ErrorInfo() override { control_->release(); }
    ErrorInfo(const ErrorInfo &) = delete;
    ErrorInfo &operator=(const ErrorInfo &) = delete;

    static const automation::MemberTable<ErrorInfo> &members() {
        using E = ErrorInfo;
        static const auto table =
            automation::MemberTable<E>(QStringLiteral("Error"))
                .property("Number", [](const E &e) { return int32_t(e.error().Number); })
                .asDefault()
                .property("Description", [](const E &e) { return e.error().Description; })
                .property("Source", [](const E &e) { return e.error().Source; })
                .property("Text", [](const E &e) { return e.error().Text; })
                .property("Line", [](const E &e) { return int32_t(e.error().Line); })
                .property("Column", [](const E &e) { return int32_t(e.error().Column); })
                .method("Clear", [](E &e) { e.control_->clearError(); });
        return table;
    }

private:
    const ScriptError &error() const { return control_->Error(); }

    ScriptControl *control_;
};

} // namespace

const automation::MemberTable<ScriptControl> &ScriptControl::members() {
    using C = ScriptControl;
    static const auto table =
        automation::MemberTable<C>()
            .property("Language", &C::Language, &C::setLanguage)
            .property(
                "Timeout", [](const C &c) { return int32_t(c.Timeout()); },
                [](C &c, int32_t milliseconds) { c.setTimeout(milliseconds); })
            .method("Reset", &C::Reset)
            .method("AddObject",
                    [](C &c, const QString &name, ObjectRef object, std::optional<bool> addMembers) {
                        c.AddObject(name, object, addMembers.value_or(false));
                    })
            .method("AddCode", &C::AddCode)
            .method("Run",
                    [](C &c, const QString &name, std::span<Variant> args) { return c.Run(name, args); })
            .method("Eval", &C::Eval)
            .method("ExecuteStatement", &C::ExecuteStatement)
            // The list and the error are made afresh at each call, which
            // takes no arguments: they are not indexed through.
            .method("Procedures",
                    [](C &c) { return Variant::fromObject(ObjectRef(new ProcedureList(c.Procedures()))); })
            .method("Error", [](C &c) { return Variant::fromObject(ObjectRef(new ErrorInfo(&c))); });
    return table;
}

} // namespace vbscript
