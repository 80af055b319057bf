/*
 * Runs the modal window in which the player picks the drive for a CD, and passes the outcome on
 * through shared state as well as by closing. The constructor builds the controls from one table,
 * and Form_Load must run before the window is executed, because the captions, the position and the
 * drive list are set there. OK writes the chosen letter to the user settings, where DiscPrompt
 * reads it back; Cancel and Escape both end in the same handler, which raises the stop flag in
 * GameState.
 */
#include "discs/frmRunFromCD.h"

#include "common/DialogControls.h"
#include "common/DriveTable.h"
#include "common/GameState.h"
#include "common/UserSettings.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/Twips.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "window/DisplayModes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

namespace {

// In twips, like the table below: the constructor converts them to pixels, while Form_Load centres
// with them unconverted.
constexpr int kClientWidth = 5304;
constexpr int kClientHeight = 2028;

using W = frmRunFromCD;
// All but the frame stand in the frame.
const DialogControl<frmRunFromCD> kControls[] = {
    {ControlIn<&W::Frame1>, "Frame1", 120, 0, 5055, 1935},
    {ControlIn<&W::lblMessage>, "lblMessage", 840, 360, 3375, 1050, kSmallArial | kWordWrap | kTopLeft,
     std::nullopt, nullptr, nullptr, "Frame1"},
    {ControlIn<&W::lblDrive>, "lblDrive", 240, 1200, 1215, 225, kSmallArial, UiText::kCdDrive, nullptr,
     nullptr, "Frame1"},
    {ControlIn<&W::Combo1>, "Combo1", 240, 1440, 1935, 315, kFreeText, std::nullopt, nullptr, nullptr,
     "Frame1"},
    {ControlIn<&W::Command3>, "Command3", 2520, 1320, 1095, 375, kDefaultButton, std::nullopt,
     &W::Command3_Click, nullptr, "Frame1", "OK"},
    {ControlIn<&W::Command4>, "Command4", 3720, 1320, 1095, 375, kPlainControl, UiText::kCancel,
     &W::Command4_Click, nullptr, "Frame1"},
};

// The caption of a drive type in the list; types without one are not listed.
QString DriveCaption(int type) {
    switch (type) {
        case kFloppyDrive: return QStringLiteral("(Floppy Drive)");
        case kHardDrive: return QStringLiteral("(Hard Drive)");
        case kNetworkDrive: return QStringLiteral("(Network Drive)");
        case kCDRomDrive: return QStringLiteral("(CD-Rom Drive)");
        case kRamDisk: return QStringLiteral("(RAM Disk)");
        default: return {};
    }
}

} // namespace

frmRunFromCD::frmRunFromCD(GameState &state, QWidget *parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("frmRunFromCD"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(forms::twipsToPixels(kClientWidth), forms::twipsToPixels(kClientHeight));

    // The control pointers are null until this call fills them, so the event filters can only be
    // installed after it.
    BuildDialogControls<frmRunFromCD>(*this, kControls);
    // The window's body drags it: the frame and the two labels.
    for (QWidget *body : {static_cast<QWidget *>(Frame1), static_cast<QWidget *>(lblDrive),
                          static_cast<QWidget *>(lblMessage)})
        body->installEventFilter(this);
    installEventFilter(this);
}

void frmRunFromCD::Form_Load() {
    // On a screen 15360 twips wide the left edge comes to (15360 - 5304) / 2 = 5028.
    forms::moveTwips(this, (ScreenWidthTwips() - kClientWidth) / 2,
                     (ScreenHeightTwips() - kClientHeight) / 2);
    ApplyDialogCaptions<frmRunFromCD>(*this, kControls);
    // Without this a second call would list each drive twice.
    Combo1->clear();
    for (const DriveEntry &drive : ReadDriveTable()) {
        const QString caption = DriveCaption(drive.Type);
        if (caption.isEmpty()) continue;
        const QString root = QString(drive.Letter) + QStringLiteral(":\\");
        Combo1->addItem(root + QLatin1Char(' ') + caption);
        // The last CD drive listed is the one offered.
        if (drive.Type == kCDRomDrive) Combo1->setEditText(root);
    }
}

void frmRunFromCD::Command3_Click() {
    const QString text = Combo1->currentText();
    const QString letter = text.left(1);
    if (!letter.isEmpty() && DriveHasEntries(letter)) {
        SaveUserSetting(QStringLiteral("DriveLetter"), letter);
        accept();
        return;
    }
    // A drive without a disc, or no drive at all: the player chooses again.
    SetTopMost(false);
    // This window must not stay top-most here, or it could cover the message box.
    forms::MsgBox(UiStrings[UiText::kDeviceUnavailable], forms::vbExclamation,
                  ProjectInformation.ProjectTitle, this);
    SetTopMost(true);
}

void frmRunFromCD::Command4_Click() {
    state_.EverythingStopped = true;
    // The base version is named because the override below calls this handler again, which would
    // recurse without end.
    QDialog::reject();
}

void frmRunFromCD::reject() {
    forms::guardHandler("frmRunFromCD.Command4_Click", [this] { Command4_Click(); });
}

void frmRunFromCD::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    SetTopMost(true);
}

void frmRunFromCD::SetTopMost(bool on) {
    // Null until the native window exists, which is why showEvent makes the first call.
    QWindow *window = windowHandle();
    if (window && window->flags().testFlag(Qt::WindowStaysOnTopHint) != on)
        window->setFlag(Qt::WindowStaysOnTopHint, on);
}

bool frmRunFromCD::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseMove &&
        (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)) {
        // The window system takes over the drag from here, so no position is tracked.
        if (QWindow *window = windowHandle()) window->startSystemMove();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
