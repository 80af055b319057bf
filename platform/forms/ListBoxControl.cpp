#include "forms/ListBoxControl.h"

namespace forms {

ListBoxControl::ListBoxControl(QWidget *parent) : QListWidget(parent), Control(this) {
    setSelectionMode(SingleSelection);
}

int ListBoxControl::chosenItem() const {
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void ListBoxControl::chooseItem(int index) {
    if (index < 0) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

bool ListBoxControl::Selected(int index) const {
    return item(checkedItem(index))->isSelected();
}

void ListBoxControl::setSelected(int index, bool selected) {
    checkedItem(index);
    if (selected)
        chooseItem(index);
    else if (chosenItem() == index)
        chooseItem(-1);
}

void ListBoxControl::copyListSettings(ListBoxControl &copy) const {
    copy.copyControlSettings(*this);
    copy.setPalette(palette());
    for (int row = 0; row < ListCount(); ++row) {
        copy.AddItem(List(row));
        copy.setItemData(row, ItemData(row));
    }
}

ListBoxControl *ListBoxControl::cloneSettings() const {
    auto *copy = new ListBoxControl(parentWidget());
    copyListSettings(*copy);
    return copy;
}

} // namespace forms
