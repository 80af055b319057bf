#include "pointer/ControlPointer.h"

#include "forms/MousePointer.h"

#include <QApplication>
#include <QCursor>
#include <QDynamicPropertyChangeEvent>
#include <QWidget>

namespace {

constexpr char kMousePointer[] = "MousePointer";
constexpr char kMouseIcon[] = "MouseIcon";

// Set while SetControlPointer sets the two properties: each would show the
// pointer on its own, and it shows the pointer once they both hold.
// Process-wide: the application's event filter, which serves every window,
// reads it.
bool settingPointer = false;

// Shows the pointer a control's properties name: none of its own for the
// default (it follows its container), the icon for the custom pointer.
void ShowPointer(QWidget *control, const std::optional<QCursor> &iconPointer) {
    const QImage icon = control->property(kMouseIcon).value<QImage>();
    std::optional<QCursor> custom = iconPointer;
    if (!custom && !icon.isNull()) custom = forms::cursorOfIcon(icon);
    const std::optional<QCursor> cursor =
        forms::cursorOfMousePointer(control->property(kMousePointer).toInt(), custom);
    // Every change of a control's pointer sends the X server the pointer of
    // the control under the mouse again, whichever control changed; a
    // control already showing the pointer (an element made from a template
    // that carries it) is left as it is.
    if (!cursor) {
        if (control->testAttribute(Qt::WA_SetCursor)) control->unsetCursor();
    } else if (!control->testAttribute(Qt::WA_SetCursor) || control->cursor() != *cursor) {
        control->setCursor(*cursor);
    }
}

// Sees every dynamic-property change of the program's widgets and answers
// those of the pointer properties; it filters nothing out.
class PointerPropertyWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::DynamicPropertyChange || settingPointer || !watched->isWidgetType())
            return false;
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName();
        if (name == kMousePointer || name == kMouseIcon)
            ShowPointer(static_cast<QWidget *>(watched), std::nullopt);
        return false;
    }
};

} // namespace

void WatchControlPointers() {
    static PointerPropertyWatcher *watcher = nullptr;
    if (watcher || !qApp) return;
    watcher = new PointerPropertyWatcher(qApp);
    qApp->installEventFilter(watcher);
}

void SetControlPointer(QWidget *control, int pointer, const QImage &icon,
                       const std::optional<QCursor> &iconPointer) {
    settingPointer = true;
    control->setProperty(kMouseIcon, icon);
    control->setProperty(kMousePointer, pointer);
    settingPointer = false;
    // Shown even when the properties kept their values, as a control may
    // have been given another pointer meanwhile.
    ShowPointer(control, iconPointer);
}
