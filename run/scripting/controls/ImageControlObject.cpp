#include "scripting/controls/ImageControlObject.h"

#include "forms/ImageControl.h"
#include "forms/PictureObject.h"
#include "scripting/controls/ControlMembers.h"

using forms::ImageControl;
using I = ImageControlObject;

const automation::MemberTable<I> &ImageControlObject::members() {
    static const auto table = [] {
        automation::MemberTable<I> members(QStringLiteral("Image"));
        members
            .property(
                "Picture",
                [](I &i) {
                    return automation::makeRef<forms::PictureObject>(i.as<ImageControl>().Picture());
                },
                [](I &i, automation::Ref<forms::PictureObject> picture) {
                    i.as<ImageControl>().setPicture(picture ? picture->image() : QImage());
                })
            .asDefault()
            .property(
                "Stretch", [](I &i) { return i.as<ImageControl>().Stretch(); },
                [](I &i, bool v) { i.as<ImageControl>().setStretch(v); });
        controls::addBorderStyle<ImageControl>(members);
        controls::addAppearance<ImageControl>(members);
        return members;
    }();
    return table;
}
