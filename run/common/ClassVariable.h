#pragma once

#include "automation/MemberTable.h"

#include <QString>

#include <cstdint>

// One named integer variable (also a removed-hotspot entry: frame name and
// hotspot index). Scripts reach Value and Name; nothing else initialises it.
class ClassVariable final : public automation::Scriptable<ClassVariable> {
public:
    QString Name;
    int16_t Value = 0;

    static const automation::MemberTable<ClassVariable> &members();
};
