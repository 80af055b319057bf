#pragma once

#include "forms/PictureBox.h"

#include <QString>

namespace forms {

// The toolkit's frame: a windowed container with a caption. It draws as a
// picture box does (its back colour behind the controls it holds); with a
// border (BorderStyle 1) the caption shows in its fore colour and font over
// the top edge, near the left corner, on the back colour.
class FrameControl : public PictureBox {
    Q_OBJECT
public:
    explicit FrameControl(QWidget *parent = nullptr);

    const QString &Caption() const { return caption_; }
    void setCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
};

} // namespace forms
