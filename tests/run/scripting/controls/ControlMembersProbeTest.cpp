// A probe game whose frame script uses the last members of the toolkit's
// controls: the list box's MultiSelect, Columns and SelCount, the text box's
// BorderStyle and Appearance, a line placed by its ends alone, a hosted
// component's extender, the faces of the fonts the frame file and the script
// name, and the 16-bit counts of lists and control arrays.
#include "../../components/TestComponent.h"
#include "ActionFixtures.h"
#include "EngineTestGame.h"

#include "automation/VbError.h"
#include "common/VariantCollection.h"
#include "core/MessageStrip.h"
#include "forms/ControlArray.h"
#include "forms/LabelControl.h"
#include "forms/LineControl.h"
#include "forms/ListBoxControl.h"
#include "forms/PictureBox.h"
#include "forms/TextBoxControl.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "scripting/ScriptControlArrays.h"

#include <QFontInfo>

namespace {

namespace errc = automation::errc;

// The frame script ("|" for a quote): each line of results goes into a
// variable of its own.
const QStringList kProbeScript = {
    "Action.LoadControl ListBoxObject(1)",
    "With ListBoxObject(1)",
    "  .Move 150, 150, 1500, 900",
    "  .AddItem |Shore| : .AddItem |Lighthouse| : .AddItem |Lantern|",
    "  .Columns = 0",
    "  .ListIndex = .NewIndex",
    "  .Visible = True",
    "  Lists.Value = .MultiSelect & |/| & .Columns & |/| & .SelCount & |/| & .ListCount & |/| & .NewIndex & "
    "|/| & ListBoxObject.Count",
    "End With",
    "Action.LoadControl TextBoxObject(1)",
    "With TextBoxObject(1)",
    "  .Move 1800, 150, 1500, 300",
    "  .FontName = |Times New Roman|",
    "  .Text = |Keeper|",
    "  .Visible = True",
    "  Texts.Value = .BorderStyle & |/| & .Appearance & |/| & .FontName & |/| & .Font.Name",
    "End With",
    "Action.LoadControl LineObject(1)",
    "With LineObject(1)",
    "  .X1 = 300 : .Y1 = 1500 : .X2 = 3000 : .Y2 = 1500",
    "  .BorderColor = vbRed : .BorderWidth = 3",
    "  .Visible = True",
    "  .ZOrder 0",
    "  Lines.Value = .X1 & |,| & .Y1 & |,| & .X2 & |,| & .Y2 & |/| & TypeName(.Container) & |/| & .Index",
    "End With",
    "MessageObject.Font.Name = |Arial|",
    "Fonts.Value = Text(1).Font.Name & |/| & Text(1).FontName & |/| & Text(2).FontName & |/| & "
    "MessageObject.FontName",
    "Action.LoadControl PictureBoxObject(1)",
    "PictureBoxObject(1).Move 3000, 1800, 1500, 1500",
    "Action.AddComponent |TestLib.Knocker|, |Door|",
    "Set door = Action.Component(|Door|)",
    "door.Move 300, 2100, 600, 450",
    "door.Visible = True",
    "door.Tag = |front|",
    "door.ZOrder 0",
    "Parts.Value = door.Name & |/| & TypeName(door.Container) & |/| & TypeName(door.Parent) & |/| & door.Tag "
    "& |/| & door.Visible & |/| & door.Left & |,| & door.Top & |,| & door.Width & |,| & door.Height",
    "Set door.Container = PictureBoxObject(1)",
    "Parts.Value = Parts.Value & |/| & door.Container.Index",
};

class ControlMembersProbeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestComponents();
        builder->writeVariables({}, {"Lists", "Texts", "Lines", "Fonts", "Parts", "Result"});
        fixture::TextLabelValues times;
        times.caption = "Logbook";
        times.fontName = "Times New Roman";
        fixture::TextLabelValues arial;
        arial.caption = "Shore";
        arial.top = 3000;
        arial.fontName = "Arial";
        fixture::writeFrameTexts(*builder, "Probe", {times, arial});
        writeFrameWithScript("Probe", kProbeScript.join("\r\n"));
        resetGame();
        game().show();
        boxes->clear();
        game().OpenFrame("Probe", false, 0, 0);
    }
    void TearDown() override {
        game().ResetComponents();
        UnregisterTestComponents();
        EngineTest::TearDown();
    }
    ScriptControlArrays &arrays() { return GameParts::scriptControlArrays(game()); }
    QString variable(const QString &name) { return game().VariablesVariant().Item(name).Value.toString(); }
    // The run-time error a statement raises in a game script (0 for none).
    int errorOf(const QString &statement) {
        game().VariablesVariant().Item(QStringLiteral("Result")).Value = automation::Variant();
        EXPECT_FALSE(game().ExecuteVBScript(
            QStringLiteral("On Error Resume Next\r\n%1\r\nResult.Value = Err.Number").arg(statement)));
        return game().VariablesVariant().Item(QStringLiteral("Result")).Value.toInt32();
    }
    // What the game area shows at `at` (pixels).
    QColor seen(QPoint at) { return game().PictureBox->grab().toImage().pixelColor(at); }
};

TEST_F(ControlMembersProbeTest, TheFrameScriptReadsEveryMemberBackWithoutAnErrorBox) {
    EXPECT_EQ(boxes->count(), 0) << errorSentences().join("|").toStdString();
    EXPECT_EQ(variable("Lists"), "0/0/1/3/2/2");
    EXPECT_EQ(variable("Texts"), "1/1/Times New Roman/Times New Roman");
    EXPECT_EQ(variable("Lines"), "300,1500,3000,1500/PictureBox/1");
    EXPECT_EQ(variable("Fonts"), "Times New Roman/Times New Roman/Arial/Arial");
    EXPECT_EQ(variable("Parts"), "door/PictureBox/Game/front/True/300,2100,600,450/1");

    // The list shows its one chosen item; the text box its sunken border.
    forms::ListBoxControl &list = arrays().ListBox->at(1);
    EXPECT_EQ(list.selectedItems(), QList<QListWidgetItem *>{list.item(2)});
    forms::TextBoxControl &box = arrays().TextBox->at(1);
    EXPECT_TRUE(box.hasFrame());
    // The faces read back by their names are drawn by their metric twins.
    EXPECT_EQ(QFontInfo(box.font()).family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(game().Text().at(1).font()).family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(game().Text().at(2).font()).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(GameParts::messageStrip(game()).LabelMessageBox->font()).family(), "Liberation Sans");

    // The component sits where the script moved it, inside the picture box.
    QWidget *door = LastKnocker()->widget;
    ASSERT_TRUE(door);
    EXPECT_EQ(door->parentWidget(), &arrays().PicBox->at(1));
    EXPECT_EQ(door->geometry(), QRect(20, 140, 40, 30));
    EXPECT_TRUE(door->isVisibleTo(door->parentWidget()));
}

TEST_F(ControlMembersProbeTest, MembersTheToolkitRefusesRaiseItsErrors) {
    struct ErrorCase {
        const char *statement;
        int number;
    };
    const ErrorCase cases[] = {
        {"ListBoxObject(1).MultiSelect = 1", errc::kSetNotSupportedAtRuntime},
        {"ListBoxObject(1).MultiSelect = 0", errc::kSetNotSupportedAtRuntime},
        {"ListBoxObject(1).Columns = 2", errc::kInvalidPropertyValue},
        {"ListBoxObject(1).Columns = -1", errc::kInvalidPropertyValue},
        {"ListBoxObject(1).Columns = 0", 0},
        {"ListBoxObject(1).SelCount = 2", errc::kMemberNotSupported},
        {"TextBoxObject(1).BorderStyle = 0", errc::kSetNotSupportedAtRuntime},
        {"TextBoxObject(1).Appearance = 0", errc::kSetNotSupportedAtRuntime},
        {"x = TextBoxObject(1).Columns", errc::kMemberNotSupported},
        {"LineObject(1).Left = 3000", errc::kMemberNotSupported},
        {"LineObject(1).Top = 0", errc::kMemberNotSupported},
        {"LineObject(1).Width = 9000", errc::kMemberNotSupported},
        {"LineObject(1).Height = 9000", errc::kMemberNotSupported},
        {"LineObject(1).Move 3000, 3000", errc::kMemberNotSupported},
        {"x = LineObject(1).Left + LineObject(1).Width", errc::kMemberNotSupported},
        {"x = Action.Component(\"Door\").Index", errc::kObjectNotAnArray},
        {"Action.Component(\"Door\").Move 0, 0, -15", errc::kInvalidPropertyValue},
        {"Set Action.Component(\"Door\").Container = TextBoxObject(1)", errc::kInvalidPropertyValue},
        {"x = Action.Component(\"Door\").Parent.Caption", 0},
    };
    for (const ErrorCase &c : cases)
        EXPECT_EQ(errorOf(QString::fromUtf8(c.statement)), c.number) << c.statement;
    EXPECT_EQ(boxes->count(), 0) << errorSentences().join("|").toStdString();

    // The line stays between its ends: red along y = 100 from x = 20 to
    // 200, the black background just above and below and past its ends.
    const forms::LineControl &line = arrays().LineObject->at(1);
    EXPECT_EQ(line.X1(), 300);
    EXPECT_EQ(line.X2(), 3000);
    const QColor red(255, 0, 0), black(0, 0, 0);
    for (int x : {22, 100, 198})
        EXPECT_EQ(seen({x, 100}), red) << x;
    EXPECT_EQ(seen({100, 96}), black);
    EXPECT_EQ(seen({100, 104}), black);
    EXPECT_EQ(seen({215, 100}), black);
    // The component did not move for the refused size.
    EXPECT_EQ(LastKnocker()->widget->geometry(), QRect(20, 140, 40, 30));
}

// A script that still holds a removed component's extender gets 424 from
// every member the window answered for it.
TEST_F(ControlMembersProbeTest, ARemovedComponentsExtenderAnswersNoMore) {
    EXPECT_FALSE(game().ExecuteVBScript("Set door = Action.Component(\"Door\")\r\n"
                                        "Action.RemoveComponent \"Door\"\r\n"
                                        "On Error Resume Next\r\n"
                                        "Set x = door.Container : a = Err.Number : Err.Clear\r\n"
                                        "Set x = door.Parent : b = Err.Number : Err.Clear\r\n"
                                        "x = door.Index : c = Err.Number : Err.Clear\r\n"
                                        "door.Move 0 : d = Err.Number\r\n"
                                        "Lists.Value = a & \"/\" & b & \"/\" & c & \"/\" & d"));
    EXPECT_EQ(variable("Lists"), "424/424/424/424");
    EXPECT_EQ(boxes->count(), 0) << errorSentences().join("|").toStdString();
}

// A list holds 32,767 items, the most a 16-bit ListCount counts: one more is
// refused, and the counts never turn negative.
TEST_F(ControlMembersProbeTest, AFullListRefusesOneMoreItem) {
    EXPECT_FALSE(game().ExecuteVBScript("ListBoxObject(1).Clear\r\n"
                                        "For i = 1 To 32767 : ListBoxObject(1).AddItem i : Next\r\n"
                                        "Lists.Value = ListBoxObject(1).ListCount & \"/\" & "
                                        "ListBoxObject(1).NewIndex"));
    EXPECT_EQ(variable("Lists"), "32767/32766");
    EXPECT_EQ(errorOf("ListBoxObject(1).AddItem \"one more\""), errc::kOutOfMemory);
    EXPECT_EQ(errorOf("ListBoxObject(1).AddItem \"first\", 0"), errc::kOutOfMemory);
    forms::ListBoxControl &list = arrays().ListBox->at(1);
    EXPECT_EQ(list.count(), 32767);
    EXPECT_EQ(list.item(0)->text(), "1");
    // Room made, the item goes in.
    EXPECT_EQ(errorOf("ListBoxObject(1).RemoveItem 0 : ListBoxObject(1).AddItem \"last\""), 0);
    EXPECT_EQ(list.item(32766)->text(), "last");
    EXPECT_EQ(boxes->count(), 0) << errorSentences().join("|").toStdString();
}

// Elements 0 to 32767 may all be loaded: their Count overflows instead of
// reading as a negative number.
TEST_F(ControlMembersProbeTest, AControlArrayOfEveryIndexCannotBeCounted) {
    forms::ControlArray<forms::Timer> &timers = *arrays().TimerObject;
    for (int index = 1; index <= 32767; ++index)
        timers.load(index);
    EXPECT_EQ(errorOf("x = TimerObject.Count"), errc::kOverflow);
    EXPECT_EQ(errorOf("Lists.Value = TimerObject.UBound"), 0);
    EXPECT_EQ(variable("Lists"), "32767");
    timers.unload(32767);
    EXPECT_EQ(errorOf("Lists.Value = TimerObject.Count"), 0);
    EXPECT_EQ(variable("Lists"), "32767");
}

} // namespace
