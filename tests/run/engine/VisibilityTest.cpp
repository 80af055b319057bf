/*
 * Checks how variable conditions and removals decide which hotspots of an open frame are shown.
 * Hotspots are written with lists of variables that must be 0 or 1; OpenFrame applies them once,
 * and ShowOrNotShowAreas applies them again on request. Changing a variable is therefore followed
 * by a refresh before the result is read.
 */
#include "EngineTestGame.h"

#include "common/VariablesCollection.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "game/Game.h"

namespace {

class VisibilityTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        builder->writeVariables({"Z0", "Z1", "Z2"}, {"Gem"});
        resetGame();
        // The values follow the names: Z0 stays 0 from the reset, Z1 is 1, and Z2 is 2, which
        // satisfies neither list.
        game().ChangeVariableValue("Z1", 1, true);
        game().ChangeVariableValue("Z2", 2, true);
        writeColourFrame("F");
    }
};

// All listed names have to match: with Z0 in both lists, it passes as zero, Z1 passes as one, and
// Z0 then fails as one, so the hotspot is hidden.
TEST_F(VisibilityTest, ConditionsAndRemovalsDecideEachHotspot) {
    struct Case {
        int conditionsOn;
        QStringList mustBeZero, mustBeOne;
        bool visible;
    } cases[] = {
        {0, {"Z1"}, {"Z0"}, true}, // conditions off: lists not evaluated
        {1, {"Z0"}, {}, true},
        {1, {"Z1"}, {}, false},
        {1, {"Z2"}, {}, false},
        {1, {}, {"Z1"}, true},
        {1, {}, {"Z0"}, false},
        {1, {}, {"Z2"}, false},
        {1, {"Nowhere"}, {"Nowhere"}, true}, // a missing variable never hides
        {1, {}, {"z0"}, true},               // names compare exactly
        {1, {}, {"Gem"}, true},              // variant variables are not consulted
        {1, {"Z0", "Z1"}, {"Z1"}, false},
        {1, {"Z0"}, {"Z1", "Z0"}, false},
        {0, {}, {}, false}, // removed from "F"
        {0, {}, {}, true},  // removed from "f": another frame name
    };
    std::vector<Hotspot> hotspots;
    for (const Case &c : cases) {
        Hotspot h;
        h.conditionsOn = c.conditionsOn;
        h.mustBeZero = c.mustBeZero;
        h.mustBeOne = c.mustBeOne;
        hotspots.push_back(h);
    }
    writeHotspots("F", hotspots);
    const int count = static_cast<int>(hotspots.size());
    // Removals use the hotspot's number counted from 1. Of the 14 cases these are 13 and 14, so
    // the two removal cases must stay last in the table.
    game().Disappear().Add("F", static_cast<int16_t>(count - 1), "");
    game().Disappear().Add("f", static_cast<int16_t>(count), "");

    game().OpenFrame("F", false, 0, 0);
    // The first run looks at what the opening set, the second at what a refresh makes of the same
    // conditions; they have to agree.
    for (int run = 1; run <= 2; ++run) {
        for (int i = 1; i <= count; ++i)
            EXPECT_EQ(!game().Area().at(i).isHidden(), cases[i - 1].visible)
                << "hotspot " << i << ", run " << run;
        game().ShowOrNotShowAreas();
    }
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(VisibilityTest, AChangedVariableShowsTheHotspotOnTheNextRefresh) {
    Hotspot h;
    h.conditionsOn = 1;
    h.mustBeOne = {"Z0"};
    writeHotspots("F", {h});
    game().OpenFrame("F", false, 0, 0);
    ASSERT_TRUE(game().Area().at(1).isHidden());

    game().ChangeVariableValue("Z0", -1, false); // toggles 0 to 1
    game().ShowOrNotShowAreas();

    EXPECT_FALSE(game().Area().at(1).isHidden());
}

TEST_F(VisibilityTest, ARecordWithoutSeparatorAtTheEndShowsTheBoxAfterSettingTheOthers) {
    Hotspot shown, hidden;
    hidden.conditionsOn = 1;
    hidden.mustBeZero = {"Z1"};
    // The records are joined by hand, so that a separator stands between them but none follows the
    // second.
    fixture::Values values = hotspotValues(shown);
    values.push_back("----- SEPARATOR -----");
    const fixture::Values last = hotspotValues(hidden);
    values.insert(values.end(), last.begin(), last.end());
    builder->writeValues("FramesData\\F.fm2", values);
    game().OpenFrame("F", false, 0, 0);
    // Drops what the opening showed, leaving only the refresh's box to compare.
    boxes->clear();

    game().ShowOrNotShowAreas();

    EXPECT_EQ(errorSentences(), QStringList{" Unable to set hotspots visibility. Input past end of file"});
    // The first hotspot was set before the read ran past the end, and the failure does not undo
    // it.
    EXPECT_FALSE(game().Area().at(1).isHidden());
}

} // namespace
