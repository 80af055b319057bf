#include "startup/SessionBus.h"

#include <QAccessible>
#include <QFileInfo>

namespace {

constexpr char kBusAddress[] = "DBUS_SESSION_BUS_ADDRESS";
// An address of no known kind: the bus library refuses it at once.
constexpr char kNoBus[] = "disabled:";

bool isProgram(const QString &file) {
    const QFileInfo info(file);
    return info.isFile() && info.isExecutable();
}

} // namespace

bool SessionBusReachable(const QProcessEnvironment &environment, const QStringList &launcherFolders) {
    // A named bus, even an empty or wrong name, is what the bus library uses:
    // it never launches one then.
    if (environment.contains(QLatin1String(kBusAddress)) ||
        environment.contains(QStringLiteral("AT_SPI_BUS_ADDRESS")))
        return true;
    const QString runtimeFolder = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (!runtimeFolder.isEmpty() && QFileInfo::exists(runtimeFolder + QStringLiteral("/bus"))) return true;
    // Otherwise the library runs dbus-launch, which finds the display's bus or
    // starts one.
    QStringList folders = launcherFolders;
    folders += environment.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &folder : folders)
        if (isProgram(folder + QStringLiteral("/dbus-launch"))) return true;
    return false;
}

void LookUpSessionBus() {
    // Where the bus library looks for dbus-launch before the PATH, and the
    // PATH it searches when none is set.
    const QStringList launcherFolders{QStringLiteral("/usr/bin"), QStringLiteral("/bin")};
    const bool reachable = SessionBusReachable(QProcessEnvironment::systemEnvironment(), launcherFolders);
    if (!reachable) qputenv(kBusAddress, kNoBus);
    QAccessible::isActive();
    if (!reachable) qunsetenv(kBusAddress);
}
