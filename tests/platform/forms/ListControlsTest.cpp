#include "FormsTestSupport.h"
#include "forms/ComboBoxControl.h"
#include "forms/FileListControl.h"
#include "forms/ListBoxControl.h"
#include "forms/TextBoxControl.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

TEST(FilePattern, MatchesAnyOfItsPatternsLetterCaseAside) {
    struct Case {
        const char *name;
        const char *patterns;
        bool matches;
    } cases[] = {
        {"Readme", "*.*", true},          {"a.TXT", "*.txt", true},       {"a.txt.bak", "*.txt", false},
        {"map.png", "*.txt;*.png", true}, {"map.png", "*.txt; M*", true}, {"b1.txt", "?1.*", true},
        {"b12.txt", "?1.*", false},       {"notes", "", false},           {"[x].txt", "[x].txt", true},
        {"abcabd.x", "*ab?.x", true},     {"ab", "a*b*c", false},         {"aXbXcX.TXT", "a**b*c?.txt", true},
        {"Ünter.dat", "ü*", true},        {"a.b", "a?b?", false},         {"report", "*t", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(forms::FilePatterns(c.patterns).matches(c.name), c.matches) << c.name << " " << c.patterns;
}

// A Pattern is bounded in length and in count of patterns (error 380), so
// that listing a folder stays quick; a list keeps the pattern it had.
TEST(FilePattern, PatternsPastTheBoundsAreRefused) {
    const auto repeated = [](const QString &one, qsizetype times) {
        QStringList parts;
        for (qsizetype i = 0; i < times; ++i)
            parts << one;
        return parts.join(u';');
    };
    const QString longest = QString(forms::kLongestFilePattern - 2, u'a') + QStringLiteral("*b");
    const QString most = repeated(QStringLiteral("*.x"), forms::kMostFilePatterns);
    EXPECT_TRUE(forms::FilePatterns(longest).matches(QString(300, u'a') + u'b'));
    EXPECT_TRUE(forms::FilePatterns(most).matches(QStringLiteral("a.X")));
    for (const QString &refused : {longest + u'c', most + QStringLiteral(";*.y"), repeated("*.x", 5000)})
        EXPECT_EQ(errorOf([&] { forms::FilePatterns{refused}; }), automation::errc::kInvalidPropertyValue)
            << refused.size();

    forms::FileListControl files;
    files.setPattern(QStringLiteral("*.txt"));
    EXPECT_EQ(errorOf([&] { files.setPattern(repeated("*.x", 5000)); }),
              automation::errc::kInvalidPropertyValue);
    EXPECT_EQ(files.Pattern(), QStringLiteral("*.txt"));
}

// Adding an item never chooses it: the field of a combo box keeps the text
// the player typed, and a list box keeps its selection on the same item.
TEST(ItemLists, AddingAnItemChoosesNothingAndKeepsTheChosenOne) {
    forms::ComboBoxControl combo;
    combo.setEditText("typed");
    combo.AddItem("First");
    combo.AddItem("Second");
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.lineEdit()->text(), "typed");
    combo.setListIndex(1);
    combo.AddItem("Zero", 0);
    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(combo.Text(), "Second");

    forms::ListBoxControl list;
    list.AddItem("First");
    list.AddItem("Second");
    EXPECT_EQ(list.ListIndex(), -1);
    list.setListIndex(1);
    list.AddItem("Zero", 0);
    EXPECT_EQ(list.ListIndex(), 2);
    list.RemoveItem(2);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_EQ(errorOf([&] { list.RemoveItem(2); }), automation::errc::kInvalidProcedureCall);
    EXPECT_EQ(errorOf([&] { list.List(2); }), automation::errc::kInvalidPropertyArrayIndex);
}

// A loaded element takes its template's settings.
TEST(ItemLists, AClonedElementTakesItsTemplatesItemsAndSettings) {
    forms::ListBoxControl list;
    list.AddItem("Shore");
    list.setItemData(0, 7);
    std::unique_ptr<forms::ListBoxControl> listCopy(list.cloneSettings());
    EXPECT_EQ(listCopy->List(0), "Shore");
    EXPECT_EQ(listCopy->ItemData(0), 7);

    forms::TextBoxControl box;
    box.setText("Ada");
    box.setMaxLength(8);
    box.setPasswordChar(u'*');
    box.setReadOnly(true);
    std::unique_ptr<forms::TextBoxControl> boxCopy(box.cloneSettings());
    EXPECT_EQ(boxCopy->displayText(), "***");
    EXPECT_EQ(boxCopy->MaxLength(), 8);
    EXPECT_TRUE(boxCopy->isReadOnly());
}

} // namespace
