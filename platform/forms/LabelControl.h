#pragma once

#include "forms/ControlBorder.h"
#include "forms/WindowlessControl.h"

#include <QColor>
#include <QString>

namespace forms {

// Alignment values of labels.
inline constexpr int vbLeftJustify = 0;
inline constexpr int vbRightJustify = 1;
inline constexpr int vbCenter = 2;

// The windowless label. The caption always wraps at word boundaries within
// the label's width; "\n" (or "\r\n") breaks a line; with UseMnemonic an "&"
// marks the next character and "&&" shows one "&". AutoSize fits the label
// to its caption: without WordWrap both width and height follow the text and
// the label keeps its left edge, right edge or centre as its alignment says;
// with WordWrap the width stays and the height follows.
class LabelControl : public WindowlessControl {
    Q_OBJECT
public:
    explicit LabelControl(QWidget *parent = nullptr);

    const QString &Caption() const { return caption_; }
    void setCaption(const QString &caption);
    QColor ForeColor() const { return foreColor_; }
    void setForeColor(const QColor &color);
    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor &color);
    int BackStyle() const { return backStyle_; } // 0 transparent, 1 opaque
    void setBackStyle(int backStyle);
    int BorderStyle() const { return borderStyle_; } // 0 none, 1 fixed single (a sunken edge)
    void setBorderStyle(int borderStyle);
    int Appearance() const { return appearance_; } // vbFlat or vb3D, the border's look
    void setAppearance(int appearance);
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    bool UseMnemonic() const { return useMnemonic_; }
    void setUseMnemonic(bool useMnemonic);
    // The font is the widget's own: setFont()/font(); changing it re-fits.

    LabelControl *cloneSettings() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int textFlags() const;
    void fitToCaption();
    QString caption_;
    QColor foreColor_{Qt::black};
    QColor backColor_{Qt::white};
    int backStyle_ = 1;
    int borderStyle_ = 0;
    int appearance_ = vb3D;
    int alignment_ = vbLeftJustify;
    bool wordWrap_ = false;
    bool autoSize_ = false;
    bool useMnemonic_ = true;
};

} // namespace forms
