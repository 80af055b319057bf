#include "forms/PictureBoxObject.h"

#include "forms/Twips.h"

namespace forms {

PictureBox &PictureBoxObject::live() const {
    if (!box_) throw automation::VbError(automation::errc::kObjectRequired);
    return *box_;
}

const automation::MemberTable<PictureBoxObject> &PictureBoxObject::members() {
    using Self = PictureBoxObject;
    static const auto table =
        automation::MemberTable<Self>(QStringLiteral("PictureBox"))
            .property("Picture",
                      [](Self &s) {
                          return automation::ObjectRef(
                              automation::makeRef<PictureObject>(s.live().Picture()));
                      })
            .property(
                "Left", [](Self &s) { return int32_t(leftTwips(&s.live())); },
                [](Self &s, int32_t left) { moveTwips(&s.live(), left, topTwips(&s.live())); })
            .property(
                "Top", [](Self &s) { return int32_t(topTwips(&s.live())); },
                [](Self &s, int32_t top) { moveTwips(&s.live(), leftTwips(&s.live()), top); })
            .property(
                "Width", [](Self &s) { return int32_t(widthTwips(&s.live())); },
                [](Self &s, int32_t width) { resizeTwips(&s.live(), width, heightTwips(&s.live())); })
            .property(
                "Height", [](Self &s) { return int32_t(heightTwips(&s.live())); },
                [](Self &s, int32_t height) { resizeTwips(&s.live(), widthTwips(&s.live()), height); })
            .property(
                "Visible", [](Self &s) { return !s.live().isHidden(); },
                [](Self &s, bool visible) { s.live().setVisible(visible); });
    return table;
}

} // namespace forms
