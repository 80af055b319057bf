// The game window answers the members every form of the toolkit has: a
// frame script that focuses, stacks, tags, shows and draws on the window runs
// without a box, reads its values back, and what it draws shows in the
// margins of a full-screen game, under the game area.
#include "EngineTestGame.h"
#include "EventPump.h"

#include "automation/Variant.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "menus/GameMenus.h"

#include <QApplication>
#include <QColor>
#include <QImage>

namespace {

// A full-screen game with an area of 200 by 150, small enough to leave margins of the window in
// sight. Scripts hand their readings to the test through the variant variables declared here.
class WindowFormMembersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        general.WindowedMode = false;
        general.ProjectWidth = 200;
        general.ProjectHeight = 150;
        builder->writeVariables({}, {"vTag", "vMode", "vRedraw", "vHwnd", "vRed", "vCleared", "vCovered",
                                     "vCurrentY", "vTextHeight", "vScaleWidth", "vScaleHeight"});
        // Comes last, once the settings and the variables it is to use are in place.
        useProject(general);
    }
    void TearDown() override {
        resetGame();
        EngineTest::TearDown();
    }

    // Reads what a script stored with "name.Value = ...".
    automation::Variant value(const QString &name) { return game().VariablesVariant().Item(name).Value; }
};

TEST_F(WindowFormMembersTest, AFrameScriptDrawsOnTheWindowAroundTheGameArea) {
    game().show();
    ASSERT_TRUE(pumpUntil([&] { return game().isVisible(); }));
    // The window's drawing begins below the menu bar; a point of it under the
    // middle of the game area.
    const QPoint origin(0, GameParts::menus(game()).MenuBarHeight());
    // The script's coordinates start below the menu bar, the widget's geometry at the window's
    // top, so the bar's height is taken off.
    const QPoint covered = game().PictureBox->geometry().center() - origin;
    // The text is looked for in columns 20 to 59, and the points at 5 and 10 lie further left, so
    // all of them need a margin wider than 60 pixels.
    ASSERT_GT(game().PictureBox->x(), 60) << "the game leaves a margin to draw in";
    // The order matters. The blue point at 5, 5 is set before Cls and must vanish, while the
    // points and the text that follow must stay. ScaleMode 3 makes the coordinates pixels, which
    // lets the grab below look at the same places. The bars around x and Hello act as string
    // quotes: the tag reads back as a plain x.
    writeFrameWithScript(
        "Hall",
        QStringLiteral(
            "WindowObject.SetFocus : WindowObject.ZOrder 1 : WindowObject.ZOrder : "
            "WindowObject.Show : WindowObject.Tag = |x| : "
            "WindowObject.BackColor = RGB(0, 0, 128) : WindowObject.ScaleMode = 3 : "
            "WindowObject.AutoRedraw = True : WindowObject.ForeColor = RGB(0, 255, 0) : "
            "WindowObject.PSet 5, 5, RGB(0, 0, 255) : WindowObject.Cls : "
            "WindowObject.PSet 10, 10, RGB(255, 0, 0) : "
            "WindowObject.PSet %1, %2, RGB(255, 255, 0) : "
            "WindowObject.CurrentX = 20 : WindowObject.CurrentY = 40 : WindowObject.Print |Hello| : "
            "vCurrentY.Value = WindowObject.CurrentY : "
            "vTextHeight.Value = WindowObject.TextHeight(|Hello|) : "
            "vTag.Value = WindowObject.Tag : vMode.Value = WindowObject.ScaleMode : "
            "vRedraw.Value = WindowObject.AutoRedraw : vHwnd.Value = WindowObject.hWnd : "
            "vRed.Value = WindowObject.Point(10, 10) : vCleared.Value = WindowObject.Point(5, 5) : "
            "vCovered.Value = WindowObject.Point(%1, %2) : "
            "vScaleWidth.Value = WindowObject.ScaleWidth : vScaleHeight.Value = WindowObject.ScaleHeight")
            .arg(covered.x())
            .arg(covered.y()));
    game().OpenFrame("Hall", false, 0, 0);
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join(" | ").toStdString();

    EXPECT_EQ(value("vTag").toString(), "x");
    EXPECT_EQ(value("vMode").toInt32(), 3);
    EXPECT_TRUE(value("vRedraw").toBool());
    EXPECT_EQ(value("vHwnd").toInt32(), 0);
    // Colour numbers hold blue in the high byte and red in the low one: red is 0x0000FF, the back
    // colour RGB(0, 0, 128) is 0x800000 and yellow is 0x00FFFF.
    EXPECT_EQ(value("vRed").toInt32(), 0x0000FF);
    EXPECT_EQ(value("vCleared").toInt32(), 0x800000) << "Cls leaves the back colour";
    EXPECT_EQ(value("vCovered").toInt32(), 0x00FFFF) << "what lies under the game area is still drawn";
    // Print ends its line, so the position moves from 40 down by one text height.
    EXPECT_EQ(value("vCurrentY").toDouble(), 40 + value("vTextHeight").toDouble());
    EXPECT_EQ(value("vScaleWidth").toDouble(), game().width());
    // The scale height leaves out the menu bar; the width is the whole window's.
    EXPECT_EQ(value("vScaleHeight").toDouble(), game().height() - origin.y());
    // Activation arrives through the event loop, so it is waited for, not read at once.
    EXPECT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == &game(); }));

    // The grab includes the child widgets, unlike Point, which reads the drawing alone. The
    // covered point is therefore yellow above and black here.
    const QImage window = game().grab().toImage();
    auto shown = [&](int x, int y) { return QColor(window.pixel(origin + QPoint(x, y))); };
    EXPECT_EQ(shown(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(shown(5, 5), QColor(0, 0, 128));
    // Three pixels above the window's bottom edge: the back colour fills the margin all the way
    // down.
    EXPECT_EQ(shown(2, window.height() - origin.y() - 3), QColor(0, 0, 128));
    EXPECT_EQ(shown(covered.x(), covered.y()), QColor(Qt::black)) << "the frame hides the drawing under it";
    // Counts clearly green pixels instead of comparing exact ones, because fonts and smoothed
    // edges differ between machines. The back colour has no green and can't add to the count.
    int green = 0;
    const int textHeight = value("vTextHeight").toInt32();
    for (int y = 40; y < 40 + textHeight; ++y)
        for (int x = 20; x < 60; ++x)
            green += shown(x, y).green() > 128 && shown(x, y).red() < 64;
    EXPECT_GT(green, 10) << "\"Hello\" is printed in the fore colour";
}

TEST_F(WindowFormMembersTest, ShowingTheShownWindowModallyRaisesTheToolkitsError) {
    writeFrameWithScript("Hall", {});
    // The window has to be visible already, as showing a visible form modally is what raises error
    // 400.
    game().show();
    game().OpenFrame("Hall", false, 0, 0);
    // Err.Clear keeps the 400 out of the second reading, which belongs to focusing a hidden
    // window. With Resume Next both errors stay inside the script, so the call itself reports no
    // failure.
    EXPECT_FALSE(game().ExecuteVBScript(
        "On Error Resume Next : WindowObject.Show 1 : vTag.Value = Err.Number : Err.Clear : "
        "WindowObject.Visible = False : WindowObject.SetFocus : vMode.Value = Err.Number"));
    EXPECT_EQ(value("vTag").toInt32(), 400);
    EXPECT_EQ(value("vMode").toInt32(), automation::errc::kInvalidProcedureCall);
}

} // namespace
