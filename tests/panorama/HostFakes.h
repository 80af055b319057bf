#pragma once

#include "automation/MemberTable.h"
#include "render/PointerInput.h"

#include <QPoint>
#include <QRect>
#include <QStringList>

#include <deque>
#include <memory>
#include <vector>

// Stand-ins for what a host gives the panorama control, written from the
// members the control calls on them, and a pointer that records being held.

// Any object with an Interval property: records every value assigned.
class FakeTimer : public automation::Scriptable<FakeTimer> {
public:
    std::vector<automation::Variant> assigned;
    static const automation::MemberTable<FakeTimer> &members();
};

// The host's action object: logs ShowMenu and HideMenu calls in order.
class FakeActionObject : public automation::Scriptable<FakeActionObject> {
public:
    QStringList calls;
    static const automation::MemberTable<FakeActionObject> &members();
};

// One image of the host's hotspot image array.
class FakeImage : public automation::Scriptable<FakeImage> {
public:
    FakeImage(int index, bool visible, int left, int top, int width, int height)
        : Index(index), Visible(visible), Left(left), Top(top), Width(width), Height(height) {}
    int Index;
    bool Visible;
    int Left, Top, Width, Height;
    int MousePointer = 0;
    automation::ObjectRef MouseIcon;
    static const automation::MemberTable<FakeImage> &members();
};

// The control array of images: enumerable in index order, indexed by Item.
class FakeImageArray : public automation::Scriptable<FakeImageArray> {
public:
    std::vector<automation::Ref<FakeImage>> images;
    FakeImage &add(int index, bool visible, int left, int top, int width, int height);
    static const automation::MemberTable<FakeImageArray> &members();
};

// The pointer as the control holds it: records each confinement and release
// and hands out queued movements.
class FakePointer final : public render::PointerBackend {
public:
    struct Log {
        std::vector<QRect> confinements;
        int releases = 0;
        bool confined = false;
        std::deque<QPoint> motions;
    };
    explicit FakePointer(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void confine(QWidget *, const QRect &screenRect) override;
    void releaseConfinement() override;
    QPoint readMotion() override;

private:
    std::shared_ptr<Log> log_;
};

// Installs a FakePointer for a test's scope.
class ScopedFakePointer {
public:
    ScopedFakePointer();
    ~ScopedFakePointer();
    FakePointer::Log &log() { return *log_; }

private:
    std::shared_ptr<FakePointer::Log> log_;
    std::unique_ptr<render::PointerBackend> previous_;
};
