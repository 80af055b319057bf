#pragma once

#include <QRect>

#include <vector>

class QWidget;

namespace fixture {

// A control of a player dialog as its design gives it: its name, its kind
// (the toolkit's class) and its place in twips inside its container.
struct DesignedControl {
    const char *name;
    const char *kind;
    QRect twips;
};

// The window's named controls stand where their design puts them, are of
// their kind, and the tab key visits them in the order of `design`.
void ExpectDesignedControls(QWidget &window, const std::vector<DesignedControl> &design);

} // namespace fixture
