/*
 * Checks the components that a game creates by class name and its scripts then use.
 * AddAdditionalComponent puts a control into the game area and a row into ComponentsList; the sink
 * number in that row leads from the name back to the control. Knock raises an event, which runs
 * the script procedure named after component and event and returns the changed parameter. Removal
 * drops the row at once but the widget only with the deferred deletes, so tests call
 * runDeferredDeletes before they expect it gone.
 */
#include "EngineTestGame.h"
#include "ErrorNumber.h"
#include "TestComponent.h"

#include "automation/SafeArray.h"
#include "automation/VbError.h"
#include "common/MultiColumnsList.h"
#include "components/GameComponents.h"
#include "forms/PictureBox.h"
#include "forms/Twips.h"
#include "game/Game.h"
#include "game/GameParts.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using automation::Variant;

// What the main event loop does once the code on the stack has returned.
void runDeferredDeletes() {
    // Deferred deletion waits for an event, and a test does not return to the main loop by itself,
    // so the pending events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Beginning of the box for a failed creation; the description of the error follows directly, so
// the two blanks at the end are part of the compared text.
const QString kNotInstalled = QStringLiteral(
    " Error in Game.AddAdditionalComponent. The component is probably not installed properly.  ");

class ComponentsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestComponents();
        // The event procedures the tests' components call.
        builder->writeVariables({"Knocks"}, {"LastValue"});
        // Four of the handlers leave their own mark in Knocks: Door adds 1, Bell sets 100,
        // My_Comp_Knock 50 and My_Knock 60. The value therefore tells which one ran.
        builder->writeProcedures({"Sub Door_Knock(params)",
                                  "  Knocks.Value = Knocks.Value + 1",
                                  "  params(\"Value\") = params(\"Value\") * 2",
                                  "End Sub",
                                  "Sub Bell_Knock()",
                                  "  Knocks.Value = 100",
                                  "End Sub",
                                  "Sub Gate_Knock(params)",
                                  "  Action.RemoveComponent \"Gate\"",
                                  "  params(1) = \"gone\"",
                                  "End Sub",
                                  "Sub Hall_Knock(params)",
                                  "  Action.GoToFrame \"Second\"",
                                  "End Sub",
                                  "Sub My_Comp_Knock(params)",
                                  "  Knocks.Value = 50",
                                  "End Sub",
                                  "Sub My_Knock(params)",
                                  "  Knocks.Value = 60",
                                  "End Sub"},
                                 false, general.ProjectName);
        writeColourFrame("Start");
        writeColourFrame("Second");
        // Comes after the variables, procedures and frames are written, so that the game starts
        // with them; the boxes are cleared last so that tests count only their own.
        resetGame();
        boxes->clear();
    }
    void TearDown() override {
        // Components go while their classes are still registered and the base fixture still has
        // its game.
        game().ResetComponents();
        UnregisterTestComponents();
        EngineTest::TearDown();
    }

    MultiColumnsList &rows() { return game().ComponentsList(); }
    // Rows count from 1 but flat columns from 0: 0 is the name, 1 the sink number, 2 and 3 the
    // during and before flags.
    QString rowName(int row) { return rows().Item(row).atFlat(0).toString(); }
    bool exists(const QString &name) { return game().VBScriptAction.DoesComponentExist(name); }
    // Meant for additions that succeed; the tests of refused ones call AddAdditionalComponent
    // directly.
    automation::Ref<TestComponentObject> add(const QString &name, bool during = false, bool before = false) {
        game().AddAdditionalComponent(kKnockerClass, name, during, before);
        return LastKnocker();
    }
};

TEST_F(ComponentsTest, AnAddedComponentHasItsRowAndItsHiddenControlInTheGameArea) {
    const auto door = add("Door", true, false);
    ASSERT_TRUE(door);
    ASSERT_EQ(rows().Count(), 1);
    const automation::SafeArray &row = rows().Item(1);
    // The name is stored in lower case, in the row and as the widget's object name, whatever the
    // caller wrote.
    EXPECT_EQ(row.atFlat(0).toString(), "door");
    EXPECT_EQ(row.atFlat(1).toInt32(), 1);
    EXPECT_TRUE(row.atFlat(2).toBool());
    EXPECT_FALSE(row.atFlat(3).toBool());
    ASSERT_TRUE(door->widget);
    EXPECT_EQ(door->widget->parentWidget(), game().PictureBox);
    EXPECT_EQ(door->widget->objectName(), "door");
    EXPECT_TRUE(door->widget->isHidden());
    EXPECT_TRUE(exists("DOOR"));
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(ComponentsTest, ScriptsPlaceTheControlAndCallItsOwnMembersOnTheExtender) {
    const auto door = add("Door");
    // A widget counts as visible only when its parents are shown, so the check on isVisible below
    // needs the window open.
    game().show();
    // Name, Left, Top and Tag are answered by the extender around the control, while Caption is
    // passed on to the component. So c.Caption and c.Object.Caption are one property, which the
    // script first sets and then extends with the tag.
    ASSERT_FALSE(game().ExecuteVBScript("Set c = Action.Component(\"DOOR\")\r\n"
                                        "c.Move 150, 300, 600, 450\r\n"
                                        "c.Visible = True\r\n"
                                        "c.Caption = c.Name & \" at \" & c.Left & \",\" & c.Top\r\n"
                                        "c.Tag = \"kept\"\r\n"
                                        "c.Width = c.Width + 15\r\n"
                                        "c.Object.Caption = c.Object.Caption & \" \" & c.Tag\r\n"
                                        "c.Enabled = False\r\n"
                                        "c.ZOrder 0"));
    EXPECT_EQ(boxes->count(), 0) << errorSentences().join("|").toStdString();
    EXPECT_EQ(door->Caption, "door at 150,300 kept");
    // 15 twips a pixel in the tests.
    EXPECT_EQ(door->widget->geometry(), QRect(10, 20, 41, 30));
    EXPECT_TRUE(door->widget->isVisible());
    EXPECT_FALSE(door->widget->isEnabled());
}

TEST_F(ComponentsTest, NamesAreOneInAnyLetterCaseAndABlankIsRefused) {
    add("Door");
    // Names are compared without letter case, but the box quotes the name as it was passed.
    game().AddAdditionalComponent(kKnockerClass, "DOOR", false, false);
    game().AddAdditionalComponent(kKnockerClass, "Front Door", false, false);
    ASSERT_EQ(errorSentences(),
              QStringList({" A component named \"DOOR\" already exists. Please use a different name.",
                           " The component name must not contain spaces or other special characters."}));
    EXPECT_EQ(rows().Count(), 1);
    EXPECT_FALSE(exists("Front Door"));
}

TEST_F(ComponentsTest, AClassNotInstalledLeavesTheNameFree) {
    game().AddAdditionalComponent("Windows.OnlyControl", "Door", false, false);
    ASSERT_EQ(errorSentences().size(), 1);
    EXPECT_EQ(errorSentences().at(0),
              kNotInstalled + automation::VbError(automation::errc::kCannotCreateObject).description());
    EXPECT_EQ(rows().Count(), 0);
    EXPECT_FALSE(exists("Door"));
    // The name can be used again once the class is one that exists.
    boxes->clear();
    EXPECT_TRUE(add("Door"));
    EXPECT_EQ(boxes->count(), 0);
    // The failed attempt used up no sink number, so the first component that succeeds gets 1.
    EXPECT_EQ(rows().Item(1).atFlat(1).toInt32(), 1);
}

TEST_F(ComponentsTest, ANameOfTheWindowsOwnControlsIsRefusedAtCreation) {
    // No component has this name, so the refusal is not the one for duplicates: it arrives as a
    // failed creation with the text for that.
    game().AddAdditionalComponent(kKnockerClass, "BackImage", false, false);
    ASSERT_EQ(errorSentences().size(), 1);
    EXPECT_TRUE(errorSentences().at(0).startsWith(kNotInstalled));
    EXPECT_FALSE(exists("backimage"));
}

TEST_F(ComponentsTest, IsComponentInstalledAsksTheRegistry) {
    // Class names match in any letter case, and an unknown class just answers false, without a
    // box.
    EXPECT_TRUE(game().DoesProgIDExist("testlib.KNOCKER"));
    EXPECT_FALSE(game().DoesProgIDExist("Windows.OnlyControl"));
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(ComponentsTest, GetTakesTheLastRowOfANameAndRemoveTheFirst) {
    const auto door = add("Door");
    const auto other = add("Other");
    // A script may append rows to the public list itself.
    rows().Add({Variant::fromString("door"), Variant::fromInt32(2), Variant::fromBool(false),
                Variant::fromBool(false)});
    // The rows are now door 1, other 2 and door 2. The last door row carries number 2, which
    // belongs to the other control, so that one is returned.
    const automation::ObjectRef found = game().GetComponentRef("Door");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->get("Name").toString(), "other");

    // Takes the first door row, number 1, so the real door control goes and the appended row
    // stays.
    game().RemoveAdditionalComponent("DOOR");
    ASSERT_EQ(rows().Count(), 2);
    EXPECT_EQ(rowName(1), "other");
    EXPECT_EQ(rowName(2), "door");
    EXPECT_TRUE(door->widget->isHidden());
    EXPECT_TRUE(door->widget) << "the removed control goes later";
    runDeferredDeletes();
    // The pointer clears itself when the widget is destroyed, so it can be tested after the
    // deletion.
    EXPECT_FALSE(door->widget);
    EXPECT_TRUE(other->widget);
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(ComponentsTest, UnknownNamesShowTheirBoxes) {
    // The caller gets an empty reference in addition to the box, so a result has to be tested
    // before use.
    EXPECT_FALSE(game().GetComponentRef("Nobody"));
    game().RemoveAdditionalComponent("Nobody");
    EXPECT_EQ(
        errorSentences(),
        QStringList({" The component named \"Nobody\" could not be found.",
                     " The component named \"Nobody\" could not be removed because it could not be found."}));
}

TEST_F(ComponentsTest, AnEventRunsItsProcedureWithOneArgumentWrittenBack) {
    const auto door = add("Door");
    // Door_Knock doubles params("Value"), and Knock returns the parameter as the procedure left
    // it: 21 becomes 42.
    EXPECT_EQ(door->Knock(Variant::fromInt16(21)).toInt32(), 42);
    EXPECT_EQ(game().GetVariableValue("Knocks"), 1);
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(ComponentsTest, AnEventsRequestsAreCarriedOutAfterItsProcedure) {
    // Starts from another frame, so that "Second" can only come from the request in Hall_Knock.
    game().OpenFrame("Start", false, 0, 0);
    const auto hall = add("Hall");
    hall->Knock(Variant::fromInt16(1));
    // No event loop has run since Knock returned: the frame change waits for the end of the
    // procedure, not for the main loop.
    EXPECT_EQ(game().CurrentFrameName, "Second");
    EXPECT_EQ(boxes->count(), 0) << errorSentences().join("|").toStdString();
}

TEST_F(ComponentsTest, AnEventProcedureWithoutParameterFailsWithTheEventBox) {
    const auto bell = add("Bell");
    // An event passes one argument and Bell_Knock takes none, so the call fails before its body
    // runs and Knocks stays 0 instead of 100.
    bell->Knock(Variant::fromInt16(1));
    EXPECT_EQ(game().GetVariableValue("Knocks"), 0);
    ASSERT_EQ(errorSentences().size(), 1);
    EXPECT_EQ(errorSentences().at(0),
              "Error in Component_ObjectEvent. " +
                  automation::VbError(automation::errc::kWrongArgumentCount).description());
}

TEST_F(ComponentsTest, ANameWithAnUnderscoreReceivesNoEvents) {
    const auto myComp = add("My_Comp");
    ASSERT_TRUE(exists("my_comp"));
    // Procedure names are split at the first underscore, so none can belong to a component
    // "my_comp"; the event finds no procedure and passes without a box.
    myComp->Knock(Variant::fromInt16(1));
    EXPECT_EQ(game().GetVariableValue("Knocks"), 0);
    // The procedure My_Comp_Knock splits as component "my", event "comp_knock".
    const auto my = add("My");
    // The event "knock" of "my" matches My_Knock, which gives 60; 50 would mean that My_Comp_Knock
    // had run.
    my->Knock(Variant::fromInt16(1));
    EXPECT_EQ(game().GetVariableValue("Knocks"), 60);
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(ComponentsTest, TheEventsListSplitsProcedureNamesAtTheFirstUnderscore) {
    // Each row pairs a component name with an event name, both in lower case like the names in the
    // component rows.
    MultiColumnsList &events = GameParts::components(game()).AllEventsList();
    QStringList pairs;
    for (int n = 1; n <= events.Count(); ++n)
        pairs << events.Item(n).atFlat(0).toString() + "|" + events.Item(n).atFlat(1).toString();
    EXPECT_TRUE(pairs.contains("door|knock"));
    EXPECT_TRUE(pairs.contains("my|comp_knock"));
    EXPECT_TRUE(pairs.contains("my|knock"));
    for (const QString &pair : pairs)
        EXPECT_EQ(pair, pair.toLower());
}

TEST_F(ComponentsTest, AComponentRemovedInItsOwnEventGoesAfterTheEvent) {
    const auto gate = add("Gate");
    const QPointer<QWidget> widget = gate->widget;
    // Gate_Knock removes its own component and only then writes params(1). The text still comes
    // back, so the component has to outlive its removal until the event is over.
    EXPECT_EQ(gate->Knock(Variant::fromInt16(1)).toString(), "gone");
    EXPECT_FALSE(exists("Gate"));
    runDeferredDeletes();
    EXPECT_FALSE(widget);
    // The script's reference to the control is still safe to call: its
    // hosting members now find no control.
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(ComponentsTest, EventsRunWhileTheGameIsHalted) {
    const auto door = add("Door");
    // Only the flag is set, without the other steps of a halt, to show that the flag alone does
    // not hold back component events.
    game().EverythingStopped = true;
    door->Knock(Variant::fromInt16(1));
    game().EverythingStopped = false;
    EXPECT_EQ(game().GetVariableValue("Knocks"), 1);
}

TEST_F(ComponentsTest, AnExtenderWhoseControlWasRemovedAnswersObjectRequired) {
    add("Door");
    // This reference keeps the extender alive but not the control. Left needs the control and
    // raises an error after the removal, while the extender still knows its own name.
    const automation::ObjectRef door = game().GetComponentRef("Door");
    game().RemoveAdditionalComponent("Door");
    EXPECT_EQ(errorOf([&] { door->get("Left"); }), automation::errc::kObjectRequired);
    EXPECT_EQ(door->get("Name").toString(), "door");
    // The name is free again before the old control is gone.
    EXPECT_TRUE(add("Door"));
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(ComponentsTest, PauseAndResumeReachEveryComponentThatOffersThem) {
    const auto door = add("Door");
    // Offers neither pause nor resume and must be passed over without a box.
    game().AddAdditionalComponent(kPlainClass, "Plain", false, false);
    game().PauseComponents();
    game().ResumeComponents();
    // Calls are passed on without pairing: a second resume with no pause in between still reaches
    // the component.
    game().ResumeComponents();
    EXPECT_EQ(door->pauses, 1);
    EXPECT_EQ(door->resumes, 2);
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(ComponentsTest, AFrameChangeWithATransitionPausesAndResumesTheComponents) {
    game().show();
    game().OpenFrame("Start", false, 0, 0);
    const auto door = add("Door");
    // The first step of a transition pauses the components, and they stay paused until the new
    // frame is opened.
    game().TransitionStep1(1);
    EXPECT_EQ(door->pauses, 1);
    EXPECT_EQ(door->resumes, 0);
    // Completes the transition begun above: it resumes once and must not pause a second time.
    game().OpenFrame("Second", true, 1, 0);
    EXPECT_EQ(door->pauses, 1);
    EXPECT_EQ(door->resumes, 1);
    EXPECT_TRUE(exists("door")) << "components stay when frames change";
}

TEST_F(ComponentsTest, ANewGameRemovesEveryComponent) {
    const auto door = add("Door");
    const QPointer<QWidget> widget = door->widget;
    add("Other");
    resetGame();
    EXPECT_EQ(rows().Count(), 0);
    runDeferredDeletes();
    EXPECT_FALSE(widget);
    // Sink numbers start again from 1.
    add("Door");
    // Door and Other had numbers 1 and 2 before the reset; without a fresh start this one would
    // get 3.
    EXPECT_EQ(rows().Item(1).atFlat(1).toInt32(), 1);
}

} // namespace
