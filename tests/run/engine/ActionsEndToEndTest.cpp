// A fixture game played under the offscreen platform: a click on a hotspot
// changes a variable, removes the hotspot, shows a message in the strip and
// goes to a second frame, whose timer brings the player back to a start
// frame that now shows the changes.
#include "ActionFixtures.h"
#include "EngineTestGame.h"
#include "EventPump.h"

#include "common/VariablesCollection.h"
#include "core/MessageStrip.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"

#include <QTest>

namespace {

using ActionsEndToEndTest = EngineTest;

// Counts the pixels of one colour in a rectangle of a capture.
int CountColour(const QImage &image, const QRect &area, const QColor &colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) ++count;
    return count;
}

TEST_F(ActionsEndToEndTest, AClickChangesTheGameAndTheTimerBringsThePlayerBack) {
    fixture::GeneralFile project = general;
    project.StartFrameName = "Start";
    builder->writeGeneral(project);
    builder->writeVariables({"Key"});
    useProject(project);

    builder->writePicture("Areas\\key.png", QSize(40, 40), Qt::red);
    writeColourFrame("Start", 0xFF0000); // blue
    Hotspot key;
    key.left = 98 * 15, key.top = 98 * 15, key.width = 44 * 15, key.height = 44 * 15;
    key.picture = true, key.pictureFile = "key.png";
    Hotspot lock = key; // shown while the key is not taken
    lock.left = 298 * 15;
    lock.conditionsOn = 1, lock.mustBeZero = QStringList{"Key"};
    writeHotspots("Start", {key, lock});
    fixture::ActionRecordValues take;
    take.variableChangeOn = 1, take.variableName = "Key", take.setToOne = 1;
    take.remove = 1;
    take.showMessage = 1, take.messageText = "You take the key.", take.inStrip = true;
    take.goToFrameOn = 1, take.frameToGoTo = "Second";
    fixture::writeHotspotActions(*builder, "Start", {take, {}});
    writeColourFrame("Second", 0x00FF00, true, 0.3, "[last visited frame]"); // green

    game().StartNewGame();
    game().show();
    ASSERT_EQ(game().CurrentFrameName, "Start");
    EXPECT_TRUE(game().Area().at(2).isVisible());

    QTest::mousePress(&game().Area().at(1), Qt::LeftButton, {}, QPoint(10, 10));

    EXPECT_EQ(game().GetVariableValue("Key"), 1);
    EXPECT_EQ(game().CurrentFrameName, "Second");
    const QImage shot = game().PictureBox->grab().toImage();
    const QRect band = GameParts::messageStrip(game()).FrameMessageBox->geometry();
    EXPECT_EQ(band.bottom(), 479);
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(shot.pixelColor(2, band.top() + 2), QColor(Qt::black));
    EXPECT_GT(CountColour(shot, band, Qt::white), 50) << "the caption is drawn in the strip";
    EXPECT_EQ(CountColour(shot, QRect(0, 0, 640, band.top()), Qt::white), 0);

    ASSERT_TRUE(pumpUntil([this] { return game().CurrentFrameName == "Start"; }))
        << "the frame timer brings the player back";
    EXPECT_FALSE(game().Area().at(1).isVisible()) << "the taken key's hotspot was removed";
    EXPECT_FALSE(game().Area().at(2).isVisible()) << "the lock shows only while the key is not taken";
    EXPECT_EQ(game().PictureBox->grab().toImage().pixelColor(110, 110), QColor(Qt::blue));
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
    game().Timer1()->setEnabled(false);
    game().TimerMessageBox_Timer();
}

} // namespace
