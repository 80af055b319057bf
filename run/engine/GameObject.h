#pragma once

#include "automation/MemberTable.h"

// The game window as scripts see it: its public state and members, reached by
// name as the window's interface spells them. There is one such object for
// the one window; releasing the last script reference deletes nothing.
class GameObject : public automation::Scriptable<GameObject> {
public:
    static const automation::MemberTable<GameObject> &members();
    // The object handed to the script engines.
    static automation::Ref<GameObject> instance();

protected:
    void destroy() override {}
};
