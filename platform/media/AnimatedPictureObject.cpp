#include "media/AnimatedPictureObject.h"

#include "automation/VbError.h"
#include "forms/Twips.h"

namespace media {

AnimatedPicture &AnimatedPictureObject::live() const {
    if (!picture_) throw automation::VbError(automation::errc::kObjectRequired);
    return *picture_;
}

const automation::MemberTable<AnimatedPictureObject> &AnimatedPictureObject::members() {
    using Self = AnimatedPictureObject;
    static const auto table =
        automation::MemberTable<Self>(QStringLiteral("Gif89a"))
            // Declared so that each member's place in the table is also its
            // dispatch number where that number is fixed (1, 2, 5, 9).
            .method("Play", [](Self &s) { s.live().start(); })
            .id(kDispIdPlay)
            .method("Stop", [](Self &s) { s.live().stop(); })
            .id(kDispIdStop)
            .property(
                "Left", [](Self &s) { return int32_t(forms::leftTwips(&s.live())); },
                [](Self &s, int32_t left) { forms::moveTwips(&s.live(), left, forms::topTwips(&s.live())); })
            .id(100)
            .property(
                "Top", [](Self &s) { return int32_t(forms::topTwips(&s.live())); },
                [](Self &s, int32_t top) { forms::moveTwips(&s.live(), forms::leftTwips(&s.live()), top); })
            .id(101)
            .property(
                "Speed", [](Self &s) { return int32_t(s.live().speed()); },
                [](Self &s, int32_t speed) { s.live().setSpeed(speed); })
            .id(kDispIdSpeed)
            .property(
                "Width", [](Self &s) { return int32_t(forms::widthTwips(&s.live())); },
                [](Self &s, int32_t width) {
                    forms::resizeTwips(&s.live(), width, forms::heightTwips(&s.live()));
                })
            .id(102)
            .property(
                "Height", [](Self &s) { return int32_t(forms::heightTwips(&s.live())); },
                [](Self &s, int32_t height) {
                    forms::resizeTwips(&s.live(), forms::widthTwips(&s.live()), height);
                })
            .id(103)
            .property(
                "Visible", [](Self &s) { return !s.live().isHidden(); },
                [](Self &s, bool on) { s.live().setVisible(on); })
            .id(104)
            .property(
                "FileName", [](Self &s) { return s.live().fileName(); },
                [](Self &s, const QString &path) { s.live().setFileName(path); })
            .id(kDispIdFileName);
    return table;
}

} // namespace media
