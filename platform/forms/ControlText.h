#pragma once

#include <QString>

namespace forms {

// The most characters a control takes from a script: a label's caption (the
// message strip's among them), a text box's text when its MaxLength sets no
// limit, a list item, a tool tip, a line printed on a picture box or on the
// window. The toolkit sets a label's caption no limit and a text box none
// but the memory's; a script that hands one millions of characters would
// have the player store, lay out and draw every one of them.
inline constexpr qsizetype kMostControlText = 65535;
// The most characters of the caption of any other control, of a menu item
// and of the window's title bar, as the toolkit keeps them.
inline constexpr qsizetype kMostCaptionText = 255;

// The text a control takes: the first `most` characters of `text`, the rest
// dropped.
inline QString takenText(const QString &text, qsizetype most = kMostControlText) {
    return text.size() > most ? text.left(most) : text;
}

} // namespace forms
