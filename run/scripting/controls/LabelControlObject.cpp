#include "scripting/controls/LabelControlObject.h"

#include "forms/LabelControl.h"
#include "scripting/controls/ControlMembers.h"

using forms::LabelControl;
using L = LabelControlObject;

const automation::MemberTable<L> &LabelControlObject::members() {
    static const auto table = [] {
        automation::MemberTable<L> members(QStringLiteral("Label"));
        members
            .property(
                "Caption", [](L &l) { return l.as<LabelControl>().Caption(); },
                [](L &l, const QString &v) { l.as<LabelControl>().setCaption(v); })
            .asDefault()
            .property(
                "Alignment", [](L &l) { return int16_t(l.as<LabelControl>().Alignment()); },
                [](L &l, int16_t v) {
                    l.as<LabelControl>().setAlignment(controls::checkedStyle(v, forms::vbCenter));
                })
            .property(
                "AutoSize", [](L &l) { return l.as<LabelControl>().AutoSize(); },
                [](L &l, bool v) { l.as<LabelControl>().setAutoSize(v); })
            .property(
                "WordWrap", [](L &l) { return l.as<LabelControl>().WordWrap(); },
                [](L &l, bool v) { l.as<LabelControl>().setWordWrap(v); })
            .property(
                "UseMnemonic", [](L &l) { return l.as<LabelControl>().UseMnemonic(); },
                [](L &l, bool v) { l.as<LabelControl>().setUseMnemonic(v); });
        controls::addColorMembers<LabelControl>(members);
        controls::addBackStyle<LabelControl>(members);
        controls::addBorderStyle<LabelControl>(members);
        controls::addAppearance<LabelControl>(members);
        controls::addFontMembers(members);
        controls::addTabIndex(members);
        return members;
    }();
    return table;
}
