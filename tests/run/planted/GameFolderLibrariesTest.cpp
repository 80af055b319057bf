// What a game folder can make the player load. `run` is copied into the game
// folder with its own libraries, and the rest of the folder is the game's,
// which the player does not trust. A program built as `run` is (the probe)
// is copied there beside code planted under the names of the libraries and
// plug-ins the player loads, and takes the path on which the player loads
// each: none of the planted code runs, and the path works with the system's
// libraries. The planted code records its load (PlantedMarker.cpp); the
// controls show the record appears when the same code is loaded on purpose.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

namespace {

const char *const kMarkerVariable = "PLANTED_MARKER_FILE";

// A file of the build's planted at a path of the game folder.
struct Plant {
    const char *builtFile;
    QString gamePath;
};

// A game folder holding the probe and the player's own libraries, copied, as
// the README has a player copy them.
class GameFolder {
public:
    GameFolder() {
        const QDir built(QStringLiteral(BUILT_FOLDER));
        for (const QString &file : built.entryList(
                 {QStringLiteral("libplatform_*.so"), QStringLiteral("libplayer_printing.so")}, QDir::Files))
            copied_ = copied_ && QFile::copy(built.filePath(file), path(file));
        copied_ = copied_ && QFile::copy(QStringLiteral(PROBE_PROGRAM), path(QStringLiteral("run")));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        copied_ = copied_ && QDir(folder_.path()).mkdir(QStringLiteral("Areas")) &&
                  picture.save(path(QStringLiteral("Areas/picture.bmp")), "BMP");
    }
    bool ready() const { return folder_.isValid() && copied_; }
    QString folder() const { return folder_.path(); }
    QString path(const QString &gamePath) const { return folder_.filePath(gamePath); }

    bool plant(const Plant &plant) const {
        return QDir().mkpath(QFileInfo(path(plant.gamePath)).path()) &&
               QFile::copy(QString::fromUtf8(plant.builtFile), path(plant.gamePath));
    }
    // A qt.conf beside the program that leads Qt to the folder "Plugins" of
    // the game, which also holds the system's platform plug-ins so that Qt
    // still starts when it follows the file.
    bool writeQtConfiguration(const QString &systemPlugins) const {
        QFile file(path(QStringLiteral("qt.conf")));
        const QByteArray text = "[Paths]\nPrefix=" + QFile::encodeName(folder()) + "\nPlugins=Plugins\n";
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() &&
               QDir().mkpath(path(QStringLiteral("Plugins"))) &&
               QFile::link(systemPlugins + QStringLiteral("/platforms"),
                           path(QStringLiteral("Plugins/platforms")));
    }

    struct Run {
        int exitCode = -1;
        QString output;
        bool planted = false; // whether planted code was loaded
    };
    // Runs the probe on `arguments` in the game folder, with `environment`
    // added to this program's.
    Run runProbe(const QStringList &arguments, const QProcessEnvironment &environment = {}) const {
        QTemporaryDir records;
        const QString marker = records.filePath(QStringLiteral("loaded"));
        QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
        all.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        all.insert(QString::fromLatin1(kMarkerVariable), marker);
        for (const QString &name : environment.keys())
            all.insert(name, environment.value(name));
        QProcess probe;
        probe.setProcessEnvironment(all);
        probe.setWorkingDirectory(folder_.path());
        probe.start(path(QStringLiteral("run")), arguments);
        Run run;
        if (!probe.waitForFinished(60000)) {
            probe.kill();
            probe.waitForFinished();
            return run;
        }
        run.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
        run.output = QString::fromLocal8Bit(probe.readAllStandardOutput());
        run.planted = QFile::exists(marker);
        return run;
    }

private:
    QTemporaryDir folder_;
    bool copied_ = true;
};

// One of the folders of the system's Qt, as its own tool reports it.
QString systemQtFolder(const char *key) {
    QProcess query;
    query.start(QStringLiteral(QTPATHS_PROGRAM), {QStringLiteral("--query"), QString::fromLatin1(key)});
    query.waitForFinished(60000);
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

QString systemPluginFolder() {
    return systemQtFolder("QT_INSTALL_PLUGINS");
}

// Folders one a line, as a failed check shows them.
std::string lines(const QStringList &folders) {
    return folders.join(u'\n').toStdString();
}

struct PlantedCase {
    const char *what;
    std::vector<Plant> plants;
    bool qtConfiguration;
    QStringList probeArguments;
    // The probe's search path for libraries, a folder of the game, if any.
    QString librarySearchFolder;
};

const QStringList kFirstPicture{QStringLiteral("picture")};

TEST(GameFolderLibrariesTest, CodePlantedInTheGameFolderNeverRuns) {
    const PlantedCase cases[] = {
        {"a maths library, at start",
         {{PLANTED_LIBRARY, QStringLiteral("libm.so.6")}},
         false,
         {QStringLiteral("start")},
         {}},
        {"the media libraries, at the first calls into them",
         {{PLANTED_LIBRARY, QStringLiteral(MPV_LIBRARY_FILE)},
          {PLANTED_LIBRARY, QStringLiteral(FLUIDSYNTH_LIBRARY_FILE)}},
         false,
         {QStringLiteral("media")},
         {}},
        {"an image-format plug-in beside the program, at the first picture",
         {{PLANTED_IMAGE_PLUGIN, QStringLiteral("imageformats/libplanted.so")}},
         false,
         kFirstPicture,
         {}},
        {"an image-format plug-in that a qt.conf beside the program leads to, at the first picture",
         {{PLANTED_IMAGE_PLUGIN, QStringLiteral("Plugins/imageformats/libplanted.so")}},
         true,
         kFirstPicture,
         {}},
        {"a printing library that a search finds first, at the first use of a printer",
         {{PLANTED_LIBRARY, QStringLiteral("Libraries/libplayer_printing.so")}},
         false,
         {QStringLiteral("print")},
         QStringLiteral("Libraries")},
    };
    const QString systemPlugins = systemPluginFolder();
    for (const PlantedCase &c : cases) {
        SCOPED_TRACE(c.what);
        const GameFolder game;
        ASSERT_TRUE(game.ready());
        for (const Plant &plant : c.plants)
            ASSERT_TRUE(game.plant(plant)) << plant.gamePath.toStdString();
        if (c.qtConfiguration) ASSERT_TRUE(game.writeQtConfiguration(systemPlugins));
        QProcessEnvironment environment;
        if (!c.librarySearchFolder.isEmpty())
            environment.insert(QStringLiteral("LD_LIBRARY_PATH"), game.path(c.librarySearchFolder));
        const GameFolder::Run run = game.runProbe(c.probeArguments, environment);
        EXPECT_FALSE(run.planted);
        EXPECT_EQ(run.exitCode, 0);
    }
}

// The same code loaded on purpose leaves its record: the library opened by
// its path, and the plug-in from a folder the user names in QT_PLUGIN_PATH,
// which stays the user's choice.
TEST(GameFolderLibrariesTest, PlantedCodeLeavesARecordWhenLoaded) {
    QTemporaryDir records;
    const QString marker = records.filePath(QStringLiteral("loaded"));
    qputenv(kMarkerVariable, QFile::encodeName(marker));
    void *library = dlopen(PLANTED_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    qunsetenv(kMarkerVariable);
    ASSERT_NE(library, nullptr) << dlerror();
    dlclose(library);
    EXPECT_TRUE(QFile::exists(marker));

    const GameFolder game;
    ASSERT_TRUE(game.ready());
    QTemporaryDir userPlugins;
    ASSERT_TRUE(QDir().mkpath(userPlugins.filePath(QStringLiteral("imageformats"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PLANTED_IMAGE_PLUGIN),
                            userPlugins.filePath(QStringLiteral("imageformats/libplanted.so"))));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), userPlugins.path());
    const GameFolder::Run run = game.runProbe(kFirstPicture, environment);
    EXPECT_TRUE(run.planted);
    EXPECT_EQ(run.exitCode, 0);
}

// Qt looks for plug-ins in the folders the user names and the system's
// alone, never in the game folder, and its own folders are the system's
// even with a qt.conf beside the program.
TEST(GameFolderLibrariesTest, QtFoldersAreTheUsersAndTheSystems) {
    const GameFolder game;
    ASSERT_TRUE(game.ready());
    const QString systemPlugins = systemPluginFolder();
    ASSERT_TRUE(game.writeQtConfiguration(systemPlugins));
    QTemporaryDir userPlugins;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), userPlugins.path());
    const GameFolder::Run run = game.runProbe({QStringLiteral("folders")}, environment);
    ASSERT_EQ(run.exitCode, 0);
    QStringList pluginFolders, qtFolders;
    for (const QString &line : run.output.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("plug-ins "))) pluginFolders << line.mid(9);
        if (line.startsWith(QLatin1String("qt "))) qtFolders << line.mid(3);
    }
    EXPECT_EQ(lines(pluginFolders),
              lines({QDir(userPlugins.path()).canonicalPath(), QDir(systemPlugins).canonicalPath()}));
    // Qt's folders from the prefix to the tests', as the system's Qt reports
    // them.
    QStringList systemFolders;
    for (const char *key : {"QT_INSTALL_PREFIX", "QT_INSTALL_DOCS", "QT_INSTALL_HEADERS", "QT_INSTALL_LIBS",
                            "QT_INSTALL_LIBEXECS", "QT_INSTALL_BINS", "QT_INSTALL_PLUGINS", "QT_INSTALL_QML",
                            "QT_INSTALL_ARCHDATA", "QT_INSTALL_DATA", "QT_INSTALL_TRANSLATIONS",
                            "QT_INSTALL_EXAMPLES", "QT_INSTALL_TESTS"})
        systemFolders << systemQtFolder(key);
    EXPECT_EQ(lines(qtFolders), lines(systemFolders));
}

} // namespace
