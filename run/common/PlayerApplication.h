#pragma once

#include <QApplication>

// The application object, built on Qt's own event loop rather than GLib's.
// A frame change posts a few hundred events (a polish for each new control, a
// deferred delete for each old one), and GLib's loop wakes itself with a
// system call for each of them, where Qt's merges the wake-ups: about a
// millisecond of every click. Nothing the player shows needs GLib's loop (it
// opens no desktop-native dialogs). A choice the user made in the environment
// stands, and the request leaves the environment once the object is built, so
// that programs a game starts do not inherit it. Qt's plug-ins and
// configuration come from the system alone (SystemQtPlugins.h).
class PlayerApplication : public QApplication {
public:
    PlayerApplication(int &argc, char **argv);
};
