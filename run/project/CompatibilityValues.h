#pragma once

#include <QString>

// Values the player must share with the authoring tool that wrote a game: the
// cipher key of enciphered procedures and plug-ins, and the numbers of the
// scrambled media names. Built-in defaults; a game can supply the values its
// authoring tool used in the settings file "Player.ini" beside the program:
//
//   [Compatibility]
//   CipherKey=<21 lower-case letters>
//   PluginKey1=<number from 0 to 255>
//   PluginKey2=<number from 0 to 255>
//   [ScrambledNames]
//   .bmp=<number from 1 to 99>
//   ...
//
// A value that is missing or out of form keeps its default.

// The 21 lower-case letters of the cipher key.
QString CipherKey();

// The key number of the plug-in texts enciphered in coding mode 1 or 2 (one
// byte each, the two different).
int PluginKeyNumber(int codingMode);

// The number of a four-character lower-case extension (".bmp"); 0 when the
// extension has none. Sound and video extensions count only when bMedia.
int ScrambledExtensionCode(const QString &extension, bool bMedia);

// The built-in values, which the fixture games of the tests are written with.
QString DefaultCipherKey();
int DefaultScrambledExtensionCode(const QString &extension);
int DefaultPluginKeyNumber(int codingMode);
