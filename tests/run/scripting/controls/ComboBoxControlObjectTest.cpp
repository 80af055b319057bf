// A combo box as scripts use it: the members of a list box but Selected, and
// a field whose text the player may type.
#include "ControlScriptFixture.h"

#include "forms/ComboBoxControl.h"

#include <QLineEdit>

namespace {

using namespace controltest;
namespace errc = automation::errc;

// Puts one combo box on the control area of the base fixture and makes it known to scripts as
// Combo1. The widget stays reachable from C++, so a row can compare what a script reads with what
// is on screen.
class ComboBoxScriptTest : public ControlScriptTest {
public:
    // The base class is built first and destroyed last, so area exists for the whole life of
    // combo, and combo leaves its parent before that parent goes.
    ComboBoxScriptTest() : combo(&area) {
        combo.setObjectName(QStringLiteral("Combo1"));
        combo.setGeometry(10, 10, 120, 24);
        combo.show();
        window.show();
        add(QStringLiteral("Combo1"), &combo);
    }
    QStringList items() const {
        QStringList texts;
        for (int row = 0; row < combo.count(); ++row)
            texts << combo.itemText(row);
        return texts;
    }

    forms::ComboBoxControl combo;
};

TEST_F(ComboBoxScriptTest, EveryMemberSetsAndShows) {
    // The rows share one combo box and depend on their order. Dock is inserted at row 0 before
    // Shore and Lantern, hence NewIndex 0, three items and still no selection.
    check({
        {"Text", "Combo1.Text = \"typed\"", "Combo1.Text", "typed",
         [&] { EXPECT_EQ(combo.lineEdit()->text(), "typed"); }},
        {"AddItem", "Combo1.AddItem \"Shore\" : Combo1.AddItem \"Lantern\" : Combo1.AddItem \"Dock\", 0",
         "Combo1.NewIndex & \"/\" & Combo1.ListCount & \"/\" & Combo1.ListIndex", "0/3/-1",
         [&] {
             EXPECT_EQ(items(), QStringList({"Dock", "Shore", "Lantern"}));
             // Adding items must not disturb the text typed in the field.
             EXPECT_EQ(combo.lineEdit()->text(), "typed");
         }},
        {"List", "Combo1.List(1) = \"Beach\"", "Combo1.List(1)", "Beach",
         [&] { EXPECT_EQ(combo.itemText(1), "Beach"); }},
        {"ListIndex", "Combo1.ListIndex = 2", "Combo1", "Lantern",
         [&] {
             EXPECT_EQ(combo.currentIndex(), 2);
             // Selecting row 2 copies its text into the field, which is also what a bare Combo1
             // reads. The next row assigns "dock", which finds Dock at row 0 regardless of case
             // but stays in the field as written.
             EXPECT_EQ(combo.lineEdit()->text(), "Lantern");
         }},
        {"Text of an item", "Combo1 = \"dock\"", "Combo1.ListIndex & \"/\" & Combo1.Text", "0/dock",
         [&] { EXPECT_EQ(combo.currentIndex(), 0); }},
        {"ItemData", "Combo1.ItemData(2) = -5", "Combo1.ItemData(2)", "-5",
         [&] { EXPECT_EQ(combo.itemData(2, Qt::UserRole).toInt(), -5); }},
        {"TopIndex", "Combo1.TopIndex = 0", "Combo1.TopIndex", "0", nullptr},
        {"RemoveItem", "Combo1.RemoveItem 1", "Combo1.ListCount & \"/\" & Combo1.NewIndex", "2/-1",
         [&] {
             // Shore was renamed to Beach and sat at row 1. Removing it leaves two items and
             // resets NewIndex to -1.
             EXPECT_EQ(items(), QStringList({"Dock", "Lantern"}));
         }},
        {"Sorted", "", "Combo1.Sorted", "False", nullptr},
        {"Clear", "Combo1.Clear", "Combo1.ListCount & \"/\" & Combo1.ListIndex", "0/-1",
         [&] { EXPECT_EQ(combo.count(), 0); }},
        {"TypeName", "", "TypeName(Combo1)", "ComboBox", nullptr},
    });
    // The list is empty after Clear, so index 0 is already out of range, and List, RemoveItem and
    // ListIndex report it with three different errors.
    check({
        {"x = Combo1.List(0)", errc::kInvalidPropertyArrayIndex},
        {"Combo1.RemoveItem 0", errc::kInvalidProcedureCall},
        {"Combo1.ListIndex = 0", errc::kInvalidPropertyValue},
        {"Combo1.Sorted = True", errc::kSetNotSupportedAtRuntime},
        {"x = Combo1.Selected(0)", errc::kMemberNotSupported},
        {"Combo1.ListIndex = \"first\"", errc::kTypeMismatch},
    });
}

} // namespace
