// The toolkit's text boxes, list boxes, check boxes, shapes, lines and file,
// folder and drive lists as game scripts use them: a script loads an element
// of the game window's collection, sets and reads each member through the
// script host, and the control on screen shows it.
#include "EngineTestGame.h"

#include "common/VariantCollection.h"
#include "core/FramesHistory.h"
#include "forms/CheckBoxControl.h"
#include "forms/ControlArray.h"
#include "forms/DirListControl.h"
#include "forms/DriveListControl.h"
#include "forms/FileListControl.h"
#include "forms/LineControl.h"
#include "forms/ListBoxControl.h"
#include "forms/MessageBox.h"
#include "forms/PictureBox.h"
#include "forms/ShapeControl.h"
#include "forms/TextBoxControl.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "scripting/ScriptControlArrays.h"

#include <QDir>
#include <QTest>

#include <functional>

namespace {

// One member: a statement that sets it, an expression that reads it back,
// the text the script reads, and what the control shows meanwhile.
template <class Widget>
struct MemberCase {
    // May be an empty string, and then the row only reads. It must not be null, because
    // checkMembers looks at its first character.
    const char *set;
    // Becomes the right side of an assignment to Result.Value, so it has to be a single
    // expression; several members are joined with & and a slash.
    const char *read;
    // Only a pointer is kept. The rows that pass toUtf8().constData() work because such a
    // temporary lives until the whole checkMembers call has ended.
    const char *expected;
    // Called after the script has read the value; nullptr when the screen has nothing to compare.
    // It may also type, click or write a file, which prepares the row that follows.
    std::function<void(Widget &)> shows;
};

// A statement and the run-time error number it raises in the script.
struct ErrorCase {
    // Runs on a line of its own under On Error Resume Next. It may hold several statements joined
    // by colons, but it has to compile, since that setting catches run-time errors only.
    const char *statement;
    int number;
};

// Runs game scripts against one white frame and brings their answers back through the game
// variable Result. A test loads an element with load, walks its members with checkMembers, then
// provokes errors with checkErrors; all three go through run.
class ControlKindsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Result is the only variant variable of the game, which is why result() can fetch it as
        // item 1.
        builder->writeVariables({}, {"Result"});
        resetGame();
        // White ground lets the drawing tests tell an unpainted pixel from a painted one.
        writeColourFrame("Start", 0xFFFFFF);
        game().show();
        game().OpenFrame("Start", false, 0, 0);
        // Forgets message boxes shown during the set-up, because run takes a recorded box as a
        // script failure.
        boxes->clear();
    }
    ScriptControlArrays &arrays() { return GameParts::scriptControlArrays(game()); }
    // Returns a reference into the game's own collection, so assigning to it changes what the next
    // script sees in Result.
    automation::Variant &result() { return game().VariablesVariant().Item(1).Value; }

    // A script counts as successful when ExecuteVBScript returns false and no message box was
    // recorded. The boxes are not cleared here, so one failing script makes the later runs of the
    // same test fail too; look at the first failure.
    void run(const QString &statements) {
        EXPECT_FALSE(game().ExecuteVBScript(statements)) << statements.toStdString();
        EXPECT_TRUE(boxes->boxes().empty()) << errorSentences().join("|").toStdString();
    }
    QString eval(const QString &expression) {
        // Emptied first, so an expression that fails cannot pass with the value of the read before
        // it.
        result() = automation::Variant();
        run("Result.Value = " + expression);
        // Numbers and Booleans become text here, which is why the tables expect "5" or "True".
        return result().toString();
    }
    // Loads element `element` ("TextBoxObject(1)") and shows it at `left`,
    // `top` with the size given, all in twips.
    void load(const QString &element, int left, int top, int width, int height) {
        // The element name replaces each %1 in one step, and the numbers then fill %2 to %5. With
        // 15 twips to a pixel, a call with 150, 150, 1500, 300 gives a control at 10, 10 that is
        // 100 pixels wide and 20 high.
        run(QStringLiteral("Action.LoadControl %1\r\n%1.Move %2, %3, %4, %5\r\n%1.Visible = True")
                .arg(element)
                .arg(left)
                .arg(top)
                .arg(width)
                .arg(height));
    }

    // Walks the rows in order on one control without resetting it, so a row starts from the state
    // its predecessors left. Moving, adding or removing a row can change what later ones must
    // expect.
    template <class Widget>
    void checkMembers(Widget &widget, std::initializer_list<MemberCase<Widget>> cases) {
        for (const auto &c : cases) {
            // Names the statement of a failing row. A row that only reads has none, so the
            // expression is printed as well.
            SCOPED_TRACE(c.set);
            if (*c.set) run(c.set);
            EXPECT_EQ(eval(c.read), c.expected) << c.read;
            // Comes after the read, so typing or clicking done in here is visible to scripts only
            // from the next row on.
            if (c.shows) c.shows(widget);
        }
    }
    void checkErrors(std::initializer_list<ErrorCase> cases) {
        for (const auto &c : cases) {
            // Cleared so that the number of the previous statement cannot be mistaken for this
            // one's.
            result() = automation::Variant();
            // On Error Resume Next keeps the error inside the script, so run still sees a script
            // that ended well, and the last line hands the number over. A statement that raises
            // nothing gives 0 and fails the comparison.
            run(QStringLiteral("On Error Resume Next\r\n%1\r\nResult.Value = Err.Number").arg(c.statement));
            EXPECT_EQ(result().toInt32(), c.number) << c.statement;
        }
    }
    // What the game area shows at `at` (pixels).
    QColor seen(QPoint at) { return game().PictureBox->grab().toImage().pixelColor(at); }
};

TEST_F(ControlKindsTest, ATextBoxTakesAndShowsItsText) {
    load("TextBoxObject(1)", 150, 150, 1500, 300);
    forms::TextBoxControl &box = arrays().TextBox->at(1);
    EXPECT_TRUE(box.isVisible());
    // The twips given to load divided by 15: 150 is 10, 1500 is 100 and 300 is 20.
    EXPECT_EQ(box.geometry(), QRect(10, 10, 100, 20));
    using Box = forms::TextBoxControl;
    // Follows one text through the selection members. In "Grace", two characters from position 2
    // are "ac"; replacing them with "AC" gives "GrACe" and leaves the cursor behind them at 4. A
    // start of 99 is cut to the length 5, and from there a selection of 99 has nothing left to
    // cover.
    checkMembers<Box>(
        box,
        {
            {"TextBoxObject(1).Text = \"Ada Lovelace\"", "TextBoxObject(1).Text", "Ada Lovelace",
             [](Box &b) { EXPECT_EQ(b.text(), "Ada Lovelace"); }},
            {"TextBoxObject(1) = \"Grace\"", "TextBoxObject(1)", "Grace",
             [](Box &b) { EXPECT_EQ(b.displayText(), "Grace"); }},
            {"TextBoxObject(1).SelStart = 2",
             "TextBoxObject(1).SelStart & \"/\" & TextBoxObject(1).SelLength", "2/0",
             [](Box &b) { EXPECT_EQ(b.cursorPosition(), 2); }},
            {"TextBoxObject(1).SelLength = 2", "TextBoxObject(1).SelText", "ac",
             [](Box &b) { EXPECT_EQ(b.selectedText(), "ac"); }},
            {"TextBoxObject(1).SelText = \"AC\"", "TextBoxObject(1).Text & \"/\" & TextBoxObject(1).SelStart",
             "GrACe/4", [](Box &b) { EXPECT_EQ(b.text(), "GrACe"); }},
            {"TextBoxObject(1).SelStart = 99", "TextBoxObject(1).SelStart", "5",
             [](Box &b) { EXPECT_EQ(b.cursorPosition(), 5); }},
            {"TextBoxObject(1).SelLength = 99", "TextBoxObject(1).SelLength", "0", nullptr},
            {"TextBoxObject(1).MaxLength = 6", "TextBoxObject(1).MaxLength", "6",
             [](Box &b) {
                 // The cursor goes to the end first. Five of the six allowed characters are in
                 // use, so of "xyz" only the x is accepted.
                 b.setCursorPosition(5);
                 QTest::keyClicks(&b, "xyz");
                 EXPECT_EQ(b.text(), "GrACex");
             }},
            {"TextBoxObject(1).MaxLength = 0", "TextBoxObject(1).MaxLength", "0",
             [](Box &b) {
                 // A MaxLength of 0 lifts the limit, and the typing goes on behind the x.
                 QTest::keyClicks(&b, "yz");
                 EXPECT_EQ(b.text(), "GrACexyz");
             }},
            {"TextBoxObject(1).Locked = True", "TextBoxObject(1).Locked", "True",
             [](Box &b) {
                 // Locked stops the player's keys but not scripts: the next row still replaces the
                 // text. The password row after it expects nine signs for the nine characters of
                 // "still set", while the text itself is kept.
                 QTest::keyClicks(&b, "q");
                 EXPECT_EQ(b.text(), "GrACexyz");
             }},
            {"TextBoxObject(1).Text = \"still set\"", "TextBoxObject(1).Text", "still set",
             [](Box &b) { EXPECT_EQ(b.text(), "still set"); }},
            {"TextBoxObject(1).PasswordChar = \"#\"", "TextBoxObject(1).PasswordChar", "#",
             [](Box &b) { EXPECT_EQ(b.displayText(), "#########"); }},
            {"TextBoxObject(1).PasswordChar = \"\"", "Len(TextBoxObject(1).PasswordChar)", "0",
             [](Box &b) { EXPECT_EQ(b.displayText(), "still set"); }},
            {"TextBoxObject(1).Alignment = 1", "TextBoxObject(1).Alignment", "1",
             [](Box &b) { EXPECT_TRUE(b.alignment().testFlag(Qt::AlignRight)); }},
            {"TextBoxObject(1).Alignment = 2", "TextBoxObject(1).Alignment", "2",
             [](Box &b) { EXPECT_TRUE(b.alignment().testFlag(Qt::AlignHCenter)); }},
            {"", "TextBoxObject(1).MultiLine", "False", nullptr},
            {"", "TypeName(TextBoxObject(1))", "TextBox", nullptr},
        });
    // Negative positions and lengths are refused, unlike the too large ones above, which are cut
    // to fit. Element 2 was never loaded, so even reading it fails.
    checkErrors({
        {"TextBoxObject(1).MultiLine = True", automation::errc::kSetNotSupportedAtRuntime},
        {"TextBoxObject(1).Alignment = 3", automation::errc::kInvalidPropertyValue},
        {"TextBoxObject(1).SelStart = -1", automation::errc::kInvalidPropertyValue},
        {"TextBoxObject(1).SelLength = -1", automation::errc::kInvalidPropertyValue},
        {"TextBoxObject(1).MaxLength = -1", automation::errc::kInvalidPropertyValue},
        {"TextBoxObject(1).MaxLength = \"long\"", automation::errc::kTypeMismatch},
        {"TextBoxObject(1).ListCount = 1", automation::errc::kMemberNotSupported},
        {"x = TextBoxObject(2).Text", automation::errc::kControlArrayElementMissing},
    });
}

TEST_F(ControlKindsTest, ACheckBoxTakesAndShowsItsValue) {
    load("CheckBoxObject(1)", 150, 150, 1500, 300);
    forms::CheckBoxControl &box = arrays().CheckBox->at(1);
    EXPECT_TRUE(box.isVisible());
    using Box = forms::CheckBoxControl;
    // The values 0, 1 and 2 stand for unchecked, checked and grayed, and a bare CheckBoxObject(1)
    // reads or sets the same value. The first row depends on a freshly loaded box being unchecked.
    checkMembers<Box>(box, {
                               {"", "CheckBoxObject(1).Value", "0",
                                [](Box &b) { EXPECT_EQ(b.checkState(), Qt::Unchecked); }},
                               {"CheckBoxObject(1).Value = 1", "CheckBoxObject(1).Value", "1",
                                [](Box &b) { EXPECT_EQ(b.checkState(), Qt::Checked); }},
                               {"CheckBoxObject(1) = 2", "CheckBoxObject(1)", "2",
                                [](Box &b) {
                                    EXPECT_EQ(b.checkState(), Qt::PartiallyChecked);
                                    // The player's click checks a grayed box.
                                    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(8, b.height() / 2));
                                    // No script statement caused this change, so the next row
                                    // reads Value again to see that a click reaches scripts as 1.
                                    EXPECT_EQ(b.checkState(), Qt::Checked);
                                }},
                               {"", "CheckBoxObject(1).Value", "1", nullptr},
                               {"CheckBoxObject(1).Caption = \"&Lamp lit\"", "CheckBoxObject(1).Caption",
                                "&Lamp lit", [](Box &b) { EXPECT_EQ(b.text(), "&Lamp lit"); }},
                               {"CheckBoxObject(1).Alignment = 1", "CheckBoxObject(1).Alignment", "1",
                                [](Box &b) { EXPECT_EQ(b.layoutDirection(), Qt::RightToLeft); }},
                               {"CheckBoxObject(1).Alignment = 0", "CheckBoxObject(1).Alignment", "0",
                                [](Box &b) { EXPECT_EQ(b.layoutDirection(), Qt::LeftToRight); }},
                               {"", "TypeName(CheckBoxObject(1))", "CheckBox", nullptr},
                           });
    // A value past 2 and an alignment past 1 are refused as values, text as the wrong type. A
    // check box has a Caption, so Text counts as an unknown member.
    checkErrors({
        {"CheckBoxObject(1).Value = 3", automation::errc::kInvalidPropertyValue},
        {"CheckBoxObject(1).Value = \"on\"", automation::errc::kTypeMismatch},
        {"CheckBoxObject(1).Alignment = 2", automation::errc::kInvalidPropertyValue},
        {"CheckBoxObject(1).Text = \"x\"", automation::errc::kMemberNotSupported},
        {"CheckBoxObject(3).Value = 1", automation::errc::kControlArrayElementMissing},
    });
}

TEST_F(ControlKindsTest, AListBoxHoldsItsItemsAndShowsTheSelection) {
    // The box is 60 pixels high, too low for the 32 items it holds later, so the TopIndex row
    // really has to scroll.
    load("ListBoxObject(1)", 150, 150, 1500, 900);
    forms::ListBoxControl &list = arrays().ListBox->at(1);
    EXPECT_TRUE(list.isVisible());
    using List = forms::ListBoxControl;
    // Reads the rows from the widget itself, so the order on screen is checked apart from what
    // List reports to scripts.
    const auto texts = [](List &l) {
        QStringList items;
        for (int row = 0; row < l.count(); ++row)
            items << l.item(row)->text();
        return items;
    };
    // Order matters, as one list grows through the rows. Assigning "lighthouse" selects the item
    // whatever its case and reads back as "Lighthouse" at index 1. Selecting item 0 afterwards
    // moves ListIndex to 0, and deselecting it gives -1, the value for no selection.
    checkMembers<List>(
        list,
        {
            {"ListBoxObject(1).AddItem \"Shore\" : ListBoxObject(1).AddItem \"Lantern\"",
             "ListBoxObject(1).NewIndex", "1",
             [&](List &l) {
                 // Without an index an item goes to the end, so the second one reports NewIndex 1.
                 EXPECT_EQ(texts(l), QStringList({"Shore", "Lantern"}));
             }},
            {"ListBoxObject(1).AddItem \"Lighthouse\", 1",
             "ListBoxObject(1).NewIndex & \"/\" & ListBoxObject(1).ListCount", "1/3",
             [&](List &l) {
                 // Inserting at 1 pushes Lantern down to row 2, where the next row looks for it.
                 EXPECT_EQ(texts(l), QStringList({"Shore", "Lighthouse", "Lantern"}));
             }},
            {"", "ListBoxObject(1).List(2)", "Lantern", nullptr},
            {"ListBoxObject(1).List(0) = \"Beach\"", "ListBoxObject(1).List(0)", "Beach",
             [](List &l) { EXPECT_EQ(l.item(0)->text(), "Beach"); }},
            {"", "ListBoxObject(1).ListIndex & \"/\" & Len(ListBoxObject(1).Text)", "-1/0",
             [](List &l) { EXPECT_TRUE(l.selectedItems().isEmpty()); }},
            {"ListBoxObject(1).ListIndex = 2", "ListBoxObject(1).Text", "Lantern",
             [](List &l) { EXPECT_EQ(l.selectedItems(), QList<QListWidgetItem *>{l.item(2)}); }},
            {"ListBoxObject(1) = \"lighthouse\"", "ListBoxObject(1) & \"/\" & ListBoxObject(1).ListIndex",
             "Lighthouse/1", [](List &l) { EXPECT_TRUE(l.item(1)->isSelected()); }},
            {"ListBoxObject(1).ItemData(1) = 70000",
             "ListBoxObject(1).ItemData(1) & \"/\" & ListBoxObject(1).ItemData(0)", "70000/0",
             [](List &l) { EXPECT_EQ(l.item(1)->data(Qt::UserRole).toInt(), 70000); }},
            {"ListBoxObject(1).Selected(0) = True",
             "ListBoxObject(1).Selected(0) & \"/\" & ListBoxObject(1).ListIndex", "True/0",
             [](List &l) { EXPECT_TRUE(l.item(0)->isSelected()); }},
            {"ListBoxObject(1).Selected(0) = False", "ListBoxObject(1).ListIndex", "-1",
             [](List &l) { EXPECT_TRUE(l.selectedItems().isEmpty()); }},
            {"ListBoxObject(1).ListIndex = 2 : ListBoxObject(1).RemoveItem 0",
             "ListBoxObject(1).ListIndex & \"/\" & ListBoxObject(1).NewIndex & \"/\" & "
             "ListBoxObject(1).ListCount",
             "1/-1/2",
             [&](List &l) {
                 // Lantern was selected at row 2. Removing row 0 moves it up to row 1 and the
                 // selection goes with it, so ListIndex reads 1; NewIndex falls back to -1 and two
                 // items remain.
                 EXPECT_EQ(texts(l), QStringList({"Lighthouse", "Lantern"}));
                 EXPECT_TRUE(l.item(1)->isSelected());
             }},
            {"", "ListBoxObject(1).Sorted", "False", nullptr},
            {"For i = 1 To 30 : ListBoxObject(1).AddItem \"Line \" & i : Next : ListBoxObject(1).TopIndex = "
             "20",
             "ListBoxObject(1).TopIndex", "20",
             [](List &l) { EXPECT_EQ(l.indexAt(QPoint(1, 1)).row(), 20); }},
            {"ListBoxObject(1).Clear", "ListBoxObject(1).ListCount & \"/\" & ListBoxObject(1).ListIndex",
             "0/-1", [](List &l) { EXPECT_EQ(l.count(), 0); }},
            {"", "TypeName(ListBoxObject(1))", "ListBox", nullptr},
        });
    // The rows ended with Clear. With a single item, 1 is the first index out of range for the
    // errors below.
    run("ListBoxObject(1).AddItem \"Only\"");
    // The same bad index is reported differently by kind of member: List, ItemData and Selected
    // give the array index error, RemoveItem and AddItem an invalid call, ListIndex and TopIndex
    // an invalid value.
    checkErrors({
        {"x = ListBoxObject(1).List(1)", automation::errc::kInvalidPropertyArrayIndex},
        {"ListBoxObject(1).List(-2) = \"x\"", automation::errc::kInvalidPropertyArrayIndex},
        {"x = ListBoxObject(1).ItemData(5)", automation::errc::kInvalidPropertyArrayIndex},
        {"x = ListBoxObject(1).Selected(1)", automation::errc::kInvalidPropertyArrayIndex},
        {"ListBoxObject(1).RemoveItem 1", automation::errc::kInvalidProcedureCall},
        {"ListBoxObject(1).AddItem \"x\", 3", automation::errc::kInvalidProcedureCall},
        {"ListBoxObject(1).ListIndex = 1", automation::errc::kInvalidPropertyValue},
        {"ListBoxObject(1).ListIndex = -2", automation::errc::kInvalidPropertyValue},
        {"ListBoxObject(1).TopIndex = 4", automation::errc::kInvalidPropertyValue},
        {"ListBoxObject(1).Sorted = True", automation::errc::kSetNotSupportedAtRuntime},
        {"ListBoxObject(1).ItemData(0) = \"many\"", automation::errc::kTypeMismatch},
        {"ListBoxObject(1).Pattern = \"*.*\"", automation::errc::kMemberNotSupported},
        {"ListBoxObject(2).AddItem \"x\"", automation::errc::kControlArrayElementMissing},
    });
}

TEST_F(ControlKindsTest, AShapeIsDrawnAsItsMembersSay) {
    load("ShapeObject(1)", 300, 300, 1500, 900); // 20, 20, 100 x 60 pixels
    forms::ShapeControl &shape = arrays().Shape->at(1);
    EXPECT_TRUE(shape.isVisible());
    const QColor white(Qt::white), red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
    using S = forms::ShapeControl;
    checkMembers<S>(
        shape, {
                   // A transparent rectangle: only its black border shows.
                   {"", "ShapeObject(1).Shape & \"/\" & ShapeObject(1).FillStyle", "0/1",
                    [&](S &) {
                        // The left edge lies at x 20 and the middle at 70, 50, being 20 + 100 / 2
                        // and 20 + 60 / 2. A new shape has a border but no fill, so the frame
                        // shows through the middle.
                        EXPECT_EQ(seen({20, 50}), QColor(Qt::black));
                        EXPECT_EQ(seen({70, 50}), white);
                    }},
                   {"ShapeObject(1).FillStyle = 0 : ShapeObject(1).FillColor = RGB(255, 0, 0)",
                    "ShapeObject(1).FillColor & \"/\" & ShapeObject(1).FillStyle", "255/0",
                    [&](S &) {
                        // Script colours keep red in the lowest byte, so RGB(255, 0, 0) reads back
                        // as 255.
                        EXPECT_EQ(seen({70, 50}), red);
                    }},
                   {"ShapeObject(1).BorderColor = &HFF00& : ShapeObject(1).BorderWidth = 3",
                    "ShapeObject(1).BorderColor & \"/\" & ShapeObject(1).BorderWidth", "65280/3",
                    [&](S &) {
                        // The colour &HFF00& is green and reads as 65280. At a width of 3 the
                        // border covers x 21 but no longer 24, where the red fill begins.
                        EXPECT_EQ(seen({21, 50}), green);
                        EXPECT_EQ(seen({24, 50}), red);
                    }},
                   {"ShapeObject(1).BorderStyle = 0", "ShapeObject(1).BorderStyle", "0",
                    [&](S &) {
                        // Same pixel as in the row before: without a border the fill takes its
                        // place.
                        EXPECT_EQ(seen({21, 50}), red);
                    }},
                   // A circle of the smaller side, centred: the corners show the frame.
                   {"ShapeObject(1) = 3", "ShapeObject(1)", "3",
                    [&](S &) {
                        // The circle has the height, 60 pixels, as its diameter and spans x 40 to
                        // 100 around 70, 50. The point 45, 22 is 25 and 28 pixels off the centre,
                        // about 37.5 in all and beyond the radius of 30, so it stays white.
                        EXPECT_EQ(seen({70, 50}), red);
                        EXPECT_EQ(seen({45, 22}), white);
                        EXPECT_EQ(seen({22, 22}), white);
                    }},
                   {"ShapeObject(1).Shape = 0 : ShapeObject(1).FillStyle = 1 : ShapeObject(1).BackStyle = 1 "
                    ": ShapeObject(1).BackColor = RGB(0, 0, 255)",
                    "ShapeObject(1).BackColor & \"/\" & ShapeObject(1).BackStyle", "16711680/1",
                    [&](S &) {
                        // With a transparent fill an opaque back style shows the back colour. Blue
                        // is in the highest of the three bytes: 255 * 65536 is 16711680.
                        EXPECT_EQ(seen({70, 50}), blue);
                    }},
                   // Horizontal lines of the fill colour over the back colour.
                   {"ShapeObject(1).FillStyle = 2", "ShapeObject(1).FillStyle", "2",
                    [&](S &) {
                        // The fill colour is still red from an earlier row. Rows 22 to 77 stay
                        // inside the shape's own 20 to 79, clear of its edges.
                        int redRows = 0, blueRows = 0;
                        for (int y = 22; y < 78; ++y)
                            (seen({70, y}) == red ? redRows : blueRows) += 1;
                        EXPECT_GT(redRows, 0);
                        // The pattern's exact spacing is left open; the lines only have to be
                        // there and take up fewer rows than the gaps between them.
                        EXPECT_GT(blueRows, redRows);
                    }},
                   {"", "TypeName(ShapeObject(1))", "Shape", nullptr},
               });
    // A border width of 0 is refused; hiding the border is done with BorderStyle 0, as above. X1
    // belongs to lines and is unknown to a shape.
    checkErrors({
        {"ShapeObject(1).Shape = 6", automation::errc::kInvalidPropertyValue},
        {"ShapeObject(1).FillStyle = 8", automation::errc::kInvalidPropertyValue},
        {"ShapeObject(1).BorderStyle = 7", automation::errc::kInvalidPropertyValue},
        {"ShapeObject(1).BorderWidth = 0", automation::errc::kInvalidPropertyValue},
        {"ShapeObject(1).FillColor = \"red\"", automation::errc::kTypeMismatch},
        {"ShapeObject(1).X1 = 0", automation::errc::kMemberNotSupported},
        {"x = ShapeObject(4).Shape", automation::errc::kControlArrayElementMissing},
    });
}

TEST_F(ControlKindsTest, ALineIsDrawnBetweenItsEnds) {
    // Does not use load, which places an element by position and size; a line is placed by its two
    // ends in the first row below.
    run("Action.LoadControl LineObject(1)\r\nLineObject(1).Visible = True");
    forms::LineControl &line = arrays().LineObject->at(1);
    const QColor white(Qt::white), red(255, 0, 0);
    using L = forms::LineControl;
    checkMembers<L>(line, {
                              {"LineObject(1).X1 = 150 : LineObject(1).Y1 = 300 : LineObject(1).X2 = 1650 : "
                               "LineObject(1).Y2 = 300",
                               "LineObject(1).X1 & \",\" & LineObject(1).Y1 & \",\" & LineObject(1).X2 & "
                               "\",\" & LineObject(1).Y2",
                               "150,300,1650,300",
                               [&](L &) {
                                   // In pixels the line runs from 10, 20 to 110, 20, so x 60 is
                                   // its middle. Three pixels below it the frame must be
                                   // untouched.
                                   EXPECT_EQ(seen({60, 20}), QColor(Qt::black));
                                   EXPECT_EQ(seen({60, 23}), white);
                               }},
                              {"LineObject(1).BorderColor = vbRed : LineObject(1).BorderWidth = 5",
                               "LineObject(1).BorderColor & \"/\" & LineObject(1).BorderWidth", "255/5",
                               [&](L &) {
                                   // Five pixels around y 20 reach from 18 to 22, so 22 is red now
                                   // and 26 still white.
                                   EXPECT_EQ(seen({60, 22}), red);
                                   EXPECT_EQ(seen({60, 26}), white);
                               }},
                              // A diagonal from the top left to the bottom right.
                              {"LineObject(1).Y2 = 1800", "LineObject(1).Y2", "1800",
                               [&](L &) {
                                   // Y2 is now 1800 / 15 = 120, so the line falls one pixel for
                                   // each pixel to the right: at x 60 it has come from y 20 to 70.
                                   EXPECT_EQ(seen({60, 70}), red);
                                   // At x 100 the diagonal is down at y 110, so white at y 22
                                   // shows that the old horizontal line was erased.
                                   EXPECT_EQ(seen({100, 22}), white);
                               }},
                              {"LineObject(1).BorderStyle = 0", "LineObject(1).BorderStyle", "0",
                               [&](L &) {
                                   // Style 0 hides the line; the pixel was red two rows of checks
                                   // earlier.
                                   EXPECT_EQ(seen({60, 70}), white);
                               }},
                              {"", "TypeName(LineObject(1))", "Line", nullptr},
                          });
    checkErrors({
        {"LineObject(1).BorderStyle = 7", automation::errc::kInvalidPropertyValue},
        {"LineObject(1).BorderWidth = 0", automation::errc::kInvalidPropertyValue},
        {"LineObject(1).X1 = \"left\"", automation::errc::kTypeMismatch},
        {"LineObject(1).Shape = 1", automation::errc::kMemberNotSupported},
        {"LineObject(2).X1 = 1", automation::errc::kControlArrayElementMissing},
    });
}

TEST_F(ControlKindsTest, AFileListShowsTheFilesOfAGameFolder) {
    // The names mix upper and lower case to show that sorting and patterns ignore it, and the
    // folder Old must not turn up among the files.
    builder->writeText("Logs\\Day1.txt", "a");
    builder->writeText("Logs\\day2.TXT", "b");
    builder->writeText("Logs\\Map.png", "c");
    builder->makeFolder("Logs\\Old");
    load("FileBoxObject(1)", 150, 150, 1500, 1500);
    forms::FileListControl &files = arrays().FileBox->at(1);
    EXPECT_TRUE(files.isVisible());
    // Path gives scripts the canonical path, with links resolved and the true spelling of the
    // folder, although the script asks for "logs".
    const QString logs = QDir(builder->folder() + "Logs").canonicalPath();
    using F = forms::FileListControl;
    const auto texts = [](F &f) {
        QStringList items;
        for (int row = 0; row < f.count(); ++row)
            items << f.item(row)->text();
        return items;
    };
    // The pattern "*.png;d*" is two patterns in one: the first finds Map.png, the second both day
    // files, which makes 3. Assigning a bare file name selects that file, while a FileName with a
    // wildcard becomes the new pattern.
    checkMembers<F>(
        files,
        {
            {"FileBoxObject(1).Path = \"logs\"", "FileBoxObject(1).Path", logs.toUtf8().constData(),
             [&](F &f) {
                 // Sorted without regard to case, so day2.TXT stands between Day1.txt and Map.png.
                 EXPECT_EQ(texts(f), QStringList({"Day1.txt", "day2.TXT", "Map.png"}));
             }},
            {"", "FileBoxObject(1).Pattern & \"/\" & FileBoxObject(1).ListCount", "*.*/3", nullptr},
            {"FileBoxObject(1).Pattern = \"*.txt\"",
             "FileBoxObject(1).ListCount & \"/\" & FileBoxObject(1).List(1)", "2/day2.TXT",
             [&](F &f) {
                 EXPECT_EQ(texts(f), QStringList({"Day1.txt", "day2.TXT"}));
             }},
            {"FileBoxObject(1).Pattern = \"*.png;d*\"", "FileBoxObject(1).ListCount", "3", nullptr},
            {"FileBoxObject(1).ListIndex = 2", "FileBoxObject(1).FileName", "Map.png",
             [](F &f) { EXPECT_TRUE(f.item(2)->isSelected()); }},
            {"FileBoxObject(1) = \"day1.txt\"", "FileBoxObject(1).ListIndex & \"/\" & FileBoxObject(1)",
             "0/Day1.txt", [](F &f) { EXPECT_TRUE(f.item(0)->isSelected()); }},
            {"FileBoxObject(1).FileName = \"*.png\"",
             "FileBoxObject(1).Pattern & \"/\" & FileBoxObject(1).ListCount", "*.png/1",
             [&](F &) { builder->writeText("Logs\\Shot.png", "d"); }},
            {"FileBoxObject(1).Refresh", "FileBoxObject(1).ListCount", "2",
             [&](F &f) {
                 // Shot.png was written by the row before, after its count of 1 had been read. It
                 // becomes part of the list with Refresh.
                 EXPECT_EQ(texts(f), QStringList({"Map.png", "Shot.png"}));
             }},
            {"", "TypeName(FileBoxObject(1))", "FileListBox", nullptr},
        });
    checkErrors({
        {"FileBoxObject(1).Path = \"Nowhere\"", automation::errc::kPathNotFound},
        // A folder outside the game's folders is not found.
        {"FileBoxObject(1).Path = \"..\"", automation::errc::kPathNotFound},
        {"FileBoxObject(1).Path = \"/etc\"", automation::errc::kPathNotFound},
        {"x = FileBoxObject(1).List(7)", automation::errc::kInvalidPropertyArrayIndex},
        {"FileBoxObject(1).ListIndex = 7", automation::errc::kInvalidPropertyValue},
        {"FileBoxObject(1).AddItem \"x\"", automation::errc::kMemberNotSupported},
        {"FileBoxObject(1).Drive = \"c:\"", automation::errc::kMemberNotSupported},
        // Patterns past their bounds, which would make every listing slow.
        {"FileBoxObject(1).Pattern = String(300, \"a\")", automation::errc::kInvalidPropertyValue},
        {"p = \"\" : For i = 1 To 5000 : p = p & \"*.x\" & i & \";\" : Next : FileBoxObject(1).Pattern = p",
         automation::errc::kInvalidPropertyValue},
    });
    // The refused paths and patterns must leave the list as it was, so the last accepted values
    // are still in force.
    EXPECT_EQ(files.Path(), logs);
    EXPECT_EQ(files.Pattern(), "*.png");
}

TEST_F(ControlKindsTest, AFolderListShowsTheFoldersOfTheGame) {
    builder->makeFolder("Logs\\Old");
    builder->makeFolder("Logs\\New");
    // No path is set before the first row reads one, so that row checks that a new folder list
    // opens at the game folder.
    load("DirBoxObject(1)", 150, 150, 1500, 1500);
    forms::DirListControl &folders = arrays().DirBox->at(1);
    // This local name hides the fixture's game() for the rest of the test, so the game cannot be
    // called here.
    const QString game = QDir(builder->folder()).canonicalPath();
    const QString logs = game + "/Logs";
    using D = forms::DirListControl;
    // Script indexes count from the open folder: 0 and up are its subfolders, -1 is the folder
    // itself and -2 the one above. The widget's rows start at the game folder instead, so with
    // Logs open ListIndex 0 is widget row 2, New.
    checkMembers<D>(
        folders, {
                     {"", "DirBoxObject(1).Path", game.toUtf8().constData(), nullptr},
                     {"DirBoxObject(1).Path = \"LOGS\"", "DirBoxObject(1)", logs.toUtf8().constData(),
                      [](D &d) {
                          // The game folder above, the open folder, its two subfolders.
                          ASSERT_EQ(d.count(), 4);
                          // Trimmed because only the folder name matters here, not blanks around
                          // it in the displayed text.
                          EXPECT_EQ(d.item(1)->text().trimmed(), "Logs");
                          EXPECT_EQ(d.item(2)->text().trimmed(), "New");
                          // Opening a folder marks its own row, yet ListIndex reads -1, since that
                          // is the index of the open folder.
                          EXPECT_TRUE(d.item(1)->isSelected());
                      }},
                     {"", "DirBoxObject(1).ListCount & \"/\" & DirBoxObject(1).ListIndex", "2/-1", nullptr},
                     {"", "DirBoxObject(1).List(1)", (logs + "/Old").toUtf8().constData(), nullptr},
                     {"", "DirBoxObject(1).List(-1) = DirBoxObject(1).Path", "True", nullptr},
                     {"", "DirBoxObject(1).List(-2)", game.toUtf8().constData(), nullptr},
                     {"DirBoxObject(1).ListIndex = 0", "DirBoxObject(1).ListIndex", "0",
                      [](D &d) { EXPECT_TRUE(d.item(2)->isSelected()); }},
                     {"DirBoxObject(1).Path = DirBoxObject(1).List(1)", "DirBoxObject(1).ListCount", "0",
                      [](D &d) { EXPECT_EQ(d.count(), 3); }},
                     {"", "TypeName(DirBoxObject(1))", "DirListBox", nullptr},
                 });
    // The last row opened Logs/Old. From there -1 is Old, -2 Logs and -3 the game folder, so -4
    // would lie above the game. Old has no subfolders, which makes even ListIndex 0 invalid.
    checkErrors({
        // Nothing above the game folder is listed or reached.
        {"x = DirBoxObject(1).List(-4)", automation::errc::kInvalidPropertyArrayIndex},
        {"DirBoxObject(1).Path = \"..\\..\\..\"", automation::errc::kPathNotFound},
        {"DirBoxObject(1).ListIndex = 0", automation::errc::kInvalidPropertyValue},
        {"DirBoxObject(1).Pattern = \"*\"", automation::errc::kMemberNotSupported},
    });
}

TEST_F(ControlKindsTest, ADriveListOffersOnlyTheDrivesThePlayerLends) {
    load("DriveBoxObject(1)", 150, 150, 1500, 300);
    forms::DriveListControl &drives = arrays().DriveBox->at(1);
    // The drives are handed over directly, so the test does not depend on those of the machine it
    // runs on.
    drives.setDrives({"D", "E"});
    using D = forms::DriveListControl;
    // Letters are shown in lower case with a colon, so "D" becomes "d:". From "E:\Games" only the
    // drive is used, which selects the second entry.
    checkMembers<D>(drives, {
                                {"", "DriveBoxObject(1).Drive & \"/\" & DriveBoxObject(1).ListCount", "d:/2",
                                 [](D &d) { EXPECT_EQ(d.currentText(), "d:"); }},
                                {"DriveBoxObject(1).Drive = \"E:\\Games\"", "DriveBoxObject(1)",
                                 "e:", [](D &d) { EXPECT_EQ(d.currentIndex(), 1); }},
                                {"DriveBoxObject(1).ListIndex = 0", "DriveBoxObject(1).List(1)",
                                 "e:", [](D &d) { EXPECT_EQ(d.currentText(), "d:"); }},
                                {"", "TypeName(DriveBoxObject(1))", "DriveListBox", nullptr},
                            });
    // C was not among the drives handed over, so it counts as unavailable even if the machine has
    // one. With two drives, List(2) is the first index past the end.
    checkErrors({
        {"DriveBoxObject(1).Drive = \"c:\"", automation::errc::kDeviceUnavailable},
        {"x = DriveBoxObject(1).List(2)", automation::errc::kInvalidPropertyArrayIndex},
        {"DriveBoxObject(1).AddItem \"f:\"", automation::errc::kMemberNotSupported},
        {"DriveBoxObject(1).Path = \"x\"", automation::errc::kMemberNotSupported},
    });
}

TEST_F(ControlKindsTest, AScriptUsesEveryKindAndANewGameUnloadsThem) {
    // The script below selects file 0 in Logs, which needs at least one file there.
    builder->writeText("Logs\\Day1.txt", "a");
    // One script passes values from control to control: "Ada" goes from the text box into the list
    // box and on to the check box's caption, and the folder list's path goes to the file list,
    // whose file name ends up in the text box. The drive list may be empty, so its index is set
    // only when it has entries.
    EXPECT_FALSE(game().ExecuteVBScript(
        "For Each c In Array(TextBoxObject, ListBoxObject, CheckBoxObject, ShapeObject, LineObject, "
        "FileBoxObject, DirBoxObject, DriveBoxObject)\r\n"
        "  Action.LoadControl c(1) : c(1).Visible = True\r\n"
        "Next\r\n"
        "TextBoxObject(1).Text = \"Ada\" : TextBoxObject(1).SelStart = 1\r\n"
        "ListBoxObject(1).AddItem TextBoxObject(1).Text : ListBoxObject(1).ListIndex = "
        "ListBoxObject(1).NewIndex\r\n"
        "CheckBoxObject(1).Caption = ListBoxObject(1).Text : CheckBoxObject(1).Value = 1\r\n"
        "ShapeObject(1).Shape = 2 : ShapeObject(1).FillStyle = 0 : ShapeObject(1).FillColor = vbYellow\r\n"
        "LineObject(1).X2 = ShapeObject(1).Width : LineObject(1).BorderWidth = 2\r\n"
        "DirBoxObject(1).Path = \"Logs\" : FileBoxObject(1).Path = DirBoxObject(1).Path\r\n"
        "FileBoxObject(1).ListIndex = 0 : TextBoxObject(1).Text = FileBoxObject(1).FileName\r\n"
        "If DriveBoxObject(1).ListCount > 0 Then DriveBoxObject(1).ListIndex = 0"));
    EXPECT_TRUE(boxes->boxes().empty()) << errorSentences().join("|").toStdString();
    // The file name, written last, has replaced "Ada" in the text box, while the caption keeps the
    // value it was given earlier.
    EXPECT_EQ(arrays().TextBox->at(1).text(), "Day1.txt");
    EXPECT_EQ(arrays().CheckBox->at(1).text(), "Ada");
    EXPECT_TRUE(arrays().LineObject->at(1).isVisible());

    // A new game, or a saved game loaded, starts without them.
    QPointer<QWidget> loaded = &arrays().ListBox->at(1);
    // A pointer to the list box was taken just before this, because after the reset the array no
    // longer gives access to element 1.
    resetGame();
    EXPECT_FALSE(arrays().TextBox->exists(1));
    EXPECT_FALSE(arrays().ListBox->exists(1));
    EXPECT_FALSE(arrays().CheckBox->exists(1));
    EXPECT_FALSE(arrays().Shape->exists(1));
    EXPECT_FALSE(arrays().LineObject->exists(1));
    EXPECT_FALSE(arrays().FileBox->exists(1));
    EXPECT_FALSE(arrays().DirBox->exists(1));
    EXPECT_FALSE(arrays().DriveBox->exists(1));
    // The QPointer would be null if the widget had been deleted. The reset is expected to hide an
    // unloaded control and leave it in existence at this point; the check also guards the
    // dereference on the next line.
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->isVisible());
    // Element 0 is still there after the reset, but it must not show.
    EXPECT_FALSE(arrays().TextBox->at(0).isVisible());
}

} // namespace
