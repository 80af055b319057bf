// The message strip: where it stands, how long it stays, and what hides it.
#include "core/MessageStrip.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "forms/Twips.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

// Puts the strip in a 640 by 480 area set 80 and 60 pixels into a larger window, so a position
// taken from the window instead of the area would show up as wrong.
class MessageStripTest : public ::testing::Test {
public:
    MessageStripTest() : twips(15) {
        window.resize(800, 600);
        area = new forms::PictureBox(&window);
        area->setBorderStyle(0);
        area->setGeometry(80, 60, 640, 480);
        strip = std::make_unique<MessageStrip>(area);
        // Needed for shown(): isVisible() is false for any child of a window that is not itself
        // shown.
        window.show();
    }

    // The band and its caption must both be visible; one alone does not count as shown.
    bool shown() const { return strip->FrameMessageBox->isVisible() && strip->LabelMessageBox->isVisible(); }

    forms::ScopedTwipsPerPixel twips;
    QWidget window;
    forms::PictureBox *area = nullptr;
    std::unique_ptr<MessageStrip> strip;
};

struct DurationCase {
    const char *label;
    int length;
    int milliseconds;
};

class StripDuration : public MessageStripTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(StripDuration, GrowsBySeventyMillisecondsACharacter) {
    // The false asks for automatic hiding, which is what starts the timer; the text matters here
    // only for its length.
    strip->Show(QString(GetParam().length, QChar('x')), false);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(strip->TimerMessageBox->Enabled());
    EXPECT_EQ(strip->TimerMessageBox->Interval(), GetParam().milliseconds);
}

// The time is 1000 + 70 per character: ten characters give 1700. For 2000 characters the sum is
// 141000, which is cut to 65535.
INSTANTIATE_TEST_SUITE_P(Lengths, StripDuration,
                         ::testing::Values(DurationCase{"Empty", 0, 1000}, DurationCase{"One", 1, 1070},
                                           DurationCase{"Ten", 10, 1700}, DurationCase{"Hundred", 100, 8000},
                                           // Longer than the timer's limit: as long as it allows.
                                           DurationCase{"TwoThousand", 2000, 65535}),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(MessageStripTest, StandsOnTheBottomEdgeAcrossTheGameArea) {
    for (const QString &text : {QString("A message"), QString(), QString("Two\nlines")}) {
        SCOPED_TRACE(text.toStdString());
        strip->Show(text, false);
        const QRect band = strip->FrameMessageBox->geometry();
        const QRect caption = strip->LabelMessageBox->geometry();
        EXPECT_EQ(band.left(), 0);
        EXPECT_EQ(band.width(), 640);
        // QRect::bottom() is the last row inside the rectangle, one less than top plus height,
        // hence the + 1.
        EXPECT_EQ(band.bottom() + 1, 480);
        // The band grows with its caption, so its top edge moves up while its bottom edge stays
        // put.
        EXPECT_EQ(band.height(), 35 + caption.height());
        EXPECT_EQ(caption.top(), 16);
    }
    // The strip is reused: the caption must shrink again when a shorter text follows a longer one.
    strip->Show("Two\nlines", false);
    const int twoLines = strip->LabelMessageBox->height();
    strip->Show("One", false);
    EXPECT_GT(twoLines, strip->LabelMessageBox->height());
}

TEST_F(MessageStripTest, CaptionIsCentredAndNotWrapped) {
    const QString longText(120, QChar('w'));
    for (const QString &text : {QString("Hello"), longText}) {
        strip->Show(text, false);
        const QRect caption = strip->LabelMessageBox->geometry();
        // One pixel of slack covers the rounding when an odd width is halved.
        EXPECT_LE(std::abs(caption.center().x() - 320), 1) << text.size();
    }
    // The long caption is wider than the area. It stays on one line and sticks out equally on both
    // sides instead of being wrapped or pushed to the left edge.
    EXPECT_GT(strip->LabelMessageBox->width(), 640);
}

TEST_F(MessageStripTest, CaptionIsBoldWhiteOnBlack) {
    strip->Show("Hi", false);
    EXPECT_TRUE(strip->LabelMessageBox->font().bold());
    EXPECT_EQ(strip->LabelMessageBox->font().pixelSize(), 16);
    EXPECT_EQ(strip->LabelMessageBox->ForeColor(), QColor(Qt::white));
    EXPECT_EQ(strip->FrameMessageBox->BackColor(), QColor(Qt::black));
}

TEST_F(MessageStripTest, TimerTickHidesTheStripAndStopsTheTimer) {
    strip->Show("Bye", false);
    // Calls the handler directly, so the test does not wait for the real interval.
    strip->TimerMessageBox_Timer();
    EXPECT_FALSE(strip->FrameMessageBox->isVisible());
    EXPECT_FALSE(strip->LabelMessageBox->isVisible());
    EXPECT_FALSE(strip->TimerMessageBox->Enabled());
    EXPECT_EQ(strip->TimerMessageBox->Interval(), 0);
}

TEST_F(MessageStripTest, AClickOnTheStripOrItsCaptionHidesIt) {
    for (QWidget *target :
         {static_cast<QWidget *>(strip->FrameMessageBox), static_cast<QWidget *>(strip->LabelMessageBox)}) {
        // Shown again on each pass because the click of the pass before has hidden it.
        strip->Show("Click me", false);
        ASSERT_TRUE(shown());
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_FALSE(strip->FrameMessageBox->isVisible()) << target->objectName().toStdString();
    }
}

TEST_F(MessageStripTest, ASecondMessageReplacesTheFirstWithItsOwnTime) {
    strip->Show(QString(100, QChar('x')), false);
    strip->Show("Short", false);
    EXPECT_EQ(strip->LabelMessageBox->Caption(), "Short");
    // 1000 + 5 * 70 for the new text; the 8000 of the first message must not remain.
    EXPECT_EQ(strip->TimerMessageBox->Interval(), 1350);
    EXPECT_TRUE(strip->TimerMessageBox->Enabled());
}

TEST_F(MessageStripTest, WithoutAutoHideTheStripStaysUntilHidden) {
    // With true the timer is never started, yet its handler still hides the strip when it is
    // called.
    strip->Show("Stay", true);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(strip->TimerMessageBox->Enabled());
    strip->TimerMessageBox_Timer();
    EXPECT_FALSE(shown());
}

} // namespace
