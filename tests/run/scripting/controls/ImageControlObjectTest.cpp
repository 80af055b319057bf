// An image (a hotspot of the game window is one) as scripts use it.
#include "ControlScriptFixture.h"

#include "forms/ImageControl.h"

namespace {

using namespace controltest;
namespace errc = automation::errc;

class ImageScriptTest : public ControlScriptTest {
public:
    ImageScriptTest() : image(&area) {
        image.setObjectName(QStringLiteral("Image1"));
        image.setGeometry(10, 10, 40, 20);
        image.show();
        window.show();
        add(QStringLiteral("Image1"), &image);
        addPicture(QStringLiteral("Red"), solid(20, 10, Qt::red));
    }
    QImage shown() { return image.grab().toImage(); }

    forms::ImageControl image;
};

TEST_F(ImageScriptTest, EveryMemberSetsAndShows) {
    check({
        {"Picture", "Set Image1.Picture = Red", "Image1.Picture.Height", "265",
         [&] {
             EXPECT_EQ(image.size(), QSize(20, 10));
             EXPECT_EQ(countColor(shown(), Qt::red), 200);
         }},
        {"Stretch", "Image1.Stretch = True : Image1.Move 150, 150, 900, 450", "Image1.Stretch", "True",
         [&] { EXPECT_EQ(countColor(shown(), Qt::red), 60 * 30); }},
        {"BorderStyle", "Image1.BorderStyle = 1", "Image1.BorderStyle", "1",
         [&] { EXPECT_NE(shown().pixelColor(0, 0), QColor(Qt::red)); }},
        {"Appearance", "Image1.Appearance = 0", "Image1.Appearance", "0",
         [&] {
             EXPECT_EQ(shown().pixelColor(0, 0), image.palette().color(QPalette::WindowText));
             EXPECT_EQ(shown().pixelColor(1, 1), QColor(Qt::red));
         }},
        // A hotspot's hint shows when the pointer rests on it.
        {"ToolTipText", "Image1.ToolTipText = \"The door\"", "Image1.ToolTipText", "The door",
         [&] { EXPECT_EQ(image.toolTip(), "The door"); }},
        {"MousePointer", "Image1.MousePointer = 99", "Image1.MousePointer", "99",
         [&] { EXPECT_EQ(image.property("MousePointer").toInt(), 99); }},
        {"MouseIcon", "Set Image1.MouseIcon = Red", "Image1.MouseIcon.Width", "529",
         [&] { EXPECT_EQ(image.property("MouseIcon").value<QImage>().size(), QSize(20, 10)); }},
        {"Visible", "Image1.Visible = False", "Image1.Visible", "False",
         [&] { EXPECT_TRUE(image.isHidden()); }},
        {"clear the picture", "Set Image1.Picture = Nothing", "Image1.Picture.Handle", "0",
         [&] { EXPECT_TRUE(image.Picture().isNull()); }},
        {"TypeName", "x = 0", "TypeName(Image1)", "Image", nullptr},
    });
}

TEST_F(ImageScriptTest, WrongUsesRaiseTheToolkitsErrors) {
    check({
        {"Image1.Caption = \"x\"", errc::kMemberNotSupported},
        {"Image1.BackColor = 0", errc::kMemberNotSupported},
        {"x = Image1.Font", errc::kMemberNotSupported},
        {"Image1.Cls", errc::kMemberNotSupported},
        {"Image1.SetFocus", errc::kMemberNotSupported},
        {"Image1.BorderStyle = 3", errc::kInvalidPropertyValue},
        {"Set Image1.Picture = Image1", errc::kTypeMismatch},
    });
}

} // namespace
