#include "forms/ListItems.h"

#include "automation/VbError.h"
#include "forms/ControlText.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>

namespace forms {

using automation::VbError;
namespace errc = automation::errc;

namespace {
// The most items a list holds: ListCount and NewIndex are 16-bit numbers.
constexpr int kMostItems = 32767;
} // namespace

ListItems::~ListItems() = default;

int ListItems::ListCount() const {
    return itemModel().rowCount();
}

int ListItems::checkedItem(int index) const {
    if (index < 0 || index >= ListCount()) throw VbError(errc::kInvalidPropertyArrayIndex);
    return index;
}

QString ListItems::List(int index) const {
    return itemModel().index(checkedItem(index), 0).data(Qt::DisplayRole).toString();
}

void ListItems::setList(int index, const QString &text) {
    itemModel().setData(itemModel().index(checkedItem(index), 0), takenText(text), Qt::DisplayRole);
}

void ListItems::AddItem(const QString &item, std::optional<int> index) {
    const int count = ListCount();
    const int at = index.value_or(count);
    if (at < 0 || at > count) throw VbError(errc::kInvalidProcedureCall);
    // A full list has no room for one more item, and says so as the
    // system's lists do: 7 "Out of memory".
    if (count >= kMostItems) throw VbError(errc::kOutOfMemory);
    const int current = chosenItem();
    itemModel().insertRow(at);
    itemModel().setData(itemModel().index(at, 0), takenText(item), Qt::DisplayRole);
    itemModel().setData(itemModel().index(at, 0), 0, Qt::UserRole);
    // An item added above the selected one moves it down; adding never
    // selects an item by itself.
    chooseItem(current < 0 ? -1 : current >= at ? current + 1 : current);
    newIndex_ = at;
}

void ListItems::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) throw VbError(errc::kInvalidProcedureCall);
    const int current = chosenItem();
    itemModel().removeRow(index);
    chooseItem(current == index ? -1 : current > index ? current - 1 : current);
    newIndex_ = -1;
}

void ListItems::Clear() {
    chooseItem(-1);
    itemModel().removeRows(0, ListCount());
    newIndex_ = -1;
}

int ListItems::ItemData(int index) const {
    return itemModel().index(checkedItem(index), 0).data(Qt::UserRole).toInt();
}

void ListItems::setItemData(int index, int data) {
    itemModel().setData(itemModel().index(checkedItem(index), 0), data, Qt::UserRole);
}

void ListItems::setListIndex(int index) {
    if (index < -1 || index >= ListCount()) throw VbError(errc::kInvalidPropertyValue);
    chooseItem(index);
}

int ListItems::TopIndex() const {
    const QModelIndex top = itemView().indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void ListItems::setTopIndex(int index) {
    if (index < 0 || index >= ListCount()) throw VbError(errc::kInvalidPropertyValue);
    itemView().scrollTo(itemModel().index(index, 0), QAbstractItemView::PositionAtTop);
}

QString ListItems::Text() const {
    const int current = chosenItem();
    return current < 0 ? QString() : List(current);
}

void ListItems::setText(const QString &text) {
    for (int row = 0; row < ListCount(); ++row)
        if (List(row).compare(text, Qt::CaseInsensitive) == 0) return chooseItem(row);
    chooseItem(-1);
}

} // namespace forms
