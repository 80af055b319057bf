#pragma once

#include "automation/Object.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace automation {

// A created component: the object scripts call, and for a control the widget
// it shows (created inside the given parent, hidden; the host places and
// shows it). Objects that are no controls have no widget.
struct Component {
    ObjectRef object;
    QPointer<QWidget> widget;
};

// Creates one instance of a class; parent is the container the control goes
// into (may be null for objects without a widget).
using ComponentFactory = std::function<Component(QWidget *parent)>;

// The process-wide registry of component classes by programmatic identifier
// (compared without letter case), kept in the shared runtime library so that
// the player and every control library see the same one. Control libraries
// register their classes from their exported entry
// `extern "C" long DllRegisterServer()`, which runs on a worker thread: the
// registry is safe to use from any thread; creation runs on the caller's.
namespace ComponentRegistry {

// Registering a known identifier again replaces its factory (every start
// registers all libraries again).
void registerClass(const QString &progId, ComponentFactory factory);
void unregisterClass(const QString &progId);
bool isRegistered(const QString &progId);
// Raises 429 ("ActiveX component can't create object") for an unknown
// identifier or a factory that gives no object; a factory's own VbError passes
// through.
Component create(const QString &progId, QWidget *parent = nullptr);
QStringList registeredClasses();

} // namespace ComponentRegistry

} // namespace automation
