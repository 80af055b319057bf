// The animation of a frame transition: passes timed by the clock, not by
// their number, so a transition lasts its duration however fast the passes
// run, and the last pass always shows the new picture whole. Every pass
// moves the sound fades of the frame change on and lets pending events run,
// so timers, scripts and a click that ends the transition run inside it.
#include "presentation/FrameTransitions.h"

#include "automation/Variant.h"
#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "core/ChannelPlayers.h"
#include "forms/PictureBox.h"
#include "forms/Pump.h"
#include "system/Clock.h"

#include <chrono>
#include <cmath>

namespace {

// A blend pass redraws the whole game area; the pause between passes leaves
// the rest of the program its share of the processor.
constexpr int kBlendPauseMs = 10;

} // namespace

void FrameTransitions::RenderTransition(int16_t iTransNumber, forms::PictureBox &where,
                                        forms::PictureBox &start, forms::PictureBox &end, double d) {
    if (iTransNumber < 0 || iTransNumber > TransitionMax || d <= 0) {
        EndRendering();
        return;
    }
    const TransitionKind kind = TransitionKindOf(iTransNumber);
    state_.TransitionRunning = true;
    state_.UserClicked = false;
    try {
        if (kind == TransitionKind::AlphaBlend)
            RenderAlphaBlend(where, end, d);
        else
            RenderSlide(kind, where, start, end, d);
    } catch (const std::exception &error) {
        if (!AlphaBlendErrorShown)
            ShowErrorBox(
                QStringLiteral(" Error rendering the frame transition: the new frame is shown without "
                               "it. This message will not reappear until you restart the program. ") +
                ErrorDescription(error));
        AlphaBlendErrorShown = true;
        state_.TransitionRunning = false;
        return;
    }
    EndRendering();
}

void FrameTransitions::RunPasses(double d, bool blend, const std::function<void(double)> &draw) {
    sys::Clock &clock = sys::currentClock();
    const sys::Clock::Duration started = clock.now();
    double elapsed = 0;
    // The first pass always runs; each later one only while the time read
    // by the previous pass has not gone beyond the duration. The time is
    // taken whole before it becomes seconds, so a pass exactly at the
    // duration is not beyond it however long the clock has run.
    for (bool first = true; first || elapsed <= d; first = false) {
        elapsed = std::chrono::duration<double>(clock.now() - started).count();
        draw(elapsed <= d ? elapsed / d : 1.0);
        // The fades get the unclamped fraction: the last pass finishes them.
        if (blend) {
            sounds_.AudioFadeStep(elapsed / d);
            forms::processPendingEvents();
            clock.sleepFor(std::chrono::milliseconds(kBlendPauseMs));
        } else {
            forms::processPendingEvents();
            sounds_.AudioFadeStep(elapsed / d);
        }
        if (state_.UserClicked) {
            state_.TransitionRunning = false;
            state_.UserClicked = false;
            return;
        }
    }
}

void FrameTransitions::RenderAlphaBlend(forms::PictureBox &where, forms::PictureBox &end, double d) {
    const QImage newPicture = end.Image();
    RunPasses(d, true, [&](double p) {
        where.Cls();
        where.BlendPicture(newPicture, static_cast<int>(automation::roundHalfEven(p * 255)));
        DrawRiders(where, QPoint());
        where.repaint();
    });
}

void FrameTransitions::RenderSlide(TransitionKind kind, forms::PictureBox &where, forms::PictureBox &start,
                                   forms::PictureBox &end, double d) {
    const int sw = where.ScaleWidth();
    const int sh = where.ScaleHeight();
    const bool horizontal = kind == TransitionKind::SlideLeft || kind == TransitionKind::SlideRight;
    // Slides left and up move the new picture in on picEnd, right and down
    // the old one out on picStart; the other picture joins the strip once, before the
    // clock starts.
    const bool newPictureLeads = kind == TransitionKind::SlideLeft || kind == TransitionKind::SlideUp;
    forms::PictureBox &strip = newPictureLeads ? end : start;
    const QImage other = (newPictureLeads ? start : end).Image().copy(0, 0, sw, sh);
    strip.PaintPicture(other, horizontal ? sw : 0, horizontal ? 0 : sh, sw, sh);
    // Components shown during transitions ride on the new picture's half.
    const QPoint newHalf = newPictureLeads ? QPoint() : horizontal ? QPoint(sw, 0) : QPoint(0, sh);
    DrawRiders(strip, newHalf);
    forms::processPendingEvents();
    RunPasses(d, false, [&](double p) {
        const double offset = newPictureLeads ? (1 - p) : p;
        if (horizontal)
            strip.move(static_cast<int>(std::lround(offset * -sw)), 0);
        else
            strip.move(0, static_cast<int>(std::lround(offset * -sh)));
    });
}

void FrameTransitions::EndRendering() {
    picStart->hide();
    picEnd->hide();
    state_.TransitionRunning = false;
    sounds_.AudioFadeStep(1);
}
