#pragma once

#include "automation/MemberTable.h"
#include "media/AnimatedPicture.h"

#include <QPointer>

namespace media {

// The script-visible face of an animated picture ("GIF89LibCtl.Gif89a"),
// reached by dispatch number: 9 FileName, 5 Speed, 1 Play (start),
// 2 Stop; besides them the standard Left, Top, Width, Height (twips) and
// Visible. Once the widget is gone every member raises 424.
class AnimatedPictureObject : public automation::Scriptable<AnimatedPictureObject> {
public:
    static constexpr int kDispIdPlay = 1;
    static constexpr int kDispIdStop = 2;
    static constexpr int kDispIdSpeed = 5;
    static constexpr int kDispIdFileName = 9;

    explicit AnimatedPictureObject(AnimatedPicture *picture) : picture_(picture) {}

    AnimatedPicture *picture() const { return picture_; }
    AnimatedPicture &live() const;

    static const automation::MemberTable<AnimatedPictureObject> &members();

private:
    QPointer<AnimatedPicture> picture_;
};

} // namespace media
