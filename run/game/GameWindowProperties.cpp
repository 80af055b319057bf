#include "game/GameWindowProperties.h"

#include "automation/Variant.h"
#include "forms/Colors.h"
#include "forms/ControlText.h"
#include "forms/MousePointer.h"
#include "forms/PictureBox.h"
#include "forms/PictureObject.h"
#include "forms/Twips.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/GameParts.h"
#include "game/GameWindowControls.h"
#include "scripting/controls/ControlMembers.h"
#include "window/WindowCanvas.h"

#include <QImage>

#include <optional>

using automation::VbError;

namespace {

// The toolkit's window states.
constexpr int16_t vbNormal = 0;
constexpr int16_t vbMinimized = 1;
constexpr int16_t vbMaximized = 2;

// The styles of Show, and its error for a visible window shown modally.
constexpr int16_t vbModeless = 0;
constexpr int16_t vbModal = 1;
constexpr int kFormAlreadyDisplayed = 400;

using G = GameObject;

Game &window() {
    return Game::instance();
}

// The window with its frame, as the toolkit measures a form from outside.
QRect OuterPixels() {
    return window().frameGeometry();
}

// Places the window by its outer rectangle in twips; the frame keeps its
// thickness, the inside takes the rest.
void PlaceOuter(int32_t left, int32_t top, int32_t width, int32_t height) {
    Game &game = window();
    const QSize frame = game.frameGeometry().size() - game.geometry().size();
    game.move(forms::twipsToPixels(left), forms::twipsToPixels(top));
    game.resize(qMax(0, forms::twipsToPixels(width) - frame.width()),
                qMax(0, forms::twipsToPixels(height) - frame.height()));
}

int16_t WindowState() {
    const Qt::WindowStates state = window().windowState();
    if (state & Qt::WindowMinimized) return vbMinimized;
    // Full-screen play fills the screen as a maximised window does.
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return vbMaximized;
    return vbNormal;
}

void SetWindowState(int16_t value) {
    Game &game = window();
    const Qt::WindowStates kept = game.windowState() & Qt::WindowFullScreen;
    switch (value) {
        case vbNormal: game.setWindowState(kept); break;
        case vbMinimized: game.setWindowState(kept | Qt::WindowMinimized); break;
        case vbMaximized: game.setWindowState(kept ? kept : Qt::WindowStates(Qt::WindowMaximized)); break;
        default: throw VbError(automation::errc::kInvalidPropertyValue);
    }
}

} // namespace

void AddWindowProperties(automation::MemberTable<GameObject> &table) {
    table.property("Name", [](G &) { return window().objectName(); })
        .property(
            "Caption", [](G &) { return window().windowTitle(); },
            [](G &, const QString &caption) {
                window().setWindowTitle(forms::takenText(caption, forms::kMostCaptionText));
            })
        .property(
            "Left", [](G &) { return int32_t(forms::pixelsToTwips(OuterPixels().x())); },
            [](G &, int32_t v) {
                const QRect outer = OuterPixels();
                PlaceOuter(v, forms::pixelsToTwips(outer.y()), forms::pixelsToTwips(outer.width()),
                           forms::pixelsToTwips(outer.height()));
            })
        .property(
            "Top", [](G &) { return int32_t(forms::pixelsToTwips(OuterPixels().y())); },
            [](G &, int32_t v) {
                const QRect outer = OuterPixels();
                PlaceOuter(forms::pixelsToTwips(outer.x()), v, forms::pixelsToTwips(outer.width()),
                           forms::pixelsToTwips(outer.height()));
            })
        .property(
            "Width", [](G &) { return int32_t(forms::pixelsToTwips(OuterPixels().width())); },
            [](G &, int32_t v) {
                const QRect outer = OuterPixels();
                PlaceOuter(forms::pixelsToTwips(outer.x()), forms::pixelsToTwips(outer.y()), v,
                           forms::pixelsToTwips(outer.height()));
            })
        .property(
            "Height", [](G &) { return int32_t(forms::pixelsToTwips(OuterPixels().height())); },
            [](G &, int32_t v) {
                const QRect outer = OuterPixels();
                PlaceOuter(forms::pixelsToTwips(outer.x()), forms::pixelsToTwips(outer.y()),
                           forms::pixelsToTwips(outer.width()), v);
            })
        .method("Move",
                [](G &, int32_t left, std::optional<int32_t> top, std::optional<int32_t> width,
                   std::optional<int32_t> height) {
                    const QRect outer = OuterPixels();
                    PlaceOuter(left, top.value_or(forms::pixelsToTwips(outer.y())),
                               width.value_or(forms::pixelsToTwips(outer.width())),
                               height.value_or(forms::pixelsToTwips(outer.height())));
                })
        .property(
            "WindowState", [](G &) { return WindowState(); }, [](G &, int16_t v) { SetWindowState(v); })
        .property(
            "BackColor",
            [](G &) { return int32_t(forms::numberFromColor(window().palette().color(QPalette::Window))); },
            [](G &, int32_t v) {
                Game &game = window();
                const QColor color = forms::colorFromNumber(v);
                QPalette palette = game.palette();
                palette.setColor(QPalette::Window, color);
                game.setPalette(palette);
                game.setAutoFillBackground(true);
                // As on a form, a new back colour erases what was drawn.
                GameParts::canvas(game).Surface().setBackColor(color);
            })
        .property(
            "Visible", [](G &) { return window().isVisible(); }, [](G &, bool v) { window().setVisible(v); })
        .property(
            "Enabled", [](G &) { return window().isEnabled(); }, [](G &, bool v) { window().setEnabled(v); })
        // The pointer over the window where no control shows its own; shown
        // by the pointer code from these properties.
        .property(
            "MousePointer", [](G &) { return int16_t(window().property("MousePointer").toInt()); },
            [](G &, int16_t v) {
                if (!forms::isMousePointer(v)) throw VbError(automation::errc::kInvalidPropertyValue);
                window().setProperty("MousePointer", v);
            })
        .property(
            "MouseIcon",
            [](G &) {
                const QImage icon = window().property("MouseIcon").value<QImage>();
                return icon.isNull() ? automation::ObjectRef()
                                     : automation::ObjectRef(automation::makeRef<forms::PictureObject>(icon));
            },
            [](G &, automation::Ref<forms::PictureObject> icon) {
                window().setProperty("MouseIcon", icon ? icon->image() : QImage());
            })
        .method("Refresh", [](G &) { window().repaint(); })
        .property("Controls", [](G &) { return WindowControlsCollection(window()); })
        .property(
            "Tag", [](G &) { return window().property("Tag").toString(); },
            [](G &, const QString &v) { window().setProperty("Tag", v); })
        // The player's windows are not windows of the system's to scripts.
        .property("hWnd", [](G &) { return int32_t(0); })
        .method("SetFocus",
                [](G &) {
                    Game &game = window();
                    controls::setFocusOn(game);
                    game.activateWindow();
                })
        .method("ZOrder",
                [](G &, std::optional<int16_t> position) {
                    if (position.value_or(0) == 0)
                        window().raise();
                    else
                        window().lower();
                })
        .method("Show",
                [](G &, std::optional<int16_t> style, automation::Variant) {
                    Game &game = window();
                    if (style.value_or(vbModeless) == vbModal && game.isVisible())
                        throw VbError(kFormAlreadyDisplayed,
                                      QStringLiteral("Form already displayed; can't show modally"));
                    game.show();
                    game.raise();
                    game.activateWindow();
                })
        .method("Hide", [](G &) { window().hide(); });
}
