#pragma once

#include "automation/MemberTable.h"
#include "panorama/MainControl.h"

#include <QPointer>
#include <QWidget>

namespace panorama {

// The companion control: when it is destroyed (with the window that holds
// it) it stops the frame loop of the main control it was given. It holds
// that control through a guarded reference, so a main control that went
// first is simply not there any more. Hosts create it by this name.
class EventMonitor_ID7 : public QWidget {
    Q_OBJECT
public:
    explicit EventMonitor_ID7(QWidget *parent = nullptr) : QWidget(parent) {}
    ~EventMonitor_ID7() override;

    void SetMainControlRef(MainControl_ID7 *mainControl) { mainControl_ = mainControl; }

private:
    QPointer<MainControl_ID7> mainControl_;
};

// Its script-visible face: SetMainControlRef (dispatch number 0x60030000),
// which takes a MainControl_ID7 object.
class EventMonitorObject : public automation::Scriptable<EventMonitorObject> {
public:
    explicit EventMonitorObject(EventMonitor_ID7 *monitor) : monitor_(monitor) {}

    EventMonitor_ID7 &live() const;

    static const automation::MemberTable<EventMonitorObject> &members();

private:
    QPointer<EventMonitor_ID7> monitor_;
};

} // namespace panorama
