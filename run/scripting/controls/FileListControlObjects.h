#pragma once

#include "scripting/ControlObjects.h"

// The file, folder and drive lists as scripts reach them, over the common
// members. Paths are game paths: the one path resolver finds them, and a
// folder outside those the game may read is not found (76).

// A file list: FileName (its default member), Path, Pattern, List(i),
// ListCount, ListIndex and Refresh (reads the folder again).
class FileListBoxControlObject final
    : public automation::Scriptable<FileListBoxControlObject, ControlObject> {
public:
    using Scriptable::Scriptable;
    static const automation::MemberTable<FileListBoxControlObject> &members();
};

// A folder list: Path (its default member), List(i) (the subfolders from 0,
// the open folder -1 and the folders above it below that), ListCount,
// ListIndex and Refresh.
class DirListBoxControlObject final : public automation::Scriptable<DirListBoxControlObject, ControlObject> {
public:
    using Scriptable::Scriptable;
    static const automation::MemberTable<DirListBoxControlObject> &members();
};

// A drive list: Drive (its default member), List(i), ListCount, ListIndex.
class DriveListBoxControlObject final
    : public automation::Scriptable<DriveListBoxControlObject, ControlObject> {
public:
    using Scriptable::Scriptable;
    static const automation::MemberTable<DriveListBoxControlObject> &members();
};
