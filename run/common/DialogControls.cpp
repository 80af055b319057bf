#include "common/DialogControls.h"

#include "forms/HandlerGuard.h"
#include "forms/Twips.h"
#include "project/UiStrings.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace dialogdetail {

namespace {

constexpr double kSmallArialPoints = 8.25;

QFont SmallArial() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(kSmallArialPoints);
    return font;
}

} // namespace

void SetUpControl(QWidget &control, const char *name, int left, int top, int width, int height,
                  unsigned traits, const char *text, int maxLength) {
    control.setObjectName(QLatin1String(name));
    if (traits & kSmallArial) control.setFont(SmallArial());
    if (auto *label = qobject_cast<QLabel *>(&control)) {
        label->setWordWrap((traits & kWordWrap) != 0);
        if (traits & kTopLeft) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    if (auto *button = qobject_cast<QPushButton *>(&control)) {
        if (text) button->setText(QString::fromUtf8(text));
        if (traits & kDefaultButton) button->setDefault(true);
        if (traits & kNoAutoDefault) button->setAutoDefault(false);
    }
    if (auto *box = qobject_cast<QComboBox *>(&control)) box->setEditable((traits & kFreeText) != 0);
    if (auto *textBox = qobject_cast<QLineEdit *>(&control); textBox && maxLength > 0)
        textBox->setMaxLength(maxLength);
    forms::placeTwips(&control, left, top, width, height);
}

void OnEvent(QWidget &control, DialogEvent event, QByteArray where, std::function<void()> handler) {
    auto guarded = [where, handler = std::move(handler)] { forms::guardHandler(where.constData(), handler); };
    if (auto *button = qobject_cast<QPushButton *>(&control); button && event == DialogEvent::Click)
        QObject::connect(button, &QPushButton::clicked, button, guarded);
    if (auto *list = qobject_cast<QListWidget *>(&control))
        QObject::connect(
            list, event == DialogEvent::Click ? &QListWidget::itemClicked : &QListWidget::itemDoubleClicked,
            list, guarded);
}

void SetCaption(QWidget &window, const char *name, std::size_t captionKey) {
    QWidget *control = window.findChild<QWidget *>(QLatin1String(name));
    if (auto *label = qobject_cast<QLabel *>(control)) label->setText(UiStrings[captionKey]);
    if (auto *button = qobject_cast<QPushButton *>(control)) button->setText(UiStrings[captionKey]);
}

} // namespace dialogdetail
