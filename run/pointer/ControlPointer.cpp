#include "pointer/ControlPointer.h"

#include "forms/MousePointer.h"

#include <QApplication>
#include <QCursor>
#include <QDynamicPropertyChangeEvent>
#include <QWidget>

namespace {

constexpr char kMousePointer[] = "MousePointer";
constexpr char kMouseIcon[] = "MouseIcon";

// Sees every dynamic-property change of the program's widgets and answers
// those of the pointer properties; it filters nothing out.
class PointerPropertyWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::DynamicPropertyChange || !watched->isWidgetType()) return false;
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName();
        if (name == kMousePointer || name == kMouseIcon) ShowControlPointer(static_cast<QWidget *>(watched));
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

void SetControlPointer(QWidget *control, int pointer, const QImage &icon) {
    control->setProperty(kMouseIcon, icon);
    control->setProperty(kMousePointer, pointer);
    // Properties set to the values they had send no change; the pointer is
    // shown all the same, as a control may have been given another meanwhile.
    ShowControlPointer(control);
}

void ShowControlPointer(QWidget *control) {
    const QImage icon = control->property(kMouseIcon).value<QImage>();
    const std::optional<QCursor> cursor = forms::cursorOfMousePointer(
        control->property(kMousePointer).toInt(),
        icon.isNull() ? std::nullopt : std::optional<QCursor>(forms::cursorOfIcon(icon)));
    if (cursor)
        control->setCursor(*cursor);
    else
        control->unsetCursor();
}
