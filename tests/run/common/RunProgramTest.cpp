#include "StartupFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>

namespace {

// Copies the program and its runtime libraries into the game folder, as a
// user installs it.
bool installProgram(const fixture::GameFolderBuilder &game) {
    const QString built = QCoreApplication::applicationDirPath();
    const QStringList files =
        QStringList{QStringLiteral("run")} + QStringLiteral(PLAYER_RUNTIME_FILES).split(QLatin1Char(':'));
    for (const QString &file : files) {
        if (!QFile::copy(built + QLatin1Char('/') + file, game.path(file))) return false;
    }
    return QFile::setPermissions(game.path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Counts the pixels of a region that are not the window's black.
int litPixels(const QImage &image, const QRect &region) {
    int lit = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != 0) ++lit;
    return lit;
}

TEST(RunProgram, StartsInAGameFolderAndShowsTheWelcomeScreen) {
    fixture::GameFolderBuilder game;
    fixture::GeneralFile general;
    general.ProjectTitle = "Lighthouse";
    game.writeGeneral(general);
    ASSERT_TRUE(installProgram(game)) << "build the run target first";

    const QString screenshot = game.path("welcome.png");
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("PLAYER_SCREENSHOT_FILE", screenshot);
    environment.insert("HOME", game.path("home"));
    environment.insert("XDG_CONFIG_HOME", game.path("home/.config"));
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(QDir::tempPath());
    run.start(game.path("run"), {});
    ASSERT_TRUE(run.waitForStarted(10000));

    QElapsedTimer clock;
    clock.start();
    QImage shown;
    while (clock.elapsed() < 30000 && run.state() == QProcess::Running) {
        if (QFile::exists(screenshot) && shown.load(screenshot)) break;
        QThread::msleep(50);
    }
    const bool stillRunning = run.state() == QProcess::Running;
    run.terminate();
    run.waitForFinished(10000);

    ASSERT_FALSE(shown.isNull()) << run.readAllStandardError().toStdString();
    EXPECT_TRUE(stillRunning);
    // 4800 x 4425 twips at 15 twips per pixel.
    EXPECT_EQ(shown.size(), QSize(320, 295));
    // The title line carries text; the strip between it and the buttons does not.
    EXPECT_GT(litPixels(shown, QRect(0, 16, 320, 49)), 50);
    EXPECT_EQ(litPixels(shown, QRect(0, 66, 320, 5)), 0);
}

} // namespace
