#pragma once

#include "automation/MemberTable.h"
#include "forms/PictureBox.h"
#include "forms/PictureObject.h"

#include <QImage>
#include <QPointer>

namespace forms {

// A picture box as scripts hold it. The box belongs to its Qt parent; once it
// is gone every member raises 424 (Object required). Its Picture is a
// PictureObject, its sizes are twips.
class PictureBoxObject : public automation::Scriptable<PictureBoxObject> {
public:
    explicit PictureBoxObject(PictureBox *box) : box_(box) {}

    PictureBox *box() const { return box_; }
    // The box, or 424 when it has been destroyed.
    PictureBox &live() const;

    static const automation::MemberTable<PictureBoxObject> &members();

private:
    QPointer<PictureBox> box_;
};

} // namespace forms
