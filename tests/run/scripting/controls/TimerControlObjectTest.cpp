// A timer as scripts use it.
#include "ControlScriptFixture.h"

#include "forms/ControlArray.h"
#include "forms/Timer.h"

namespace {

using namespace controltest;
namespace errc = automation::errc;

class TimerScriptTest : public ControlScriptTest {
public:
    TimerScriptTest() {
        auto *first = new forms::Timer(&window);
        first->setObjectName(QStringLiteral("TimerObject"));
        first->setEnabled(false);
        timers = std::make_unique<forms::ControlArray<forms::Timer>>(first);
        timers->load(1);
        script->AddObject(QStringLiteral("TimerObject"), ControlArrayObject::of(*timers));
    }
    forms::Timer &timer() { return timers->at(1); }

    std::unique_ptr<forms::ControlArray<forms::Timer>> timers;
};

TEST_F(TimerScriptTest, EveryMemberSetsAndShows) {
    check({
        {"Interval", "TimerObject(1).Interval = 250", "TimerObject(1).Interval", "250",
         [&] { EXPECT_EQ(timer().Interval(), 250); }},
        {"Enabled", "TimerObject(1).Enabled = True", "TimerObject(1).Enabled", "True",
         [&] { EXPECT_TRUE(timer().Enabled()); }},
        {"default member", "TimerObject(1) = False", "TimerObject(1)", "False",
         [&] { EXPECT_FALSE(timer().Enabled()); }},
        {"Tag", "TimerObject(1).Tag = \"tick\"", "TimerObject(1).Tag", "tick", nullptr},
        {"Name", "x = 0", "TimerObject(1).Name", "TimerObject", nullptr},
        {"Index", "x = 0", "TimerObject(1).Index", "1", nullptr},
        {"Parent", "x = 0", "TypeName(TimerObject(1).Parent)", "Game", nullptr},
        {"TypeName", "x = 0", "TypeName(TimerObject(2))", "Timer", nullptr},
    });
}

TEST_F(TimerScriptTest, WrongUsesRaiseTheToolkitsErrors) {
    check({
        {"TimerObject(1).Interval = 65536", errc::kInvalidPropertyValue},
        {"TimerObject(1).Interval = -1", errc::kInvalidPropertyValue},
        {"x = TimerObject(1).Left", errc::kMemberNotSupported},
        {"TimerObject(1).Visible = True", errc::kMemberNotSupported},
        {"x = TimerObject(1).ToolTipText", errc::kMemberNotSupported},
        {"TimerObject(1).Move 0, 0", errc::kMemberNotSupported},
        {"TimerObject(1).Interval = \"soon\"", errc::kTypeMismatch},
        {"TimerObject(2).Interval = 5", errc::kControlArrayElementMissing},
    });
}

} // namespace
