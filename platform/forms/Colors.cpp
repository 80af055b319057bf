#include "forms/Colors.h"

#include <QApplication>
#include <QPalette>

namespace forms {

namespace {

// The desktop palette's role for each system colour, in system-colour order:
// scroll bar, desktop, active caption, inactive caption, menu, window, window
// frame, menu text, window text, caption text, active border, inactive
// border, application workspace, highlight, highlight text, button face,
// button shadow, grey text, button text, inactive caption text, button
// highlight, 3D dark shadow, 3D light, tooltip text, tooltip background.
constexpr QPalette::ColorRole kSystemRoles[kLastSystemColor + 1] = {
    QPalette::Button,
    QPalette::Dark,
    QPalette::Highlight,
    QPalette::Mid,
    QPalette::Window,
    QPalette::Base,
    QPalette::Shadow,
    QPalette::WindowText,
    QPalette::Text,
    QPalette::HighlightedText,
    QPalette::Button,
    QPalette::Button,
    QPalette::Mid,
    QPalette::Highlight,
    QPalette::HighlightedText,
    QPalette::Button,
    QPalette::Mid,
    QPalette::PlaceholderText,
    QPalette::ButtonText,
    QPalette::Window,
    QPalette::Light,
    QPalette::Shadow,
    QPalette::Midlight,
    QPalette::ToolTipText,
    QPalette::ToolTipBase,
};

} // namespace

QColor colorFromNumber(qint64 number) {
    return QColor(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                  static_cast<int>((number >> 16) & 0xFF));
}

qint64 numberFromColor(const QColor &color) {
    return color.red() + 256 * color.green() + 65536 * static_cast<qint64>(color.blue());
}

std::optional<QColor> colorFromOleColor(qint64 number) {
    // Scripts hold the system colours as negative Longs.
    const qint64 bits = number & 0xFFFFFFFFLL;
    if (bits <= 0xFFFFFF) return colorFromNumber(bits);
    const qint64 index = bits - kSystemColorFlag;
    if (index < 0 || index > kLastSystemColor) return std::nullopt;
    return QApplication::palette().color(QPalette::Active, kSystemRoles[index]);
}

} // namespace forms
