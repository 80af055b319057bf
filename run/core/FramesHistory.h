#pragma once

#include <QString>
#include <QStringList>

// The visited frames of the game, oldest first; the last entry is the frame
// on screen (or the frame being opened). It stands in for the hidden list box
// the window keeps, so it offers the list box's own operations.
class FramesHistoryList {
public:
    int ListCount() const { return static_cast<int>(entries_.size()); }
    // Entry `index` (0 = oldest); "" outside the list, as the list box answers.
    QString List(int index) const;
    void AddItem(const QString &item) { entries_.append(item); }
    void RemoveItem(int index);
    // Going back to the last visited frame: the frame on screen leaves the
    // list and the one before it is answered; "" when there is none to go
    // back to, and the list stays as it is.
    QString StepBack();
    void Clear() { entries_.clear(); }
    const QStringList &entries() const { return entries_; }

private:
    QStringList entries_;
};
