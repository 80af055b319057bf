// A frame (the message strip and the dialogue box are frames) as scripts use
// it.
#include "ControlScriptFixture.h"

#include "forms/FrameControl.h"
#include "forms/LabelControl.h"

namespace {

using namespace controltest;
namespace errc = automation::errc;

class FrameScriptTest : public ControlScriptTest {
public:
    FrameScriptTest() : frame(&area), inside(&frame) {
        frame.setObjectName(QStringLiteral("Frame1"));
        frame.setGeometry(10, 10, 120, 60);
        frame.setBackColor(Qt::white);
        frame.setForeColor(Qt::black);
        inside.setObjectName(QStringLiteral("Label1"));
        inside.setGeometry(60, 40, 50, 15);
        frame.show();
        window.show();
        add(QStringLiteral("Frame1"), &frame);
        add(QStringLiteral("Label1"), &inside);
    }
    QImage shown() { return frame.grab().toImage(); }

    forms::FrameControl frame;
    forms::LabelControl inside;
};

TEST_F(FrameScriptTest, EveryMemberSetsAndShows) {
    check({
        {"Caption", "Frame1.BorderStyle = 1 : Frame1.Caption = \"Logbook\"", "Frame1.Caption", "Logbook",
         [&] {
             EXPECT_EQ(frame.Caption(), "Logbook");
             EXPECT_GT(countColor(shown().copy(0, 0, 120, 20), Qt::black), 0);
         }},
        {"default member", "Frame1 = \"Notes\"", "Frame1", "Notes", nullptr},
        {"ForeColor", "Frame1.ForeColor = vbBlue", "Frame1.ForeColor", "16711680",
         [&] { EXPECT_GT(countNear(shown(), Qt::blue), 0); }},
        {"BackColor", "Frame1.BackColor = vbGreen", "Frame1.BackColor", "65280",
         [&] { EXPECT_EQ(shown().pixelColor(30, 40), QColor(Qt::green)); }},
        {"BorderStyle", "Frame1.BorderStyle = 0", "Frame1.BorderStyle", "0",
         [&] { EXPECT_EQ(countNear(shown(), Qt::blue), 0); }},
        {"Font", "Frame1.FontBold = True", "Frame1.Font.Bold", "True",
         [&] { EXPECT_TRUE(frame.font().bold()); }},
        // Past the end: last of the game area, the frame and the label in it.
        {"TabIndex", "Frame1.TabIndex = 5", "Frame1.TabIndex & Label1.TabIndex", "21", nullptr},
        {"Container of a control inside", "x = 0", "Label1.Container.Caption", "Notes", nullptr},
        {"TypeName", "x = 0", "TypeName(Frame1)", "Frame", nullptr},
    });
}

TEST_F(FrameScriptTest, WrongUsesRaiseTheToolkitsErrors) {
    check({
        {"Frame1.Cls", errc::kMemberNotSupported},
        {"Set Frame1.Picture = Nothing", errc::kMemberNotSupported},
        {"Frame1.Print \"x\"", errc::kMemberNotSupported},
        {"Frame1.BackColor = -5", errc::kInvalidPropertyValue},
    });
}

} // namespace
