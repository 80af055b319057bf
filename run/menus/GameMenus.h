#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class FrameNavigator;
class FrameTransitions;
class GameVariables;
class HandlerDepth;
class Inventory;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class ScriptRunner;
class WindowModes;
struct GameWindowState;

// The game window's one set of menus in two forms: the menu bar (Exit,
// Options, Load game, Save game and the hidden Debug menu) and the popup menu
// that the inventory bar's menu button opens at the mouse. Each popup item is
// an action of its own that only calls the handler of its menu-bar twin; the
// items with a check mark show the same mark in both forms. In a window the
// bar stays; in full screen it appears on demand and goes at the next click
// or frame change. The project may hide single commands, disable the menus,
// or run a script of its own in their place.
class GameMenus : public QObject {
public:
    // What the menus ask of the subsystems built after them and of the
    // window itself.
    class Links {
    public:
        virtual ~Links() = default;
        // The window's load has run: the project's menu script may run.
        virtual bool IsLoaded() = 0;
        virtual bool EffectsMenuChecked() = 0;
        virtual void EnableOrDisableEffects() = 0;
        virtual void ShowLoadGameWindow(bool bAbortIfATimerIsEnabled) = 0;
        virtual void ShowSaveGameWindow() = 0;
    };

    // What the menus are handed by the game window that holds them: the
    // window the bar and popup menu are made in, its shared state, the count
    // of running handlers, the scripts and frames the commands run and open,
    // the variables they show, and the switches and bar they act on.
    struct Services {
        QWidget &gameWindow;
        GameWindowState &state;
        HandlerDepth &runningHandlers;
        ScriptRunner &scripts;
        FrameNavigator &frames;
        GameVariables &variables;
        FrameTransitions &transitions;
        WindowModes &windowModes;
        Inventory &inventory;
        Links &links;
    };

    explicit GameMenus(Services services);

    // Shows the menu bar, or pops the popup menu up at the mouse and returns
    // when it closes (after the command chosen in it ran).
    void ShowMenus(bool showPopupMenu);
    // Hides the full-screen menu bar unless the game is halted; a window
    // keeps its bar. No menu counts as opened afterwards.
    void HideMenus();
    // A mouse press on the game area: 1 left, 2 right, 4 middle.
    void HandleShowHideMenus(int16_t Button);
    void ShowDebugMenu();
    // The height in pixels the menu bar takes at the top of the window; 0
    // while it is hidden.
    int MenuBarHeight() const;

    // The menus as a freshly loaded window has them: no menu of the bar
    // shows, the interception mark is off, and the captions are those the
    // interface texts give.
    void Load();
    // The captions the interface texts give, on each item and its twin.
    void ApplyMenuCaptions();
    // One go-to-frame item per frame file of the project, in each form.
    void FillFrameList();
    // Every check mark of both forms as its switch stands.
    void SyncCheckMarks();
    // Called as each script is prepared: a set code-interception mark is
    // cleared, with a box saying the player cannot intercept code.
    void ReportCodeInterception();

    // A check mark as a script reads and sets it on an item: an item with a
    // switch behind it reads and flips that switch.
    bool IsChecked(QAction *item) const;
    void SetChecked(QAction *item, bool checked);
    // Shows or hides one item; the bar itself shows while any of its menus do.
    void SetItemVisible(QAction *item, bool visible);

    // Handlers of the menu-bar items.
    void mnuExit_Click();
    void mnuOptions_Click();
    void mnuDebug_Click();
    void mnuDisableTransitions_Click();
    void mnuDisableEffects_Click();
    void mnuToggleFullScreen_Click();
    void mnuLoadGame_Click();
    void mnuSaveGame_Click();
    void mnuCancel_Click();
    void mnuFrameName_Click(int Index);
    void mnuViewVariables_Click();
    void mnuExecuteVBScript_Click();
    void mnuEditProcedures_Click();
    void mnuInterceptCode_Click();

    QMenuBar *MenuBar = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuOptions = nullptr;
    QAction *mnuDisableTransitions = nullptr;
    QAction *mnuDisableEffects = nullptr;
    QAction *mnuToggleFullScreen = nullptr;
    QAction *mnuLoadGame = nullptr;
    QAction *mnuSaveGame = nullptr;
    QMenu *mnuDebug = nullptr;
    QMenu *mnuGoToFrame = nullptr;
    QAction *mnuCancel = nullptr;
    QAction *mnuNone = nullptr;
    // The go-to-frame items by index from 1; the frame's name is each
    // action's data, since "&" in a caption marks a mnemonic.
    std::map<int, QAction *> mnuFrameName;
    QAction *mnuViewVariables = nullptr;
    QAction *mnuExecuteVBScript = nullptr;
    QAction *mnuEditProcedures = nullptr;
    QAction *mnuInterceptCode = nullptr;

    QMenu *mnuPopupMenu = nullptr;
    QAction *mnuPopupLoadGame = nullptr;
    QAction *mnuPopupSaveGame = nullptr;
    QMenu *mnuPopupOptions = nullptr;
    QAction *mnuPopupDisableTransitions = nullptr;
    QAction *mnuPopupDisableEffects = nullptr;
    QAction *mnuPopupToggleFullScreen = nullptr;
    QMenu *mnuPopupDebug = nullptr;
    QMenu *mnuPopupGoToFrame = nullptr;
    QAction *mnuPopupCancel = nullptr;
    QAction *mnuPopupNone = nullptr;
    std::map<int, QAction *> mnuPopupFrameName;
    QAction *mnuPopupViewVariables = nullptr;
    QAction *mnuPopupExecuteVBScript = nullptr;
    QAction *mnuPopupEditProcedures = nullptr;
    QAction *mnuPopupInterceptCode = nullptr;
    QAction *mnuPopupExit = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The items that showing the menus sets, in the bar or in the popup.
    struct MenuForm {
        QAction *exit, *save, *load, *options, *transitions, *effects, *fullScreen, *debug;
    };
    // A check mark shown on a menu-bar item and its popup twin, read from
    // the switch it stands for and flipped through it.
    struct CheckMark {
        QAction *item;
        QAction *twin;
        std::function<bool()> checked;
        std::function<void()> flip;
    };

    template <typename Handler>
    void OnTriggered(QAction *item, const char *where, Handler handler);
    void BuildMenuBar();
    void BuildPopupMenu();
    void ForwardPopupItems();
    void RemoveFrameItems();
    void AddFrameItem(int index, const QString &frameName);
    MenuForm BarForm() const;
    MenuForm PopupForm() const;
    // The bar shows exactly while one of its menus is visible; the window's
    // layout follows when that changes.
    void UpdateMenuBarShown();
    const CheckMark *CheckMarkOf(QAction *item) const;
    // Flips the switch behind a check item and shows its new mark.
    void FlipCheckMark(QAction *item);

    Services services_;
    std::vector<CheckMark> checkMarks_;
    bool interceptCode_ = false;
};
