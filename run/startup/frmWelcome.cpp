#include "startup/frmWelcome.h"

#include "common/ErrorBox.h"
#include "common/UserSettings.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "startup/GameHandover.h"
#include "startup/ProjectInitialization.h"
#include "window/DisplayModes.h"

#include "automation/Variant.h"
#include "automation/VbError.h"
#include "forms/Colors.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/Twips.h"
#include "media/MediaLibraries.h"
#include "system/FileSizeLimits.h"
#include "system/PathResolver.h"
#include "system/ShellOpen.h"
#include "system/ValueFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <cmath>
#include <optional>

namespace {

// Process-wide: the one welcome window, which outlives every game window.
QPointer<frmWelcome> theWelcomeWindow;

// How long after its first picture the welcome window starts loading the
// media libraries: no one presses Start sooner.
constexpr int kMediaPreloadDelayMs = 500;

// The scheme's picture count is a Long: 2^31 and beyond overflow.
constexpr double kPictureCountLimit = 2147483648.0;

// Design values of the window, in twips.
constexpr int kWindowWidth = 4800;
constexpr int kDesignHeight = 4500;
constexpr int kButtonTops[3] = {1080, 1560, 2040};
constexpr int kFirstLine = 3000;
constexpr int kLineStep = 255;
constexpr int kCheckBoxOffset = 30;
constexpr int kBottomMargin = 150;

const QColor kDesignBack(0, 0, 0);
const QColor kDesignTitle(255, 255, 255);
const QColor kDesignText(128, 128, 128);
const QColor kDesignButton(192, 192, 192);

QFont welcomeFont(double pointSize) {
    QFont font;
    // The designed face, then faces of its metrics, then the narrowest common
    // serif faces, so that captions keep to their designed widths.
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("Tinos"), QStringLiteral("Nimbus Roman"),
                      QStringLiteral("DejaVu Serif Condensed"), QStringLiteral("DejaVu Serif"),
                      QStringLiteral("serif")});
    font.setPointSizeF(pointSize);
    return font;
}

void setTextColour(QWidget *control, const QColor &colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
}

// The built-in picture of a picture button: 250 x 30 pixels.
QImage builtInButtonPicture() {
    QImage picture(250, 30, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, 30);
    gradient.setColorAt(0, QColor(96, 96, 96));
    gradient.setColorAt(1, QColor(32, 32, 32));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

// "640x480." etc. for the resolution offer.
QString resolutionSuffix(int16_t index) {
    switch (index) {
        case 0: return QStringLiteral(" 640x480.");
        case 1: return QStringLiteral(" 800x600.");
        case 2: return QStringLiteral(" 1024x768.");
        default: return {};
    }
}

// The kChangeResolutionTo text without a trailing "." and a trailing 640 x 480
// in any of its spellings, so that the project's own resolution can follow.
QString resolutionOfferText(QString t) {
    if (t.size() >= 2 && t.endsWith(QLatin1Char('.'))) t.chop(1);
    const auto endsWithAny = [&t](int length, std::initializer_list<const char *> endings) {
        if (t.size() < length + 1) return false;
        const QString tail = t.right(length);
        for (const char *ending : endings)
            if (tail.compare(QLatin1String(ending), Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    if (endsWithAny(7, {"640x480", "640*480"})) t.chop(7);
    if (endsWithAny(9, {"640 x 480", "640 * 480"})) t.chop(9);
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

// The check box's value as the settings keep it: 0, 1 or 2 (greyed).
int checkValue(const QCheckBox *box) {
    switch (box->checkState()) {
        case Qt::Unchecked: return 0;
        case Qt::Checked: return 1;
        default: return 2;
    }
}

void setCheckValue(QCheckBox *box, int value) {
    if (value < 0 || value > 2) throw automation::VbError(automation::errc::kInvalidPropertyValue);
    box->setTristate(value == 2);
    box->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

// The per-user setting "Path" := the program folder. A folder the store
// already holds is not written again: a write replaces the settings file
// under a lock and waits for the disk, at every start, for the same value.
void RecordProgramFolder() {
    const QString key = QStringLiteral("Path");
    if (!ProjectInformation.ProjectName.isEmpty() && GetUserSetting(key) == ProjectFolders.ProgramFolder)
        return;
    SaveUserSetting(key, ProjectFolders.ProgramFolder);
}

// Sets a label's text and fits its height to the text, the width kept.
void setTextSized(QLabel *label, const QString &text) {
    label->setText(text);
    label->resize(label->width(),
                  std::max(label->heightForWidth(label->width()), label->sizeHint().height()));
}

} // namespace

frmWelcome *WelcomeWindow() {
    return theWelcomeWindow;
}

// ---------------------------------------------------------------------------
// WelcomeImage

WelcomeImage::WelcomeImage(QWidget *parent) : QWidget(parent) {}

void WelcomeImage::setPicture(const QImage &picture) {
    picture_ = picture;
    update();
}

void WelcomeImage::paintEvent(QPaintEvent *) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(rect(), picture_); // stretched to the image's size
}

void WelcomeImage::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

// ---------------------------------------------------------------------------
// frmWelcome

frmWelcome::frmWelcome(QWidget *parent) : QWidget(parent, Qt::Window) {
    theWelcomeWindow = this;
    setFocusPolicy(Qt::StrongFocus);
    backColour_ = kDesignBack;
    CreateControls();
}

frmWelcome::~frmWelcome() = default;

void frmWelcome::CreateControls() {
    const auto label = [this](const QString &text, const QColor &colour, double points,
                              Qt::Alignment alignment, int left, int top, int width, int height) {
        auto *l = new QLabel(text, this);
        l->setFont(welcomeFont(points));
        l->setAlignment(alignment);
        setTextColour(l, colour);
        forms::placeTwips(l, left, top, width, height);
        l->installEventFilter(this);
        return l;
    };
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignTop;

    txtGameTitle = label(QStringLiteral("..."), kDesignTitle, 26.4, centred, -120, 240, 4995, 735);
    const char *buttonTexts[3] = {"Start", "Load", "Exit"};
    const QImage buttonPicture = builtInButtonPicture();
    for (int i = 0; i < 3; ++i) {
        lblButton[i] = label(QString::fromLatin1(buttonTexts[i]), kDesignButton, 15.6, centred, 0,
                             kButtonTops[i], 4785, 300);
        lblButton[i]->setCursor(Qt::PointingHandCursor);
        Img[i] = new WelcomeImage(this);
        Img[i]->setPicture(buttonPicture);
        Img[i]->setCursor(Qt::PointingHandCursor);
        forms::placeTwips(Img[i], 0, kButtonTops[i], 3000, 360);
        Img[i]->hide();
        connect(Img[i], &WelcomeImage::clicked, this,
                [this, i] { forms::guardHandler("frmWelcome.Img_Click", [&] { ClickButton(i); }); });
    }
    Img[3] = new WelcomeImage(this);
    forms::placeTwips(Img[3], 1920, 4560, 885, 870);
    Img[3]->hide();

    txtVersion = label(QString(), kDesignText, 11.4, leftAligned, 240, 3120, 4515, 255);
    lblAuthor = label(QStringLiteral("Created by:"), kDesignText, 11.4, leftAligned, 240, 3360, 1095, 255);
    txtAuthor = label(QStringLiteral("Author"), kDesignText, 11.4, leftAligned, 1380, 3360, 615, 255);
    lblEmail = label(QStringLiteral("E-mail:"), kDesignText, 11.4, leftAligned, 240, 3600, 975, 255);
    txtEmail = label(QStringLiteral("e-mail"), kDesignText, 11.4, leftAligned, 1380, 3600, 540, 255);
    txtEmail->setCursor(Qt::PointingHandCursor);
    lblHomepage = label(QStringLiteral("Website:"), kDesignText, 11.4, leftAligned, 240, 3840, 975, 255);
    txtHomepage =
        label(QStringLiteral("www.example.com"), kDesignText, 11.4, leftAligned, 1380, 3840, 2385, 255);
    txtHomepage->setCursor(Qt::PointingHandCursor);
    chkResolution = new QCheckBox(this);
    forms::placeTwips(chkResolution, 240, 2895, 195, 195);
    chkResolution->setCheckState(Qt::Checked);
    lblResolution = label(QStringLiteral("Change display resolution to 640 x 480."), kDesignText, 11.4,
                          leftAligned, 525, 2880, 4305, 315);
}

template <typename F>
void frmWelcome::step(F &&action) {
    try {
        action();
    } catch (const std::exception &) {
        errorRecorded_ = true;
    }
}

void frmWelcome::Form_Load() {
    forms::TwipsPerPixel(); // taken once, now
    errorRecorded_ = false;
    step([this] { BorderChanger_.setClient(this); });
    step([this] {
        forms::resizeTwips(this, kWindowWidth, kDesignHeight);
        centre();
    });
    if (!InitializeProject()) {
        Unload();
        return;
    }
    // Without a project name from a Config\General that failed (already
    // reported) there is nowhere to keep the folder.
    if (ProjectInformationRead() || !ProjectInformation.ProjectName.isEmpty())
        step([] { RecordProgramFolder(); });
    if (ProjectInformation.SkipWelcomeScreen) {
        hide();
        ClickButton(0);
    } else {
        LayOut();
    }
    if (errorRecorded_) {
        errorRecorded_ = false;
        ShowErrorBox(QStringLiteral(" Error loading project information."));
    }
    if (!ProjectInformation.SkipWelcomeScreen && !unloaded_) show();
}

void frmWelcome::LayOut() {
    const auto &p = ProjectInformation;
    step([&] {
        setWindowTitle(p.ProjectTitle);
        BorderChanger_.setBorderVisible(false);
    });
    step([&] {
        if (!p.ProjectName.isEmpty()) {
            const QString setting = GetUserSetting(QStringLiteral("ChangeResolution"), QStringLiteral("1"));
            setCheckValue(chkResolution, automation::Variant::fromString(setting).toInt16());
        }
    });
    // The window has no caption bar or border, so its inner and outer heights
    // are the same.
    int y = kFirstLine;
    step([&] { txtGameTitle->setText(p.ProjectTitle); });
    step([&] {
        if (!p.ProjectVersion.isEmpty()) {
            txtVersion->setText(p.ProjectVersion);
            forms::moveTwips(txtVersion, forms::leftTwips(txtVersion), y);
            y += kLineStep;
            txtVersion->show();
        } else {
            txtVersion->setText(QString());
            txtVersion->hide();
        }
    });
    const auto contactLine = [&](const QString &value, QLabel *text, QLabel *caption) {
        step([&] {
            if (value.isEmpty()) return;
            text->setText(value);
            // The value's label grows with its text so that a long author name
            // or address shows whole.
            text->resize(std::max(text->width(), text->sizeHint().width()), text->height());
            forms::moveTwips(text, forms::leftTwips(text), y);
            forms::moveTwips(caption, forms::leftTwips(caption), y);
            y += kLineStep;
            text->show();
            caption->show();
        });
    };
    contactLine(p.AuthorName, txtAuthor, lblAuthor);
    contactLine(p.AuthorEmail, txtEmail, lblEmail);
    contactLine(p.AuthorHomepage, txtHomepage, lblHomepage);
    step([&] {
        if (!IsProjectResolutionCurrent() && p.OfferResolutionChange == 1) {
            forms::moveTwips(chkResolution, forms::leftTwips(chkResolution), y + kCheckBoxOffset);
            forms::moveTwips(lblResolution, forms::leftTwips(lblResolution), y);
            y += kLineStep;
            chkResolution->show();
            lblResolution->show();
        } else {
            chkResolution->hide();
            lblResolution->hide();
        }
    });
    step([&] {
        forms::resizeTwips(this, kWindowWidth, y + kBottomMargin);
        centre();
    });
    step([&] { UseScheme(p.WelcomeSchemeName); });
    step([&] {
        lblAuthor->setText(UiStrings[UiText::kCreatedBy]);
        lblEmail->setText(UiStrings[UiText::kEmail]);
        lblHomepage->setText(UiStrings[UiText::kWebSite]);
    });
    step([&] {
        lblResolution->setText(resolutionOfferText(UiStrings[UiText::kChangeResolutionTo]) +
                               resolutionSuffix(p.ProjectResolutionIndex));
    });
    step([&] {
        if (p.HideLoadGame) {
            Img[1]->hide();
            lblButton[1]->hide();
            forms::moveTwips(lblButton[2], 0, kButtonTops[1]);
        }
    });
    step([&] {
        if (lblButton[1]->text().isEmpty()) {
            lblButton[1]->hide();
            forms::moveTwips(lblButton[2], 0, kButtonTops[1]);
        }
    });
}

void frmWelcome::centre() {
    const int left = ScreenWidthTwips() / 2 - forms::widthTwips(this) / 2;
    const int top = ScreenHeightTwips() / 2 - forms::heightTwips(this) / 2;
    move(forms::twipsToPixels(left), forms::twipsToPixels(top));
}

void frmWelcome::UseScheme(const QString &SchemeName) {
    const QString schemeFile = ProjectFolders.SchemesFolder + SchemeName + QStringLiteral("\\Scheme.txt");
    const auto textButton = [this](int i) {
        setTextSized(lblButton[i], UiStrings[UiText::kStart + i]);
        lblButton[i]->show();
    };
    if (!sys::fileExists(schemeFile)) {
        for (int i = 0; i < 3; ++i) {
            Img[i]->hide();
            textButton(i);
        }
        return;
    }
    const auto numberOf = [](const automation::Variant &value) {
        return value.isNumeric() ? value.toDouble() : 0.0;
    };

    // Up to the buttons, a failing value is skipped and the next one read.
    std::optional<sys::ValueFileReader> in;
    double pictureCount = 0;
    try {
        in.emplace(schemeFile);
        in->skipValues(3);
        pictureCount = numberOf(in->readValue());
    } catch (const std::exception &) {
    }
    if (pictureCount == 0) return;
    // The pictures are counted in whole numbers: a count beyond them
    // overflows, and like any failure before the colours that skips the step.
    if (!(std::fabs(pictureCount) < kPictureCountLimit)) pictureCount = 0;
    const QString pictureFolder =
        ProjectFolders.SchemesFolder + ProjectInformation.WelcomeSchemeName + QLatin1Char('\\');
    for (long long i = 0; i < static_cast<long long>(pictureCount); ++i) {
        // Entries past the fourth have no image; once the file has ended they
        // are all "[default]" and change nothing more.
        if (i >= 4 && in->atEnd()) break;
        QString entry;
        try {
            entry = in->readString();
        } catch (const std::exception &) {
            entry = QStringLiteral("[default]");
        }
        if (i >= 4) continue;
        WelcomeImage *image = Img[i];
        const QString lower = entry.toLower();
        if (lower == QLatin1String("[none]") || lower == QLatin1String("[default]")) {
            image->setPicture(QImage());
            image->hide();
            continue;
        }
        QImage picture;
        const QString file = sys::resolveExisting(pictureFolder + entry);
        if (!file.isEmpty() && !sys::isFileLargerThan(file, sys::kLargestPictureFileBytes) &&
            picture.load(file))
            image->setPicture(picture);
        FitImageToPicture(image);
        // The background picture's holder itself is never shown: its picture is
        // tiled over the window below.
        if (i < 3) image->show();
    }
    for (int i = 0; i < 3; ++i) {
        if (Img[i]->isVisibleTo(this))
            lblButton[i]->hide();
        else
            textButton(i);
    }

    // From here the first failure ends the scheme, without a message.
    try {
        const double colourCount = numberOf(in->readValue());
        if (colourCount == 0) return;
        const QColor back = forms::colorFromNumber(in->readLong());
        if (!Img[3]->hasPicture()) {
            backColour_ = back;
            update();
        }
        setTextColour(txtGameTitle, forms::colorFromNumber(in->readLong()));
        const QColor text = forms::colorFromNumber(in->readLong());
        for (QWidget *control :
             std::initializer_list<QWidget *>{lblResolution, txtVersion, lblAuthor, lblEmail, lblHomepage,
                                              txtAuthor, txtEmail, txtHomepage})
            setTextColour(control, text);
        if (colourCount >= 4) {
            const QColor button = forms::colorFromNumber(in->readLong());
            for (QLabel *b : lblButton)
                setTextColour(b, button);
        }
        Img[3]->hide();
        if (Img[3]->hasPicture()) TileBackground(Img[3]->picture());
        if (!in->atEnd()) {
            in->skipValues(3);
            txtGameTitle->setVisible(numberOf(in->readValue()) == 0);
            if (!in->atEnd()) {
                in->readValue();
                ProjectInformation.WelcomeLogoVariant = in->readInteger();
                ProjectInformation.WelcomeLogoFlag = in->readBoolean();
            }
        }
    } catch (const std::exception &) {
    }
}

void frmWelcome::FitImageToPicture(WelcomeImage *image) {
    // Every picture pixel takes 15 twips, on any screen.
    const int tpp = forms::TwipsPerPixel();
    const QImage &picture = image->picture();
    forms::resizeTwips(image, forms::pixelsToTwips(picture.width()) * 15 / tpp,
                       forms::pixelsToTwips(picture.height()) * 15 / tpp);
}

void frmWelcome::TileBackground(const QImage &picture) {
    const int tpp = forms::TwipsPerPixel();
    const int tileWidth = forms::pixelsToTwips(picture.width()) * 15 / tpp;
    const int tileHeight = forms::pixelsToTwips(picture.height()) * 15 / tpp;
    if (tileWidth <= 0 || tileHeight <= 0) return;
    const int outerWidth = forms::widthTwips(this);
    const int outerHeight = forms::heightTwips(this);
    background_ = QImage(size(), QImage::Format_RGB32);
    background_.fill(backColour_);
    QPainter painter(&background_);
    for (int x = 0; x <= outerWidth; x += tileWidth)
        for (int y = 0; y <= outerHeight; y += tileHeight)
            painter.drawImage(QPoint(forms::twipsToPixels(x), forms::twipsToPixels(y)), picture);
    update();
}

void frmWelcome::ClickButton(int index) {
    try {
        switch (index) {
            case 0: {
                const bool offerVisible = !chkResolution->isHidden();
                const int offerValue = checkValue(chkResolution);
                if (!ProjectInformation.SkipWelcomeScreen && ProjectInformation.OfferResolutionChange == 1 &&
                    offerValue == 1 && offerVisible) {
                    hide();
                    ChangeResolutionByIndex(
                        static_cast<int16_t>(ProjectInformation.ProjectResolutionIndex + 1));
                }
                if (StartNewGameHandover) StartNewGameHandover(*this);
                break;
            }
            case 1:
                RemoveTopMost();
                if (LoadGameHandover) LoadGameHandover(*this);
                break;
            case 2: Unload(); break;
            default: break;
        }
    } catch (const std::exception &error) {
        ShowErrorBox(QStringLiteral(" Error loading the main program window. Try restarting the program. ") +
                     ErrorDescription(error));
    }
}

void frmWelcome::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

namespace {

// Changes the state in place, without hiding the window; an unchanged state
// is left alone, since a change can bring a new activation.
void setTopMost(QWidget *widget, bool on) {
    QWindow *window = widget->windowHandle();
    if (window && window->flags().testFlag(Qt::WindowStaysOnTopHint) != on)
        window->setFlag(Qt::WindowStaysOnTopHint, on);
}

} // namespace

void frmWelcome::MakeTopMost() {
    setTopMost(this, true);
}

void frmWelcome::RemoveTopMost() {
    setTopMost(this, false);
}

void frmWelcome::Form_Activate() {
    MakeTopMost();
    if (!activatedOnce_) {
        forms::setApplicationTitle(ProjectInformation.ProjectTitle);
        activatedOnce_ = true;
    }
}

void frmWelcome::lblResolution_Click() {
    setCheckValue(chkResolution, checkValue(chkResolution) != 0 ? 0 : 1);
    // Without a project name there is nowhere to keep the choice; the click
    // still toggles the box for this run.
    if (!ProjectInformation.ProjectName.isEmpty())
        SaveUserSetting(QStringLiteral("ChangeResolution"), QString::number(checkValue(chkResolution)));
}

bool frmWelcome::AskToOpen(const QString &question, const QString &address) {
    // Only well-formed web and mail addresses are handed to the desktop, never
    // a file or a command line; the player is not asked about anything else,
    // since it would not open.
    if (!sys::parseAddress(address)) return false;
    RemoveTopMost();
    if (forms::MsgBox(question, forms::vbYesNo + forms::vbQuestion, ProjectInformation.ProjectTitle, this) !=
        forms::vbYes) {
        MakeTopMost();
        return false;
    }
    sys::openAddress(address);
    return true;
}

void frmWelcome::txtEmail_Click() {
    AskToOpen(UiStrings[UiText::kOpenMailClientTo] + QLatin1Char(' ') + txtEmail->text() +
                  QStringLiteral(" ?"),
              QStringLiteral("mailto:") + txtEmail->text());
}

void frmWelcome::txtHomepage_Click() {
    QString address = txtHomepage->text().trimmed();
    // A web site written without its scheme ("www.example.org") is a web address.
    if (!address.contains(QLatin1Char(':'))) address.prepend(QStringLiteral("http://"));
    AskToOpen(UiStrings[UiText::kVisit] + QLatin1Char(' ') + txtHomepage->text() + QStringLiteral(" ? ") +
                  UiStrings[UiText::kMustBeConnected],
              address);
}

bool frmWelcome::event(QEvent *e) {
    if (e->type() == QEvent::WindowActivate)
        forms::guardHandler("frmWelcome.Form_Activate", [this] { Form_Activate(); });
    return QWidget::event(e);
}

void frmWelcome::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), backColour_);
    if (!background_.isNull()) painter.drawImage(0, 0, background_);
    if (!mediaPreloadStarted_) {
        mediaPreloadStarted_ = true;
        // The player waits for Start from here on: the media libraries load
        // meanwhile, a moment after this first picture, so that they compete
        // neither with it nor with a Start pressed at once. Once the game has
        // started the game loads them when it first needs them: a load under
        // way would hold up the game window's own loading of libraries.
        QTimer::singleShot(kMediaPreloadDelayMs, this, [this] {
            if (isVisible()) media::preloadMediaLibraries();
        });
    }
}

void frmWelcome::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape) forms::guardHandler("frmWelcome.Form_KeyDown", [this] { Unload(); });
}

void frmWelcome::mousePressEvent(QMouseEvent *e) {
    e->setAccepted(e->button() == Qt::LeftButton);
}

void frmWelcome::mouseMoveEvent(QMouseEvent *e) {
    // The window has no caption bar: its body drags it.
    if (e->buttons() & Qt::LeftButton)
        if (QWindow *window = windowHandle()) window->startSystemMove();
}

void frmWelcome::closeEvent(QCloseEvent *) {
    forms::guardHandler("frmWelcome.Form_Unload", [this] { Unload(); });
}

bool frmWelcome::eventFilter(QObject *watched, QEvent *e) {
    auto *control = qobject_cast<QWidget *>(watched);
    if (!control || control->parentWidget() != this) return QWidget::eventFilter(watched, e);
    const bool drags = control == lblAuthor || control == lblEmail || control == lblHomepage ||
                       control == txtGameTitle || control == txtAuthor || control == txtVersion;
    switch (e->type()) {
        case QEvent::MouseButtonPress:
            // Taking the press makes the release and the moves come here.
            return static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton;
        case QEvent::MouseMove:
            if (drags && (static_cast<QMouseEvent *>(e)->buttons() & Qt::LeftButton)) {
                if (QWindow *window = windowHandle()) window->startSystemMove();
                return true;
            }
            break;
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(e);
            if (mouse->button() != Qt::LeftButton || !control->rect().contains(mouse->position().toPoint()))
                break;
            forms::guardHandler("frmWelcome.Click", [&] {
                for (int i = 0; i < 3; ++i)
                    if (control == lblButton[i]) ClickButton(i);
                if (control == lblResolution)
                    lblResolution_Click();
                else if (control == txtEmail)
                    txtEmail_Click();
                else if (control == txtHomepage)
                    txtHomepage_Click();
            });
            return true;
        }
        default: break;
    }
    return QWidget::eventFilter(watched, e);
}
