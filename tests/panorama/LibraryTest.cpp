#include "automation/ComponentRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <dlfcn.h>

// The built control library, loaded as the player loads it: by path from a
// game's RADuzi folder, the runtime libraries it needs found in the game
// folder above it (links to the ones this program runs, which the loader
// takes for the same files), its marker and registration entry found among
// its exported symbols.

namespace {

TEST(PanoramaLibrary, IsMarkedRegistersAndCreatesItsControls) {
    QTemporaryDir game;
    const QDir built(QStringLiteral(RUNTIME_LIBRARY_FOLDER));
    for (const QString &runtime : built.entryList({QStringLiteral("libplatform_*.so")}, QDir::Files))
        ASSERT_TRUE(QFile::link(built.filePath(runtime), game.filePath(runtime))) << runtime.toStdString();
    ASSERT_TRUE(QDir(game.path()).mkdir(QStringLiteral("RADuzi")));
    const QString copy = game.filePath(QStringLiteral("RADuzi/QZPanoramaPlugin_ID7.ocx"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PANORAMA_LIBRARY), copy));
    void *library = dlopen(QFile::encodeName(copy).constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto *marker = static_cast<const int *>(dlsym(library, "player_control_library"));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(*marker, 1);
    for (const char *entry :
         {"DllRegisterServer", "DllUnregisterServer", "DllCanUnloadNow", "DllGetClassObject"})
        EXPECT_NE(dlsym(library, entry), nullptr) << entry;
    // Nothing of its insides is exported.
    EXPECT_EQ(dlsym(library, "_ZN8panorama16registerControlsEv"), nullptr);

    using Entry = long (*)();
    const auto registerServer = reinterpret_cast<Entry>(dlsym(library, "DllRegisterServer"));
    EXPECT_EQ(registerServer(), 0);
    EXPECT_TRUE(automation::ComponentRegistry::isRegistered("QZPanoramaControl.MainControl_ID7"));
    EXPECT_TRUE(automation::ComponentRegistry::isRegistered("qzpanoramacontrol.eventmonitor_id7"));

    QWidget host;
    const automation::Component control =
        automation::ComponentRegistry::create("QZPanoramaControl.MainControl_ID7", &host);
    ASSERT_TRUE(control.object);
    ASSERT_TRUE(control.widget);
    EXPECT_TRUE(control.widget->isHidden());
    EXPECT_NEAR(control.object->call("CalculateMaximumVerticalAngle").toDouble(), 0.75249667, 1e-8);

    const auto unregisterServer = reinterpret_cast<Entry>(dlsym(library, "DllUnregisterServer"));
    EXPECT_EQ(unregisterServer(), 0);
    EXPECT_FALSE(automation::ComponentRegistry::isRegistered("QZPanoramaControl.MainControl_ID7"));
}

} // namespace
