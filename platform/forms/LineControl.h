#pragma once

#include "forms/ShapeControl.h"
#include "forms/WindowlessControl.h"

#include <QPoint>

namespace forms {

// The windowless line from (X1, Y1) to (X2, Y2), in twips within its
// container, drawn with its border settings. The widget covers the line's
// bounding box and follows its ends.
class LineControl : public WindowlessControl {
    Q_OBJECT
public:
    explicit LineControl(QWidget *parent = nullptr);

    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void setEnds(int x1, int y1, int x2, int y2);
    const BorderSettings &Border() const { return border_; }
    void setBorder(const BorderSettings &border);

    LineControl *cloneSettings() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToEnds();
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    BorderSettings border_;
};

} // namespace forms
