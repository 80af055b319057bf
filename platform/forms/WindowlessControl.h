#pragma once

#include "forms/Control.h"

#include <QWidget>

namespace forms {

// Base of images and labels: a widget that keeps itself below every windowed
// sibling whenever it is created, reparented, shown or restacked.
class WindowlessControl : public QWidget, public Control {
    Q_OBJECT
public:
    explicit WindowlessControl(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void keepBelowWindowedSiblings();
    bool restacking_ = false;
};

} // namespace forms
