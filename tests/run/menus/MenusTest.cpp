// Showing and hiding the menus as the project's options say, the routing of
// mouse buttons, the popup twins and their check marks, the captions from
// the interface texts, and the menu items as scripts reach them.
#include "MenusFixture.h"

#include "common/StopRoutines.h"
#include "common/UserSettings.h"
#include "common/VariantCollection.h"
#include "forms/Control.h"
#include "forms/ImageControl.h"
#include "forms/MessageBox.h"
#include "forms/MessageBoxRecorder.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "menus/GameMenus.h"
#include "presentation/FrameTransitions.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <map>

namespace {

using Options = std::function<void(ProjectInformationRecord &)>;

// `bar` lists exit, save, load, options, transitions, effects, fullScreen and debug in that order.
// Two of its fields steer the test as well: `exit` stands for whether the menus are shown at all,
// and a false `options` means the three items inside that menu are not compared, so a row must
// give them as false.
struct VisibilityCase {
    const char *label;
    Options options;
    ShownItems bar;
    bool scriptRuns;
};

class MenuVisibility : public MenusTest, public ::testing::WithParamInterface<VisibilityCase> {};

// From a full-screen window whose bar was hidden and whose debug menu was
// revealed since, the bar shows what the options allow, never the debug menu.
TEST_P(MenuVisibility, ShowMenusFollowsTheProjectOptions) {
    // The window is prepared under the default options, and the row's options come afterwards, so
    // they act on ShowMenus alone. The script is set for every row: a count of 0 then shows that
    // it was held back, not that there was none to run.
    useFullScreen();
    ProjectInformation.CustomMenuScript = "Visits.Value = Visits.Value + 1";
    game().HideMenus();
    GameParts::menus(game()).ShowDebugMenu();
    GetParam().options(ProjectInformation);
    // Starts as true so that the check below can tell a cleared flag from an untouched one.
    game().MenuOpened = true;

    game().ShowMenus(false);

    Shown shown = barShown();
    // The expected rows hold false for these three when Options is hidden, so the values read from
    // the bar are brought to the same form before the comparison.
    if (!GetParam().bar.options) {
        // The items of a hidden Options menu are left as they were.
        shown.transitions = shown.effects = shown.fullScreen = false;
    }
    EXPECT_EQ(shown, GetParam().bar);
    EXPECT_EQ(visits(), GetParam().scriptRuns ? 1 : 0);
    // In the DisableMenus row `exit` is false and `debug` true: MenuOpened must stay true, and the
    // bar keeps a height because the debug menu revealed earlier is still on it. In the Defaults
    // row `exit` is true, so the flag must be cleared.
    const bool menusShown = GetParam().bar.exit;
    EXPECT_EQ(game().MenuOpened, !menusShown) << "showing the menus forgets an opened one";
    EXPECT_EQ(GameParts::menus(game()).MenuBarHeight() > 0, menusShown || GetParam().bar.debug);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MenuVisibility,
    ::testing::Values(
        VisibilityCase{"Defaults", [](auto &) {}, {true, true, true, true, true, true, false, false}, false},
        VisibilityCase{"HideSaveGame",
                       [](auto &p) { p.HideSaveGame = true; },
                       {true, false, true, true, true, true, false, false},
                       false},
        VisibilityCase{"HideLoadGame",
                       [](auto &p) { p.HideLoadGame = true; },
                       {true, true, false, true, true, true, false, false},
                       false},
        VisibilityCase{"ShowFullScreenToggle",
                       [](auto &p) { p.ShowFullScreenToggle = true; },
                       {true, true, true, true, true, true, true, false},
                       false},
        VisibilityCase{"HideOptionsMenu",
                       [](auto &p) { p.HideOptionsMenu = true; },
                       {true, true, true, false, false, false, false, false},
                       false},
        VisibilityCase{"HideOptionsMenuButShowFullScreenToggle",
                       [](auto &p) {
                           // The full-screen toggle lives in the Options menu, so asking for it
                           // keeps that menu on the bar although the menu is to be hidden. Only
                           // the toggle remains in it: transitions and effects are false,
                           // fullScreen is true.
                           p.HideOptionsMenu = true;
                           p.ShowFullScreenToggle = true;
                       },
                       {true, true, true, true, false, false, true, false},
                       false},
        VisibilityCase{"DisableMenus",
                       [](auto &p) { p.DisableMenus = true; },
                       {false, false, false, false, false, false, false, true},
                       false},
        VisibilityCase{"DisableMenusBeforeTheCustomScript",
                       [](auto &p) {
                           // With both options set DisableMenus wins: the script does not run and
                           // the count stays 0, where the CustomMenuScript row below expects 1.
                           p.DisableMenus = true;
                           p.UseCustomMenuScript = true;
                       },
                       {false, false, false, false, false, false, false, true},
                       false},
        VisibilityCase{"CustomMenuScript",
                       [](auto &p) { p.UseCustomMenuScript = true; },
                       {false, false, false, false, false, false, false, true},
                       true}),
    [](const auto &info) { return std::string(info.param.label); });

// `barStays` is the expected result: the bar goes only when the game is neither windowed nor
// stopped.
struct HideCase {
    const char *label;
    bool windowed;
    bool stopped;
    bool barStays;
};

class HidingMenus : public MenusTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HidingMenus, OnlyARunningFullScreenGameLosesItsBar) {
    ProjectInformation.WindowedMode = GetParam().windowed;
    // ShowMenus leaves the debug menu hidden, so that menu is revealed in a step of its own. Every
    // menu of the bar is then visible before HideMenus runs.
    game().ShowMenus(false);
    GameParts::menus(game()).ShowDebugMenu();
    game().EverythingStopped = GetParam().stopped;
    game().MenuOpened = true;

    game().HideMenus();

    const bool stays = GetParam().barStays;
    // Transitions and effects are true in each row, because hiding the Options menu does not touch
    // the items inside it. The full-screen toggle is false in each row, since ShowFullScreenToggle
    // is not set here.
    EXPECT_EQ(barShown(), (Shown{stays, stays, stays, stays, true, true, false, stays}));
    EXPECT_EQ(GameParts::menus(game()).MenuBarHeight() > 0, stays);
    // The flag is cleared in the rows where the bar stays, too.
    EXPECT_FALSE(game().MenuOpened);
}

INSTANTIATE_TEST_SUITE_P(Table, HidingMenus,
                         ::testing::Values(HideCase{"FullScreen", false, false, false},
                                           HideCase{"Windowed", true, false, true},
                                           HideCase{"FullScreenHalted", false, true, true}),
                         [](const auto &info) { return std::string(info.param.label); });

// HideMenus clears the flag even with the menus disabled. ShowMenus differs: in the DisableMenus
// row of the visibility table it leaves the flag true.
TEST_F(MenusTest, DisabledMenusStillForgetAnOpenedMenu) {
    ProjectInformation.DisableMenus = true;
    game().MenuOpened = true;
    game().HideMenus();
    EXPECT_FALSE(game().MenuOpened);
}

// `barBefore` and `menuOpened` are the state before the press, `barAfter` and `menuOpenedAfter`
// the state expected after it. `arrange` sets whatever else the row needs, just before the press.
struct ButtonCase {
    const char *label;
    int16_t button;
    bool barBefore;
    bool menuOpened;
    std::function<void(Game &)> arrange;
    bool barAfter;
    bool menuOpenedAfter;
};

class MouseButtons : public MenusTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MouseButtons, RouteAPressToTheMenusInTheirOrder) {
    useFullScreen();
    if (GetParam().barBefore)
        game().ShowMenus(false);
    else
        game().HideMenus();
    // This has to follow the calls above, because both of them clear the flag. `arrange` comes
    // last for a similar reason: its options must bear on the press and not on how the bar was set
    // up.
    game().MenuOpened = GetParam().menuOpened;
    GetParam().arrange(game());

    game().HandleShowHideMenus(GetParam().button);

    // The Exit item stands for the whole bar here, as it is shown and hidden together with it.
    EXPECT_EQ(menus().mnuExit->isVisible(), GetParam().barAfter);
    EXPECT_EQ(game().MenuOpened, GetParam().menuOpenedAfter);
}

// A right press toggles the bar unless something comes before that: an opened menu, a script that
// disabled right clicks, or the inventory option. An opened menu leaves both the bar and the flag
// as they were. The left and middle buttons hide the bar and clear the flag even while a menu
// counts as opened.
INSTANTIATE_TEST_SUITE_P(
    Table, MouseButtons,
    ::testing::Values(
        ButtonCase{"RightShowsAHiddenBar", forms::vbRightButton, false, false, [](Game &) {}, true, false},
        ButtonCase{"RightHidesAShownBar", forms::vbRightButton, true, false, [](Game &) {}, false, false},
        ButtonCase{"RightLeavesAnOpenedMenu", forms::vbRightButton, true, true, [](Game &) {}, true, true},
        ButtonCase{"RightDisabledByAScript", forms::vbRightButton, false, false,
                   [](Game &g) { g.RightClickWasDisabledViaVBScript = true; }, false, false},
        ButtonCase{"RightDisabledByAScriptOverTheInventoryOption", forms::vbRightButton, true, false,
                   [](Game &g) {
                       // Both switches are set and the bar starts out shown, so an ordinary right
                       // press would hide it. The row expects it to stay.
                       g.RightClickWasDisabledViaVBScript = true;
                       ProjectInformation.RightClickTogglesInventory = true;
                   },
                   true, false},
        ButtonCase{"RightTogglesTheInventoryInstead", forms::vbRightButton, false, false,
                   [](Game &) { ProjectInformation.RightClickTogglesInventory = true; }, false, false},
        ButtonCase{"LeftHidesAndForgets", forms::vbLeftButton, true, true, [](Game &) {}, false, false},
        ButtonCase{"MiddleHidesAndForgets", forms::vbMiddleButton, true, true, [](Game &) {}, false, false}),
    [](const auto &info) { return std::string(info.param.label); });

// The presses go to the picture widget as real mouse events, so this also covers the way from the
// widget to the routing that the table above calls directly.
TEST_F(MenusTest, RightPressesOnTheGameAreaShowAndHideTheFullScreenBar) {
    useFullScreen();
    game().HideMenus();
    game().show();
    QTest::mousePress(game().BackImage, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(menus().mnuExit->isVisible());
    EXPECT_GT(GameParts::menus(game()).MenuBarHeight(), 0);
    // The same press at the same point now finds the bar shown and no menu opened, so it hides the
    // bar.
    QTest::mousePress(game().BackImage, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_FALSE(menus().mnuExit->isVisible());
    EXPECT_EQ(GameParts::menus(game()).MenuBarHeight(), 0);
}

// The script takes the place of the bar, which therefore stays hidden. Each right press finds it
// hidden and asks for the menus again, so the count follows the presses: 1, 2, 3.
TEST_F(MenusTest, EachRightPressRunsTheCustomMenuScriptAgain) {
    useFullScreen();
    game().HideMenus();
    ProjectInformation.UseCustomMenuScript = true;
    ProjectInformation.CustomMenuScript = "Visits.Value = Visits.Value + 1";
    for (int press = 1; press <= 3; ++press) {
        game().HandleShowHideMenus(forms::vbRightButton);
        EXPECT_EQ(visits(), press);
    }
    EXPECT_FALSE(menus().mnuExit->isVisible()) << "the bar never appears";
    EXPECT_EQ(GameParts::menus(game()).MenuBarHeight(), 0);
}

TEST_F(MenusTest, AHaltedFullScreenGameShowsItsBarAndKeepsIt) {
    useFullScreen();
    game().HideMenus();
    // The bar was hidden just before, so it is the halt itself that brings it back. The HideMenus
    // that follows must then leave it, as in the FullScreenHalted row above.
    HaltGame(game());
    EXPECT_TRUE(menus().mnuExit->isVisible());
    game().HideMenus();
    EXPECT_TRUE(menus().mnuExit->isVisible());
}

TEST_F(MenusTest, ThePopupShowsItsTwinsAndRunsTheChosenCommandBeforeItReturns) {
    useFullScreen();
    game().HideMenus();
    ProjectInformation.HideSaveGame = true;
    ProjectInformation.HideOptionsMenu = true;
    ProjectInformation.ShowFullScreenToggle = true;
    // The debug twin is made visible beforehand, so that finding it hidden in the open popup shows
    // that ShowMenus hid it.
    menus().mnuPopupDebug->menuAction()->setVisible(true);
    // The answer is queued before the popup opens, because choosing Exit asks its question at
    // once, inside the call to ShowMenus. The answer No keeps the game running, which the last
    // check confirms.
    boxes->queueButtons({forms::vbNo});
    Shown popup{};
    whilePopupOpen(
        *menus().mnuPopupMenu, [&] { game().ShowMenus(true); },
        [&] {
            // The items are read while the popup is open and before Exit is chosen, so the result
            // is what the player would see.
            popup = popupShown();
            menus().mnuPopupExit->trigger();
        });
    // Save is hidden by its option. Options is true for the sake of the full-screen toggle alone,
    // so transitions and effects are false and fullScreen is true: the same rule as for the bar.
    EXPECT_EQ(popup, (Shown{true, false, true, true, false, false, true, false}));
    ASSERT_EQ(boxes->count(), 1) << "the exit question came while the popup was open";
    EXPECT_EQ(boxes->last().prompt, UiStrings[UiText::kReallyQuit]);
    EXPECT_EQ(barShown().exit, false) << "the popup leaves the bar alone";
    EXPECT_FALSE(game().EverythingStopped);
}

// Both orders are written out because they differ: the bar begins with Exit and the popup ends
// with it. The lists are exact, so an item added at the top level of either form must be added
// here too.
TEST_F(MenusTest, ThePopupTwinsFollowTheMenuBarOrder) {
    QStringList popup;
    for (QAction *item : menus().mnuPopupMenu->actions())
        popup << item->objectName();
    EXPECT_EQ(popup, QStringList({"mnuPopupLoadGame", "mnuPopupSaveGame", "mnuPopupOptions", "mnuPopupDebug",
                                  "mnuPopupExit"}));
    QStringList bar;
    for (QAction *item : menus().MenuBar->actions())
        bar << item->objectName();
    EXPECT_EQ(bar, QStringList({"mnuExit", "mnuOptions", "mnuLoadGame", "mnuSaveGame", "mnuDebug"}));
}

// Every item of the bar, however deep, has a popup twin in the twin of its
// menu, of the same kind and caption, and the popup holds nothing more; the
// go-to-frame submenu alone has a caption of its own in the popup.
TEST_F(MenusTest, EveryItemOfTheBarHasItsTwinInThePopup) {
    // What is compared of each item. `menu` is the name of the item that holds it, in the bar's
    // spelling, and is empty at the top level.
    struct Shape {
        QString menu, caption;
        bool checkable, separator, submenu;
        bool operator==(const Shape &) const = default;
    };
    using Tree = std::map<QString, Shape>;
    // Maps a popup name to that of its bar twin, such as "mnuPopupExit" to "mnuExit". Bar names
    // lack the longer prefix and pass unchanged, so one walk serves both forms.
    const auto twinName = [](QString name) { return name.replace(QLatin1String("mnuPopup"), "mnu"); };
    // Records the items of one menu and then goes down into each submenu. It is a std::function
    // because the lambda has to call itself.
    std::function<void(const QList<QAction *> &, const QString &, Tree &)> walk =
        [&](const QList<QAction *> &items, const QString &menu, Tree &tree) {
            for (QAction *item : items) {
                const QString name = twinName(item->objectName());
                // The tree is keyed by name, so a second item of the same name would overwrite the
                // first unnoticed. A failure here returns from this level of the walk only.
                ASSERT_FALSE(tree.contains(name)) << name.toStdString();
                tree[name] = {menu, item->text(), item->isCheckable(), item->isSeparator(),
                              item->menu() != nullptr};
                // The children are filed under the twin name of the submenu, so an item that sits
                // in the wrong submenu of the popup shows up as a different `menu`.
                if (auto *submenu = item->menu<QMenu *>()) walk(submenu->actions(), name, tree);
            }
        };
    Tree bar, popup;
    walk(menus().MenuBar->actions(), "", bar);
    walk(menus().mnuPopupMenu->actions(), "", popup);

    // The count covers every level, separators included: the five items of the bar itself and ten
    // inside its menus. It has to change whenever an item is added or removed.
    ASSERT_EQ(bar.size(), 15u);
    EXPECT_EQ(popup.at("mnuGoToFrame").caption, "Go to another frame...");
    // The one caption that may differ has just been checked, and is now made equal so that the
    // loop can compare all items alike.
    popup.at("mnuGoToFrame").caption = bar.at("mnuGoToFrame").caption;
    for (const auto &[name, shape] : bar) {
        ASSERT_TRUE(popup.contains(name)) << name.toStdString();
        const Shape &twin = popup.at(name);
        EXPECT_EQ(twin.menu, shape.menu) << name.toStdString();
        EXPECT_EQ(twin.caption, shape.caption) << name.toStdString();
        EXPECT_EQ(twin.checkable, shape.checkable) << name.toStdString();
        EXPECT_EQ(twin.separator, shape.separator) << name.toStdString();
        EXPECT_EQ(twin.submenu, shape.submenu) << name.toStdString();
    }
    // Each name of the bar was found in the popup, so equal sizes mean that the popup holds
    // nothing more.
    EXPECT_EQ(popup.size(), bar.size());
    // The loop would also pass if the walk recorded the same wrong kind or place for both forms.
    // These three known items show that it tells check marks, separators and nesting apart.
    EXPECT_TRUE(bar.at("mnuInterceptCode").checkable);
    EXPECT_TRUE(bar.at("mnuNone").separator);
    EXPECT_EQ(bar.at("mnuCancel").menu, "mnuGoToFrame");
}

TEST_F(MenusTest, TransitionsCheckMarksAgreeInBothFormsAndAreKept) {
    // Each trigger flips the switch, so the checks below hold only if it starts off.
    ASSERT_FALSE(GameParts::transitions(game()).TransitionsDisabled);
    menus().mnuDisableTransitions->trigger();
    EXPECT_TRUE(GameParts::transitions(game()).TransitionsDisabled);
    EXPECT_TRUE(menus().mnuDisableTransitions->isChecked());
    EXPECT_TRUE(menus().mnuPopupDisableTransitions->isChecked());
    EXPECT_EQ(GetUserSetting("DisableTransitions"), "True");

    // The switch is turned off through the other twin, so each form is seen to change the switch,
    // both marks and the kept setting.
    menus().mnuPopupDisableTransitions->trigger();
    EXPECT_FALSE(GameParts::transitions(game()).TransitionsDisabled);
    EXPECT_FALSE(menus().mnuDisableTransitions->isChecked());
    EXPECT_FALSE(menus().mnuPopupDisableTransitions->isChecked());
    EXPECT_EQ(GetUserSetting("DisableTransitions"), "False");

    // A script flips the switch; the marks show it when the menu opens.
    game().EnableOrDisableTransitions();
    // Opening the popup's Options menu alone is enough to bring the marks of both forms up to
    // date.
    whilePopupOpen(
        *menus().mnuPopupOptions, [&] { menus().mnuPopupOptions->popup(QPoint(0, 0)); }, [] {});
    EXPECT_TRUE(menus().mnuDisableTransitions->isChecked());
    EXPECT_TRUE(menus().mnuPopupDisableTransitions->isChecked());

    // The next game starts with the switch the player left.
    resetGame();
    // The setting last read was "False" and only the script's flip came after it, so a checked
    // mark here means that this flip was kept as well.
    EXPECT_TRUE(menus().mnuDisableTransitions->isChecked());
    EXPECT_TRUE(menus().mnuPopupDisableTransitions->isChecked());
    // Undoes the script's flip, so the switch ends off as the test found it.
    game().EnableOrDisableTransitions();
}

TEST_F(MenusTest, TheInterceptionMarkIsClearedByTheNextScriptWithOneBox) {
    menus().mnuPopupInterceptCode->trigger();
    EXPECT_TRUE(menus().mnuInterceptCode->isChecked());
    EXPECT_TRUE(menus().mnuPopupInterceptCode->isChecked());

    // ExecuteVBScript returns false here although the script runs, as the value 5 below shows.
    EXPECT_FALSE(game().ExecuteVBScript("Visits.Value = 5"));
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().prompt,
              "The code interception function is not available in the compiled version of the project.");
    EXPECT_EQ(boxes->last().buttonsAndIcon, forms::vbOKOnly + forms::vbInformation);
    EXPECT_EQ(boxes->last().title, "Not Available");
    EXPECT_EQ(visits(), 5) << "the script runs all the same";
    EXPECT_FALSE(menus().mnuInterceptCode->isChecked());
    EXPECT_FALSE(menus().mnuPopupInterceptCode->isChecked());

    // A second script without a second box shows that the interception itself has ended, and not
    // just its check mark.
    EXPECT_FALSE(game().ExecuteVBScript("Visits.Value = 6"));
    EXPECT_EQ(boxes->count(), 1);
}

TEST_F(MenusTest, OpeningAMenuOfTheFullScreenBarMakesTheNextPressOnlyCloseIt) {
    for (const bool windowed : {false, true}) {
        ProjectInformation.WindowedMode = windowed;
        // Cleared for each mode, because the full-screen pass leaves the flag true and the
        // windowed pass expects it to stay false.
        game().MenuOpened = false;
        for (QMenu *menu : {menus().mnuOptions, menus().mnuDebug}) {
            whilePopupOpen(
                *menu, [&] { menu->popup(QPoint(0, 0)); }, [] {});
            // whilePopupOpen has closed the menu by now, so the flag outlives the menu. It is this
            // remaining flag that makes the next right press leave the bar alone.
            EXPECT_EQ(game().MenuOpened, !windowed) << menu->objectName().toStdString();
        }
    }
}

TEST_F(MenusTest, InterfaceTextsNameTheItemsOfBothForms) {
    // Read before any text changes, as the caption that the empty text must leave in place.
    const QString save = menus().mnuSaveGame->text();
    UiStrings[UiText::kLoadGame] = "Charger...";
    UiStrings[UiText::kSaveGame] = "";
    UiStrings[UiText::kToggleFullScreen] = "Plein écran";
    menus().ApplyMenuCaptions();
    EXPECT_EQ(menus().mnuLoadGame->text(), "Charger...");
    EXPECT_EQ(menus().mnuPopupLoadGame->text(), "Charger...");
    EXPECT_EQ(menus().mnuToggleFullScreen->text(), "Plein écran");
    EXPECT_EQ(menus().mnuPopupToggleFullScreen->text(), "Plein écran");
    EXPECT_EQ(menus().mnuSaveGame->text(), save) << "an empty text keeps the caption";
    EXPECT_EQ(menus().mnuPopupSaveGame->text(), save);
}

TEST_F(MenusTest, ScriptsReachTheMenuItemsByName) {
    EXPECT_FALSE(game().ExecuteVBScript(
        "ExitMenuObject.Visible = False : SaveMenuObject.Caption = \"Keep\" : LoadMenuObject.Enabled = False "
        ": "
        "Thing.Value = OptionsMenuObject.Name & \"|\" & ExitMenuObject.Visible & \"|\" & "
        "ExitMenuObject.Enabled & \"|\" & LoadMenuObject.Enabled & \"|\" & TransitionsMenuObject.Checked"));
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
    // The parts follow the script's expression: the name of Options, Exit visible (False, just
    // set), Exit enabled (True, untouched), Load enabled (False, just set) and Transitions checked
    // (False). Item 1 is the fixture's variable "Thing".
    EXPECT_EQ(game().VariablesVariant().Item(1).Value.toString(), "mnuOptions|False|True|False|False");
    EXPECT_FALSE(menus().mnuExit->isVisible());
    EXPECT_EQ(menus().mnuSaveGame->text(), "Keep");
    EXPECT_FALSE(menus().mnuLoadGame->isEnabled());

    EXPECT_FALSE(
        game().ExecuteVBScript("TransitionsMenuObject.Checked = True : DebugMenuObject.Visible = True : "
                               "Thing.Value = DisableEffectsMenuObject.Checked"));
    EXPECT_TRUE(GameParts::transitions(game()).TransitionsDisabled) << "the mark is the switch";
    EXPECT_TRUE(menus().mnuPopupDisableTransitions->isChecked());
    EXPECT_TRUE(menus().mnuDebug->menuAction()->isVisible());
    EXPECT_EQ(game().VariablesVariant().Item(1).Value.toString(), "False");
    // Clearing the mark turns the switch off again, so the link between the two holds in both
    // directions.
    EXPECT_FALSE(game().ExecuteVBScript("TransitionsMenuObject.Checked = False : LoadMenuObject.Enabled = "
                                        "True : ExitMenuObject.Visible = True"));
    EXPECT_FALSE(GameParts::transitions(game()).TransitionsDisabled);
    EXPECT_TRUE(menus().mnuLoadGame->isEnabled());
}

} // namespace

namespace {

TEST_F(MenusTest, ScriptsShowAndHideTheMenusThroughTheActionAndTheWindow) {
    useFullScreen();
    game().HideMenus();
    // The visibility is stored in "Thing" between the two actions, because the bar is hidden again
    // by the time the script ends and could not be checked from outside.
    EXPECT_FALSE(game().ExecuteVBScript("ShowMenu : Thing.Value = ExitMenuObject.Visible : HideMenu"));
    EXPECT_EQ(game().VariablesVariant().Item(1).Value.toString(), "True");
    EXPECT_FALSE(menus().mnuExit->isVisible());

    // The argument is the mouse button as the routing takes it: 1 is the left button, which hides
    // the bar, and 2 in the next script is the right one, which shows it.
    EXPECT_FALSE(game().ExecuteVBScript("WindowObject.ShowMenus : Thing.Value = ExitMenuObject.Visible : "
                                        "WindowObject.HandleShowHideMenus 1"));
    EXPECT_EQ(game().VariablesVariant().Item(1).Value.toString(), "True");
    EXPECT_FALSE(menus().mnuExit->isVisible());
    EXPECT_FALSE(game().ExecuteVBScript("WindowObject.HandleShowHideMenus 2"));
    EXPECT_TRUE(menus().mnuExit->isVisible());
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

} // namespace

namespace {

TEST_F(MenusTest, ANewlyLoadedWindowShowsNoMenuUntilItsLayoutOrThePlayerAsks) {
    // Leaves a visible debug menu and a set interception mark behind, so that the checks after the
    // reload show that neither carries over.
    GameParts::menus(game()).ShowDebugMenu();
    menus().mnuInterceptCode->trigger();
    game().Form_Unload();
    game().Load();
    for (QAction *item : menus().MenuBar->actions())
        EXPECT_FALSE(item->isVisible()) << item->objectName().toStdString();
    EXPECT_EQ(GameParts::menus(game()).MenuBarHeight(), 0);
    EXPECT_FALSE(menus().mnuInterceptCode->isChecked());
    EXPECT_FALSE(menus().mnuPopupInterceptCode->isChecked());

    useFullScreen();
    resetGame();
    EXPECT_EQ(GameParts::menus(game()).MenuBarHeight(), 0) << "a full-screen game starts without the bar";
    // The bar is hidden at this point, so it is the Escape key that brings it up.
    QTest::keyClick(&game(), Qt::Key_Escape);
    EXPECT_TRUE(menus().mnuExit->isVisible());
    EXPECT_GT(GameParts::menus(game()).MenuBarHeight(), 0);

    ProjectInformation.WindowedMode = true;
    // The Escape key left the bar visible. Unloading the window first means that the bar seen
    // below comes from the windowed start and is not a remainder.
    game().Form_Unload();
    resetGame();
    EXPECT_TRUE(menus().mnuExit->isVisible()) << "a window shows its bar";
    EXPECT_GT(GameParts::menus(game()).MenuBarHeight(), 0);
}

} // namespace
