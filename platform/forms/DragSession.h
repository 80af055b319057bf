#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QWidget>

namespace forms::detail {

// The one manual drag that can run at a time (Control::Drag). While it runs
// it takes every mouse event of the application (the press that began it
// holds the implicit grab, so moves outside the source arrive too): moves
// become DragOver on the control under the pointer, the release of the left
// button a DragDrop there.
class DragSession : public QObject {
public:
    static DragSession &instance();

    QWidget *source() const { return source_; }
    void begin(QWidget *source, const QPixmap &icon);
    // Ends the drag and raises DragDrop on the control under the position.
    void drop(const QPointF &globalPosition);
    // Ends the drag without a drop.
    void end();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *controlAt(const QPointF &globalPosition) const;
    void raiseOver(QWidget *target, const QPointF &globalPosition, int state);
    void moveTo(const QPointF &globalPosition);

    QPointer<QWidget> source_;
    QPointer<QWidget> over_;
};

} // namespace forms::detail
