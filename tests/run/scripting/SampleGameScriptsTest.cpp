// The sample game's scripts: its game-start script takes the visit count kept
// from earlier runs, and its project procedures count a visit, keep the count
// and word the keeper's message.
#include "../engine/EngineTestGame.h"

#include "engine/Game.h"
#include "project/ProjectInformation.h"

#include <QDir>
#include <QFile>

namespace {

class SampleGameScriptsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const QDir config(QStringLiteral(SAMPLE_GAME_DIR "/Config"));
        for (const QString &name : config.entryList(QDir::Files)) {
            QFile::remove(builder->path("Config\\" + name));
            ASSERT_TRUE(QFile::copy(config.filePath(name), builder->path("Config\\" + name)))
                << name.toStdString();
        }
        LoadProjectInformation();
        resetGame();
        boxes->clear();
    }
    Game &g() { return game(); }
};

TEST_F(SampleGameScriptsTest, AVisitIsCountedKeptAndWorded) {
    ASSERT_TRUE(ProjectInformation.UseGameStartScript);
    g().ExecuteOnLoadVBScript();
    EXPECT_EQ(g().GetVariableValue("Visits"), 0);

    g().VBScriptAction.ResetModule();
    EXPECT_FALSE(g().ExecuteVBScript("CountVisit : Action.sFrameToLoad = VisitMessage()"));
    EXPECT_EQ(g().VBScriptAction.sFrameToLoad, "The keeper waves from the lighthouse.");
    EXPECT_FALSE(g().ExecuteVBScript("CountVisit : Action.sFrameToLoad = VisitMessage()"));
    EXPECT_EQ(g().VBScriptAction.sFrameToLoad, "Visit number 2 to the lighthouse.");

    // A new game in a later run starts from the kept count.
    resetGame();
    g().ExecuteOnLoadVBScript();
    EXPECT_EQ(g().GetVariableValue("Visits"), 2);
    EXPECT_EQ(boxes->count(), 0);
}

} // namespace
