// The game window's own controls as a game's scripts reach them by their
// named objects: each has the members of its kind, and what a script sets
// shows on screen.
#include "../../engine/EngineTestGame.h"

#include "engine/Game.h"
#include "engine/MessageStrip.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"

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
    forms::LabelControl &label = *game().messageStrip().LabelMessageBox;
    EXPECT_EQ(label.Caption(), "Look");
    EXPECT_EQ(label.ForeColor(), QColor(Qt::yellow));
    EXPECT_EQ(label.font().pixelSize(), 19);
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

} // namespace
