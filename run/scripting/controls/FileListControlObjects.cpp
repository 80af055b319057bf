#include "scripting/controls/FileListControlObjects.h"

#include "forms/DirListControl.h"
#include "forms/DriveListControl.h"
#include "forms/FileListControl.h"
#include "forms/ListItems.h"
#include "scripting/controls/KindValues.h"
#include "scripting/controls/ListBoxControlObjects.h"

namespace {

forms::FileListControl &FilesOf(FileListBoxControlObject &object) {
    return object.as<forms::FileListControl>();
}

forms::DirListControl &FoldersOf(DirListBoxControlObject &object) {
    return object.as<forms::DirListControl>();
}

forms::DriveListControl &DrivesOf(DriveListBoxControlObject &object) {
    return object.as<forms::DriveListControl>();
}

forms::ListItems &ItemsOf(FileListBoxControlObject &object) {
    return FilesOf(object);
}

forms::ListItems &ItemsOf(DriveListBoxControlObject &object) {
    return DrivesOf(object);
}

} // namespace

const automation::MemberTable<FileListBoxControlObject> &FileListBoxControlObject::members() {
    using F = FileListBoxControlObject;
    static const auto table = [] {
        automation::MemberTable<F> members(QStringLiteral("FileListBox"));
        members
            .property(
                "FileName", [](F &f) { return FilesOf(f).FileName(); },
                [](F &f, const QString &v) { FilesOf(f).setFileName(v); })
            .asDefault()
            .property(
                "Path", [](F &f) { return FilesOf(f).Path(); },
                [](F &f, const QString &v) { FilesOf(f).setPath(v); })
            .property(
                "Pattern", [](F &f) { return FilesOf(f).Pattern(); },
                [](F &f, const QString &v) { FilesOf(f).setPattern(v); })
            .property("List", [](F &f, int16_t index) { return FilesOf(f).List(index); })
            .method("Refresh", [](F &f) { FilesOf(f).Refresh(); });
        AddWindowedMembers<forms::FileListControl>(members);
        return AddListPositionMembers<F, forms::ListItems>(members, &ItemsOf);
    }();
    return table;
}

const automation::MemberTable<DirListBoxControlObject> &DirListBoxControlObject::members() {
    using D = DirListBoxControlObject;
    static const auto table = AddWindowedMembers<forms::DirListControl>(
        automation::MemberTable<D>(QStringLiteral("DirListBox"))
            .property(
                "Path", [](D &d) { return FoldersOf(d).Path(); },
                [](D &d, const QString &v) { FoldersOf(d).setPath(v); })
            .asDefault()
            .property("List", [](D &d, int16_t index) { return FoldersOf(d).List(index); })
            .property("ListCount", [](D &d) { return int16_t(FoldersOf(d).ListCount()); })
            .property(
                "ListIndex", [](D &d) { return int16_t(FoldersOf(d).ListIndex()); },
                [](D &d, int16_t v) { FoldersOf(d).setListIndex(v); })
            .method("Refresh", [](D &d) { FoldersOf(d).Refresh(); }));
    return table;
}

const automation::MemberTable<DriveListBoxControlObject> &DriveListBoxControlObject::members() {
    using D = DriveListBoxControlObject;
    static const auto table = [] {
        automation::MemberTable<D> members(QStringLiteral("DriveListBox"));
        members
            .property(
                "Drive", [](D &d) { return DrivesOf(d).Drive(); },
                [](D &d, const QString &v) { DrivesOf(d).setDrive(v); })
            .asDefault()
            .property("List", [](D &d, int16_t index) { return DrivesOf(d).List(index); });
        AddWindowedMembers<forms::DriveListControl>(members);
        return AddListPositionMembers<D, forms::ListItems>(members, &ItemsOf);
    }();
    return table;
}
