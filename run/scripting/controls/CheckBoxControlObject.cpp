#include "scripting/controls/CheckBoxControlObject.h"

#include "forms/CheckBoxControl.h"
#include "forms/ControlText.h"
#include "scripting/controls/ControlMembers.h"
#include "scripting/controls/KindValues.h"

namespace {
forms::CheckBoxControl &Box(CheckBoxControlObject &object) {
    return object.as<forms::CheckBoxControl>();
}
} // namespace

const automation::MemberTable<CheckBoxControlObject> &CheckBoxControlObject::members() {
    using C = CheckBoxControlObject;
    static const auto table = AddWindowedMembers<forms::CheckBoxControl>(
        automation::MemberTable<C>(QStringLiteral("CheckBox"))
            .property(
                "Value", [](C &c) { return int16_t(Box(c).Value()); },
                [](C &c, int16_t v) { Box(c).setValue(controls::checkedStyle(v, forms::vbGrayed)); })
            .asDefault()
            .property(
                "Caption", [](C &c) { return Box(c).text(); },
                [](C &c, const QString &v) { Box(c).setText(forms::takenText(v, forms::kMostCaptionText)); })
            .property(
                "Alignment", [](C &c) { return int16_t(Box(c).Alignment()); },
                [](C &c, int16_t v) { Box(c).setAlignment(controls::checkedStyle(v, 1)); }));
    return table;
}
