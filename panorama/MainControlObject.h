#pragma once

#include "automation/MemberTable.h"
#include "panorama/MainControl.h"

#include <QPointer>

namespace panorama {

// The script-visible face of a MainControl_ID7: its 39 members by name and by
// their fixed dispatch numbers. The control belongs to its Qt parent; once it
// is gone every member raises 424 (Object required).
class MainControlObject : public automation::Scriptable<MainControlObject> {
public:
    explicit MainControlObject(MainControl_ID7 *control) : control_(control) {}

    MainControl_ID7 *control() const { return control_; }
    MainControl_ID7 &live() const;

    static const automation::MemberTable<MainControlObject> &members();

private:
    QPointer<MainControl_ID7> control_;
};

} // namespace panorama
