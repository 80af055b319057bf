// The debug view of the variables: its lines and how they are cut into boxes.
#include "MenusFixture.h"

#include "automation/Variant.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "forms/MessageBox.h"
#include "forms/MessageBoxRecorder.h"
#include "game/Game.h"
#include "menus/GameMenus.h"
#include "menus/VariablesStatus.h"

#include <QAction>

namespace {

const QString kExplanation = QStringLiteral(
    "This window allows you to view the value of all the project variables. To create a new project "
    "variable, "
    "click \"Project Variables...\" from the frame editor menu. To manually change the value of a variable, "
    "click \"Execute VBS code...\" from the Debug menu, and then enter: \"VARIABLE_NAME = NEW_VALUE\" "
    "(without "
    "the quotes).");
// The trailing spaces belong to the text and are compared, here and in the other heading, so an
// editor that trims them would break the tests.
const QString kIntegerHeading =
    QStringLiteral("-------------------------- INTEGER VARIABLES: --------------------------             ");
const QString kVariantHeading =
    QStringLiteral("-------------------------- VARIANT VARIABLES: --------------------------             ");
const QString kBlankLine = QStringLiteral("                                                    ");

// Ends every line with a line break, the last one included. The further "\r\n" that the tests add
// is therefore an empty line closing the final box.
QString Joined(const QStringList &lines) {
    QString text;
    for (const QString &line : lines)
        text += line + "\r\n";
    return text;
}

// The tests fill these collections themselves, so the lines depend on them and not on the
// fixture's "Visits" and "Thing".
class VariablesStatusTest : public MenusTest {
public:
    VariablesCollection integers;
    VariantCollection variants;
};

TEST_F(VariablesStatusTest, NoVariablesGiveTheHeadingsAlone) {
    const QStringList lines = VariablesStatusLines(integers, variants);
    // Eight lines remain without variables: five up to the blank line under the integer heading,
    // and three around the variant heading. The counts in the tests below build on this.
    EXPECT_EQ(lines, QStringList({kExplanation, "", "", kIntegerHeading, "", "", kVariantHeading, ""}));
    // Dashes, space, the 18 characters of the title, space, dashes and 13 trailing spaces: 85 in
    // all.
    EXPECT_EQ(kIntegerHeading.size(), 26 + 1 + 18 + 1 + 26 + 13);
    EXPECT_EQ(VariablesStatusPages(lines), QStringList({Joined(lines) + "\r\n"}));
}

TEST_F(VariablesStatusTest, ThreeIntegersAndTwoVariantsFitOneBox) {
    integers.Add("Apples", 3);
    integers.Add("Doors", -2);
    integers.Add("Keys", 0);
    variants.Add("Greeting", automation::Variant::fromString("Hello"));
    variants.Add("Seen", automation::Variant::fromBool(true));
    const QStringList lines = VariablesStatusLines(integers, variants);
    const QStringList expected = {kExplanation, "",         "", kIntegerHeading, "", "Apples = 3",
                                  "Doors = -2", "Keys = 0", "", kVariantHeading, "", "Greeting = Hello",
                                  "Seen = True"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(VariablesStatusPages(lines), QStringList({Joined(expected) + "\r\n"}));
}

TEST_F(VariablesStatusTest, ThirtyIntegersBreakAfterTwentyFiveLines) {
    for (int i = 1; i <= 30; ++i)
        integers.Add(QStringLiteral("V%1").arg(i), int16_t(i));
    const QStringList lines = VariablesStatusLines(integers, variants);
    // 30 variables and the 8 fixed lines. V1 is at index 5, so index 24, the last of the first
    // box, holds V20.
    ASSERT_EQ(lines.size(), 38);
    EXPECT_EQ(lines[24], "V20 = 20");
    const QStringList pages = VariablesStatusPages(lines);
    ASSERT_EQ(pages.size(), 2);
    // The first box lacks the closing empty line, since more follows. The second opens with a line
    // of 52 spaces, then has the remaining 13 lines and the closing one.
    EXPECT_EQ(pages[0], Joined(lines.mid(0, 25)));
    EXPECT_EQ(pages[1], kBlankLine + "\r\n" + Joined(lines.mid(25)) + "\r\n");
    EXPECT_EQ(kBlankLine.size(), 52);
}

TEST_F(VariablesStatusTest, ExactlyTwentyFiveLinesNeedNoSecondBox) {
    // 17 variables and the 8 fixed lines make exactly 25, the most that one box takes.
    for (int i = 1; i <= 17; ++i)
        integers.Add(QStringLiteral("V%1").arg(i), 0);
    const QStringList lines = VariablesStatusLines(integers, variants);
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(VariablesStatusPages(lines), QStringList({Joined(lines) + "\r\n"}));
}

TEST_F(VariablesStatusTest, AVariantWithoutATextFormLeavesAnEmptyLine) {
    variants.Add("Store", automation::Variant::fromObject(automation::makeRef<VariablesCollection>()));
    variants.Add("Nothing", automation::Variant::null());
    variants.Add("After", automation::Variant::fromInt16(7));
    const QStringList lines = VariablesStatusLines(integers, variants);
    // With no integers the variants begin at index 8. The object loses even its name and leaves an
    // empty line, while null keeps "Nothing = " with no value after it. Neither stops the
    // variables that follow.
    EXPECT_EQ(lines.mid(8), QStringList({"", "Nothing = ", "After = 7"}));
}

TEST_F(VariablesStatusTest, TheDebugCommandShowsTheGameVariablesInInformationBoxes) {
    game().ChangeVariableValue("Visits", 4, true);
    game().ChangeVariableVariantValue("Thing", automation::Variant::fromString("lamp"));
    menus().mnuPopupViewVariables->trigger();
    ASSERT_EQ(boxes->count(), 1);
    // Here the lines come from the game's own variables, the two that the fixture declares. They
    // make 10 lines, so a single box is enough.
    EXPECT_EQ(boxes->last().prompt, Joined({kExplanation, "", "", kIntegerHeading, "", "Visits = 4", "",
                                            kVariantHeading, "", "Thing = lamp"}) +
                                        "\r\n");
    EXPECT_EQ(boxes->last().buttonsAndIcon, forms::vbInformation);
    EXPECT_EQ(boxes->last().title, "Variables Status");
}

} // namespace
