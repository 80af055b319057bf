#pragma once

#include "forms/Control.h"
#include "forms/ListItems.h"
#include "forms/WidgetColors.h"

#include <QComboBox>

namespace forms {

// The combo box: a text field over a drop-down list of items. Its Text is
// the field's text, which the player may type; choosing an item (ListIndex)
// puts that item's text in the field.
class ComboBoxControl : public QComboBox, public Control, public ListItems {
    Q_OBJECT
public:
    explicit ComboBoxControl(QWidget *parent = nullptr);

    QColor BackColor() const { return palette().color(QPalette::Base); }
    void setBackColor(const QColor &color) { setPaletteColor(*this, QPalette::Base, color); }
    QColor ForeColor() const { return palette().color(QPalette::Text); }
    void setForeColor(const QColor &color) { setPaletteColor(*this, QPalette::Text, color); }
    QString Text() const { return currentText(); }
    // Sets the field's text; the ListIndex becomes the item of that text
    // (letter case aside), or none.
    void setText(const QString &text);

    ComboBoxControl *cloneSettings() const;

protected:
    QAbstractItemModel &itemModel() const override { return *model(); }
    QAbstractItemView &itemView() const override { return *view(); }
    int chosenItem() const override { return currentIndex(); }
    void chooseItem(int index) override;
    void copyComboSettings(ComboBoxControl &copy) const;

private:
    QString textBeforeInsert_;
    int indexBeforeInsert_ = -1;
};

} // namespace forms
