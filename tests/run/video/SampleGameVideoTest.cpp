// The sample game's lantern room as the build assembled it: its stairs from
// the lighthouse, the flame whose picture a script changes, the keeper's film
// played and skipped, and the project's brass pointer.
#include "EngineTestGame.h"

#include "core/AniGifElements.h"
#include "forms/ControlArray.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "project/ProjectInformation.h"
#include "video/OneTimeVideo.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

class SampleGameVideoTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useSampleGame(QStringLiteral(SAMPLE_GAME_DIR));
        resetGame();
        boxes->clear();
    }
    void TearDown() override {
        ProjectInformation.DefaultCursorName = QStringLiteral("DEFAULT");
        game().ResetDefaultPointer();
        EngineTest::TearDown();
    }
};

TEST_F(SampleGameVideoTest, TheLanternRoomsFlameFilmAndPointer) {
    EXPECT_EQ(game().PictureBox->cursor().hotSpot(), QPoint(1, 1)) << "the brass pointer points with its tip";

    game().OpenFrame("Lighthouse", false, 0, 0);
    // The ladder, the lighthouse's third hotspot, leads up to the lantern.
    game().MakeActionAndConsequences(3, 0, false);
    ASSERT_EQ(game().CurrentFrameName, "Lantern");

    ASSERT_NE(game().AniGif().find(1), nullptr);
    EXPECT_EQ(QFileInfo(game().AniGif().at(1).fileName()).fileName(), "flame.gif");
    game().MakeActionAndConsequences(1, 0, false);
    EXPECT_EQ(QFileInfo(game().AniGif().at(1).fileName()).fileName(), "flame2.gif");

    bool played = false;
    QTimer skip;
    skip.setInterval(20);
    QObject::connect(&skip, &QTimer::timeout, [&] {
        if (!GameParts::oneTimeVideo(game()).IsOneTimeVideoPlaying()) return;
        played = true;
        game().StopMovie = true;
    });
    skip.start();
    game().MakeActionAndConsequences(2, 0, false);
    skip.stop();
    EXPECT_TRUE(played);
    EXPECT_FALSE(GameParts::oneTimeVideo(game()).IsOneTimeVideoPlaying());
    EXPECT_EQ(boxes->count(), 0) << errorSentences().join("|").toStdString();
}

} // namespace
