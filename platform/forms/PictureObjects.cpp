#include "forms/PictureObjects.h"

#include "forms/Twips.h"

#include <cmath>

namespace forms {

namespace {
constexpr double himetricPerInch = 2540.0;
constexpr double twipsPerInch = 1440.0;

double pixelsPerInch() {
    return twipsPerInch / TwipsPerPixel();
}
} // namespace

int32_t pixelsToHimetric(int pixels) {
    return static_cast<int32_t>(std::lround(pixels * himetricPerInch / pixelsPerInch()));
}

int32_t himetricToTwips(int32_t himetric) {
    return static_cast<int32_t>(std::lround(himetric * twipsPerInch / himetricPerInch));
}

int32_t himetricToPixels(int32_t himetric) {
    return static_cast<int32_t>(std::lround(himetric * pixelsPerInch() / himetricPerInch));
}

int32_t StdPictureObject::widthHimetric() const {
    return pixelsToHimetric(image_.width());
}

int32_t StdPictureObject::heightHimetric() const {
    return pixelsToHimetric(image_.height());
}

const automation::MemberTable<StdPictureObject> &StdPictureObject::members() {
    using Self = StdPictureObject;
    static const auto table = automation::MemberTable<Self>(QStringLiteral("IPictureDisp"))
                                  .property("Width", [](Self &s) { return s.widthHimetric(); })
                                  .property("Height", [](Self &s) { return s.heightHimetric(); });
    return table;
}

PictureBox &PictureBoxObject::live() const {
    if (!box_) throw automation::VbError(automation::errc::ObjectRequired);
    return *box_;
}

const automation::MemberTable<PictureBoxObject> &PictureBoxObject::members() {
    using Self = PictureBoxObject;
    static const auto table =
        automation::MemberTable<Self>(QStringLiteral("PictureBox"))
            .property("Picture",
                      [](Self &s) {
                          return automation::ObjectRef(
                              automation::makeRef<StdPictureObject>(s.live().Picture()));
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
