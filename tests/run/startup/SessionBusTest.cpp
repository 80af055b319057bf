#include "startup/SessionBus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A place for a runtime folder and for folders that may hold a dbus-launch.
class SessionBusTest : public ::testing::Test {
public:
    QString folder(const QString &name) {
        QDir(root.path()).mkpath(name);
        return root.filePath(name);
    }
    // A program file named dbus-launch in the folder; executable or not.
    QString launcher(const QString &name, bool executable = true) {
        const QString file = folder(name) + QStringLiteral("/dbus-launch");
        QFile program(file);
        program.open(QIODevice::WriteOnly);
        program.write("#!/bin/sh\n");
        program.close();
        program.setPermissions(executable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
        return folder(name);
    }
    // A listening socket named bus in the folder, as a user's session bus.
    QString runtimeFolderWithBus() {
        const QString runtime = folder(QStringLiteral("runtime"));
        const QByteArray path = QFile::encodeName(runtime + QStringLiteral("/bus"));
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::copy(path.begin(), path.end(), address.sun_path);
        EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        return runtime;
    }
    void TearDown() override {
        if (socket_ >= 0) ::close(socket_);
    }

    QTemporaryDir root;
    int socket_ = -1;
};

TEST_F(SessionBusTest, ReachableWhenTheEnvironmentOrTheSystemOffersABus) {
    const QString noLauncher = folder(QStringLiteral("empty"));
    struct Case {
        const char *name;
        QList<QPair<QString, QString>> variables;
        bool reachable;
    };
    const QList<Case> cases{
        {"nothing at all", {{"PATH", noLauncher}}, false},
        {"a named bus",
         {{"PATH", noLauncher}, {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus"}},
         true},
        // The bus library takes an empty name as given and never launches a bus.
        {"an empty bus name", {{"PATH", noLauncher}, {"DBUS_SESSION_BUS_ADDRESS", ""}}, true},
        {"an accessibility bus named directly",
         {{"PATH", noLauncher}, {"AT_SPI_BUS_ADDRESS", "unix:path=/tmp/at-spi"}},
         true},
        {"the user's bus socket", {{"PATH", noLauncher}, {"XDG_RUNTIME_DIR", runtimeFolderWithBus()}}, true},
        {"a runtime folder without a bus",
         {{"PATH", noLauncher}, {"XDG_RUNTIME_DIR", folder(QStringLiteral("bare-runtime"))}},
         false},
        {"dbus-launch on the PATH", {{"PATH", noLauncher + ":" + launcher(QStringLiteral("bin"))}}, true},
        {"a dbus-launch that cannot run", {{"PATH", launcher(QStringLiteral("noexec"), false)}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment;
        for (const auto &[name, value] : c.variables)
            environment.insert(name, value);
        EXPECT_EQ(SessionBusReachable(environment, {}), c.reachable);
    }
}

// The bus library looks in its own folder before the PATH.
TEST_F(SessionBusTest, ALauncherInTheLibrarysOwnFolderCounts) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), folder(QStringLiteral("empty")));
    EXPECT_FALSE(SessionBusReachable(environment, {folder(QStringLiteral("elsewhere"))}));
    EXPECT_TRUE(SessionBusReachable(environment, {launcher(QStringLiteral("own"))}));
}

// The look-up leaves the environment as it found it, for the programs a game
// starts, whether or not a bus can be reached.
TEST_F(SessionBusTest, TheLookUpLeavesTheEnvironmentAsItWas) {
    const QByteArray path = qgetenv("PATH");
    const bool hadAddress = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("PATH", QFile::encodeName(folder(QStringLiteral("empty"))));
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    LookUpSessionBus();
    const bool setAfter = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    qputenv("PATH", path);
    if (hadAddress) qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    EXPECT_FALSE(setAfter);
}

} // namespace
