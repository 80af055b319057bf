#pragma once

#include <QString>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace automation {

class Variant;
class Enumerator;

// How a member is reached: read, assigned a value, assigned an object, or
// called. A call may also be a property read with arguments (x.Item(1)).
enum class InvokeKind { Get, Let, Set, Call };

// Dispatch numbers with a fixed meaning: the default member, the enumerator
// behind For Each, and "no such member".
inline constexpr int kDispIdValue = 0;
inline constexpr int kDispIdNewEnum = -4;
inline constexpr int kDispIdUnknown = -1;

// Reference-counted handle to a script-visible object; empty means Nothing.
template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T *object) noexcept : p_(object) { retain(); }
    Ref(const Ref &other) noexcept : p_(other.p_) { retain(); }
    Ref(Ref &&other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U *, T *> Ref(const Ref<U> &other)
    noexcept : p_(other.get()) { retain(); }
    template <class U>
    requires std::is_convertible_v<U *, T *> Ref(Ref<U> &&other)
    noexcept : p_(other.detach()) {}
    ~Ref() { drop(); }

    Ref &operator=(const Ref &other) noexcept {
        Ref(other).swap(*this);
        return *this;
    }
    Ref &operator=(Ref &&other) noexcept {
        Ref(std::move(other)).swap(*this);
        return *this;
    }
    void swap(Ref &other) noexcept { std::swap(p_, other.p_); }
    void reset() noexcept { Ref().swap(*this); }

    T *get() const noexcept { return p_; }
    T *operator->() const noexcept { return p_; }
    T &operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    bool isNothing() const noexcept { return p_ == nullptr; }

    // Gives up the reference without releasing it (for moves between types).
    T *detach() noexcept { return std::exchange(p_, nullptr); }

    template <class U>
    Ref<U> dynamicCast() const noexcept {
        return Ref<U>(p_ ? dynamic_cast<U *>(p_->referent()) : nullptr);
    }

    template <class U>
    friend bool operator==(const Ref &a, const Ref<U> &b) noexcept {
        return static_cast<const void *>(a.get()) == static_cast<const void *>(b.get());
    }

private:
    void retain() noexcept {
        if (p_) p_->addRef();
    }
    void drop() noexcept {
        if (p_) std::exchange(p_, nullptr)->release();
    }
    T *p_ = nullptr;
};

// The base of every object a script can reach. Members are found by name
// (without regard to letter case) or by dispatch number; arguments arrive in
// their written order, and for Let and Set the assigned value comes last.
// An argument may be a by-reference Variant that the member writes back.
//
// Lifetime: the last released reference calls destroy(), which deletes the
// object. Objects that this releases in turn (its fields, the elements of
// its arrays) are destroyed after it, one after the other, not inside it
// (see DeferredRelease.h), so a long chain of objects is freed without
// recursion. An object that someone else owns (a window that lives as long as the
// program, a widget with a Qt parent) overrides destroy() to do nothing or to
// defer the deletion, so a script never deletes what is still on the stack.
class Object {
public:
    Object() = default;
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;
    virtual ~Object();

    void addRef() const noexcept { ++refs_; }
    void release() const noexcept {
        if (--refs_ == 0) unreferenced();
    }
    int refCount() const noexcept { return refs_; }
    // The object this one stands for: itself, or for a reference that holds
    // another object without owning it, that object, so that a member taking
    // a particular class accepts the reference as the object itself.
    virtual Object *referent() noexcept { return this; }

    // The name TypeName() gives for this object.
    virtual QString typeName() const;

    // kDispIdUnknown for a name the object does not have.
    virtual int dispatchIdOf(const QString &name);

    // Unknown member: VbError 438; wrong argument count: VbError 450.
    virtual Variant invokeById(int dispId, InvokeKind kind, std::span<Variant> args);

    // By default looks the name up with dispatchIdOf and calls invokeById.
    virtual Variant invoke(const QString &name, InvokeKind kind, std::span<Variant> args);

    // The enumerator For Each walks. By default asks the member with dispatch
    // number kDispIdNewEnum for it; an object without one raises 451.
    virtual Ref<Enumerator> newEnum();

    // Late-bound conveniences for host code that calls objects by name.
    Variant get(const QString &name);
    Variant get(const QString &name, std::vector<Variant> args);
    Variant call(const QString &name);
    Variant call(const QString &name, std::vector<Variant> args);
    void let(const QString &name, Variant value);
    void set(const QString &name, Variant value);
    // The value of the default member (what an object means in an expression).
    Variant defaultValue();

protected:
    virtual void destroy() { delete this; }

private:
    void unreferenced() const noexcept;
    mutable int refs_ = 0;
};

using ObjectRef = Ref<Object>;

template <class T, class... Args>
Ref<T> makeRef(Args &&...args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

// What For Each walks: yields one item per call to next() until it returns
// false. Enumerators stay valid when their collection changes meanwhile.
class Enumerator : public Object {
public:
    virtual bool next(Variant &item) = 0;
    QString typeName() const override;
};

} // namespace automation

#include "automation/Variant.h"
