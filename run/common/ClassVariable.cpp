#include "common/ClassVariable.h"

const automation::MemberTable<ClassVariable> &ClassVariable::members() {
    static const auto table = automation::MemberTable<ClassVariable>(QStringLiteral("ClassVariable"))
                                  .property(
                                      "Value", [](ClassVariable &v) { return v.Value; },
                                      [](ClassVariable &v, int16_t vData) { v.Value = vData; })
                                  .asDefault()
                                  .property(
                                      "Name", [](ClassVariable &v) { return v.Name; },
                                      [](ClassVariable &v, const QString &vData) { v.Name = vData; });
    return table;
}
