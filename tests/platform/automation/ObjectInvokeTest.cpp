/*
 * Checks access to script objects by member name or number, through invoke and its shorter forms
 * get, let and call. Lamp publishes its members in a table that covers the argument styles under
 * test: optional, ByRef, rest and object arguments. The tests follow arguments from the caller's
 * Variants into those members and results back out, then cover the error numbers of failing calls,
 * enumeration and the lifetime of counted references.
 */
#include "ErrorNumber.h"
#include "automation/ListEnumerator.h"
#include "automation/MemberTable.h"
#include "automation/VbError.h"

#include <gtest/gtest.h>

#include <functional>

using namespace automation;

namespace {

class Lamp final : public Scriptable<Lamp> {
public:
    QString label = QStringLiteral("lamp");
    int16_t brightness = 0;
    // Copy of the arguments last given to Sum, so a test can check how many arrived.
    std::vector<Variant> lastRest;
    // Number of Lamps now in existence, kept by the constructor and destructor; the lifetime test
    // reads it to see when the last reference lets go.
    static int alive;

    Lamp() { ++alive; }
    ~Lamp() override { --alive; }

    static const MemberTable<Lamp> &members() {
        // Built on the first call and shared by all Lamps. Members without a fixed number are
        // numbered by their place here, so putting one before Label would break the check that
        // Label is number 1.
        static const auto table =
            MemberTable<Lamp>("Lamp")
                .property(
                    "Label", [](Lamp &l) { return l.label; }, [](Lamp &l, const QString &v) { l.label = v; })
                .asDefault()
                .property("Brightness", [](Lamp &l) { return l.brightness; })
                .method("Dim", &Lamp::dim)
                .method("Swap", [](Lamp &, Variant &a, Variant &b) { std::swap(a, b); })
                .method("Sum",
                        [](Lamp &l, std::span<Variant> rest) {
                            // The span only refers to the argument list of the call, so the values
                            // are copied to outlive it.
                            l.lastRest.assign(rest.begin(), rest.end());
                            double total = 0;
                            for (const Variant &v : rest)
                                total += v.toDouble();
                            return total;
                        })
                .method("Twin", [](Lamp &, Ref<Lamp> other) { return other->label; })
                .property("Parts",
                          [](Lamp &) {
                              // The property takes no arguments itself. When a caller passes one,
                              // it indexes into this array, whose elements start at 0, so index 1
                              // gives "cord".
                              return Variant::fromArray(SafeArray::fromList(
                                  {Variant::fromString("bulb"), Variant::fromString("cord")}));
                          })
                .property("Self", [](Lamp &l) { return Ref<Lamp>(&l); })
                .method("GetClickedHotspot", [](Lamp &) { return int16_t(3); })
                .id(0x60030003)
                .method("_NewEnum",
                        [](Lamp &) {
                            return Ref<Enumerator>(makeRef<ListEnumerator>(
                                std::vector<Variant>{Variant::fromInt16(1), Variant::fromInt16(2)}));
                        })
                .id(kDispIdNewEnum);
        return table;
    }

    // Optional arguments: by how much (default 1), and whether to report it.
    int32_t dim(std::optional<int16_t> by, std::optional<bool> report) {
        // The subtraction is done in int, so the result is narrowed back to the field's type. A
        // missing amount counts as 1.
        brightness = int16_t(brightness - by.value_or(1));
        // Without a true report the result is 0, whatever the new brightness is.
        return report.value_or(false) ? brightness : 0;
    }
};
int Lamp::alive = 0;

// Has no member table, default member or enumerator, which the failure cases below depend on.
class Plain final : public Object {};

// Taking args by value lets a test write a braced list and still hands invoke a vector that lives
// through the call.
Variant call(Object &o, const QString &name, InvokeKind kind, std::vector<Variant> args = {}) {
    return o.invoke(name, kind, args);
}

TEST(ObjectInvoke, MembersByNameAndNumber) {
    auto lamp = makeRef<Lamp>();
    // Names ignore letter case; numbers follow the declaration order unless fixed.
    EXPECT_EQ(lamp->dispatchIdOf("LABEL"), 1);
    EXPECT_EQ(lamp->dispatchIdOf("getclickedhotspot"), 0x60030003);
    EXPECT_EQ(lamp->dispatchIdOf("NoSuchThing"), kDispIdUnknown);
    EXPECT_EQ(lamp->typeName(), "Lamp");

    lamp->let("label", Variant::fromString("desk"));
    EXPECT_EQ(lamp->get("Label"), Variant::fromString("desk"));
    EXPECT_EQ(lamp->invokeById(0x60030003, InvokeKind::Call, {}), Variant::fromInt16(3));

    // The default member answers to number 0, read or assigned.
    EXPECT_EQ(lamp->defaultValue(), Variant::fromString("desk"));
    Variant value = Variant::fromString("floor");
    // An assignment passes the new value as the last argument; with no index before it, the span
    // holds that value alone.
    lamp->invokeById(kDispIdValue, InvokeKind::Let, std::span<Variant>(&value, 1));
    EXPECT_EQ(lamp->label, "floor");
    // An object converts to text through its default member, here Label.
    EXPECT_EQ(Variant::fromObject(lamp).toString(), "floor");

    // Optional arguments, left out at the end or in the middle (Missing).
    EXPECT_EQ(call(*lamp, "Dim", InvokeKind::Call), Variant::fromInt32(0));
    // Both arguments were left out, so brightness went from 0 to -1 while the call itself returned
    // 0.
    EXPECT_EQ(lamp->brightness, -1);
    // A Missing argument in first place still means the default of 1, so -1 becomes -2, and the
    // second argument asks for it to be returned.
    EXPECT_EQ(call(*lamp, "Dim", InvokeKind::Call, {Variant::missing(), Variant::fromBool(true)}),
              Variant::fromInt32(-2));
    // The text "3" is converted to the number the parameter needs: -2 minus 3 is -5. A method may
    // also be invoked as a Get.
    EXPECT_EQ(call(*lamp, "Dim", InvokeKind::Get, {Variant::fromString("3"), Variant::fromBool(true)}),
              Variant::fromInt32(-5));

    // A rest parameter takes every remaining argument, also none.
    EXPECT_EQ(call(*lamp, "Sum", InvokeKind::Call), Variant::fromDouble(0));
    // Sum converts each argument itself, so the number 1 and the text "2.5" add up to 3.5.
    EXPECT_EQ(call(*lamp, "Sum", InvokeKind::Call, {Variant::fromInt16(1), Variant::fromString("2.5")}),
              Variant::fromDouble(3.5));
    EXPECT_EQ(lamp->lastRest.size(), 2u);

    // A property read with arguments it does not take indexes into its value.
    EXPECT_EQ(call(*lamp, "Parts", InvokeKind::Call, {Variant::fromInt16(1)}), Variant::fromString("cord"));
    // With no arguments there is nothing to index, so the object comes back as it is and must be
    // this same lamp.
    EXPECT_EQ(call(*lamp, "Self", InvokeKind::Get, {}).toObject(), ObjectRef(lamp));
}

TEST(ObjectInvoke, ByRefArgumentsAreWrittenBack) {
    auto lamp = makeRef<Lamp>();
    Variant first = Variant::fromInt16(1);
    Variant second = Variant::fromString("two");
    // Each argument points at a local variable, so the swap inside Swap reaches first and second.
    // Both variables must outlive the list.
    std::vector<Variant> args{Variant::byRef(&first), Variant::byRef(&second)};
    lamp->invoke("Swap", InvokeKind::Call, args);
    EXPECT_EQ(first, Variant::fromString("two"));
    EXPECT_EQ(second, Variant::fromInt16(1));

    // By value arguments read through a ByRef without changing the caller's.
    Variant three = Variant::fromString("3");
    std::vector<Variant> byValue{Variant::byRef(&three)};
    lamp->invoke("Dim", InvokeKind::Call, byValue);
    // Dim received the number 3, but the conversion worked on a value of its own and the caller's
    // variable is still text.
    EXPECT_EQ(three, Variant::fromString("3"));
}

TEST(ObjectInvoke, FailuresCarryTheRuntimeNumbers) {
    auto lamp = makeRef<Lamp>();
    auto plain = makeRef<Plain>();
    // The actions run only in the loop below and capture by reference, so lamp and plain must stay
    // alive until then. The rows tell apart failures that look alike: an Integer passed for an
    // object gives kObjectRequired, an object of another class kTypeMismatch, and 70000, above the
    // Int16 limit of 32767, kOverflow instead of a wrapped value.
    const struct {
        const char *name;
        std::function<void()> action;
        int error;
    } cases[] = {
        {"unknown member", [&] { lamp->call("Explode"); }, automation::errc::kMemberNotSupported},
        {"unknown number", [&] { lamp->invokeById(77, InvokeKind::Get, {}); },
         automation::errc::kMemberNotSupported},
        {"assign a read-only property", [&] { lamp->let("Brightness", Variant::fromInt16(1)); },
         automation::errc::kMemberNotSupported},
        {"assign a method", [&] { lamp->let("Dim", Variant::fromInt16(1)); },
         automation::errc::kMemberNotSupported},
        {"too many arguments",
         [&] {
             // Dim accepts two arguments, and a third is refused even though all of them are
             // Empty.
             call(*lamp, "Dim", InvokeKind::Call, {Variant(), Variant(), Variant()});
         },
         automation::errc::kWrongArgumentCount},
        {"too few arguments", [&] { call(*lamp, "Twin", InvokeKind::Call); },
         automation::errc::kWrongArgumentCount},
        {"ByRef argument missing", [&] { call(*lamp, "Swap", InvokeKind::Call, {Variant()}); },
         automation::errc::kWrongArgumentCount},
        {"argument of the wrong class",
         [&] { call(*lamp, "Twin", InvokeKind::Call, {Variant::fromObject(plain)}); },
         automation::errc::kTypeMismatch},
        {"argument that is no object",
         [&] { call(*lamp, "Twin", InvokeKind::Call, {Variant::fromInt16(1)}); },
         automation::errc::kObjectRequired},
        {"argument out of range", [&] { call(*lamp, "Dim", InvokeKind::Call, {Variant::fromInt32(70000)}); },
         automation::errc::kOverflow},
        {"index a text property", [&] { call(*lamp, "Label", InvokeKind::Get, {Variant::fromInt16(1)}); },
         automation::errc::kWrongArgumentCount},
        {"For Each over an object without enumerator", [&] { plain->newEnum(); },
         automation::errc::kObjectNotACollection},
        {"default of an object without one", [&] { plain->defaultValue(); },
         automation::errc::kMemberNotSupported},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf(c.action), c.error) << c.name;
}

TEST(ObjectInvoke, EnumerationAndLifetime) {
    // A Lamp left over from another test would spoil the counts below, so the test stops here in
    // that case.
    ASSERT_EQ(Lamp::alive, 0);
    {
        auto lamp = makeRef<Lamp>();
        auto enumerator = lamp->newEnum();
        Variant item;
        std::vector<int> seen;
        // next fills item and returns false once the list is used up.
        while (enumerator->next(item))
            seen.push_back(item.toInt32());
        EXPECT_EQ(seen, (std::vector<int>{1, 2}));

        Variant held = Variant::fromObject(lamp);
        lamp.reset();
        EXPECT_EQ(Lamp::alive, 1); // the Variant still holds it
        // A count of 1 also shows that the enumerator, still in scope, holds no counted reference
        // to the lamp.
        EXPECT_EQ(held.objectValue()->refCount(), 1);
    }
    // Leaving the block destroyed held, the last reference, and the Lamp with it.
    EXPECT_EQ(Lamp::alive, 0);
}

} // namespace
