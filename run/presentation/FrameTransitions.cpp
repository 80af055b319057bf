#include "presentation/FrameTransitions.h"

#include "automation/SafeArray.h"
#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "common/MultiColumnsList.h"
#include "common/UserSettings.h"
#include "components/GameComponents.h"
#include "core/AniGifElements.h"
#include "core/ChannelPlayers.h"
#include "core/MenuDisplay.h"
#include "core/MessageStrip.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "presentation/FrameCapture.h"

namespace {

const QColor kStripColour(224, 224, 224);

// The columns of a row of the game window's ComponentsList, from 1.
enum ComponentColumn { ComponentName = 1, AppearDuringTransitions = 3, DisappearBeforeAlphablending = 4 };

forms::PictureBox *NewTransitionBox(QWidget *parent, const QColor &colour, const char *name) {
    auto *box = new forms::PictureBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setBorderStyle(0);
    box->setBackColor(colour);
    box->hide();
    return box;
}

} // namespace

FrameTransitions::FrameTransitions(const TransitionControls &controls, GameState &state,
                                   FrameCapture &capture, GameComponents &components,
                                   MultiColumnsList &ComponentsList, MessageStrip &messageStrip,
                                   SoundChannelPlayers &sounds, MenuDisplay &menus)
    : controls_(controls), state_(state), capture_(capture), components_(components),
      componentsList_(ComponentsList), messageStrip_(messageStrip), sounds_(sounds), menus_(menus) {
    picWhere = NewTransitionBox(&controls_.window, Qt::black, "picWhere");
    // A press on the blend box only reaches the menus; it neither clicks the
    // hotspot below nor ends the transition.
    picWhere->events.MouseDown = [this](int button, int, float, float) {
        menus_.HandleShowHideMenus(static_cast<int16_t>(button));
    };
    picStart = NewTransitionBox(&controls_.gameArea, kStripColour, "picStart");
    picEnd = NewTransitionBox(&controls_.gameArea, kStripColour, "picEnd");
}

void FrameTransitions::InitTransitionNames() {
    TransitionMax = kHighestTransitionNumber;
    TransitionNames = {QString(),
                       QStringLiteral("Alphablending"),
                       QStringLiteral("Slide Left"),
                       QStringLiteral("Slide Right"),
                       QStringLiteral("Slide Up"),
                       QStringLiteral("Slide Down")};
}

void FrameTransitions::TransitionStep1(int16_t iTransNumber) {
    if (state_.EverythingStopped || TransitionsDisabled) return;
    // From here on the second half, or the abort, owes the game area its
    // state back, whatever fails below.
    prepared_ = true;
    const TransitionKind kind = TransitionKindOf(iTransNumber);
    try {
        PrepareBoxes();
        components_.PauseComponents();
        TakeRiders(kind);
        capture_.CaptureActualFrame(*picStart);
        ShowBoxFor(kind);
    } catch (const std::exception &error) {
        if (!state_.EverythingStopped)
            ShowErrorBox(QStringLiteral(" Error in \"TransitionStep1\". ") + ErrorDescription(error));
    }
}

void FrameTransitions::TakeRiders(TransitionKind kind) {
    riders_.clear();
    // With a kind that animates nothing no component moves.
    if (kind == TransitionKind::None) return;
    for (int row = 1; row <= componentsList_.Count(); ++row) {
        try {
            const automation::SafeArray &columns = componentsList_.Item(row);
            if (!columns.atFlat(AppearDuringTransitions - 1).toBool()) continue;
            // A component removed under the same name lingers hidden until
            // the event loop deletes it: only a shown control rides.
            QWidget *widget = nullptr;
            for (QWidget *control : controls_.gameArea.findChildren<QWidget *>(
                     columns.atFlat(ComponentName - 1).toString(), Qt::FindDirectChildrenOnly))
                if (!control->isHidden()) widget = control;
            if (!widget) continue;
            Rider rider{widget, widget->grab().toImage(), widget->pos()};
            // Such a component is no part of the old picture of a blend; it
            // shows on top of the blend alone.
            if (kind == TransitionKind::AlphaBlend &&
                columns.atFlat(DisappearBeforeAlphablending - 1).toBool()) {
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
    const QRect area = controls_.gameArea.geometry();
    picWhere->setGeometry(area);
    picStart->setGeometry(0, 0, area.width(), area.height());
    picEnd->setGeometry(0, 0, area.width(), area.height());
}

void FrameTransitions::ShowBoxFor(TransitionKind kind) {
    const int w = picWhere->width();
    const int h = picWhere->height();
    switch (kind) {
        case TransitionKind::AlphaBlend:
            picStart->setPicture(picStart->Image());
            picWhere->setPicture(picStart->Picture());
            DrawRiders(*picWhere, QPoint());
            picWhere->show();
            picWhere->repaint();
            picWhere->raise();
            break;
        case TransitionKind::SlideLeft:
        case TransitionKind::SlideUp:
            // The half of the strip in view shows the old picture until the
            // slide begins, so the frame build behind it stays unseen.
            picEnd->setGeometry(kind == TransitionKind::SlideLeft ? QRect(-w, 0, 2 * w, h)
                                                                  : QRect(0, -h, w, 2 * h));
            picEnd->PaintPicture(picStart->Image(), kind == TransitionKind::SlideLeft ? w : 0,
                                 kind == TransitionKind::SlideLeft ? 0 : h);
            picEnd->raise();
            picEnd->show();
            break;
        case TransitionKind::SlideRight:
        case TransitionKind::SlideDown:
            picStart->setGeometry(kind == TransitionKind::SlideRight ? QRect(0, 0, 2 * w, h)
                                                                     : QRect(0, 0, w, 2 * h));
            picStart->raise();
            picStart->show();
            break;
        case TransitionKind::None: break;
    }
}

void FrameTransitions::TransitionStep2(int16_t iTransNumber, double dTransitionDuration) {
    if (state_.EverythingStopped) {
        AbortPreparedTransition();
        return;
    }
    if (TransitionsDisabled) {
        // The fades that the new frame started run on their own clock.
        AbortPreparedTransition();
        controls_.TimerAudioFade.setEnabled(true);
        return;
    }
    try {
        frameTimerWasEnabled_ = controls_.Timer1.Enabled();
        holdsFrameTimer_ = true;
        // An open message is hidden: it would cover both pictures.
        if (messageStrip_.TimerMessageBox->Enabled()) messageStrip_.TimerMessageBox_Timer();
        controls_.Timer1.setEnabled(false);
        PutNewPictureIntoEnd();
        RenderTransition(iTransNumber, *picWhere, *picStart, *picEnd, dTransitionDuration);
        RestartAnimatedHotspots();
    } catch (const std::exception &error) {
        if (!state_.EverythingStopped)
            ShowErrorBox(QStringLiteral(" Error in \"TransitionStep2\". ") + ErrorDescription(error));
    }
    AbortPreparedTransition();
}

void FrameTransitions::PutNewPictureIntoEnd() {
    if (TransitionDestination.isNull()) {
        capture_.CaptureCurrentFrame(*picEnd);
    } else {
        picEnd->setPicture(TransitionDestination->Image());
        TransitionDestination = nullptr;
    }
}

void FrameTransitions::RestartAnimatedHotspots() {
    // Animations start from their first image once the transition is over.
    for (int i : controls_.hotspots.Area.indices()) {
        const int n = i == 0 ? 0 : controls_.hotspots.Area.at(i).WhatsThisHelpID;
        if (n <= 0) continue;
        AniGifFrame *box = controls_.hotspots.AniGifBox.find(n);
        AniGifPicture *picture = controls_.hotspots.AniGif.find(n);
        if (!box || !picture || box->isHidden()) continue;
        picture->stop();
        picture->start();
    }
}

void FrameTransitions::AbortPreparedTransition() {
    if (!prepared_) return;
    prepared_ = false;
    state_.TransitionRunning = false;
    if (holdsFrameTimer_) {
        holdsFrameTimer_ = false;
        if (frameTimerWasEnabled_) controls_.Timer1.setEnabled(true);
    }
    for (forms::PictureBox *box : {picWhere, picStart, picEnd})
        box->hide();
    PutRidersBack();
    ClearBoxes();
    try {
        sounds_.AudioFadeStep(1);
    } catch (const std::exception &) {
        // A player that fails here fails again at its next use, where its
        // own caller reports it; the game area is back either way.
    }
    components_.ResumeComponents();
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
