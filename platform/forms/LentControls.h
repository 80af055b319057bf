#pragma once

class QObject;
class QWidget;

namespace forms {

// Controls a script moves into a picture box of its own (its Container).
// A control the script loaded belongs to the script: it goes with the
// container that holds it, as it would on the desktop toolkit. Any other
// control belongs to the window (the game's own controls, the templates,
// the hosted components) and is only lent: it remembers the parent it came
// from, and when the container is unloaded or destroyed it goes back there,
// so that nothing the window still holds and shows is freed with it.

// Marks a control that a script loaded.
void markLoadedByScript(QObject &control);

// Puts `control` into `container`, where it keeps its Left and Top (now
// within the container) and its visibility, in front of its new siblings of
// its layer. A control the script did not load is lent, and keeps the parent
// it was first lent from as its home.
void moveIntoContainer(QWidget &control, QWidget &container);

// Gives every lent control inside `container` back to its home before the
// container goes: at any depth under controls that go with it, at its Left
// and Top and with its visibility. A lent control whose home is gone, or lies
// inside the container itself, goes with the container.
void returnLentControls(QWidget &container);

} // namespace forms
