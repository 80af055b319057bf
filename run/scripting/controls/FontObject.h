#pragma once

#include "automation/MemberTable.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

// A control's Font as scripts hold it: Name, Size (points), Bold, Italic,
// Underline, Strikethrough and Weight read and change the control's own font
// at once, so `Label1.Font.Bold = True` shows bold text. Faces are Windows
// faces, drawn with their packaged stand-ins. Once the control is gone every
// member raises 424.
class FontObject final : public automation::Scriptable<FontObject> {
public:
    explicit FontObject(QWidget *control) : control_(control) {}
    static const automation::MemberTable<FontObject> &members();

    QFont font() const;
    void setFont(const QFont &font);

    QString Name() const;
    void setName(const QString &face);
    float Size() const;
    void setSize(float points);

private:
    QWidget &live() const;
    QPointer<QWidget> control_;
};
