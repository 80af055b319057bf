// A control library as a game ships it in its RADuzi folder, in kinds chosen
// at build time: one that registers a class, one whose registration never ends
// in time, one without the registration entry, and one that registers a class
// but lacks the mark of a library built for this player.
#include "automation/ComponentRegistry.h"
#include "automation/ControlLibrary.h"

#include <chrono>
#include <thread>

#if !defined(FIXTURE_UNMARKED)
PLAYER_CONTROL_LIBRARY();
#endif

#if defined(FIXTURE_REGISTERS)
extern "C" long DllRegisterServer() {
    automation::ComponentRegistry::registerClass(QStringLiteral("FixtureControl.Registered"),
                                                 [](QWidget *) { return automation::Component{}; });
    return 0;
}
#elif defined(FIXTURE_UNMARKED)
// Registers its class as soon as it is loaded, so a test sees whether the
// player loaded it at all.
namespace {
const bool kRegisteredOnLoad = [] {
    automation::ComponentRegistry::registerClass(QStringLiteral("FixtureControl.Unmarked"),
                                                 [](QWidget *) { return automation::Component{}; });
    return true;
}();
} // namespace

extern "C" long DllRegisterServer() {
    return kRegisteredOnLoad ? 0 : 1;
}
#elif defined(FIXTURE_HANGS)
extern "C" long DllRegisterServer() {
    std::this_thread::sleep_for(std::chrono::seconds(5));
    return 0;
}
#else
extern "C" long SomethingElse() {
    return 0;
}
#endif
