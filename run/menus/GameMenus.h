#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <variant>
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
// that the inventory bar's menu button opens at the mouse. Both forms are
// built from one table of items. Each popup item is an action of its own that
// only calls the handler of its menu-bar twin; the items with a check mark
// show the same mark in both forms. In a window the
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
    QMenu *mnuPopupMenu = nullptr;
    // Each item in its two forms, on the bar and in the popup.
    QAction *mnuExit = nullptr, *mnuPopupExit = nullptr;
    QMenu *mnuOptions = nullptr, *mnuPopupOptions = nullptr;
    QAction *mnuDisableTransitions = nullptr, *mnuPopupDisableTransitions = nullptr;
    QAction *mnuDisableEffects = nullptr, *mnuPopupDisableEffects = nullptr;
    QAction *mnuToggleFullScreen = nullptr, *mnuPopupToggleFullScreen = nullptr;
    QAction *mnuLoadGame = nullptr, *mnuPopupLoadGame = nullptr;
    QAction *mnuSaveGame = nullptr, *mnuPopupSaveGame = nullptr;
    QMenu *mnuDebug = nullptr, *mnuPopupDebug = nullptr;
    QMenu *mnuGoToFrame = nullptr, *mnuPopupGoToFrame = nullptr;
    QAction *mnuCancel = nullptr, *mnuPopupCancel = nullptr;
    QAction *mnuNone = nullptr, *mnuPopupNone = nullptr;
    // The go-to-frame items by index from 1; the frame's name is each
    // action's data, since "&" in a caption marks a mnemonic.
    std::map<int, QAction *> mnuFrameName, mnuPopupFrameName;
    QAction *mnuViewVariables = nullptr, *mnuPopupViewVariables = nullptr;
    QAction *mnuExecuteVBScript = nullptr, *mnuPopupExecuteVBScript = nullptr;
    QAction *mnuEditProcedures = nullptr, *mnuPopupEditProcedures = nullptr;
    QAction *mnuInterceptCode = nullptr, *mnuPopupInterceptCode = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The two forms every item is built in.
    enum class Form { Bar, Popup };
    // A member of this class that holds one item in each form.
    template <typename T>
    struct Twins {
        Twins(T GameMenus::*barMember, T GameMenus::*popupMember) : bar(barMember), popup(popupMember) {}
        T GameMenus::*in(Form form) const { return form == Form::Bar ? bar : popup; }
        T GameMenus::*bar;
        T GameMenus::*popup;
    };
    enum class ItemKind { Command, CheckItem, Separator, Menu };
    // What ShowMenus makes of an item's visibility.
    enum class ShownBy {
        Untouched,
        Always,
        Never,
        SaveGame,
        LoadGame,
        OptionsMenu,
        OptionsSwitch,
        FullScreenToggle
    };
    // One item of the menus, from which both forms are built, wired,
    // captioned and shown.
    struct Item {
        // The name without "mnu": "LoadGame" is mnuLoadGame on the bar and
        // mnuPopupLoadGame in the popup; its handler is named after it.
        const char *stem;
        // The stem of the menu holding it; none for the top items.
        const char *parent;
        ItemKind kind;
        const char *caption;
        // The interface text that replaces the caption at load, if any.
        std::optional<std::size_t> captionKey;
        // Where a top item stands in the popup; the bar keeps table order.
        int popupPlace;
        ShownBy shownBy;
        // The members holding its two forms: actions, or menus.
        std::variant<Twins<QAction *>, Twins<QMenu *>> forms;
        // A command runs when the item is chosen; a menu's command runs when
        // the bar's menu opens (the popup's menus refresh their check marks).
        void (GameMenus::*command)() = nullptr;
        // The switch behind a check mark: read, and flipped.
        bool (*checked)(const GameMenus &) = nullptr;
        void (*flip)(GameMenus &) = nullptr;
        // The popup's caption where it differs from the bar's.
        const char *popupCaption = nullptr;
    };
    static const std::vector<Item> &Items();
    static QByteArray NameIn(Form form, const char *stem);
    static std::optional<bool> ShownByShowMenus(ShownBy rule);

    template <typename Handler>
    void OnTriggered(QAction *item, QByteArray where, Handler handler);
    void BuildForm(Form form);
    QAction *ItemIn(const Item &item, Form form) const;
    void RemoveFrameItems();
    void AddFrameItem(int index, const QString &frameName);
    // The bar shows exactly while one of its menus is visible; the window's
    // layout follows when that changes.
    void UpdateMenuBarShown();
    const Item *CheckItemOf(QAction *item) const;
    // Flips the switch behind a check item and shows its new mark.
    void FlipCheckMark(QAction *item);

    Services services_;
    bool interceptCode_ = false;
};
