#pragma once

#include "automation/Object.h"
#include "automation/VbError.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// A class declares its script-visible members once, in a table, and gets
// invoke by name and by dispatch number from it:
//
//   class Door : public automation::Scriptable<Door> {
//   public:
//     static const automation::MemberTable<Door> &members() {
//       static const auto table = automation::MemberTable<Door>("Door")
//           .property("Name", &Door::name, &Door::setName)
//           .method("Open", &Door::open)                  // void open(std::optional<bool>)
//           .method("Item", [](Door &d, const QString &key) { return d.item(key); })
//           .asDefault()                                  // also dispatch number 0
//           .method("Count", &Door::count).id(0x60030003); // a fixed dispatch number
//       return table;
//     }
//   };
//
// Members are methods (free or member functions, or lambdas taking the object
// first) and properties (a getter, and optionally a setter whose last
// parameter is the assigned value, earlier ones the indexes). Parameters are
// converted from the script's values as the runtime converts them: QString,
// int16_t (Integer), int32_t (Long), uint8_t, float, double, bool, Variant
// (by value), Variant& (by reference: the caller's variable, written back),
// ObjectRef or Ref<SomeClass> (13 when the object is of another class),
// std::optional<X> (an optional argument: absent or left out gives nullopt)
// and a last std::span<Variant> that takes all remaining arguments. The
// result converts back the same way (void gives Empty). Without an explicit
// id, members are numbered 1, 2, 3 ... in the order declared, skipping the
// numbers given explicitly to any member of the table.

namespace automation {

namespace memberdetail {

template <class X>
struct IsOptional : std::false_type {};
template <class X>
struct IsOptional<std::optional<X>> : std::true_type {};

template <class X>
struct IsRef : std::false_type {};
template <class X>
struct IsRef<Ref<X>> : std::true_type {};

template <class A>
constexpr bool kIsRest = std::is_same_v<std::remove_cvref_t<A>, std::span<Variant>>;

template <class A>
constexpr bool kIsOptionalParam = IsOptional<std::remove_cvref_t<A>>::value || kIsRest<A>;

const Variant &missingValue();
[[noreturn]] void throwTypeMismatch();

// One script value as the C++ type X (by value).
template <class X>
X convertValue(const Variant &v) {
    if constexpr (std::is_same_v<X, Variant>) {
        return v.deref();
    } else if constexpr (std::is_same_v<X, QString>) {
        return v.toString();
    } else if constexpr (std::is_same_v<X, bool>) {
        return v.toBool();
    } else if constexpr (std::is_same_v<X, int16_t>) {
        return v.toInt16();
    } else if constexpr (std::is_same_v<X, int32_t>) {
        return v.toInt32();
    } else if constexpr (std::is_same_v<X, uint8_t>) {
        return v.toByte();
    } else if constexpr (std::is_same_v<X, float>) {
        return v.toSingle();
    } else if constexpr (std::is_same_v<X, double>) {
        return v.toDouble();
    } else if constexpr (std::is_same_v<X, ObjectRef>) {
        return v.toObject();
    } else if constexpr (IsRef<X>::value) {
        ObjectRef object = v.toObject();
        X typed =
            object.template dynamicCast<typename std::remove_pointer_t<decltype(std::declval<X>().get())>>();
        if (object && !typed) throwTypeMismatch();
        return typed;
    } else if constexpr (IsOptional<X>::value) {
        if (v.isMissing()) return std::nullopt;
        return convertValue<typename X::value_type>(v);
    } else {
        static_assert(sizeof(X) == 0, "unsupported parameter type for a script member");
    }
}

// Argument I of the call, in the form parameter type A takes it.
template <class A>
decltype(auto) argument(std::span<Variant> args, std::size_t i) {
    using X = std::remove_cvref_t<A>;
    if constexpr (kIsRest<A>) {
        return i < args.size() ? args.subspan(i) : std::span<Variant>();
    } else if constexpr (std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>) {
        static_assert(std::is_same_v<X, Variant>, "only Variant& is taken by reference");
        return static_cast<Variant &>(args[i].deref());
    } else if constexpr (std::is_same_v<X, Variant>) {
        return static_cast<const Variant &>(i < args.size() ? args[i].deref() : missingValue());
    } else {
        return convertValue<X>(i < args.size() ? args[i] : missingValue());
    }
}

template <class R>
Variant toVariant(R &&result) {
    using X = std::remove_cvref_t<R>;
    if constexpr (std::is_same_v<X, Variant>) {
        return std::forward<R>(result);
    } else if constexpr (std::is_same_v<X, QString>) {
        return Variant::fromString(std::forward<R>(result));
    } else if constexpr (std::is_same_v<X, bool>) {
        return Variant::fromBool(result);
    } else if constexpr (std::is_same_v<X, int16_t>) {
        return Variant::fromInt16(result);
    } else if constexpr (std::is_same_v<X, int32_t>) {
        return Variant::fromInt32(result);
    } else if constexpr (std::is_same_v<X, uint8_t>) {
        return Variant::fromByte(result);
    } else if constexpr (std::is_same_v<X, float>) {
        return Variant::fromSingle(result);
    } else if constexpr (std::is_same_v<X, double>) {
        return Variant::fromDouble(result);
    } else if constexpr (std::is_same_v<X, SafeArray>) {
        return Variant::fromArray(std::forward<R>(result));
    } else if constexpr (IsRef<X>::value) {
        return Variant::fromObject(ObjectRef(result));
    } else {
        static_assert(sizeof(X) == 0, "unsupported result type for a script member");
    }
}

template <class F>
struct CallableSignature : CallableSignature<decltype(&F::operator())> {};
template <class R, class... A>
struct CallableSignature<R (*)(A...)> {
    using Result = R;
    using Params = std::tuple<A...>;
};
template <class R, class C, class... A>
struct CallableSignature<R (C::*)(A...)> {
    using Result = R;
    using Params = std::tuple<A...>;
};
template <class R, class C, class... A>
struct CallableSignature<R (C::*)(A...) const> {
    using Result = R;
    using Params = std::tuple<A...>;
};
template <class R, class C, class... A>
struct CallableSignature<R (C::*)(A...) noexcept> : CallableSignature<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct CallableSignature<R (C::*)(A...) const noexcept> : CallableSignature<R (C::*)(A...) const> {};

template <class Tuple>
struct DropFirst;
template <class First, class... Rest>
struct DropFirst<std::tuple<First, Rest...>> {
    using type = std::tuple<Rest...>;
};
// A member function without parameters is named too: the alternative that
// drops the object is formed for it, though not taken.
template <>
struct DropFirst<std::tuple<>> {
    using type = std::tuple<>;
};

// The script parameters of a callable: a member function's own parameters,
// or those after the object for a lambda or free function.
template <class F>
using ScriptParams =
    std::conditional_t<std::is_member_function_pointer_v<F>, typename CallableSignature<F>::Params,
                       typename DropFirst<typename CallableSignature<F>::Params>::type>;

template <class T>
struct Invoker {
    std::function<Variant(T &, std::span<Variant>)> call;
    int minArgs = 0;
    int maxArgs = 0; // -1: no upper limit
};

template <class T, class F, class... A, std::size_t... I>
Invoker<T> makeInvokerImpl(F f, std::tuple<A...> *, std::index_sequence<I...>) {
    Invoker<T> invoker;
    int required = 0;
    bool seenOptional = false;
    ((seenOptional = seenOptional || kIsOptionalParam<A>, required += seenOptional ? 0 : 1), ...);
    invoker.minArgs = required;
    invoker.maxArgs = int(sizeof...(A));
    if constexpr (sizeof...(A) > 0) {
        if constexpr (kIsRest<std::tuple_element_t<sizeof...(A) - 1, std::tuple<A...>>>) invoker.maxArgs = -1;
    }
    invoker.call = [f](T &self, std::span<Variant> args) -> Variant {
        using R = decltype(std::invoke(f, self, argument<A>(args, I)...));
        if constexpr (std::is_void_v<R>) {
            std::invoke(f, self, argument<A>(args, I)...);
            return Variant();
        } else {
            return toVariant(std::invoke(f, self, argument<A>(args, I)...));
        }
    };
    return invoker;
}

template <class T, class F>
Invoker<T> makeInvoker(F f) {
    using Params = ScriptParams<F>;
    return makeInvokerImpl<T>(std::move(f), static_cast<Params *>(nullptr),
                              std::make_index_sequence<std::tuple_size_v<Params>>());
}

[[noreturn]] void throwMemberNotSupported();
[[noreturn]] void throwWrongArgumentCount();
void checkArgumentCount(std::size_t given, int minArgs, int maxArgs);
// A property read without arguments that was given some: the arguments index
// the value read (an object's default member, an array's element).
Variant indexInto(const Variant &value, std::span<Variant> args);
QString memberKey(const QString &name);
// The entry of `name` in a table keyed by memberKey, or null.
const int *findByFoldedName(const QHash<QString, int> &table, const QString &name);

} // namespace memberdetail

template <class T>
class MemberTable {
public:
    struct Member {
        QString name;
        int dispId = kDispIdUnknown;
        bool isMethod = false;
        bool explicitId = false;
        memberdetail::Invoker<T> getter; // the method itself for a method
        memberdetail::Invoker<T> setter; // empty for read-only properties and methods
    };

    explicit MemberTable(QString typeName = {}) : typeName_(std::move(typeName)) {}

    template <class F>
    MemberTable &method(const QString &name, F f) {
        return add(name, true, memberdetail::makeInvoker<T>(std::move(f)), {});
    }
    template <class G>
    MemberTable &property(const QString &name, G getter) {
        return add(name, false, memberdetail::makeInvoker<T>(std::move(getter)), {});
    }
    template <class G, class S>
    MemberTable &property(const QString &name, G getter, S setter) {
        return add(name, false, memberdetail::makeInvoker<T>(std::move(getter)),
                   memberdetail::makeInvoker<T>(std::move(setter)));
    }
    // Gives the member declared last a fixed dispatch number. The automatic
    // numbers of all members, earlier ones included, move out of its way.
    MemberTable &id(int dispId) {
        Member &last = members_.back();
        last.dispId = dispId;
        last.explicitId = true;
        numberMembers();
        return *this;
    }
    // Makes the member declared last the default member (dispatch number 0 too).
    MemberTable &asDefault() {
        defaultIndex_ = int(members_.size()) - 1;
        numberMembers();
        return *this;
    }

    const QString &typeName() const { return typeName_; }
    const std::vector<Member> &list() const { return members_; }

    int dispatchIdOf(const QString &name) const {
        // Scripts mostly spell a name as declared: try that before folding case.
        auto exact = byExactName_.constFind(name);
        if (exact != byExactName_.constEnd()) return members_[*exact].dispId;
        const int *index = memberdetail::findByFoldedName(byName_, name);
        return index ? members_[*index].dispId : kDispIdUnknown;
    }

    const Member *find(int dispId) const {
        auto it = byId_.constFind(dispId);
        return it == byId_.constEnd() ? nullptr : &members_[*it];
    }

    static Variant invoke(T &self, const Member &member, InvokeKind kind, std::span<Variant> args) {
        if (kind == InvokeKind::Let || kind == InvokeKind::Set) {
            if (!member.setter.call) memberdetail::throwMemberNotSupported();
            memberdetail::checkArgumentCount(args.size(), member.setter.minArgs, member.setter.maxArgs);
            return member.setter.call(self, args);
        }
        const auto &getter = member.getter;
        if (!member.isMethod && getter.maxArgs == 0 && !args.empty())
            return memberdetail::indexInto(getter.call(self, {}), args);
        memberdetail::checkArgumentCount(args.size(), getter.minArgs, getter.maxArgs);
        return getter.call(self, args);
    }

private:
    MemberTable &add(const QString &name, bool isMethod, memberdetail::Invoker<T> getter,
                     memberdetail::Invoker<T> setter) {
        const int index = int(members_.size());
        Member member{name, kDispIdUnknown, isMethod, false, std::move(getter), std::move(setter)};
        members_.push_back(std::move(member));
        byName_.insert(memberdetail::memberKey(name), index);
        byExactName_.insert(name, index);
        numberMembers();
        return *this;
    }

    // Numbers the members anew: explicit numbers stay, the others take 1, 2,
    // 3 ... in declaration order, passing over every explicit number so no
    // member hides another whichever was declared first. Tables are small and
    // built once, so renumbering on each declaration costs nothing that matters.
    void numberMembers() {
        QSet<int> taken;
        for (const Member &member : members_)
            if (member.explicitId) taken.insert(member.dispId);
        int next = 1;
        for (Member &member : members_) {
            if (member.explicitId) continue;
            while (taken.contains(next))
                ++next;
            member.dispId = next++;
        }
        byId_.clear();
        if (defaultIndex_ >= 0) byId_.insert(kDispIdValue, defaultIndex_);
        // Automatic numbers first, so an explicit number always wins.
        for (int i = 0; i < int(members_.size()); ++i)
            if (!members_[i].explicitId) byId_.insert(members_[i].dispId, i);
        for (int i = 0; i < int(members_.size()); ++i)
            if (members_[i].explicitId) byId_.insert(members_[i].dispId, i);
    }

    QString typeName_;
    std::vector<Member> members_;
    QHash<QString, int> byName_; // case-folded
    QHash<QString, int> byExactName_;
    QHash<int, int> byId_;
    int defaultIndex_ = -1;
};

// Base for a class whose members come from its table (a static function
// `members()` returning `const MemberTable<Derived> &`). Names and numbers the
// table does not know go on to Base, so a class can extend another one.
template <class Derived, class Base = Object>
class Scriptable : public Base {
public:
    using Base::Base;

    QString typeName() const override {
        const QString &name = Derived::members().typeName();
        return name.isEmpty() ? Base::typeName() : name;
    }
    int dispatchIdOf(const QString &name) override {
        const int id = Derived::members().dispatchIdOf(name);
        return id != kDispIdUnknown ? id : Base::dispatchIdOf(name);
    }
    Variant invokeById(int dispId, InvokeKind kind, std::span<Variant> args) override {
        if (const auto *member = Derived::members().find(dispId))
            return MemberTable<Derived>::invoke(static_cast<Derived &>(*this), *member, kind, args);
        return Base::invokeById(dispId, kind, args);
    }
};

} // namespace automation
