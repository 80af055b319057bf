#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// While it lives, mouse and key input to a window and its children is
// swallowed, without greying the window's controls: timers, repaints and
// other windows go on.
class InputBlock : public QObject {
public:
    explicit InputBlock(QWidget *window);
    ~InputBlock() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> window_;
};
