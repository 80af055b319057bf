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

namespace {

// A frame file's name ends in ".fme": shorter names hold no frame name.
constexpr int kFrameFileExtensionLength = 4;

QAction *AddItem(QWidget *menu, const char *name, const QString &caption) {
    auto *item = new QAction(caption, menu);
    item->setObjectName(QLatin1String(name));
    menu->addAction(item);
    return item;
}

QAction *AddCheckItem(QWidget *menu, const char *name, const QString &caption) {
    QAction *item = AddItem(menu, name, caption);
    item->setCheckable(true);
    return item;
}

// A plain line: a separator with a text would show it as a section heading.
QAction *AddSeparator(QWidget *menu, const char *name) {
    QAction *item = AddItem(menu, name, QString());
    item->setSeparator(true);
    return item;
}

QMenu *AddMenu(QWidget *parent, const char *name, const QString &caption) {
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    parent->addAction(menu->menuAction());
    return menu;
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

GameMenus::GameMenus(Services services) : services_(services) {
    BuildMenuBar();
    BuildPopupMenu();
    ForwardPopupItems();
    checkMarks_ = {
        {mnuDisableTransitions, mnuPopupDisableTransitions,
         [this] { return services_.transitions.TransitionsDisabled; },
         [this] { services_.transitions.EnableOrDisableTransitions(); }},
        {mnuDisableEffects, mnuPopupDisableEffects, [this] { return services_.links.EffectsMenuChecked(); },
         [this] { services_.links.EnableOrDisableEffects(); }},
        {mnuInterceptCode, mnuPopupInterceptCode, [this] { return interceptCode_; },
         [this] { interceptCode_ = !interceptCode_; }},
    };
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
void GameMenus::OnTriggered(QAction *item, const char *where, Handler handler) {
    QObject::connect(item, &QAction::triggered, this, [this, where, handler] {
        HandlerScope running(services_.runningHandlers);
        forms::guardHandler(where, handler);
    });
}

void GameMenus::BuildMenuBar() {
    MenuBar = new QMenuBar(&services_.gameWindow);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    mnuExit = AddItem(MenuBar, "mnuExit", QStringLiteral("Exit"));
    mnuOptions = AddMenu(MenuBar, "mnuOptions", QStringLiteral("Options"));
    mnuDisableTransitions =
        AddCheckItem(mnuOptions, "mnuDisableTransitions", QStringLiteral("Disable Transitions"));
    mnuDisableEffects =
        AddCheckItem(mnuOptions, "mnuDisableEffects", QStringLiteral("Disable Real-Time Effects"));
    mnuToggleFullScreen =
        AddItem(mnuOptions, "mnuToggleFullScreen", QStringLiteral("Toggle Full-Screen / Windowed Mode"));
    mnuLoadGame = AddItem(MenuBar, "mnuLoadGame", QStringLiteral("Load game..."));
    mnuSaveGame = AddItem(MenuBar, "mnuSaveGame", QStringLiteral("Save game..."));
    mnuDebug = AddMenu(MenuBar, "mnuDebug", QStringLiteral("Debug"));
    mnuDebug->menuAction()->setVisible(false);
    mnuGoToFrame = AddMenu(mnuDebug, "mnuGoToFrame", QStringLiteral("Go to another frame"));
    mnuCancel = AddItem(mnuGoToFrame, "mnuCancel", QStringLiteral("Cancel"));
    mnuNone = AddSeparator(mnuGoToFrame, "mnuNone");
    mnuViewVariables = AddItem(mnuDebug, "mnuViewVariables", QStringLiteral("View variables status..."));
    mnuExecuteVBScript = AddItem(mnuDebug, "mnuExecuteVBScript", QStringLiteral("Execute VBS code..."));
    mnuEditProcedures = AddItem(mnuDebug, "mnuEditProcedures", QStringLiteral("Edit procedures..."));
    mnuInterceptCode =
        AddCheckItem(mnuDebug, "mnuInterceptCode", QStringLiteral("Intercept the next code execution"));

    OnTriggered(mnuExit, "Game.mnuExit_Click", [this] { mnuExit_Click(); });
    QObject::connect(mnuOptions, &QMenu::aboutToShow, this, [this] {
        forms::guardHandler("Game.mnuOptions_Click", [this] { mnuOptions_Click(); });
    });
    OnTriggered(mnuDisableTransitions, "Game.mnuDisableTransitions_Click",
                [this] { mnuDisableTransitions_Click(); });
    OnTriggered(mnuDisableEffects, "Game.mnuDisableEffects_Click", [this] { mnuDisableEffects_Click(); });
    OnTriggered(mnuToggleFullScreen, "Game.mnuToggleFullScreen_Click",
                [this] { mnuToggleFullScreen_Click(); });
    OnTriggered(mnuLoadGame, "Game.mnuLoadGame_Click", [this] { mnuLoadGame_Click(); });
    OnTriggered(mnuSaveGame, "Game.mnuSaveGame_Click", [this] { mnuSaveGame_Click(); });
    QObject::connect(mnuDebug, &QMenu::aboutToShow, this,
                     [this] { forms::guardHandler("Game.mnuDebug_Click", [this] { mnuDebug_Click(); }); });
    OnTriggered(mnuCancel, "Game.mnuCancel_Click", [this] { mnuCancel_Click(); });
    OnTriggered(mnuViewVariables, "Game.mnuViewVariables_Click", [this] { mnuViewVariables_Click(); });
    OnTriggered(mnuExecuteVBScript, "Game.mnuExecuteVBScript_Click", [this] { mnuExecuteVBScript_Click(); });
    OnTriggered(mnuEditProcedures, "Game.mnuEditProcedures_Click", [this] { mnuEditProcedures_Click(); });
    OnTriggered(mnuInterceptCode, "Game.mnuInterceptCode_Click", [this] { mnuInterceptCode_Click(); });
}

void GameMenus::BuildPopupMenu() {
    mnuPopupMenu = new QMenu(QStringLiteral("PopupMenu"), &services_.gameWindow);
    mnuPopupMenu->setObjectName(QStringLiteral("mnuPopupMenu"));
    mnuPopupLoadGame = AddItem(mnuPopupMenu, "mnuPopupLoadGame", QStringLiteral("Load game..."));
    mnuPopupSaveGame = AddItem(mnuPopupMenu, "mnuPopupSaveGame", QStringLiteral("Save game..."));
    mnuPopupOptions = AddMenu(mnuPopupMenu, "mnuPopupOptions", QStringLiteral("Options"));
    mnuPopupDisableTransitions =
        AddCheckItem(mnuPopupOptions, "mnuPopupDisableTransitions", QStringLiteral("Disable Transitions"));
    mnuPopupDisableEffects =
        AddCheckItem(mnuPopupOptions, "mnuPopupDisableEffects", QStringLiteral("Disable Real-Time Effects"));
    mnuPopupToggleFullScreen = AddItem(mnuPopupOptions, "mnuPopupToggleFullScreen",
                                       QStringLiteral("Toggle Full-Screen / Windowed Mode"));
    mnuPopupDebug = AddMenu(mnuPopupMenu, "mnuPopupDebug", QStringLiteral("Debug"));
    mnuPopupGoToFrame = AddMenu(mnuPopupDebug, "mnuPopupGoToFrame", QStringLiteral("Go to another frame..."));
    mnuPopupCancel = AddItem(mnuPopupGoToFrame, "mnuPopupCancel", QStringLiteral("Cancel"));
    mnuPopupNone = AddSeparator(mnuPopupGoToFrame, "mnuPopupNone");
    mnuPopupViewVariables =
        AddItem(mnuPopupDebug, "mnuPopupViewVariables", QStringLiteral("View variables status..."));
    mnuPopupExecuteVBScript =
        AddItem(mnuPopupDebug, "mnuPopupExecuteVBScript", QStringLiteral("Execute VBS code..."));
    mnuPopupEditProcedures =
        AddItem(mnuPopupDebug, "mnuPopupEditProcedures", QStringLiteral("Edit procedures..."));
    mnuPopupInterceptCode = AddCheckItem(mnuPopupDebug, "mnuPopupInterceptCode",
                                         QStringLiteral("Intercept the next code execution"));
    mnuPopupExit = AddItem(mnuPopupMenu, "mnuPopupExit", QStringLiteral("Exit"));
}

void GameMenus::ForwardPopupItems() {
    // Each popup item calls its twin's handler itself: the twin on the bar
    // may be hidden, and a hidden item cannot be triggered.
    const std::tuple<QAction *, const char *, void (GameMenus::*)()> twins[] = {
        {mnuPopupExit, "Game.mnuPopupExit_Click", &GameMenus::mnuExit_Click},
        {mnuPopupLoadGame, "Game.mnuPopupLoadGame_Click", &GameMenus::mnuLoadGame_Click},
        {mnuPopupSaveGame, "Game.mnuPopupSaveGame_Click", &GameMenus::mnuSaveGame_Click},
        {mnuPopupDisableTransitions, "Game.mnuPopupDisableTransitions_Click",
         &GameMenus::mnuDisableTransitions_Click},
        {mnuPopupDisableEffects, "Game.mnuPopupDisableEffects_Click", &GameMenus::mnuDisableEffects_Click},
        {mnuPopupToggleFullScreen, "Game.mnuPopupToggleFullScreen_Click",
         &GameMenus::mnuToggleFullScreen_Click},
        {mnuPopupCancel, "Game.mnuPopupCancel_Click", &GameMenus::mnuCancel_Click},
        {mnuPopupViewVariables, "Game.mnuPopupViewVariables_Click", &GameMenus::mnuViewVariables_Click},
        {mnuPopupExecuteVBScript, "Game.mnuPopupExecuteVBScript_Click", &GameMenus::mnuExecuteVBScript_Click},
        {mnuPopupEditProcedures, "Game.mnuPopupEditProcedures_Click", &GameMenus::mnuEditProcedures_Click},
        {mnuPopupInterceptCode, "Game.mnuPopupInterceptCode_Click", &GameMenus::mnuInterceptCode_Click},
    };
    for (const auto &[popupItem, where, handler] : twins)
        OnTriggered(popupItem, where, [this, h = handler] { (this->*h)(); });
    // The popup's check marks are read afresh each time it opens, since
    // scripts may flip the switches behind them.
    QObject::connect(mnuPopupOptions, &QMenu::aboutToShow, this, [this] { SyncCheckMarks(); });
    QObject::connect(mnuPopupDebug, &QMenu::aboutToShow, this, [this] { SyncCheckMarks(); });
}

// --- Showing and hiding ------------------------------------------------------

GameMenus::MenuForm GameMenus::BarForm() const {
    return {mnuExit,
            mnuSaveGame,
            mnuLoadGame,
            mnuOptions->menuAction(),
            mnuDisableTransitions,
            mnuDisableEffects,
            mnuToggleFullScreen,
            mnuDebug->menuAction()};
}

GameMenus::MenuForm GameMenus::PopupForm() const {
    return {mnuPopupExit,
            mnuPopupSaveGame,
            mnuPopupLoadGame,
            mnuPopupOptions->menuAction(),
            mnuPopupDisableTransitions,
            mnuPopupDisableEffects,
            mnuPopupToggleFullScreen,
            mnuPopupDebug->menuAction()};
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
    const MenuForm form = showPopupMenu ? PopupForm() : BarForm();
    form.exit->setVisible(true);
    form.save->setVisible(!ProjectInformation.HideSaveGame);
    form.load->setVisible(!ProjectInformation.HideLoadGame);
    if (!ProjectInformation.HideOptionsMenu || ProjectInformation.ShowFullScreenToggle) {
        form.options->setVisible(true);
        form.transitions->setVisible(!ProjectInformation.HideOptionsMenu);
        form.effects->setVisible(!ProjectInformation.HideOptionsMenu);
        form.fullScreen->setVisible(ProjectInformation.ShowFullScreenToggle);
    } else {
        form.options->setVisible(false);
    }
    form.debug->setVisible(false);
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
        for (QAction *item :
             {mnuExit, mnuSaveGame, mnuLoadGame, mnuOptions->menuAction(), mnuDebug->menuAction()})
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
    const std::tuple<std::size_t, QAction *, QAction *> captions[] = {
        {UiText::kLoadGame, mnuLoadGame, mnuPopupLoadGame},
        {UiText::kSaveGame, mnuSaveGame, mnuPopupSaveGame},
        {UiText::kExitMenu, mnuExit, mnuPopupExit},
        {UiText::kOptions, mnuOptions->menuAction(), mnuPopupOptions->menuAction()},
        {UiText::kDisableTransitions, mnuDisableTransitions, mnuPopupDisableTransitions},
        {UiText::kDisableEffects, mnuDisableEffects, mnuPopupDisableEffects},
        {UiText::kToggleFullScreen, mnuToggleFullScreen, mnuPopupToggleFullScreen},
    };
    for (const auto &[entry, item, twin] : captions) {
        if (UiStrings[entry].isEmpty()) continue;
        item->setText(UiStrings[entry]);
        twin->setText(UiStrings[entry]);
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
    QAction *item = AddItem(mnuGoToFrame, "mnuFrameName", FrameCaption(frameName));
    item->setData(frameName);
    OnTriggered(item, "Game.mnuFrameName_Click", [this, index] { mnuFrameName_Click(index); });
    mnuFrameName[index] = item;
    QAction *twin = AddItem(mnuPopupGoToFrame, "mnuPopupFrameName", FrameCaption(frameName));
    twin->setData(frameName);
    OnTriggered(twin, "Game.mnuPopupFrameName_Click", [this, index] { mnuFrameName_Click(index); });
    mnuPopupFrameName[index] = twin;
}

void GameMenus::SyncCheckMarks() {
    for (const CheckMark &mark : checkMarks_) {
        const bool checked = mark.checked();
        mark.item->setChecked(checked);
        mark.twin->setChecked(checked);
    }
}

const GameMenus::CheckMark *GameMenus::CheckMarkOf(QAction *item) const {
    for (const CheckMark &mark : checkMarks_)
        if (mark.item == item || mark.twin == item) return &mark;
    return nullptr;
}

bool GameMenus::IsChecked(QAction *item) const {
    const CheckMark *mark = CheckMarkOf(item);
    return mark ? mark->checked() : item->isChecked();
}

void GameMenus::SetChecked(QAction *item, bool checked) {
    if (const CheckMark *mark = CheckMarkOf(item)) {
        if (mark->checked() != checked) mark->flip();
        SyncCheckMarks();
        return;
    }
    item->setCheckable(true);
    item->setChecked(checked);
}

void GameMenus::FlipCheckMark(QAction *item) {
    CheckMarkOf(item)->flip();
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
