#pragma once

#include <QByteArray>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>

// What sets a control of a player dialog apart from others of its kind.
enum DialogControlTrait : unsigned {
    kPlainControl = 0,
    kDefaultButton = 1U << 0, // Enter presses it
    kNoAutoDefault = 1U << 1, // a button that does not take Enter when it has the focus
    kWordWrap = 1U << 2,
    kFreeText = 1U << 3,   // a combo box the player may type into
    kSmallArial = 1U << 4, // 8.25-point Arial
    kTopLeft = 1U << 5,    // text from the top left corner
};

// One control of a player dialog as its design gives it, in tab order: how
// it is made into the window's member, its name, its place in twips inside
// its container, its traits, the interface text its caption is set from
// when the window loads, its click and double-click handlers, the earlier
// control that contains it (none: the window), a fixed caption and the most
// characters a text box takes (0: no limit).
template <typename Window>
struct DialogControl {
    QWidget *(*make)(Window &window, QWidget *container);
    const char *name;
    int left, top, width, height;
    unsigned traits = kPlainControl;
    std::optional<std::size_t> captionKey = std::nullopt;
    void (Window::*click)() = nullptr;
    void (Window::*dblClick)() = nullptr;
    const char *container = nullptr;
    const char *text = nullptr;
    int maxLength = 0;
};

namespace dialogdetail {

template <typename Member>
struct MemberOf;
template <typename Window, typename Control>
struct MemberOf<Control * Window::*> {
    using WindowType = Window;
    using ControlType = Control;
};

enum class DialogEvent { Click, DblClick };

void SetUpControl(QWidget &control, const char *name, int left, int top, int width, int height,
                  unsigned traits, const char *text, int maxLength);
// Runs `handler` on the event of the control, as the window's handler named
// `where` in error reports: an error stays inside it.
void OnEvent(QWidget &control, DialogEvent event, QByteArray where, std::function<void()> handler);
void SetCaption(QWidget &window, const char *name, std::size_t captionKey);

} // namespace dialogdetail

// The `make` of a control held in the window's member `Member`: a control
// of the member's type in its container, kept in the member.
template <auto Member>
QWidget *ControlIn(typename dialogdetail::MemberOf<decltype(Member)>::WindowType &window,
                   QWidget *container) {
    auto *control = new typename dialogdetail::MemberOf<decltype(Member)>::ControlType(container);
    window.*Member = control;
    return control;
}

// Makes, places and wires the controls of `window` (whose object name
// names its handlers) in table order, which is also their tab order.
template <typename Window>
void BuildDialogControls(Window &window, std::span<const DialogControl<Window>> controls) {
    using dialogdetail::DialogEvent;
    for (const DialogControl<Window> &row : controls) {
        QWidget *container =
            row.container ? window.template findChild<QWidget *>(QLatin1String(row.container)) : &window;
        QWidget *control = row.make(window, container);
        dialogdetail::SetUpControl(*control, row.name, row.left, row.top, row.width, row.height, row.traits,
                                   row.text, row.maxLength);
        const QByteArray handler = window.objectName().toLatin1() + '.' + row.name;
        if (row.click)
            dialogdetail::OnEvent(*control, DialogEvent::Click, handler + "_Click",
                                  [&window, click = row.click] { (window.*click)(); });
        if (row.dblClick)
            dialogdetail::OnEvent(*control, DialogEvent::DblClick, handler + "_DblClick",
                                  [&window, dblClick = row.dblClick] { (window.*dblClick)(); });
    }
}

// The captions the interface texts give the controls, as the window loads.
template <typename Window>
void ApplyDialogCaptions(Window &window, std::span<const DialogControl<Window>> controls) {
    for (const DialogControl<Window> &row : controls)
        if (row.captionKey) dialogdetail::SetCaption(window, row.name, *row.captionKey);
}
