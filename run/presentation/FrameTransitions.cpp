#include "presentation/FrameTransitions.h"

#include "automation/SafeArray.h"
#include "common/ErrorBox.h"
#include "common/GlobalFlags.h"
#include "common/MonotonicClock.h"
#include "common/MultiColumnsList.h"
#include "common/UserSettings.h"
#include "core/AniGifElements.h"
#include "engine/FrameTimer.h"
#include "game/Game.h"
#include "core/GameGlobals.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"

namespace {

constexpr int16_t kAlphaBlend = 1;
constexpr int16_t kSlideLeft = 2;
constexpr int16_t kSlideRight = 3;
constexpr int16_t kSlideUp = 4;
constexpr int16_t kSlideDown = 5;

const QColor kStripColour(224, 224, 224);

// The columns of a row of the game window's ComponentsList, from 1.
enum ComponentColumn { ComponentName = 1, AppearDuringTransitions = 3, DisappearBeforeAlphablending = 4 };

bool IsAlphaKind(int16_t kind) {
    return kind == 0 || kind == kAlphaBlend;
}

forms::PictureBox *NewTransitionBox(QWidget *parent, const QColor &colour, const char *name) {
    auto *box = new forms::PictureBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setBorderStyle(0);
    box->setBackColor(colour);
    box->hide();
    return box;
}

} // namespace

FrameTransitions::FrameTransitions(Game &game) : Clock(MonotonicSeconds), game_(game) {
    picWhere = NewTransitionBox(&game_, Qt::black, "picWhere");
    // A press on the blend box only reaches the menus; it neither clicks the
    // hotspot below nor ends the transition.
    picWhere->events.MouseDown = [this](int button, int, float, float) {
        game_.HandleShowHideMenus(static_cast<int16_t>(button));
    };
    picStart = NewTransitionBox(game_.PictureBox, kStripColour, "picStart");
    picEnd = NewTransitionBox(game_.PictureBox, kStripColour, "picEnd");
}

void FrameTransitions::InitTransitionNames() {
    TransitionMax = kSlideDown;
    TransitionNames = {QString(),
                       QStringLiteral("Alphablending"),
                       QStringLiteral("Slide Left"),
                       QStringLiteral("Slide Right"),
                       QStringLiteral("Slide Up"),
                       QStringLiteral("Slide Down")};
}

void FrameTransitions::TransitionStep1(int16_t iTransNumber) {
    if (EverythingStopped || TransitionsDisabled) return;
    // From here on the second half, or the abort, owes the game area its
    // state back, whatever fails below.
    prepared_ = true;
    try {
        PrepareBoxes();
        game_.PauseComponents();
        TakeRiders(iTransNumber);
        game_.CaptureActualFrame(picStart);
        ShowBoxFor(iTransNumber);
    } catch (const std::exception &error) {
        if (!EverythingStopped)
            ShowErrorBox(QStringLiteral(" Error in \"TransitionStep1\". ") + ErrorDescription(error));
    }
}

void FrameTransitions::TakeRiders(int16_t kind) {
    riders_.clear();
    // With a kind that animates nothing no component moves.
    if (kind < 0 || kind > kSlideDown) return;
    MultiColumnsList &components = game_.ComponentsList();
    for (int row = 1; row <= components.Count(); ++row) {
        try {
            const automation::SafeArray &columns = components.Item(row);
            if (!columns.atFlat(AppearDuringTransitions - 1).toBool()) continue;
            // A component removed under the same name lingers hidden until
            // the event loop deletes it: only a shown control rides.
            QWidget *widget = nullptr;
            for (QWidget *control : game_.PictureBox->findChildren<QWidget *>(
                     columns.atFlat(ComponentName - 1).toString(), Qt::FindDirectChildrenOnly))
                if (!control->isHidden()) widget = control;
            if (!widget) continue;
            Rider rider{widget, widget->grab().toImage(), widget->pos()};
            // Such a component is no part of the old picture of a blend; it
            // shows on top of the blend alone.
            if (IsAlphaKind(kind) && columns.atFlat(DisappearBeforeAlphablending - 1).toBool()) {
                widget->hide();
                rider.hiddenForBlend = true;
            }
            riders_.push_back(std::move(rider));
        } catch (const std::exception &) {
            // A component that cannot be read or moved stays behind the box.
        }
    }
}

void FrameTransitions::DrawRiders(forms::PictureBox &box, QPoint offset) const {
    for (const Rider &rider : riders_)
        if (rider.widget)
            box.PaintPicture(rider.look, rider.place.x() + offset.x(), rider.place.y() + offset.y());
}

void FrameTransitions::PutRidersBack() {
    for (const Rider &rider : riders_)
        if (rider.hiddenForBlend && rider.widget) rider.widget->show();
    riders_.clear();
}

void FrameTransitions::PrepareBoxes() {
    for (forms::PictureBox *box : {picWhere, picStart, picEnd})
        box->setScaleMode(forms::vbPixels);
    const QRect area = game_.PictureBox->geometry();
    picWhere->setGeometry(area);
    picStart->setGeometry(0, 0, area.width(), area.height());
    picEnd->setGeometry(0, 0, area.width(), area.height());
}

void FrameTransitions::ShowBoxFor(int16_t kind) {
    const int w = picWhere->width();
    const int h = picWhere->height();
    switch (kind) {
        case 0:
        case kAlphaBlend:
            picStart->setPicture(picStart->Image());
            picWhere->setPicture(picStart->Picture());
            DrawRiders(*picWhere, QPoint());
            picWhere->show();
            picWhere->repaint();
            picWhere->raise();
            break;
        case kSlideLeft:
        case kSlideUp:
            // The half of the strip in view shows the old picture until the
            // slide begins, so the frame build behind it stays unseen.
            picEnd->setGeometry(kind == kSlideLeft ? QRect(-w, 0, 2 * w, h) : QRect(0, -h, w, 2 * h));
            picEnd->PaintPicture(picStart->Image(), kind == kSlideLeft ? w : 0, kind == kSlideLeft ? 0 : h);
            picEnd->raise();
            picEnd->show();
            break;
        case kSlideRight:
        case kSlideDown:
            picStart->setGeometry(kind == kSlideRight ? QRect(0, 0, 2 * w, h) : QRect(0, 0, w, 2 * h));
            picStart->raise();
            picStart->show();
            break;
        default: break;
    }
}

void FrameTransitions::TransitionStep2(int16_t iTransNumber, double dTransitionDuration) {
    if (EverythingStopped) {
        AbortPreparedTransition();
        return;
    }
    if (TransitionsDisabled) {
        // The fades that the new frame started run on their own clock.
        AbortPreparedTransition();
        game_.TimerAudioFade->setEnabled(true);
        return;
    }
    try {
        frameTimerWasEnabled_ = game_.Timer1()->Enabled();
        holdsFrameTimer_ = true;
        // An open message is hidden: it would cover both pictures.
        if (game_.TimerMessageBox->Enabled()) game_.TimerMessageBox_Timer();
        game_.Timer1()->setEnabled(false);
        PutNewPictureIntoEnd();
        RenderTransition(iTransNumber, *picWhere, *picStart, *picEnd, dTransitionDuration);
        RestartAnimatedHotspots();
    } catch (const std::exception &error) {
        if (!EverythingStopped)
            ShowErrorBox(QStringLiteral(" Error in \"TransitionStep2\". ") + ErrorDescription(error));
    }
    AbortPreparedTransition();
}

void FrameTransitions::PutNewPictureIntoEnd() {
    if (TransitionDestination.isNull()) {
        game_.CaptureCurrentFrame(picEnd);
    } else {
        picEnd->setPicture(TransitionDestination->Image());
        TransitionDestination = nullptr;
    }
}

void FrameTransitions::RestartAnimatedHotspots() {
    // Animations start from their first image once the transition is over.
    for (int i : game_.Area().indices()) {
        const int n = i == 0 ? 0 : game_.Area().at(i).WhatsThisHelpID;
        if (n <= 0) continue;
        AniGifFrame *box = game_.AniGifBox().find(n);
        AniGifPicture *picture = game_.AniGif().find(n);
        if (!box || !picture || box->isHidden()) continue;
        picture->stop();
        picture->start();
    }
}

void FrameTransitions::AbortPreparedTransition() {
    if (!prepared_) return;
    prepared_ = false;
    TransitionRunning = false;
    if (holdsFrameTimer_) {
        holdsFrameTimer_ = false;
        if (frameTimerWasEnabled_) game_.Timer1()->setEnabled(true);
    }
    for (forms::PictureBox *box : {picWhere, picStart, picEnd})
        box->hide();
    PutRidersBack();
    ClearBoxes();
    try {
        game_.AudioFadeStep(1);
    } catch (const std::exception &) {
        // A player that fails here fails again at its next use, where its
        // own caller reports it; the game area is back either way.
    }
    game_.ResumeComponents();
}

void FrameTransitions::ClearBoxes() {
    for (forms::PictureBox *box : {picWhere, picStart, picEnd})
        box->setPicture(QImage());
}

void FrameTransitions::EnableOrDisableTransitions() {
    TransitionsDisabled = !TransitionsDisabled;
    SaveUserSetting(QStringLiteral("DisableTransitions"),
                    TransitionsDisabled ? QStringLiteral("True") : QStringLiteral("False"));
}

void FrameTransitions::ReadTransitionsSwitch() {
    TransitionsDisabled =
        GetUserSetting(QStringLiteral("DisableTransitions"), QStringLiteral("False")).toLower() == "true";
}
