// The game window's own controls as a game's scripts reach them by their
// named objects: each has the members of its kind, and what a script sets
// shows on screen.
#include "EngineTestGame.h"

#include "core/MessageStrip.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "menus/GameMenus.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace {

class GameControlsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writeColourFrame("Room", 0x0000FF);
        Hotspot door;
        door.width = door.height = 600;
        writeHotspots("Room", {door});
        game().OpenFrame("Room", false, 0, 0);
    }
    // Runs a script and gives what it left in the frame request.
    QString ranTo(const QString &script) {
        game().VBScriptAction.ResetModule();
        EXPECT_FALSE(game().ExecuteVBScript(script)) << errorSentences().join("\n").toStdString();
        return game().VBScriptAction.sFrameToLoad;
    }
};

TEST_F(GameControlsTest, EachNamedControlAnswersAsItsKind) {
    EXPECT_EQ(ranTo("Action.sFrameToLoad = TypeName(MessageObject) & \"/\" & TypeName(MessageCanvasObject) & "
                    "\"/\" & TypeName(DialogueCanvasObject) & \"/\" & TypeName(BackgroundObject) & \"/\" & "
                    "TypeName(BackgroundHotspotObject) & \"/\" & TypeName(MessageTimerObject) & \"/\" & "
                    "TypeName(Hotspot(1)) & \"/\" & TypeName(DialogueObject(0))"),
              "Label/Frame/Frame/PictureBox/Image/Timer/Image/Label");
}

// The frame's red background is in the game area's image: Point reads it.
TEST_F(GameControlsTest, TheBackgroundsPointReadsTheFrameOnScreen) {
    EXPECT_EQ(ranTo("Action.sFrameToLoad = BackgroundObject.Point(15, 15)"), "255");
}

TEST_F(GameControlsTest, AMessageLabelShowsWhatTheScriptSets) {
    ranTo("MessageObject.Caption = \"Look\" : MessageObject.ForeColor = vbYellow : MessageObject.FontSize = "
          "14");
    forms::LabelControl &label = *GameParts::messageStrip(game()).LabelMessageBox;
    EXPECT_EQ(label.Caption(), "Look");
    EXPECT_EQ(label.ForeColor(), QColor(Qt::yellow));
    EXPECT_EQ(label.font().pixelSize(), 19);
}

// What game authors do every day with the window's labels, picture boxes,
// images, frames and timers runs without an error box.
TEST_F(GameControlsTest, AScriptUsingEveryKindRunsWithoutAnErrorBox) {
    const QString script = QStringLiteral(
        "MessageObject.Caption = \"Hi\" : MessageObject.Font.Bold = True : MessageObject.Alignment = 2\r\n"
        "MessageCanvasObject.BackColor = vbBlue : MessageCanvasObject.Caption = \"\"\r\n"
        "DialogueCanvasObject.BorderStyle = 0 : DialogueObject(0).ForeColor = &H8000000F\r\n"
        "BackgroundObject.AutoRedraw = True : BackgroundObject.ForeColor = vbWhite\r\n"
        "BackgroundObject.CurrentX = 150 : BackgroundObject.CurrentY = 150 : BackgroundObject.Print "
        "\"Log\"\r\n"
        "BackgroundObject.PaintPicture BackgroundObject.Image, 0, 0, 300, 300\r\n"
        "x = BackgroundObject.Point(0, 0) + BackgroundObject.ScaleWidth + "
        "BackgroundObject.TextWidth(\"a\")\r\n"
        "BackgroundHotspotObject.ToolTipText = \"Room\" : Hotspot(1).MousePointer = 2\r\n"
        "InventoryTimerObject.Interval = 500 : InventoryTimerObject.Enabled = False\r\n"
        "MessageTimerObject = False\r\n"
        "Action.sFrameToLoad = TypeName(Hotspot(1).Container) & TypeName(MessageObject.Parent)");
    EXPECT_EQ(ranTo(script), "PictureBoxGame");
    EXPECT_EQ(boxes->count(), 0);
}

// A hotspot's hint shows when the pointer rests on it.
TEST_F(GameControlsTest, AHotspotsToolTipShowsOverIt) {
    ranTo("Hotspot(1).ToolTipText = \"The door\"");
    forms::ImageControl &hotspot = game().Area().at(1);
    EXPECT_EQ(hotspot.toolTip(), "The door");
    hotspot.window()->show();
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), hotspot.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&hotspot, &hover);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "The door");
    QToolTip::hideText();
}

// The window's own texts that scripts set take the start of a text of fifty
// million characters, as every control does: the message strip as much as
// a label, the window's title and a menu item's caption 255 characters.
TEST_F(GameControlsTest, TheWindowsOwnTextsTakeTheStartOfAHugeText) {
    struct Row {
        const char *statement;
        const char *length;
        const char *expected;
        std::function<bool()> shows;
    };
    MessageStrip &strip = GameParts::messageStrip(game());
    const std::vector<Row> rows = {
        {"Action.Message Huge", "Len(MessageObject.Caption)", "65535",
         [&] {
             return strip.LabelMessageBox->Caption().startsWith("Wi ") && !strip.FrameMessageBox->isHidden();
         }},
        {"MessageObject.Caption = Huge", "Len(MessageObject.Caption)", "65535",
         [&] { return strip.LabelMessageBox->Caption().startsWith("Wi "); }},
        {"WindowObject.Caption = Huge", "Len(WindowObject.Caption)", "255",
         [&] { return game().windowTitle().startsWith("Wi "); }},
        {"ExitMenuObject.Caption = Huge", "Len(ExitMenuObject.Caption)", "255",
         [&] { return GameParts::menus(game()).mnuExit->text().startsWith("Wi "); }},
        // The window's canvas prints the start and moves to the next line.
        {"WindowObject.CurrentY = 0 : WindowObject.Print Huge", "WindowObject.CurrentY > 0", "True", nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.statement);
        EXPECT_EQ(ranTo(QStringLiteral("Huge = \"Wi\" & Space(49999998)\r\n%1\r\nAction.sFrameToLoad = %2")
                            .arg(QString::fromLatin1(row.statement), QString::fromLatin1(row.length))),
                  row.expected);
        if (row.shows) EXPECT_TRUE(row.shows());
    }
}

} // namespace
