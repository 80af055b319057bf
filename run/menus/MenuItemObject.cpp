/*
 * Gives scripts a named set of properties on one menu action. Each access goes through item(),
 * which checks that the action still exists before anything is read or set. Visibility and check
 * marks are passed to GameMenus, which keeps the bar and the switches in step, while the caption
 * and the enabled state are set on the action directly.
 */
#include "menus/MenuItemObject.h"

#include "automation/VbError.h"
#include "forms/ControlText.h"
#include "menus/GameMenus.h"

#include <QAction>

namespace {

// A hidden action also reads as disabled; what a script set is kept beside it
// so that Enabled reads back the same whether the item shows or not.
const char *const kEnabledByScript = "EnabledByScript";

bool IsEnabled(const QAction &item) {
    // With no value stored yet the property is invalid and the item counts as enabled, even while
    // it is hidden.
    const QVariant enabled = item.property(kEnabledByScript);
    return enabled.isValid() ? enabled.toBool() : true;
}

void SetEnabled(QAction &item, bool enabled) {
    item.setProperty(kEnabledByScript, enabled);
    item.setEnabled(enabled);
}

} // namespace

MenuItemObject::MenuItemObject(GameMenus &menus, QAction *item) : menus_(menus), item_(item) {}

QAction &MenuItemObject::item() const {
    // The guarded pointer becomes null when the action is destroyed, so a script that still holds
    // this object gets an error instead of reaching freed memory.
    if (!item_) throw automation::VbError(automation::errc::kObjectVariableNotSet);
    return *item_;
}

const automation::MemberTable<MenuItemObject> &MenuItemObject::members() {
    using M = MenuItemObject;
    // Built once, on first use, and shared by all menu item objects; the accessors therefore
    // capture nothing and receive the object as their argument.
    static const auto table =
        automation::MemberTable<M>(QStringLiteral("Menu"))
            .property("Name", [](M &m) { return m.item().objectName(); })
            .property(
                "Caption", [](M &m) { return m.item().text(); },
                [](M &m, const QString &caption) {
                    m.item().setText(forms::takenText(caption, forms::kMostCaptionText));
                })
            .property(
                "Visible", [](M &m) { return m.item().isVisible(); },
                [](M &m, bool visible) { m.menus().SetItemVisible(&m.item(), visible); })
            .property(
                "Checked", [](M &m) { return m.menus().IsChecked(&m.item()); },
                [](M &m, bool checked) { m.menus().SetChecked(&m.item(), checked); })
            .property(
                "Enabled", [](M &m) { return IsEnabled(m.item()); },
                [](M &m, bool enabled) { SetEnabled(m.item(), enabled); });
    return table;
}
