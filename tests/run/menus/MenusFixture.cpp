/*
 * Starts a game whose menus can be triggered and inspected, and puts back the state that menu
 * tests change. The bar and the popup are read in the same order of items, so one expected value
 * can be compared with either. Popups are opened for real: a polling timer runs the test's step
 * while the menu is up and then closes it.
 */
#include "MenusFixture.h"

#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "menus/GameMenus.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <ostream>

namespace {
// The longest wait for a popup to appear. A popup that opens ends the wait much sooner.
constexpr int kPopupDeadlineMs = 30000;
}

void MenusTest::SetUp() {
    // The options a test sets end with it.
    ProjectInformation = {};
    EngineTest::SetUp();
    builder->writeVariables({"Visits"}, {"Thing"});
    resetGame();
}

void MenusTest::TearDown() {
    game().MenuOpened = false;
    game().RightClickWasDisabledViaVBScript = false;
    game().EverythingStopped = false;
    game().PictureBox->show();
    SetDefaultTexts(false);
    // The captions are applied after the default texts are back, or the menus would keep a test's
    // wording.
    menus().ApplyMenuCaptions();
    EngineTest::TearDown();
}

GameMenus &MenusTest::menus() {
    return GameParts::menus(game());
}

void MenusTest::useFullScreen() {
    ProjectInformation.WindowedMode = false;
}

int16_t MenusTest::visits() {
    return game().GetVariableValue("Visits");
}

MenusTest::Shown MenusTest::barShown() {
    GameMenus &m = menus();
    return {m.mnuExit->isVisible(),
            m.mnuSaveGame->isVisible(),
            m.mnuLoadGame->isVisible(),
            m.mnuOptions->menuAction()->isVisible(),
            m.mnuDisableTransitions->isVisible(),
            m.mnuDisableEffects->isVisible(),
            m.mnuToggleFullScreen->isVisible(),
            m.mnuDebug->menuAction()->isVisible()};
}

MenusTest::Shown MenusTest::popupShown() {
    GameMenus &m = menus();
    return {m.mnuPopupExit->isVisible(),
            m.mnuPopupSaveGame->isVisible(),
            m.mnuPopupLoadGame->isVisible(),
            m.mnuPopupOptions->menuAction()->isVisible(),
            m.mnuPopupDisableTransitions->isVisible(),
            m.mnuPopupDisableEffects->isVisible(),
            m.mnuPopupToggleFullScreen->isVisible(),
            m.mnuPopupDebug->menuAction()->isVisible()};
}

// `show` may return at once or block until the menu closes. The timers are started before it
// because they fire in either case, from the menu's own event loop or from the loop below.
void MenusTest::whilePopupOpen(QMenu &menu, const std::function<void()> &show,
                               const std::function<void()> &whileOpen) {
    bool ran = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activePopupWidget() != &menu) return;
        // Polling stops before `whileOpen` runs, since that step may process events and would
        // otherwise be entered a second time.
        poll.stop();
        ran = true;
        whileOpen();
        menu.close();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    // Closing the menu lets a blocking `show` return if the step did not run, so the test fails
    // instead of hanging.
    QObject::connect(&deadline, &QTimer::timeout, [&] { menu.close(); });
    poll.start();
    deadline.start(kPopupDeadlineMs);
    show();
    // A popup that does not wait for itself opens while events are processed.
    while (!ran && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(ran) << "the popup did not open";
}

std::ostream &operator<<(std::ostream &out, const ShownItems &s) {
    return out << "exit " << s.exit << " save " << s.save << " load " << s.load << " options " << s.options
               << " transitions " << s.transitions << " effects " << s.effects << " full screen "
               << s.fullScreen << " debug " << s.debug;
}
