#include "EngineTestGame.h"
#include "PluginFileBuilder.h"

#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "plugins/GamePlugins.h"
#include "plugins/PluginFiles.h"
#include "project/CompatibilityValues.h"
#include "system/PathResolver.h"

#include <gtest/gtest.h>

namespace {

using fixture::PluginFileValues;

class PluginFilesTest : public EngineTest {
protected:
    GamePlugins &plugins() { return GameParts::plugins(game()); }
    void load() {
        boxes->clear();
        plugins().LoadPlugins();
    }
};

// A plug-in with something in every field.
PluginFileValues fullPlugin(int version) {
    PluginFileValues p;
    p.version = version;
    p.internalName = "Full";
    p.secondText = "a ~quoted~ text";
    p.gameStartCode = "StartedBy = ~Full~";
    p.frameCode = "Frames = Frames + 1";
    p.proceduresCode = "Sub FullAction(a, b)\r\n  Last = a & b\r\nEnd Sub";
    p.integerVariables = {"FullCount"};
    p.variantVariables = {"FullText", "FullOther"};
    p.actionProcedure = "FullAction";
    p.frameProcedure = "FullFrame";
    p.rows = version >= 2 ? std::vector<QStringList>{{"r~1~", "a", "b", "c"}, {"r2", "d", "e", "f"}}
                          : std::vector<QStringList>{{"r~1~", "a"}, {"r2", "d"}};
    p.extraList = {"x", "y"};
    p.frameCode2 = "After = 1";
    p.lastFlag = true;
    return p;
}

struct VersionCase {
    const char *name;
    int version;
    bool rowsHaveFourColumns;
    bool hasFrameCode2;
    bool hasLastFlag;
};

class PluginFileVersions : public PluginFilesTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(PluginFileVersions, FieldsFollowTheFileVersion) {
    const VersionCase c = GetParam();
    fixture::writePluginList(*builder, {"Full"});
    fixture::writePluginFile(*builder, fullPlugin(c.version));
    load();
    EXPECT_EQ(boxes->count(), 0);
    ASSERT_EQ(plugins().PluginCount(), 1);
    const PluginRecord &p = plugins().Plugins.at(0);
    EXPECT_EQ(p.FirstText, "first");
    EXPECT_EQ(p.PluginName, "Fixture plug-in");
    EXPECT_EQ(p.SecondText, "a \"quoted\" text");
    EXPECT_EQ(p.InternalName, "Full");
    EXPECT_EQ(p.GameStartCode, "StartedBy = \"Full\"");
    EXPECT_EQ(p.FrameCode, "Frames = Frames + 1");
    EXPECT_EQ(p.ProceduresCode, "Sub FullAction(a, b)\r\n  Last = a & b\r\nEnd Sub");
    EXPECT_EQ(p.IntegerVariableNames, QStringList({"FullCount"}));
    EXPECT_EQ(p.VariantVariableNames, QStringList({"FullText", "FullOther"}));
    EXPECT_TRUE(p.FirstFlag);
    EXPECT_FALSE(p.SecondFlag);
    EXPECT_EQ(p.ActionProcedure, "FullAction");
    EXPECT_EQ(p.FrameProcedure, "FullFrame");
    EXPECT_EQ(p.RowColumn1, QStringList({"r\"1\"", "r2"}));
    EXPECT_EQ(p.RowColumn2, QStringList({"a", "d"}));
    if (c.rowsHaveFourColumns) {
        EXPECT_EQ(p.RowColumn3, QStringList({"b", "e"}));
        EXPECT_EQ(p.RowColumn4, QStringList({"c", "f"}));
    } else {
        EXPECT_EQ(p.RowColumn3, QStringList({"", ""}));
        EXPECT_EQ(p.RowColumn4, QStringList({"", ""}));
    }
    EXPECT_EQ(p.ExtraList, QStringList({"x", "y"}));
    EXPECT_EQ(p.FrameCode2, c.hasFrameCode2 ? QString("After = 1") : QString());
    EXPECT_EQ(p.LastFlag, c.hasLastFlag);
}

INSTANTIATE_TEST_SUITE_P(AllVersions, PluginFileVersions,
                         ::testing::Values(VersionCase{"Version1", 1, false, false, false},
                                           VersionCase{"Version2", 2, true, false, false},
                                           VersionCase{"Version3", 3, true, true, false},
                                           VersionCase{"Version4", 4, true, true, false},
                                           VersionCase{"Version5", 5, true, true, true},
                                           // A later version reads like the latest known.
                                           VersionCase{"LaterVersion7", 7, true, true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

struct CodingCase {
    const char *name;
    bool flag1, flag2;
    int mode;
};

class PluginCodingModes : public PluginFilesTest, public ::testing::WithParamInterface<CodingCase> {};

TEST_P(PluginCodingModes, CodeTextsAreDecipheredWithTheModesKey) {
    const CodingCase c = GetParam();
    PluginFileValues p = fullPlugin(5);
    p.codingFlag1 = c.flag1;
    p.codingFlag2 = c.flag2;
    fixture::writePluginList(*builder, {"Full"});
    fixture::writePluginFile(*builder, p);
    load();
    EXPECT_EQ(boxes->count(), 0);
    ASSERT_EQ(plugins().PluginCount(), 1);
    const PluginRecord &r = plugins().Plugins.at(0);
    EXPECT_EQ(PluginCodingMode(r), c.mode);
    EXPECT_EQ(r.GameStartCode, "StartedBy = \"Full\"");
    EXPECT_EQ(r.ProceduresCode, "Sub FullAction(a, b)\r\n  Last = a & b\r\nEnd Sub");
    EXPECT_EQ(r.FrameCode, "Frames = Frames + 1");
    EXPECT_EQ(r.FrameCode2, "After = 1");
    // Texts that are no code stay as stored.
    EXPECT_EQ(r.ActionProcedure, "FullAction");
}

INSTANTIATE_TEST_SUITE_P(AllModes, PluginCodingModes,
                         ::testing::Values(CodingCase{"NoFlags", false, false, 0},
                                           CodingCase{"SecondFlag", false, true, 1},
                                           CodingCase{"FirstFlag", true, false, 2},
                                           CodingCase{"BothFlags", true, true, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PluginFilesTest, CodingModesHaveTheirOwnKeys) {
    EXPECT_NE(DefaultPluginKeyNumber(1), DefaultPluginKeyNumber(2));
    // A text of mode 1 read as mode 2 is no longer the plain text.
    const QString stored = fixture::encipherPluginText("Dim Door", DefaultPluginKeyNumber(1));
    EXPECT_EQ(DecodePluginText(stored, 1), "Dim Door");
    EXPECT_NE(DecodePluginText(stored, 2), "Dim Door");
    EXPECT_EQ(DecodePluginText(stored, 0), stored);
}

TEST_F(PluginFilesTest, AGameCanGiveItsOwnKeyNumbers) {
    builder->writeText("Player.ini", "[Compatibility]\r\nPluginKey1=200\r\n");
    sys::clearPathCache();
    PluginFileValues p = fullPlugin(5);
    p.codingFlag2 = true;
    fixture::writePluginList(*builder, {"Full"});
    builder->writeValues("RADuzi\\Full.cp", p.values(200, DefaultPluginKeyNumber(2)));
    load();
    ASSERT_EQ(plugins().PluginCount(), 1);
    EXPECT_EQ(plugins().Plugins.at(0).GameStartCode, "StartedBy = \"Full\"");
}

TEST_F(PluginFilesTest, MissingListMeansNoPluginsAndNoBox) {
    fixture::writePluginFile(*builder, fullPlugin(5));
    load();
    EXPECT_EQ(plugins().PluginCount(), 0);
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(PluginFilesTest, NamesListedTwiceInOtherCaseLoadOnceAndMissingFilesAreSkipped) {
    PluginFileValues a = fullPlugin(5);
    a.internalName = "Alpha";
    PluginFileValues b = fullPlugin(5);
    b.internalName = "Beta";
    fixture::writePluginFile(*builder, a);
    fixture::writePluginFile(*builder, b);
    fixture::writePluginList(*builder, {"Alpha", "Missing", "ALPHA", "", "Beta", "beta"});
    load();
    EXPECT_EQ(boxes->count(), 0);
    ASSERT_EQ(plugins().PluginCount(), 2);
    EXPECT_EQ(plugins().Plugins.at(0).InternalName, "Alpha");
    EXPECT_EQ(plugins().Plugins.at(1).InternalName, "Beta");
}

TEST_F(PluginFilesTest, AReadErrorPartWayKeepsEarlierPluginsAndWhatWasRead) {
    PluginFileValues a = fullPlugin(5);
    a.internalName = "Alpha";
    fixture::writePluginFile(*builder, a);
    // Beta says it has three integer variables but the file ends after one.
    PluginFileValues b = fullPlugin(5);
    b.internalName = "Beta";
    fixture::Values values = b.values(DefaultPluginKeyNumber(1), DefaultPluginKeyNumber(2));
    const int countAt = 17;
    ASSERT_EQ(values.at(countAt).integer(), 1);
    values.resize(countAt + 2);
    values.at(countAt) = 3;
    builder->writeValues("RADuzi\\Beta.cp", values);
    PluginFileValues c = fullPlugin(5);
    c.internalName = "Gamma";
    fixture::writePluginFile(*builder, c);
    fixture::writePluginList(*builder, {"Alpha", "Beta", "Gamma"});
    load();

    ASSERT_EQ(errorSentences().size(), 1);
    EXPECT_EQ(errorSentences().at(0), " Error loading plugins. Input past end of file");
    ASSERT_EQ(plugins().PluginCount(), 2);
    EXPECT_EQ(plugins().Plugins.at(0).ActionProcedure, "FullAction");
    const PluginRecord &beta = plugins().Plugins.at(1);
    EXPECT_EQ(beta.InternalName, "Beta");
    EXPECT_EQ(beta.ProceduresCode, a.proceduresCode);
    EXPECT_EQ(beta.IntegerVariableNames, QStringList({"FullCount"}));
    EXPECT_TRUE(beta.VariantVariableNames.isEmpty());
    EXPECT_TRUE(beta.ActionProcedure.isEmpty());
}

TEST_F(PluginFilesTest, ABadlyTypedValueShowsTheBox) {
    PluginFileValues a = fullPlugin(5);
    fixture::Values values = a.values(DefaultPluginKeyNumber(1), DefaultPluginKeyNumber(2));
    values.at(8) = "not a flag";
    builder->writeValues("RADuzi\\Full.cp", values);
    fixture::writePluginList(*builder, {"Full"});
    load();
    ASSERT_EQ(errorSentences().size(), 1);
    EXPECT_EQ(errorSentences().at(0), " Error loading plugins. Type mismatch");
    EXPECT_EQ(plugins().PluginCount(), 1);
}

TEST_F(PluginFilesTest, TheNewGameResetDeclaresThePluginsVariables) {
    builder->writeVariables({"Own"}, {"OwnText"});
    fixture::writePluginList(*builder, {"Full"});
    fixture::writePluginFile(*builder, fullPlugin(5));
    resetGame();
    EXPECT_TRUE(game().DoesIntergerVariableExist("Own"));
    EXPECT_TRUE(game().DoesIntergerVariableExist("fullcount"));
    EXPECT_TRUE(game().DoesVariantVariableExist("FullText"));
    EXPECT_TRUE(game().DoesVariantVariableExist("FullOther"));
    EXPECT_FALSE(game().DoesVariantVariableExist("FullCount"));
}

TEST_F(PluginFilesTest, CodeTextsComeInPluginOrder) {
    PluginFileValues a = fullPlugin(5);
    a.internalName = "Alpha";
    a.frameCode = "A = 1";
    PluginFileValues b = fullPlugin(5);
    b.internalName = "Beta";
    b.frameCode = "B = 2";
    fixture::writePluginFile(*builder, a);
    fixture::writePluginFile(*builder, b);
    fixture::writePluginList(*builder, {"Beta", "Alpha"});
    load();
    EXPECT_EQ(GameParts::plugins(game()).FrameCodes(), QStringList({"B = 2", "A = 1"}));
    EXPECT_EQ(GameParts::plugins(game()).FrameCodes2(), QStringList({"After = 1", "After = 1"}));
}

} // namespace
