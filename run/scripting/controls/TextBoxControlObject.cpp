#include "scripting/controls/TextBoxControlObject.h"

#include "forms/ControlText.h"
#include "forms/LabelControl.h"
#include "forms/TextBoxControl.h"
#include "scripting/controls/ControlMembers.h"
#include "scripting/controls/KindValues.h"

#include <limits>

namespace {

constexpr int32_t kLongMax = std::numeric_limits<int32_t>::max();

forms::TextBoxControl &Box(TextBoxControlObject &object) {
    return object.as<forms::TextBoxControl>();
}

int SelStart(const forms::TextBoxControl &box) {
    return box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
}

} // namespace

const automation::MemberTable<TextBoxControlObject> &TextBoxControlObject::members() {
    using T = TextBoxControlObject;
    static const auto table = AddWindowedMembers<forms::TextBoxControl>(
        automation::MemberTable<T>(QStringLiteral("TextBox"))
            .property(
                "Text", [](T &t) { return Box(t).text(); }, [](T &t, const QString &v) { Box(t).setText(v); })
            .asDefault()
            .property(
                "SelStart", [](T &t) { return int32_t(SelStart(Box(t))); },
                [](T &t, int32_t v) {
                    forms::TextBoxControl &box = Box(t);
                    box.deselect();
                    box.setCursorPosition(std::min<int32_t>(InRange(v, 0, kLongMax), box.text().size()));
                })
            .property(
                "SelLength", [](T &t) { return int32_t(Box(t).selectedText().size()); },
                [](T &t, int32_t v) {
                    forms::TextBoxControl &box = Box(t);
                    const int start = SelStart(box);
                    const int length = std::min<int32_t>(InRange(v, 0, kLongMax), box.text().size() - start);
                    box.setSelection(start, length);
                })
            .property(
                "SelText", [](T &t) { return Box(t).selectedText(); },
                [](T &t, const QString &v) {
                    forms::TextBoxControl &box = Box(t);
                    const int start = SelStart(box);
                    const QString text = box.text();
                    const QString inserted = forms::takenText(v);
                    box.setText(text.left(start) + inserted + text.mid(start + box.selectedText().size()));
                    box.setCursorPosition(int(start + inserted.size()));
                })
            .property(
                "MaxLength", [](T &t) { return int32_t(Box(t).MaxLength()); },
                [](T &t, int32_t v) { Box(t).setMaxLength(InRange(v, 0, kLongMax)); })
            .property(
                "Locked", [](T &t) { return Box(t).isReadOnly(); },
                [](T &t, bool v) { Box(t).setReadOnly(v); })
            .property(
                "PasswordChar",
                [](T &t) {
                    const QChar character = Box(t).PasswordChar();
                    return character.isNull() ? QString() : QString(character);
                },
                [](T &t, const QString &v) { Box(t).setPasswordChar(v.isEmpty() ? QChar() : v.front()); })
            .property(
                "Alignment", [](T &t) { return int16_t(Box(t).Alignment()); },
                [](T &t, int16_t v) { Box(t).setAlignment(controls::checkedStyle(v, forms::vbCenter)); })
            .property(
                "MultiLine", [](T &t) { return Box(t).MultiLine(); }, [](T &, bool) { ThrowSetAtRuntime(); })
            .property(
                "BorderStyle", [](T &t) { return int16_t(Box(t).BorderStyle()); },
                [](T &, int16_t) { ThrowSetAtRuntime(); })
            .property(
                "Appearance", [](T &t) { return int16_t(Box(t).Appearance()); },
                [](T &, int16_t) { ThrowSetAtRuntime(); }));
    return table;
}
