// A program built as `run` is, copied into a game folder by the tests of what
// a game folder may hold: it starts as the player starts and then takes the
// path named by its argument on which the player first loads a library or a
// plug-in. It ends with 0 when that path worked.
//   start    nothing more
//   picture  loads the game's picture "Areas/picture.bmp"
//   media    the first calls into libmpv and FluidSynth
//   print    the first use of a printer
//   folders  writes Qt's plug-in folders, then Qt's own folders from the prefix to
//            the tests' (in the order Qt numbers them), one a line
#include "automation/VbError.h"
#include "common/PlayerApplication.h"
#include "forms/PictureObject.h"
#include "media/DeferredLibrary.h"
#include "scripting/PrintingLibrary.h"

#include <QLibraryInfo>
#include <QTextStream>

namespace {

int writeFolders() {
    QTextStream out(stdout);
    for (const QString &folder : QCoreApplication::libraryPaths())
        out << "plug-ins " << folder << '\n';
    for (int path = QLibraryInfo::PrefixPath; path <= QLibraryInfo::TestsPath; ++path)
        out << "qt " << QLibraryInfo::path(QLibraryInfo::LibraryPath(path)) << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    PlayerApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString path = arguments.value(1);
    try {
        if (path == QLatin1String("start")) return 0;
        if (path == QLatin1String("picture"))
            return forms::loadPictureFile(QCoreApplication::applicationDirPath() +
                                          QStringLiteral("/Areas/picture.bmp"))
                       ? 0
                       : 1;
        if (path == QLatin1String("media")) {
            media::libmpv().symbol("mpv_client_api_version");
            media::fluidSynth().symbol("fluid_version_str");
            return 0;
        }
        if (path == QLatin1String("print")) {
            toolkit::PlayerPrintingLibrary().makers();
            return 0;
        }
        if (path == QLatin1String("folders")) return writeFolders();
    } catch (const automation::VbError &) {
    }
    return 1;
}
