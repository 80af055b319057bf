#include "discs/frmRunFromCD.h"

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

constexpr int kClientWidth = 5304;
constexpr int kClientHeight = 2028;

QFont Arial() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    return font;
}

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

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    forms::placeTwips(Frame1, 120, 0, 5055, 1935);
    lblMessage = new QLabel(Frame1);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setFont(Arial());
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    forms::placeTwips(lblMessage, 840, 360, 3375, 1050);
    lblDrive = new QLabel(Frame1);
    lblDrive->setObjectName(QStringLiteral("lblDrive"));
    lblDrive->setFont(Arial());
    forms::placeTwips(lblDrive, 240, 1200, 1215, 225);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    forms::placeTwips(Combo1, 240, 1440, 1935, 315);
    Command3 = new QPushButton(QStringLiteral("OK"), Frame1);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setDefault(true);
    forms::placeTwips(Command3, 2520, 1320, 1095, 375);
    Command4 = new QPushButton(Frame1);
    Command4->setObjectName(QStringLiteral("Command4"));
    forms::placeTwips(Command4, 3720, 1320, 1095, 375);

    connect(Command3, &QPushButton::clicked, this,
            [this] { forms::guardHandler("frmRunFromCD.Command3_Click", [this] { Command3_Click(); }); });
    connect(Command4, &QPushButton::clicked, this,
            [this] { forms::guardHandler("frmRunFromCD.Command4_Click", [this] { Command4_Click(); }); });
    // The window's body drags it: the frame and the two labels.
    for (QWidget *body : {static_cast<QWidget *>(Frame1), static_cast<QWidget *>(lblDrive),
                          static_cast<QWidget *>(lblMessage)})
        body->installEventFilter(this);
    installEventFilter(this);
}

void frmRunFromCD::Form_Load() {
    forms::moveTwips(this, (ScreenWidthTwips() - kClientWidth) / 2,
                     (ScreenHeightTwips() - kClientHeight) / 2);
    lblDrive->setText(UiStrings[UiText::kCdDrive]);
    Command4->setText(UiStrings[UiText::kCancel]);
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
    forms::MsgBox(UiStrings[UiText::kDeviceUnavailable], forms::vbExclamation,
                  ProjectInformation.ProjectTitle, this);
    SetTopMost(true);
}

void frmRunFromCD::Command4_Click() {
    state_.EverythingStopped = true;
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
    QWindow *window = windowHandle();
    if (window && window->flags().testFlag(Qt::WindowStaysOnTopHint) != on)
        window->setFlag(Qt::WindowStaysOnTopHint, on);
}

bool frmRunFromCD::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseMove &&
        (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)) {
        if (QWindow *window = windowHandle()) window->startSystemMove();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
