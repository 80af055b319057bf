#include "common/ClassVariableVariant.h"

const automation::MemberTable<ClassVariableVariant> &ClassVariableVariant::members() {
    static const auto table =
        automation::MemberTable<ClassVariableVariant>(QStringLiteral("ClassVariableVariant"))
            .property(
                "Value", [](ClassVariableVariant &v) { return v.Value; },
                [](ClassVariableVariant &v, const automation::Variant &vData) { v.Value = vData; })
            .asDefault()
            .property(
                "Name", [](ClassVariableVariant &v) { return v.Name; },
                [](ClassVariableVariant &v, const QString &vData) { v.Name = vData; });
    return table;
}
