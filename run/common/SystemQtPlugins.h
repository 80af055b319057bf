#pragma once

// Keeps Qt to the system's plug-ins and configuration; called before the
// application object is built, which loads the first plug-ins. Qt would
// otherwise read a "qt.conf" beside the program, which can send it to
// plug-ins anywhere, and look for plug-ins in the program's own folder: for
// `run` that is the game folder, which the player does not trust, where an
// image-format plug-in would run at the first picture. The folders the user
// names in QT_PLUGIN_PATH stay.
void KeepQtPluginsToTheSystem();
