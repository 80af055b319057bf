#include "scripting/controls/TimerControlObject.h"

#include "forms/Timer.h"

// A timer is no window: of the common members it has Name, Index, Tag and
// Parent; the others raise 438.
const automation::MemberTable<TimerControlObject> &TimerControlObject::members() {
    using T = TimerControlObject;
    static const auto table =
        automation::MemberTable<T>(QStringLiteral("Timer"))
            .property(
                "Enabled", [](T &t) { return t.as<forms::Timer>().Enabled(); },
                [](T &t, bool v) { t.as<forms::Timer>().setEnabled(v); })
            .asDefault()
            .property(
                "Interval", [](T &t) { return int32_t(t.as<forms::Timer>().Interval()); },
                [](T &t, int32_t v) { t.as<forms::Timer>().setInterval(v); });
    return table;
}
