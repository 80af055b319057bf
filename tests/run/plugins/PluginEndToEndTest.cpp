// A fixture game with an enciphered plug-in: its variables are declared, its
// game-start code runs, its frame code and the frame's plug-in action run
// when a frame opens, and a hotspot's plug-in action calls the plug-in's
// procedure.
#include "ActionFixtures.h"
#include "EngineTestGame.h"
#include "PluginFileBuilder.h"

#include "common/VariantCollection.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "game/Game.h"

#include <QTest>

namespace {

class PluginEndToEndTest : public EngineTest {
protected:
    QString variantText(const QString &name) {
        return game().VariablesVariant().Item(automation::Variant::fromString(name)).Value.toString();
    }
};

TEST_F(PluginEndToEndTest, PluginCodeJoinsTheGamesScripts) {
    fixture::PluginFileValues doors;
    doors.internalName = "Doors";
    doors.codingFlag1 = true; // coding mode 2
    doors.integerVariables = {"Started", "Frames", "After"};
    doors.variantVariables = {"Opened", "FrameArg"};
    doors.gameStartCode = "Started.Value = 1";
    doors.frameCode = "Frames.Value = Frames.Value + 1";
    doors.frameCode2 = "After.Value = Frames.Value";
    doors.proceduresCode = "Sub OpenDoor(which, how)\r\n  Opened.Value = which & ~/~ & how\r\nEnd Sub\r\n"
                           "Sub DoorFrame(x)\r\n  FrameArg.Value = x\r\nEnd Sub";
    doors.actionProcedure = "OpenDoor";
    doors.frameProcedure = "DoorFrame";
    fixture::writePluginFile(*builder, doors);
    fixture::writePluginList(*builder, {"Doors"});
    builder->writeVariables({"Own"});

    fixture::FrameFile start;
    start.BackgroundKind = fixture::variant(0);
    start.Background = fixture::variant("0");
    // Up to the frame script (off), the sound entries (none), then the
    // frame's plug-in actions.
    start.groups = fixture::kFramePluginActionsGroup;
    start.PluginActions = "{Doors}east";
    builder->writeFrame("Start", start);
    writeHotspots("Start", {Hotspot{}});
    fixture::ActionRecordValues open;
    open.pluginActions = "{Doors}north}slowly";
    fixture::writeHotspotActions(*builder, "Start", {open});
    resetGame();

    game().StartNewGame();
    game().show();
    ASSERT_EQ(game().CurrentFrameName, "Start");
    EXPECT_EQ(game().GetVariableValue("Started"), 1);
    EXPECT_EQ(game().GetVariableValue("Frames"), 1);
    EXPECT_EQ(game().GetVariableValue("After"), 1) << "the second frame code runs after the first";
    EXPECT_EQ(variantText("FrameArg"), "east");

    QTest::mousePress(&game().Area().at(1), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(variantText("Opened"), "north/slowly");
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

} // namespace
