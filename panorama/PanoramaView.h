#pragma once

#include "automation/Object.h"
#include "forms/PictureBox.h"

#include <QImage>

namespace panorama {

// The pointer values of a control's MousePointer.
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerArrow = 1;
inline constexpr int kPointerCross = 2;
inline constexpr int kPointerHourglassArrow = 13;
inline constexpr int kPointerCustom = 99;

// picMain: the picture box that fills the panorama control. It shows the
// presented frames (the primary surface over its window), keeps its own
// persistent image for copies into its device context, and carries the
// pointer of the hotspot under the view's centre.
class PanoramaView : public forms::PictureBox {
    Q_OBJECT
public:
    explicit PanoramaView(QWidget *parent = nullptr);

    // The frame shown over the window, stretched to the window's size when
    // the back buffer has another one.
    void present(const QImage &backBuffer);
    const QImage &presentedFrame() const { return frame_; }
    // How many frames were presented since the view was made.
    int presentedFrames() const { return presentedFrames_; }

    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    // A picture object (or Nothing); shown when MousePointer is custom.
    const automation::ObjectRef &MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(automation::ObjectRef icon);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyPointer();
    QImage frame_;
    int presentedFrames_ = 0;
    int mousePointer_ = kPointerDefault;
    automation::ObjectRef mouseIcon_;
};

} // namespace panorama
