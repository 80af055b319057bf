#include "forms/ComboBoxControl.h"

#include <QAbstractItemModel>
#include <QLineEdit>

namespace forms {

ComboBoxControl::ComboBoxControl(QWidget *parent) : QComboBox(parent), Control(this) {
    setEditable(true);
    // Typed text stays in the field; it never becomes an item by itself.
    setInsertPolicy(NoInsert);
    // Qt chooses the first item added to an empty list; an item added is
    // never chosen by itself, and the field keeps its text.
    connect(model(), &QAbstractItemModel::rowsAboutToBeInserted, this, [this] {
        textBeforeInsert_ = currentText();
        indexBeforeInsert_ = currentIndex();
    });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (indexBeforeInsert_ >= 0 || currentIndex() < 0) return;
        setCurrentIndex(-1);
        if (lineEdit()) lineEdit()->setText(textBeforeInsert_);
    });
}

void ComboBoxControl::chooseItem(int index) {
    if (index == currentIndex()) return;
    // Without a chosen item the field keeps its text (Qt would clear it).
    const QString text = currentText();
    setCurrentIndex(index);
    if (index < 0 && lineEdit()) lineEdit()->setText(text);
}

void ComboBoxControl::setText(const QString &text) {
    ListItems::setText(text);
    setEditText(text);
}

void ComboBoxControl::copyComboSettings(ComboBoxControl &copy) const {
    copy.copyControlSettings(*this);
    copy.setPalette(palette());
    for (int row = 0; row < ListCount(); ++row) {
        copy.AddItem(List(row));
        copy.ListItems::setItemData(row, ItemData(row));
    }
    copy.setEditText(currentText());
}

ComboBoxControl *ComboBoxControl::cloneSettings() const {
    auto *copy = new ComboBoxControl(parentWidget());
    copyComboSettings(*copy);
    return copy;
}

} // namespace forms
