#include "effects/RipplingWater.h"

#include "automation/VbError.h"
#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "common/UserSettings.h"
#include "core/LoadPicture.h"
#include "effects/WaveRoutine.h"
#include "forms/PictureBox.h"
#include "forms/Pump.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "forms/ZOrder.h"
#include "pointer/DefaultPointer.h"
#include "project/ProjectFolders.h"
#include "system/Clock.h"
#include "system/PathResolver.h"

#include <QPainter>

#include <chrono>
#include <optional>

namespace {

constexpr int kTickMs = 30;
// A stop waits at most this long for a tick in progress.
constexpr std::chrono::milliseconds kStopWait(5000);
constexpr int kPictureBackground = 1;
// The wave's fixed inputs beside the frame's parameter and the phase.
constexpr int32_t kRowsPerBand = 4;
constexpr double kRowsPerWave = 90.0;
constexpr double kPhaseOffset = 0.0;

QImage Rgb32(const QImage &image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

QString Setting(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

RipplingWater::RipplingWater(QWidget &window, GameState &state, forms::PictureBox &gameArea,
                             forms::Timer &TimerRipplingWater)
    : window_(window), state_(state), gameArea_(gameArea), timer_(TimerRipplingWater) {
    PicRipplingWater = new forms::PictureBox(&gameArea);
    PicRipplingWater->setObjectName(QStringLiteral("PicRipplingWater"));
    PicRipplingWater->setBorderStyle(0);
    PicRipplingWater->setScaleMode(forms::vbPixels);
    // Clicks on the water reach the hotspots and the background beneath it.
    PicRipplingWater->setAttribute(Qt::WA_TransparentForMouseEvents);
    PicRipplingWater->hide();
    // Behind the other boxes of the game area (message strip, transitions),
    // in front of the hotspots and labels.
    forms::sendToBack(PicRipplingWater);
}

void RipplingWater::LoadWaveEffectIfAny(const QString &sFrameName) {
    RippleActive = false;
    RippleReverse = false;
    const QString base = ProjectFolders.FramesFolder + sFrameName;
    const QString rwe = base + QStringLiteral(".rwe");
    if (!sys::fileExists(rwe) || !sys::fileExists(base + QStringLiteral(".rwm"))) return;
    try {
        SetUpEffect(sFrameName, ReadRipplingWaterFile(rwe));
    } catch (const std::exception &error) {
        timer_.setEnabled(false);
        ShowErrorBox(QStringLiteral(" Error initializing the Rippling Water effect. ") +
                     ErrorDescription(error));
    }
}

void RipplingWater::SetUpEffect(const QString &sFrameName, const RipplingWaterFile &described) {
    RippleParam = described.RippleParam;
    RippleSpeed = described.RippleSpeed;
    RippleReverse = described.RippleReverse;
    // A negative size is refused as the toolkit refuses it for any control.
    if (described.Width < 0 || described.Height < 0)
        throw automation::VbError(automation::errc::kInvalidPropertyValue);
    // Only the part on the game area is seen: the region is cut to it, so that
    // a region of 32767 x 32767 pixels costs no gigabytes of images. The mask
    // keeps its place against the described region's corner.
    const QRect visible = described.region().intersected(gameArea_.rect());
    RipplingWaterFile file = described;
    file.X = int16_t(visible.x());
    file.Y = int16_t(visible.y());
    file.Width = int16_t(visible.width());
    file.Height = int16_t(visible.height());
    PlaceSurfaces(file);
    // A mask that cannot be read means no effect, and nothing to report.
    const QPoint maskOrigin = visible.topLeft() - described.region().topLeft();
    if (!LoadMask(ProjectFolders.FramesFolder + sFrameName + QStringLiteral(".rwm"), file, maskOrigin))
        return;
    CopyRegion(file);
    clockStart_ = sys::currentClock().now();
    DrawImage();
    RippleActive = true;
    PicRipplingWater->show();
    timer_.setInterval(kTickMs);
}

void RipplingWater::PlaceSurfaces(const RipplingWaterFile &file) {
    const int t = forms::TwipsPerPixel();
    forms::placeTwips(PicRipplingWater, file.X * t, file.Y * t, file.Width * t, file.Height * t);
}

bool RipplingWater::LoadMask(const QString &path, const RipplingWaterFile &file, QPoint maskOrigin) {
    QImage picture;
    try {
        picture = LoadPicture(path);
    } catch (const std::exception &) {
        return false;
    }
    // Only the mask's top-left region counts; beyond a smaller mask the
    // frame keeps its own pixels (white).
    PicMask = QImage(std::max<int>(file.Width, 1), std::max<int>(file.Height, 1), QImage::Format_RGB32);
    PicMask.fill(Qt::white);
    const QImage top = Rgb32(picture.copy(maskOrigin.x(), maskOrigin.y(), file.Width, file.Height));
    for (int y = 0; y < std::min(top.height(), PicMask.height()); ++y)
        std::copy_n(top.constScanLine(y), std::min(top.width(), PicMask.width()) * 4, PicMask.scanLine(y));
    return true;
}

void RipplingWater::CopyRegion(const RipplingWaterFile &file) {
    // The game area's drawing as it stands: the background just painted.
    const QImage area = gameArea_.Image();
    // An empty region copies nothing (an empty rectangle would copy it all).
    PicOriginal = file.region().isEmpty() ? QImage() : Rgb32(area.copy(file.region()));
    if (PicOriginal.isNull())
        PicOriginal =
            QImage(std::max<int>(file.Width, 1), std::max<int>(file.Height, 1), QImage::Format_RGB32);
    PicMasked = PicOriginal;
    MergeInvertedMask(PicMasked, PicMask);
    wave_ = PicOriginal;
    PicRipplingWater->Cls();
    PicRipplingWater->PaintPicture(PicOriginal, 0, 0);
}

void RipplingWater::DrawImage() {
    const int w = PicRipplingWater->width();
    const int h = PicRipplingWater->height();
    WaveInputs wave;
    wave.amplitude = RippleParam;
    wave.rowsPerBand = kRowsPerBand;
    const auto elapsed = sys::currentClock().now() - clockStart_;
    wave.phase =
        WavePhase(RippleSpeed, RippleReverse, std::chrono::duration<double, std::milli>(elapsed).count());
    wave.rowsPerWave = kRowsPerWave;
    wave.phaseOffset = kPhaseOffset;
    DrawWave(wave_, PicOriginal, w, h, wave);
    DrawMasked(wave_, PicMasked, PicMask, w, h);
    DrawElementsAboveWater(wave_);
    PicRipplingWater->PaintPicture(wave_, 0, 0);
}

void RipplingWater::DrawElementsAboveWater(QImage &image) const {
    // The water is a box in front of the game area's drawing, and hotspot
    // pictures and labels are drawn on that surface: those inside the region
    // are drawn again over the wave, in their order, so that a boat on the
    // sea stays in sight (its clicks pass through the water to it).
    const QRect region = PicRipplingWater->geometry();
    // Most ticks have nothing above the water: no painter for them.
    std::optional<QPainter> painter;
    for (QObject *child : gameArea_.children()) {
        auto *element = qobject_cast<QWidget *>(child);
        if (!element || !forms::isWindowless(element) || element->isHidden()) continue;
        const QRect place = element->geometry();
        if (!place.intersects(region)) continue;
        if (!painter) painter.emplace(&image);
        element->render(&*painter, place.topLeft() - region.topLeft(), QRegion(), QWidget::DrawChildren);
    }
}

void RipplingWater::TimerRipplingWater_Timer() {
    forms::Timer *timer = &timer_;
    if (state_.EverythingStopped) {
        timer->setEnabled(false);
        return;
    }
    if (timer->Enabled() && RippleActive) {
        RipplingWaterIdle = false;
        try {
            DrawImage();
            PicRipplingWater->update();
            SetWindowPointerDefault(window_);
        } catch (const std::exception &error) {
            // The last image stays on screen; the effect ends.
            RippleActive = false;
            timer->setEnabled(false);
            RipplingWaterIdle = true;
            ShowErrorBox(QStringLiteral(" Error rendering rippling water. ") + ErrorDescription(error));
            return;
        }
    }
    if (!RippleActive) timer->setEnabled(false);
    RipplingWaterIdle = true;
}

void RipplingWater::StartIfSetUp() {
    if (EffectsDisabled || !RippleActive) return;
    clockStart_ = sys::currentClock().now();
    timer_.setEnabled(true);
}

void RipplingWater::StopEffect() {
    forms::Timer *timer = &timer_;
    if (timer->Enabled()) {
        sys::Clock &clock = sys::currentClock();
        const sys::Clock::Duration start = clock.now();
        // No new tick starts while the one in progress, if any, finishes.
        timer->setEnabled(false);
        while (!RipplingWaterIdle && clock.now() - start <= kStopWait)
            forms::processPendingEvents();
    }
    RippleActive = false;
    PicRipplingWater->hide();
}

void RipplingWater::EnableOrDisableEffects() {
    EffectsDisabled = !EffectsDisabled;
    try {
        SaveUserSetting(QStringLiteral("DisableEffects"), Setting(EffectsDisabled));
    } catch (const std::exception &) {
        // The switch works for this run even where it cannot be kept.
    }
    if (EffectsDisabled) {
        StopEffect();
        return;
    }
    if (state_.CurrentFrameBackgroundKind == kPictureBackground && !state_.CurrentFrameTiled)
        LoadWaveEffectIfAny(state_.CurrentFrameName);
    StartIfSetUp();
}

void RipplingWater::ResetForNewGame() {
    EffectsDisabled = GetUserSetting(QStringLiteral("DisableEffects"), QStringLiteral("False")).toLower() ==
                      QLatin1String("true");
    PicRipplingWater->setEnabled(false);
}

void RipplingWater::DrawInto(forms::PictureBox &PicBox) const {
    if (PicRipplingWater->isHidden()) return;
    const int w = PicRipplingWater->width();
    const int h = PicRipplingWater->height();
    PicBox.PaintPicture(PicRipplingWater->Image().copy(0, 0, w, h), PicRipplingWater->x(),
                        PicRipplingWater->y(), w, h);
}
