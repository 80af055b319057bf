#pragma once

class QWidget;

// The load and save windows are fixed-size tool windows (a thin title bar
// with a close box, nothing to minimise, maximise or resize), whose client
// area is given in twips and which stand centred on the screen.
void MakeSavedGameToolWindow(QWidget &window, int clientWidthTwips, int clientHeightTwips);
