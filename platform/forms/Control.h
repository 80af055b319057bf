#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

class QWidget;
class QMouseEvent;

namespace forms {

// Mouse buttons and shift keys as handlers receive them.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// The state argument of DragOver.
inline constexpr int vbEnter = 0;
inline constexpr int vbLeave = 1;
inline constexpr int vbOver = 2;

// Actions of Control::Drag (the toolkit's drag "vbCancel", renamed because
// vbCancel is also a message-box answer).
inline constexpr int vbCancelDrag = 0;
inline constexpr int vbBeginDrag = 1;
inline constexpr int vbEndDrag = 2;

// The handlers a control raises, each optional. Positions are in twips
// relative to the control's top-left corner. Every handler runs under
// guardHandler, so an exception never leaves the event dispatch.
struct ControlEvents {
    std::function<void(int button, int shift, float x, float y)> MouseDown;
    std::function<void(int button, int shift, float x, float y)> MouseUp;
    std::function<void(int button, int shift, float x, float y)> MouseMove;
    std::function<void()> Click; // a left press and release over the control
    std::function<void()> DblClick;
    // `source` is the dragged control; its objectName() is its Name.
    std::function<void(QWidget *source, float x, float y, int state)> DragOver;
    std::function<void(QWidget *source, float x, float y)> DragDrop;
};

// What every control of this layer has besides its widget: handlers, the
// free-use Tag, the help id that the game window uses as a marker, and the
// drag of the manual drag-and-drop. The control's Name is its widget's
// objectName() (elements of one control array share it).
class Control {
public:
    explicit Control(QWidget *self) : self_(self) {}
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    ControlEvents events;
    QString Tag;
    int WhatsThisHelpID = 0;
    QPixmap DragIcon; // the pointer while the control is dragged

    // vbBeginDrag starts a manual drag of this control: until the left button
    // is released, the control under the pointer receives DragOver, and the one
    // under the release receives DragDrop. vbEndDrag drops at the pointer at
    // once, vbCancelDrag ends the drag without a drop.
    void Drag(int action = vbBeginDrag);

    QWidget *widget() const { return self_; }

    // Copies the settings a loaded control-array element takes from its
    // template (handlers are wired by the owner, not copied), and places an
    // element made outside any container in the template's.
    void copyControlSettings(const Control &from);

protected:
    // Raise MouseDown/MouseUp/MouseMove/Click/DblClick from the widget's
    // handlers.
    void raiseMousePress(QMouseEvent *event);
    void raiseMouseRelease(QMouseEvent *event);
    void raiseMouseMove(QMouseEvent *event);
    void raiseDoubleClick(QMouseEvent *event);

private:
    QWidget *self_;
    bool pressedLeft_ = false;
};

// The control a widget is, or null for a widget of another kind.
Control *controlOf(QWidget *widget);

// The control being dragged, or null.
QWidget *draggedControl();

} // namespace forms
