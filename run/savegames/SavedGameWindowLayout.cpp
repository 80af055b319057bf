#include "savegames/SavedGameWindowLayout.h"

#include "forms/Twips.h"
#include "window/DisplayModes.h"

#include <QWidget>

void MakeSavedGameToolWindow(QWidget &window, int clientWidthTwips, int clientHeightTwips) {
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setFixedSize(forms::twipsToPixels(clientWidthTwips), forms::twipsToPixels(clientHeightTwips));
    forms::moveTwips(&window, (ScreenWidthTwips() - clientWidthTwips) / 2,
                     (ScreenHeightTwips() - clientHeightTwips) / 2);
}
