#pragma once

#include "automation/MemberTable.h"
#include "scripting/ControlObjects.h"
#include "scripting/controls/FontObject.h"

#include <QColor>
#include <QWidget>

// Members that several control kinds have, each added to a kind's table by
// one call, so that every kind answers them alike:
//
//   static const auto table = controls::addFontMembers(controls::addColorMembers<forms::LabelControl>(
//       automation::MemberTable<LabelControlObject>(QStringLiteral("Label")).property(...)));
//
// Widget is the kind's widget type; the object reaches it with as<Widget>().
// Colours are Longs: an RGB number or a system colour (&H8000000F ...); any
// other number raises 380. A colour reads back as the number the script set
// while the control still shows that colour.
namespace controls {

// The colour of a number a script gives (380 for an invalid one).
QColor colorOf(int32_t number);
// The number a script reads for a colour property showing `shown`.
int32_t colorNumber(const QObject &control, const char *property, const QColor &shown);
// The colour of a number a script assigns (380 for an invalid one),
// remembering the number for colorNumber.
QColor assignedColor(QObject &control, const char *property, int32_t number);
// A style value from 0 to `largest`; 380 for another.
int checkedStyle(int16_t value, int largest);

// BackColor and ForeColor: Widget has BackColor(), setBackColor(QColor),
// ForeColor(), setForeColor(QColor).
template <class Widget, class K>
automation::MemberTable<K> &addColorMembers(automation::MemberTable<K> &table) {
    return table
        .property(
            "BackColor",
            [](K &k) { return colorNumber(k.control(), "BackColor", k.template as<Widget>().BackColor()); },
            [](K &k, int32_t v) {
                k.template as<Widget>().setBackColor(assignedColor(k.control(), "BackColor", v));
            })
        .property(
            "ForeColor",
            [](K &k) { return colorNumber(k.control(), "ForeColor", k.template as<Widget>().ForeColor()); },
            [](K &k, int32_t v) {
                k.template as<Widget>().setForeColor(assignedColor(k.control(), "ForeColor", v));
            });
}

// BackStyle (0 transparent, 1 opaque): Widget has BackStyle(), setBackStyle(int).
template <class Widget, class K>
automation::MemberTable<K> &addBackStyle(automation::MemberTable<K> &table) {
    return table.property(
        "BackStyle", [](K &k) { return int16_t(k.template as<Widget>().BackStyle()); },
        [](K &k, int16_t v) { k.template as<Widget>().setBackStyle(checkedStyle(v, 1)); });
}

// BorderStyle (0 none, 1 fixed single): Widget has BorderStyle(),
// setBorderStyle(int).
template <class Widget, class K>
automation::MemberTable<K> &addBorderStyle(automation::MemberTable<K> &table) {
    return table.property(
        "BorderStyle", [](K &k) { return int16_t(k.template as<Widget>().BorderStyle()); },
        [](K &k, int16_t v) { k.template as<Widget>().setBorderStyle(checkedStyle(v, 1)); });
}

// Appearance (0 flat, 1 3D): how the border looks. Widget has Appearance(),
// setAppearance(int).
template <class Widget, class K>
automation::MemberTable<K> &addAppearance(automation::MemberTable<K> &table) {
    return table.property(
        "Appearance", [](K &k) { return int16_t(k.template as<Widget>().Appearance()); },
        [](K &k, int16_t v) { k.template as<Widget>().setAppearance(checkedStyle(v, 1)); });
}

// Font (an object, FontObject.h) and FontName, FontSize, FontBold,
// FontItalic, FontUnderline, FontStrikethru, on the widget's own font.
template <class K>
automation::MemberTable<K> &addFontMembers(automation::MemberTable<K> &table) {
    auto font = [](K &k) { return automation::makeRef<FontObject>(&k.widget()); };
    // One member of the Font object, under the control's own name for it.
    auto alias = [&table, font](const QString &name, const QString &fontMember) {
        table.property(
            name, [font, fontMember](K &k) { return font(k)->get(fontMember); },
            [font, fontMember](K &k, automation::Variant v) { font(k)->let(fontMember, std::move(v)); });
    };
    table.property("Font", font, [](K &k, automation::Ref<FontObject> v) {
        if (!v) throw automation::VbError(automation::errc::kInvalidPropertyValue);
        k.widget().setFont(v->font());
    });
    alias(QStringLiteral("FontName"), QStringLiteral("Name"));
    alias(QStringLiteral("FontSize"), QStringLiteral("Size"));
    alias(QStringLiteral("FontBold"), QStringLiteral("Bold"));
    alias(QStringLiteral("FontItalic"), QStringLiteral("Italic"));
    alias(QStringLiteral("FontUnderline"), QStringLiteral("Underline"));
    alias(QStringLiteral("FontStrikethru"), QStringLiteral("Strikethrough"));
    return table;
}

// TabIndex: the control's place in the window's tab order, kept on the
// widget as its "TabIndex" property. The controls of a window are numbered
// 0, 1, 2 ... without gaps, at first in the order they were made: setting
// one moves the others after it up, and a number past the end puts the
// control last (0 to 32767, else 380). The numbers are the scripts' own: the
// Tab key keeps the order the controls were made in.
int16_t tabIndexOf(const QWidget &control);
void setTabIndex(QWidget &control, int16_t index);
template <class K>
automation::MemberTable<K> &addTabIndex(automation::MemberTable<K> &table) {
    return table.property(
        "TabIndex", [](K &k) { return tabIndexOf(k.widget()); },
        [](K &k, int16_t v) { setTabIndex(k.widget(), v); });
}

// SetFocus and TabStop, for controls that take the keyboard focus. SetFocus
// on a hidden or disabled control raises 5, as the toolkit does.
void setFocusOn(QWidget &control);
template <class K>
automation::MemberTable<K> &addFocusMembers(automation::MemberTable<K> &table) {
    return table.method("SetFocus", [](K &k) { setFocusOn(k.widget()); })
        .property(
            "TabStop", [](K &k) { return k.widget().focusPolicy() != Qt::NoFocus; },
            [](K &k, bool v) { k.widget().setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus); });
}

// hWnd: the control's window handle. Controls here are not windows of their
// own, so it is 0 unless the widget has a native window of the display.
template <class K>
automation::MemberTable<K> &addWindowHandle(automation::MemberTable<K> &table) {
    return table.property("hWnd", [](K &k) { return int32_t(k.widget().internalWinId()); });
}

} // namespace controls
