#pragma once

#include <QGuiApplication>
#include <QWidget>

namespace bench {

// Paints the widget at once and waits until the X server has processed the
// picture: the painted window as the player sees it.
inline void paintOnScreen(QWidget &widget) {
    widget.repaint();
    QGuiApplication::sync();
}

} // namespace bench
