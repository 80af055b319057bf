// The menus' items, their showing and hiding, and the routing of mouse
// buttons to the menus or the inventory.
#include "menus/GameMenus.h"

#include "common/GameState.h"
#include "common/ListFiles.h"
#include "core/GameWindowState.h"
#include "core/HandlerDepth.h"
#include "core/ScriptRunner.h"
#include "forms/Control.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "inventory/Inventory.h"
#include "presentation/FrameTransitions.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "window/WindowModes.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

// A frame file's name ends in ".fme": shorter names hold no frame name.
constexpr int kFrameFileExtensionLength = 4;

// An item or a menu is made in the menu that holds it and added to it
// separately, so that a form may order its top items its own way.
QAction *NewItem(QWidget *menu, const QByteArray &name, const QString &caption) {
    auto *item = new QAction(caption, menu);
    item->setObjectName(QLatin1String(name));
    return item;
}

QMenu *NewMenu(QWidget *parent, const QByteArray &name, const QString &caption) {
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

// The name the window's handler of an item goes by in error reports.
QByteArray HandlerName(const QByteArray &itemName) {
    return QByteArrayLiteral("Game.") + itemName + QByteArrayLiteral("_Click");
}

// The shown text of a frame's name: "&" is shown as itself, not taken as a
// mnemonic.
QString FrameCaption(const QString &frameName) {
    QString caption = frameName;
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The window's own background is black around the game area; the menus keep
// the desktop's colours.
void UseDesktopColours(QWidget *menu) {
    QPalette colours = menu->palette();
    const QPalette desktop = QApplication::palette(menu);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                           QPalette::Text, QPalette::Button, QPalette::ButtonText})
        colours.setColor(role, desktop.color(role));
    menu->setPalette(colours);
}

} // namespace

const std::vector<GameMenus::Item> &GameMenus::Items() {
    using G = GameMenus;
    using enum ItemKind;
    using enum ShownBy;
    // The bar's order; the popup holds the same items with its top ones in
    // the order of their popup place. Stem, holding menu, kind, caption and
    // the interface text replacing it, popup place, what ShowMenus makes of
    // it, the members holding its two forms, its command, the switch behind
    // a check mark, and a popup caption of its own.
    static const std::vector<Item> items = {
        {"Exit", nullptr, Command, "Exit", UiText::kExitMenu, 4, Always, Twins(&G::mnuExit, &G::mnuPopupExit),
         &G::mnuExit_Click},
        {"Options", nullptr, Menu, "Options", UiText::kOptions, 2, OptionsMenu,
         Twins(&G::mnuOptions, &G::mnuPopupOptions), &G::mnuOptions_Click},
        {"DisableTransitions", "Options", CheckItem, "Disable Transitions", UiText::kDisableTransitions, 0,
         OptionsSwitch, Twins(&G::mnuDisableTransitions, &G::mnuPopupDisableTransitions),
         &G::mnuDisableTransitions_Click,
         [](const G &m) { return m.services_.transitions.TransitionsDisabled; },
         [](G &m) { m.services_.transitions.EnableOrDisableTransitions(); }},
        {"DisableEffects", "Options", CheckItem, "Disable Real-Time Effects", UiText::kDisableEffects, 0,
         OptionsSwitch, Twins(&G::mnuDisableEffects, &G::mnuPopupDisableEffects), &G::mnuDisableEffects_Click,
         [](const G &m) { return m.services_.links.EffectsMenuChecked(); },
         [](G &m) { m.services_.links.EnableOrDisableEffects(); }},
        {"ToggleFullScreen", "Options", Command, "Toggle Full-Screen / Windowed Mode",
         UiText::kToggleFullScreen, 0, FullScreenToggle,
         Twins(&G::mnuToggleFullScreen, &G::mnuPopupToggleFullScreen), &G::mnuToggleFullScreen_Click},
        {"LoadGame", nullptr, Command, "Load game...", UiText::kLoadGame, 0, LoadGame,
         Twins(&G::mnuLoadGame, &G::mnuPopupLoadGame), &G::mnuLoadGame_Click},
        {"SaveGame", nullptr, Command, "Save game...", UiText::kSaveGame, 1, SaveGame,
         Twins(&G::mnuSaveGame, &G::mnuPopupSaveGame), &G::mnuSaveGame_Click},
        {"Debug", nullptr, Menu, "Debug", std::nullopt, 3, Never, Twins(&G::mnuDebug, &G::mnuPopupDebug),
         &G::mnuDebug_Click},
        {"GoToFrame", "Debug", Menu, "Go to another frame", std::nullopt, 0, Untouched,
         Twins(&G::mnuGoToFrame, &G::mnuPopupGoToFrame), nullptr, nullptr, nullptr, "Go to another frame..."},
        {"Cancel", "GoToFrame", Command, "Cancel", std::nullopt, 0, Untouched,
         Twins(&G::mnuCancel, &G::mnuPopupCancel), &G::mnuCancel_Click},
        {"None", "GoToFrame", Separator, nullptr, std::nullopt, 0, Untouched,
         Twins(&G::mnuNone, &G::mnuPopupNone)},
        {"ViewVariables", "Debug", Command, "View variables status...", std::nullopt, 0, Untouched,
         Twins(&G::mnuViewVariables, &G::mnuPopupViewVariables), &G::mnuViewVariables_Click},
        {"ExecuteVBScript", "Debug", Command, "Execute VBS code...", std::nullopt, 0, Untouched,
         Twins(&G::mnuExecuteVBScript, &G::mnuPopupExecuteVBScript), &G::mnuExecuteVBScript_Click},
        {"EditProcedures", "Debug", Command, "Edit procedures...", std::nullopt, 0, Untouched,
         Twins(&G::mnuEditProcedures, &G::mnuPopupEditProcedures), &G::mnuEditProcedures_Click},
        {"InterceptCode", "Debug", CheckItem, "Intercept the next code execution", std::nullopt, 0, Untouched,
         Twins(&G::mnuInterceptCode, &G::mnuPopupInterceptCode), &G::mnuInterceptCode_Click,
         [](const G &m) { return m.interceptCode_; }, [](G &m) { m.interceptCode_ = !m.interceptCode_; }},
    };
    return items;
}

GameMenus::GameMenus(Services services) : services_(services) {
    BuildForm(Form::Bar);
    BuildForm(Form::Popup);
    UseDesktopColours(MenuBar);
    for (QMenu *menu : services_.gameWindow.findChildren<QMenu *>())
        UseDesktopColours(menu);
    services_.gameWindow.installEventFilter(this);
}

bool GameMenus::eventFilter(QObject *watched, QEvent *event) {
    // The bar spans the window's width, whatever size the layout gives it.
    if (watched == &services_.gameWindow && event->type() == QEvent::Resize)
        MenuBar->setGeometry(0, 0, services_.gameWindow.width(), MenuBar->sizeHint().height());
    return false;
}

// Runs a menu handler as the window runs its handlers: an error stays inside
// it, and the window does not unload under it.
template <typename Handler>
void GameMenus::OnTriggered(QAction *item, QByteArray where, Handler handler) {
    QObject::connect(item, &QAction::triggered, this, [this, where, handler] {
        HandlerScope running(services_.runningHandlers);
        forms::guardHandler(where.constData(), handler);
    });
}

QByteArray GameMenus::NameIn(Form form, const char *stem) {
    return QByteArrayLiteral("mnu") + (form == Form::Popup ? QByteArrayLiteral("Popup") : QByteArray()) +
           stem;
}

QAction *GameMenus::ItemIn(const Item &item, Form form) const {
    if (const auto *menus = std::get_if<Twins<QMenu *>>(&item.forms))
        return (this->*menus->in(form))->menuAction();
    return this->*std::get<Twins<QAction *>>(item.forms).in(form);
}

void GameMenus::BuildForm(Form form) {
    QWidget *top = nullptr;
    if (form == Form::Bar) {
        MenuBar = new QMenuBar(&services_.gameWindow);
        MenuBar->setObjectName(QStringLiteral("MenuBar"));
        top = MenuBar;
    } else {
        mnuPopupMenu = new QMenu(QStringLiteral("PopupMenu"), &services_.gameWindow);
        mnuPopupMenu->setObjectName(QStringLiteral("mnuPopupMenu"));
        top = mnuPopupMenu;
    }
    std::map<QByteArray, QMenu *> menus;
    std::vector<std::pair<int, QAction *>> topItems;
    for (const Item &item : Items()) {
        const QByteArray name = NameIn(form, item.stem);
        // A separator has no caption: with one it would show as a heading.
        const QString caption =
            QString::fromUtf8(form == Form::Popup && item.popupCaption ? item.popupCaption : item.caption);
        // Each menu holds its items in table order; the top ones are placed
        // once all are built, since the popup orders them its own way.
        QWidget *parent = item.parent ? menus.at(item.parent) : top;
        QAction *action = nullptr;
        QMenu *menu = nullptr;
        if (item.kind == ItemKind::Menu) {
            menu = NewMenu(parent, name, caption);
            this->*std::get<Twins<QMenu *>>(item.forms).in(form) = menu;
            menus[item.stem] = menu;
            action = menu->menuAction();
        } else {
            action = NewItem(parent, name, caption);
            action->setCheckable(item.kind == ItemKind::CheckItem);
            action->setSeparator(item.kind == ItemKind::Separator);
            this->*std::get<Twins<QAction *>>(item.forms).in(form) = action;
        }
        if (item.parent)
            parent->addAction(action);
        else
            topItems.emplace_back(form == Form::Popup ? item.popupPlace : int(topItems.size()), action);
        if (!item.command) continue;
        const QByteArray where = HandlerName(name);
        const auto command = item.command;
        if (item.kind != ItemKind::Menu) {
            // A popup item calls its twin's handler itself: the twin on the
            // bar may be hidden, and a hidden item cannot be triggered.
            OnTriggered(action, where, [this, command] { (this->*command)(); });
        } else if (form == Form::Bar) {
            QObject::connect(menu, &QMenu::aboutToShow, this, [this, where, command] {
                forms::guardHandler(where.constData(), [this, command] { (this->*command)(); });
            });
        } else {
            // The popup's check marks are read afresh each time it opens,
            // since scripts may flip the switches behind them.
            QObject::connect(menu, &QMenu::aboutToShow, this, [this] { SyncCheckMarks(); });
        }
    }
    std::stable_sort(topItems.begin(), topItems.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[place, action] : topItems)
        top->addAction(action);
    // The Debug menu waits for the hidden key sequence.
    if (form == Form::Bar) mnuDebug->menuAction()->setVisible(false);
}

// --- Showing and hiding ------------------------------------------------------

// Exit shows; Save and Load unless the project hides them; Options when it
// has an item to show: its two switches unless the project hides the
// options, the full-screen item when the project offers it, and the items of
// a hidden Options menu keep what they had; Debug goes.
std::optional<bool> GameMenus::ShownByShowMenus(ShownBy rule) {
    const bool optionsShown = !ProjectInformation.HideOptionsMenu || ProjectInformation.ShowFullScreenToggle;
    switch (rule) {
        case ShownBy::Untouched: return std::nullopt;
        case ShownBy::Always: return true;
        case ShownBy::Never: return false;
        case ShownBy::SaveGame: return !ProjectInformation.HideSaveGame;
        case ShownBy::LoadGame: return !ProjectInformation.HideLoadGame;
        case ShownBy::OptionsMenu: return optionsShown;
        case ShownBy::OptionsSwitch:
            if (!optionsShown) return std::nullopt;
            return !ProjectInformation.HideOptionsMenu;
        case ShownBy::FullScreenToggle:
            if (!optionsShown) return std::nullopt;
            return ProjectInformation.ShowFullScreenToggle;
    }
    return std::nullopt;
}

void GameMenus::ShowMenus(bool showPopupMenu) {
    if (ProjectInformation.DisableMenus) return;
    if (ProjectInformation.UseCustomMenuScript) {
        // A display-mode change at the welcome window lays the window out
        // before its load made the script engine; the new-game reset's layout
        // runs the script once the engine is there.
        if (!services_.links.IsLoaded()) return;
        services_.scripts.ExecuteVBScriptAndConsequences(ProjectInformation.CustomMenuScript, true);
        return;
    }
    const Form form = showPopupMenu ? Form::Popup : Form::Bar;
    for (const Item &item : Items())
        if (const std::optional<bool> shown = ShownByShowMenus(item.shownBy))
            ItemIn(item, form)->setVisible(*shown);
    services_.state.MenuOpened = false;
    SyncCheckMarks();
    if (showPopupMenu) {
        mnuPopupMenu->exec(QCursor::pos());
        return;
    }
    UpdateMenuBarShown();
}

void GameMenus::HideMenus() {
    if (!ProjectInformation.WindowedMode && !services_.state.EverythingStopped) {
        for (QAction *item : MenuBar->actions())
            if (item->isVisible()) item->setVisible(false);
        UpdateMenuBarShown();
    }
    services_.state.MenuOpened = false;
}

void GameMenus::HandleShowHideMenus(int16_t Button) {
    if (Button != forms::vbRightButton) {
        HideMenus();
        services_.inventory.HideInventory();
        return;
    }
    if (services_.state.RightClickWasDisabledViaVBScript) return;
    if (ProjectInformation.RightClickTogglesInventory) {
        if (services_.inventory.InventoryShown)
            services_.inventory.HideInventory();
        else
            services_.inventory.ShowInventory();
        return;
    }
    if (!mnuExit->isVisible())
        ShowMenus(false);
    else if (!services_.state.MenuOpened)
        HideMenus();
}

void GameMenus::ShowDebugMenu() {
    mnuDebug->menuAction()->setVisible(true);
    UpdateMenuBarShown();
}

void GameMenus::SetItemVisible(QAction *item, bool visible) {
    item->setVisible(visible);
    UpdateMenuBarShown();
}

void GameMenus::UpdateMenuBarShown() {
    bool anyShown = false;
    for (QAction *item : MenuBar->actions())
        anyShown = anyShown || item->isVisible();
    if (anyShown == !MenuBar->isHidden()) return;
    MenuBar->setVisible(anyShown);
    if (anyShown) MenuBar->setGeometry(0, 0, services_.gameWindow.width(), MenuBar->sizeHint().height());
    services_.windowModes.FitGameAreaUnderMenuBar();
}

int GameMenus::MenuBarHeight() const {
    return MenuBar->isHidden() ? 0 : MenuBar->sizeHint().height();
}

// --- Captions, frame items and check marks -----------------------------------

void GameMenus::Load() {
    // In a window the layout shows the bar; in full screen it waits until the
    // player or a script asks for it. The new-game reset lays the window out.
    for (QAction *item : MenuBar->actions())
        item->setVisible(false);
    MenuBar->hide();
    interceptCode_ = false;
    SyncCheckMarks();
    ApplyMenuCaptions();
}

void GameMenus::ApplyMenuCaptions() {
    for (const Item &item : Items()) {
        if (!item.captionKey || UiStrings[*item.captionKey].isEmpty()) continue;
        for (const Form form : {Form::Bar, Form::Popup})
            ItemIn(item, form)->setText(UiStrings[*item.captionKey]);
    }
}

void GameMenus::FillFrameList() {
    RemoveFrameItems();
    // Game files are found whatever the letter case of their names, so a
    // frame file written "LIGHTHOUSE.FME" is listed with the others.
    QStringList files;
    for (const QString &file : ListFiles(ProjectFolders.FramesFolder, QString()))
        if (file.endsWith(QLatin1String(".fme"), Qt::CaseInsensitive)) files << file;
    // File i of the listing is item i, from 1.
    for (int i = 1; i <= files.size(); ++i) {
        const QString &file = files[i - 1];
        if (file.size() > kFrameFileExtensionLength)
            AddFrameItem(i, file.left(file.size() - kFrameFileExtensionLength));
    }
}

void GameMenus::RemoveFrameItems() {
    for (auto *items : {&mnuFrameName, &mnuPopupFrameName}) {
        for (const auto &[index, item] : *items)
            delete item;
        items->clear();
    }
}

void GameMenus::AddFrameItem(int index, const QString &frameName) {
    static const Twins goToFrame(&GameMenus::mnuGoToFrame, &GameMenus::mnuPopupGoToFrame);
    static const Twins frameItems(&GameMenus::mnuFrameName, &GameMenus::mnuPopupFrameName);
    for (const Form form : {Form::Bar, Form::Popup}) {
        const QByteArray name = NameIn(form, "FrameName");
        QMenu *menu = this->*goToFrame.in(form);
        QAction *item = NewItem(menu, name, FrameCaption(frameName));
        menu->addAction(item);
        item->setData(frameName);
        OnTriggered(item, HandlerName(name), [this, index] { mnuFrameName_Click(index); });
        (this->*frameItems.in(form))[index] = item;
    }
}

void GameMenus::SyncCheckMarks() {
    for (const Item &item : Items()) {
        if (!item.checked) continue;
        const bool checked = item.checked(*this);
        for (const Form form : {Form::Bar, Form::Popup})
            ItemIn(item, form)->setChecked(checked);
    }
}

const GameMenus::Item *GameMenus::CheckItemOf(QAction *action) const {
    for (const Item &item : Items())
        if (item.checked && (ItemIn(item, Form::Bar) == action || ItemIn(item, Form::Popup) == action))
            return &item;
    return nullptr;
}

bool GameMenus::IsChecked(QAction *item) const {
    const Item *checkItem = CheckItemOf(item);
    return checkItem ? checkItem->checked(*this) : item->isChecked();
}

void GameMenus::SetChecked(QAction *item, bool checked) {
    if (const Item *checkItem = CheckItemOf(item)) {
        if (checkItem->checked(*this) != checked) checkItem->flip(*this);
        SyncCheckMarks();
        return;
    }
    item->setCheckable(true);
    item->setChecked(checked);
}

void GameMenus::FlipCheckMark(QAction *item) {
    CheckItemOf(item)->flip(*this);
    SyncCheckMarks();
}

void GameMenus::ReportCodeInterception() {
    if (!interceptCode_) return;
    interceptCode_ = false;
    SyncCheckMarks();
    forms::MsgBox(QStringLiteral("The code interception function is not available in the compiled version of "
                                 "the project."),
                  forms::vbOKOnly + forms::vbInformation, QStringLiteral("Not Available"),
                  &services_.gameWindow);
}
