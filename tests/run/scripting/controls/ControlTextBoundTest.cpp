// What a control takes of a text far longer than any game shows: a script
// that hands a caption, a text, a list item or a printed line fifty million
// characters gets its call back at once, and the control keeps and shows
// the start of it, as much as a control takes: 65,535 characters, and 255
// for the caption of a control other than a label, as the toolkit keeps it.
#include "ControlScriptFixture.h"

#include "forms/CheckBoxControl.h"
#include "forms/ComboBoxControl.h"
#include "forms/FrameControl.h"
#include "forms/LabelControl.h"
#include "forms/ListBoxControl.h"
#include "forms/TextBoxControl.h"

namespace {

using namespace controltest;

class ControlTextBoundTest : public ControlScriptTest {
public:
    ControlTextBoundTest()
        : label(&area), text(&area), list(&area), combo(&area), picture(&area), frame(&area),
          checkBox(&area) {
        label.setGeometry(10, 10, 200, 40);
        label.setBackColor(Qt::white);
        label.setForeColor(Qt::black);
        picture.setGeometry(10, 60, 200, 60);
        picture.setBackColor(Qt::white);
        picture.setForeColor(Qt::black);
        frame.setGeometry(220, 10, 150, 60);
        text.setGeometry(10, 130, 200, 24);
        list.setGeometry(10, 160, 200, 60);
        combo.setGeometry(220, 160, 150, 24);
        checkBox.setGeometry(220, 80, 150, 24);
        window.show();
        add(QStringLiteral("Label1"), &label);
        add(QStringLiteral("Text1"), &text);
        add(QStringLiteral("List1"), &list);
        add(QStringLiteral("Combo1"), &combo);
        add(QStringLiteral("Picture1"), &picture);
        add(QStringLiteral("Frame1"), &frame);
        add(QStringLiteral("Check1"), &checkBox);
        // Fifty million characters: "Wi" and then blanks.
        run(QStringLiteral("Huge = \"Wi\" & Space(49999998)"));
    }

    forms::LabelControl label;
    forms::TextBoxControl text;
    forms::ListBoxControl list;
    forms::ComboBoxControl combo;
    forms::PictureBox picture;
    forms::FrameControl frame;
    forms::CheckBoxControl checkBox;
};

TEST_F(ControlTextBoundTest, EachMemberTakesTheStartOfAHugeText) {
    ASSERT_EQ(read("Len(Huge)"), "50000000");
    check({
        {"label Caption", "Label1.Caption = Huge", "Len(Label1.Caption)", "65535",
         [&] {
             EXPECT_TRUE(label.Caption().startsWith("Wi "));
             EXPECT_GT(countColor(label.grab().toImage(), Qt::black), 0) << "the start shows";
         }},
        {"text box Text", "Text1.Text = Huge", "Len(Text1.Text)", "65535",
         [&] { EXPECT_TRUE(text.text().startsWith("Wi ")); }},
        // A MaxLength above the bound keeps its value but takes no more; a
        // smaller one cuts the text, as the toolkit does.
        {"larger MaxLength", "Text1.MaxLength = 100000 : Text1.Text = Huge",
         "Len(Text1.Text) & \"/\" & Text1.MaxLength", "65535/100000", nullptr},
        {"smaller MaxLength", "Text1.MaxLength = 4 : Text1.Text = Huge", "Text1.Text & \"|\"", "Wi  |",
         [&] { EXPECT_EQ(text.text(), "Wi  "); }},
        {"text box SelText",
         "Text1.MaxLength = 0 : Text1.Text = \"ab\" : Text1.SelStart = 1 : Text1.SelText = Huge",
         "Len(Text1.Text) & Left(Text1.Text, 3)", "65535aWi", nullptr},
        {"list AddItem", "List1.AddItem Huge", "Len(List1.List(0))", "65535",
         [&] { EXPECT_TRUE(list.List(0).startsWith("Wi ")); }},
        {"list List", "List1.List(0) = \"x\" : List1.List(0) = Huge", "Len(List1.List(0))", "65535", nullptr},
        {"combo AddItem", "Combo1.AddItem Huge", "Len(Combo1.List(0))", "65535",
         [&] { EXPECT_TRUE(combo.List(0).startsWith("Wi ")); }},
        {"ToolTipText", "Label1.ToolTipText = Huge", "Len(Label1.ToolTipText)", "65535", nullptr},
        {"frame Caption", "Frame1.Caption = Huge", "Len(Frame1.Caption)", "255",
         [&] { EXPECT_TRUE(frame.Caption().startsWith("Wi ")); }},
        {"check box Caption", "Check1.Caption = Huge", "Len(Check1.Caption)", "255",
         [&] { EXPECT_TRUE(checkBox.text().startsWith("Wi ")); }},
        {"Print", "Picture1.Print Huge", nullptr, nullptr,
         [&] { EXPECT_GT(countNear(picture.grab().toImage(), Qt::black), 0) << "the start is printed"; }},
    });
}

// Texts within the bounds are kept whole.
TEST_F(ControlTextBoundTest, TextsWithinTheBoundsAreKeptWhole) {
    check({
        {"label Caption", "Label1.Caption = String(65535, \"a\") & \"\"", "Len(Label1.Caption)", "65535",
         nullptr},
        {"list item", "List1.AddItem String(65535, \"b\")", "Right(List1.List(0), 1)", "b", nullptr},
        {"frame Caption", "Frame1.Caption = String(254, \"c\") & \"d\"", "Right(Frame1.Caption, 1)", "d",
         nullptr},
    });
}

} // namespace
