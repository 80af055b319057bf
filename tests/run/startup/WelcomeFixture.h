#pragma once

#include "StartupFixture.h"

#include "startup/GameHandover.h"
#include "startup/frmWelcome.h"
#include "window/DisplayModes.h"

#include "system/ShellOpen.h"
#include "system/UserSettingsStore.h"

#include <QApplication>
#include <QMouseEvent>

#include <memory>

// Runs the program's start-up on a fixture game: the welcome window loaded,
// the hand-overs and the mode change recorded instead of done.
class WelcomeTest : public StartupTest {
public:
    WelcomeTest() {
        general.ProjectName = uniqueProjectName();
        StartNewGameHandover = [this](frmWelcome &) { ++startHandovers; };
        LoadGameHandover = [this](frmWelcome &) { ++loadHandovers; };
        DisplayModeChanger = [this](int32_t width, int32_t height) {
            modeChanges.push_back({width, height});
        };
        sys::setShellOpenHandler([this](const QUrl &url) {
            opened << url.toString();
            return true;
        });
    }
    ~WelcomeTest() override {
        welcome.reset();
        StartNewGameHandover = nullptr;
        LoadGameHandover = nullptr;
        DisplayModeChanger = nullptr;
        sys::setShellOpenHandler({});
    }

    // A project name of its own for every test, so that per-user settings of
    // one test never reach another.
    static QString uniqueProjectName() {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        return QStringLiteral("%1_%2").arg(info->test_suite_name(), info->name()).replace('/', '_');
    }

    frmWelcome &load() {
        welcome = std::make_unique<frmWelcome>();
        welcome->Form_Load();
        return *welcome;
    }
    frmWelcome &loadWithGeneral() {
        game.writeGeneral(general);
        return load();
    }

    QString setting(const QString &key) {
        return sys::getSetting("Software", general.ProjectName, key, "<absent>");
    }

    // A left click as the window system delivers it.
    static void click(QWidget *control) {
        const QPointF centre = QRectF(control->rect()).center();
        const QPointF global = control->mapToGlobal(centre);
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(control, &press);
        QApplication::sendEvent(control, &release);
    }

    fixture::GeneralFile general;
    std::unique_ptr<frmWelcome> welcome;
    int startHandovers = 0;
    int loadHandovers = 0;
    std::vector<std::pair<int32_t, int32_t>> modeChanges;
    QStringList opened;
};
