#include "EngineTestGame.h"
#include "PluginFileBuilder.h"

#include "game/Game.h"
#include "game/GameParts.h"
#include "plugins/GamePlugins.h"

#include <gtest/gtest.h>

namespace {

using fixture::PluginFileValues;

// Two plug-ins, A and B, with their own action and frame procedures.
class PluginActionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PluginFileValues a;
        a.internalName = "PlugA";
        a.actionProcedure = "AAction";
        a.frameProcedure = "AFrame";
        PluginFileValues b;
        b.internalName = "PlugB";
        b.actionProcedure = "BAction";
        b.frameProcedure = "BFrame";
        fixture::writePluginFile(*builder, a);
        fixture::writePluginFile(*builder, b);
    }
    void loadPlugins(const QStringList &names) {
        fixture::writePluginList(*builder, names);
        GameParts::plugins(game()).LoadPlugins();
        ASSERT_EQ(boxes->count(), 0);
    }
};

struct ExpansionCase {
    const char *name;
    QString text;
    bool fromAction;
    QString expected;
};

class PluginActionExpansion : public PluginActionsTest,
                              public ::testing::WithParamInterface<ExpansionCase> {};

TEST_P(PluginActionExpansion, GivesOneScriptLinePerAction) {
    loadPlugins({"PlugA", "PlugB"});
    const ExpansionCase &c = GetParam();
    EXPECT_EQ(GameParts::plugins(game()).ExpandPluginActions(c.text, c.fromAction), c.expected);
}

const QString kBraceOpen = QString(QChar(0xA4));
const QString kBraceClose = QString(QChar(0xA5));

INSTANTIATE_TEST_SUITE_P(
    Cases, PluginActionExpansion,
    ::testing::Values(
        ExpansionCase{"ArgumentsThenNone", "{PlugA}x}y{PlugB", true, "AAction \"x\",\"y\"\r\nBAction "},
        ExpansionCase{"FrameProcedures", "{PlugA}x}y{PlugB", false, "AFrame \"x\",\"y\"\r\nBFrame "},
        ExpansionCase{"TextBeforeTheFirstBraceIgnored", "ignored{PlugB}1", true, "BAction \"1\""},
        ExpansionCase{"NoBrace", "PlugA}x", true, ""}, ExpansionCase{"Empty", "", true, ""},
        ExpansionCase{"NameInOtherCaseFindsNothing", "{pluga}x", true, ""},
        ExpansionCase{"UnknownPluginGivesAnEmptyLine", "{PlugA}x{Nobody}y{PlugB}z", true,
                      "AAction \"x\"\r\n\r\nBAction \"z\""},
        ExpansionCase{"StoredBraces", kBraceOpen + "PlugA" + kBraceClose + "x" + kBraceClose + "y", true,
                      "AAction \"x\",\"y\""},
        ExpansionCase{"EmptyArgumentsAreQuoted", "{PlugA}}", true, "AAction \"\",\"\""},
        // Quotes inside an argument are copied as they stand.
        ExpansionCase{"QuotesCopied", "{PlugA}say \"\"hi\"\"", true, "AAction \"say \"\"hi\"\"\""}),
    [](const ::testing::TestParamInfo<ExpansionCase> &info) { return std::string(info.param.name); });

TEST_F(PluginActionsTest, AnActionOfAPluginNotLoadedLeavesAnEmptyLine) {
    loadPlugins({"PlugA"});
    EXPECT_EQ(GameParts::plugins(game()).ExpandPluginActions("{PlugA}x}y{PlugB", true),
              "AAction \"x\",\"y\"\r\n");
}

TEST_F(PluginActionsTest, TheLastLoadedOfEqualInternalNamesCarriesTheAction) {
    PluginFileValues second;
    second.internalName = "PlugA";
    second.actionProcedure = "SecondAAction";
    fixture::writePluginFile(*builder, second, "PlugACopy");
    loadPlugins({"PlugA", "PlugACopy"});
    EXPECT_EQ(GameParts::plugins(game()).ExpandPluginActions("{PlugA}x", true), "SecondAAction \"x\"");
}

} // namespace
