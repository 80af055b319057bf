#include "scripting/controls/FrameControlObject.h"

#include "forms/FrameControl.h"
#include "scripting/controls/ControlMembers.h"

using forms::FrameControl;
using F = FrameControlObject;

const automation::MemberTable<F> &FrameControlObject::members() {
    static const auto table = [] {
        automation::MemberTable<F> members(QStringLiteral("Frame"));
        members
            .property(
                "Caption", [](F &f) { return f.as<FrameControl>().Caption(); },
                [](F &f, const QString &v) { f.as<FrameControl>().setCaption(v); })
            .asDefault();
        controls::addColorMembers<FrameControl>(members);
        controls::addBorderStyle<FrameControl>(members);
        controls::addAppearance<FrameControl>(members);
        controls::addFontMembers(members);
        controls::addTabIndex(members);
        controls::addWindowHandle(members);
        return members;
    }();
    return table;
}
