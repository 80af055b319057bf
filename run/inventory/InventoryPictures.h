#pragma once

#include <QColor>
#include <QImage>

// The built-in looks of the inventory, used unless the project brings its
// own pictures: the bar's colour, the handle (a tab with an arrow pointing
// down) and the menu button (three lines).
QColor BuiltInBarColour();
QImage BuiltInHandlePicture();
QImage BuiltInMenuButtonPicture();
