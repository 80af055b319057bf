/*
 * Builds a black frame with a label inside it and a timer beside it, then reuses the three for
 * every message. Show sizes the label to the text, fits the frame around it at the bottom of the
 * game area and starts the timer. The timer's tick and a click on either control end in the same
 * handler, which hides both and disarms the timer.
 */
#include "core/MessageStrip.h"

#include "forms/FontMap.h"
#include "forms/FrameControl.h"
#include "forms/LabelControl.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "forms/ZOrder.h"

#include <algorithm>

namespace {

constexpr int kMillisecondsPerCharacter = 70;
constexpr int kBaseMilliseconds = 1000;
// The longest interval the timer takes: a longer text stays this long instead
// of failing to show.
constexpr int kLongestMilliseconds = 65535;
// The label's place below the strip's top edge, and the strip's height
// beyond the label's.
constexpr int kLabelTopPixels = 16;
constexpr int kExtraHeightPixels = 35;
constexpr double kLabelPoints = 12;

} // namespace

MessageStrip::MessageStrip(forms::PictureBox *gameArea) : gameArea_(gameArea) {
    FrameMessageBox = new forms::FrameControl(gameArea);
    FrameMessageBox->setObjectName(QStringLiteral("FrameMessageBox"));
    FrameMessageBox->setBorderStyle(0);
    FrameMessageBox->setBackColor(Qt::black);
    FrameMessageBox->hide();

    LabelMessageBox = new forms::LabelControl(FrameMessageBox);
    LabelMessageBox->setObjectName(QStringLiteral("LabelMessageBox"));
    LabelMessageBox->setBackStyle(0);
    LabelMessageBox->setForeColor(Qt::white);
    LabelMessageBox->setAlignment(forms::vbCenter);
    LabelMessageBox->setWordWrap(false);
    QFont font = forms::windowsFont(QStringLiteral("MS Sans Serif"), kLabelPoints, 15);
    font.setBold(true);
    LabelMessageBox->setFont(font);
    LabelMessageBox->move(0, kLabelTopPixels);
    LabelMessageBox->hide();

    TimerMessageBox = new forms::Timer(gameArea);
    TimerMessageBox->setEnabled(false);
    TimerMessageBox->setInterval(0);
    TimerMessageBox->onTimer([this] { TimerMessageBox_Timer(); });

    // The label lies over part of the frame, so both need the handler for a click anywhere on the
    // strip to close it.
    FrameMessageBox->events.Click = [this] { TimerMessageBox_Timer(); };
    LabelMessageBox->events.Click = [this] { TimerMessageBox_Timer(); };
}

int MessageStrip::DisplayMilliseconds(const QString &text) {
    // Worked out in 64 bits so that a huge text cannot overflow before the cap applies. 10
    // characters give 1700 ms; 921 give 65470, and from 922 on the result is 65535.
    const qint64 milliseconds = qint64(text.size()) * kMillisecondsPerCharacter + kBaseMilliseconds;
    return static_cast<int>(std::min<qint64>(milliseconds, kLongestMilliseconds));
}

void MessageStrip::Show(const QString &text, bool noAutoHide) {
    const int t = forms::TwipsPerPixel();
    const int stripWidth = forms::widthTwips(gameArea_);
    // Only the width changes here; the top and height wait until the label has its new size.
    forms::placeTwips(FrameMessageBox, 0, forms::topTwips(FrameMessageBox), stripWidth,
                      forms::heightTwips(FrameMessageBox));
    // An empty caption first, its left edge on the strip's centre: the
    // centred label then grows about that point whatever the text.
    LabelMessageBox->setAutoSize(true);
    LabelMessageBox->setCaption(QString());
    forms::moveTwips(LabelMessageBox, stripWidth / 2, forms::topTwips(LabelMessageBox));
    LabelMessageBox->setCaption(text);
    // The 35 extra pixels are the 16 above the label and 19 below it. At 15 twips per pixel they
    // add 525 twips to the label's height.
    const int stripHeight = kExtraHeightPixels * t + forms::heightTwips(LabelMessageBox);
    forms::placeTwips(FrameMessageBox, 0, forms::heightTwips(gameArea_) - stripHeight, stripWidth,
                      stripHeight);
    LabelMessageBox->show();
    FrameMessageBox->show();
    forms::bringToFront(FrameMessageBox);
    if (noAutoHide) return;
    TimerMessageBox->setInterval(DisplayMilliseconds(text));
    // Switched off and on again so that a timer still counting for the previous message starts
    // afresh.
    TimerMessageBox->setEnabled(false);
    TimerMessageBox->setEnabled(true);
}

void MessageStrip::TimerMessageBox_Timer() {
    FrameMessageBox->hide();
    LabelMessageBox->hide();
    TimerMessageBox->setEnabled(false);
    TimerMessageBox->setInterval(0);
}

void MessageStrip::Reset() {
    LabelMessageBox->setAutoSize(true);
    LabelMessageBox->hide();
    FrameMessageBox->hide();
}
