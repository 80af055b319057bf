/*
 * Checks the collections that hold script variables and list rows, mostly by invoking members by
 * name as a script does. The keyed tests run once for each of the two variable collections through
 * shared helpers; the tests after them cover what differs, such as 16-bit values, values that hold
 * objects, and rows without keys. Failures arrive as raised errors, which errorOf turns into
 * numbers to compare.
 */
#include "common/VariableStore.h"

#include "ErrorNumber.h"
#include "automation/VbError.h"

#include <gtest/gtest.h>

#include <functional>

using automation::InvokeKind;
using automation::Variant;

namespace {

Variant text(const char *t) {
    return Variant::fromString(QString::fromUtf8(t));
}

// What a script does: collection.Method(args...), by name.
Variant script(automation::Object &o, const char *member, std::vector<Variant> args = {},
               InvokeKind kind = InvokeKind::Call) {
    return o.invoke(QString::fromLatin1(member), kind, args);
}

// Both keyed collections behave alike; each test runs on both through the
// members scripts use.
template <class Collection>
class KeyedCollection : public ::testing::Test {
public:
    automation::Ref<Collection> list = automation::makeRef<Collection>();

    Variant add(const char *name, int16_t value, const char *key = nullptr) {
        std::vector<Variant> args{text(name), Variant::fromInt16(value)};
        // A null pointer leaves the argument out, while an empty text is still passed and Add
        // takes it as no key.
        if (key) args.push_back(text(key));
        return script(*list, "Add", args);
    }
    // When the index or key misses, Item raises before Name is read, so the caller sees the
    // collection's own error.
    QString nameAt(Variant indexOrKey) {
        return script(*list, "Item", {indexOrKey}).toObject()->get("Name").toString();
    }
    int count() { return script(*list, "Count").toInt32(); }
};

using Collections = ::testing::Types<VariablesCollection, VariantCollection>;
TYPED_TEST_SUITE(KeyedCollection, Collections);

TYPED_TEST(KeyedCollection, KeysIgnoreLetterCaseAndFailuresChangeNothing) {
    this->add("Door", 0, ""); // no key: reached by position only
    // Names are not searched: this entry has no key, so its name fails as an unknown key although
    // position 1 finds it.
    EXPECT_EQ(errorOf([&] { this->nameAt(text("Door")); }), automation::errc::kInvalidProcedureCall);
    EXPECT_EQ(this->nameAt(Variant::fromInt16(1)), "Door");

    this->add("Gate", 1, "Gate");
    // The check looks at the key without its letter case and ignores the name, so both additions
    // are refused and the count stays at 2.
    EXPECT_EQ(errorOf([&] { this->add("Gate", 2, "GATE"); }), automation::errc::kDuplicateKey);
    EXPECT_EQ(errorOf([&] { this->add("Other name", 2, "gATE"); }), automation::errc::kDuplicateKey);
    EXPECT_EQ(this->count(), 2);
    EXPECT_EQ(this->nameAt(text("gAtE")), "Gate");

    // Numbers select by position, here 1 to 2, so 0 and 3 give error 9. Text is taken as a key
    // even when it looks like a number, so "1" gives error 5 and not the first entry. Null is
    // neither and gives 94.
    const struct {
        const char *name;
        Variant indexOrKey;
        int error;
    } misses[] = {
        {"position 0", Variant::fromInt16(0), 9}, {"position past the end", Variant::fromInt32(3), 9},
        {"missing key", text("Window"), 5},       {"empty key", text(""), 5},
        {"numeric text is a key", text("1"), 5},  {"Null", Variant::null(), 94},
    };
    // Item and Remove must resolve their argument alike, and a failed Remove must take nothing
    // out.
    for (const auto &m : misses) {
        EXPECT_EQ(errorOf([&] { this->nameAt(m.indexOrKey); }), m.error) << m.name;
        EXPECT_EQ(errorOf([&] { script(*this->list, "Remove", {m.indexOrKey}); }), m.error) << m.name;
    }
    EXPECT_EQ(this->count(), 2);

    // A removed key is free again.
    script(*this->list, "Remove", {text("GATE")});
    this->add("Gate again", 3, "gate");
    EXPECT_EQ(this->nameAt(text("Gate")), "Gate again");
}

TYPED_TEST(KeyedCollection, ItemHandsOutTheStoredMember) {
    this->add("Door", 0, "Door");
    auto member = script(*this->list, "Item", {text("Door")}).toObject();
    member->let("Value", Variant::fromInt16(7));
    // Changing the name does not change the key: the member is still found under "Door".
    member->let("Name", text("Front door"));
    auto again = script(*this->list, "Item", {text("DOOR")}).toObject();
    EXPECT_EQ(again, member);
    EXPECT_EQ(again->get("Value").toInt32(), 7);
    EXPECT_EQ(again->get("Name").toString(), "Front door");
    // The default member is Item: list("Door") reads the same member.
    std::vector<Variant> key{text("door")};
    EXPECT_EQ(this->list->invokeById(automation::kDispIdValue, InvokeKind::Get, key).toObject(), member);
}

TYPED_TEST(KeyedCollection, RemovalMovesLaterEntriesUpAndForEachSkipsNothing) {
    for (const char *name : {"A", "B", "C"})
        this->add(name, 0, name);
    // Takes out A, so B moves to position 1 and C to 2, while the key "C" still leads to its
    // entry.
    script(*this->list, "Remove", {Variant::fromInt16(1)});
    EXPECT_EQ(this->count(), 2);
    EXPECT_EQ(this->nameAt(Variant::fromInt16(1)), "B");
    EXPECT_EQ(this->nameAt(text("c")), "C");

    for (const char *name : {"D", "E"})
        this->add(name, 0, name);
    // For Each v In list: list.Remove v.Name: every member is seen once.
    QStringList seen;
    // The loop removes the member it was just given, so the next one moves into its place.
    // Counting positions alone would skip members: with B gone, C is at 1 and a step to 2 would
    // give D.
    auto enumerator = this->list->newEnum();
    Variant item;
    while (enumerator->next(item)) {
        const QString name = item.toObject()->get("Name").toString();
        seen << name;
        script(*this->list, "Remove", {Variant::fromString(name)});
    }
    EXPECT_EQ(seen, (QStringList{"B", "C", "D", "E"}));
    EXPECT_EQ(this->count(), 0);

    // Removing entries ahead of the enumerator, and the list going away.
    for (const char *name : {"F", "G", "H"})
        this->add(name, 0, name);
    // Returns F first; G, which would be next, is then removed, so the enumerator must go on to H.
    enumerator = this->list->newEnum();
    ASSERT_TRUE(enumerator->next(item));
    script(*this->list, "Remove", {text("G")});
    this->list.reset(); // the enumerator keeps the collection alive
    ASSERT_TRUE(enumerator->next(item));
    EXPECT_EQ(item.toObject()->get("Name").toString(), "H");
    EXPECT_FALSE(enumerator->next(item));
}

TEST(VariableStore, IntegerValuesStaySixteenBit) {
    auto variables = automation::makeRef<VariablesCollection>();
    // Add returns a reference to the stored variable, so door shows what the script calls below
    // write.
    ClassVariable &door = variables->Add("Door", 5, "Door");
    // 40000 is above the 16-bit maximum of 32767; the assignment fails before the field is
    // written, so the 5 stays.
    EXPECT_EQ(errorOf([&] { script(door, "Value", {Variant::fromInt32(40000)}, InvokeKind::Let); }),
              automation::errc::kOverflow);
    EXPECT_EQ(door.Value, 5);
    // Numeric text is converted on assignment and reads back as a 16-bit number.
    script(door, "Value", {text("-2")}, InvokeKind::Let);
    EXPECT_EQ(script(door, "Value", {}, InvokeKind::Get), Variant::fromInt16(-2));
    // 32767.5 rounds to 32768, one above the maximum, so Add raises overflow (6) and adds nothing.
    EXPECT_EQ(errorOf([&] {
                  script(*variables, "Add", {text("X"), Variant::fromDouble(32767.5), text("X")});
              }),
              6);
    EXPECT_EQ(variables->Count(), 1);

    // The fields as the game window reads them.
    ClassVariable fresh;
    EXPECT_TRUE(fresh.Name.isEmpty());
    EXPECT_EQ(fresh.Value, 0);
}

TEST(VariableStore, VariantVariablesKeepValuesAndObjects) {
    auto variables = automation::makeRef<VariantCollection>();
    auto target = automation::makeRef<VariablesCollection>();
    ClassVariableVariant &holder = variables->Add("Holder", Variant::fromInt16(0), "Holder");
    // Set replaces the number with the object reference itself, so reading the value gives the
    // same target.
    script(holder, "Value", {Variant::fromObject(target)}, InvokeKind::Set);
    EXPECT_EQ(variables->Item("holder").Value.toObject(), target);

    // A value written through a by-reference argument is stored as a copy.
    Variant source = text("abc");
    // A kept reference would follow later changes of source and be left dangling once source is
    // gone.
    std::vector<Variant> byRef{Variant::byRef(&source)};
    script(holder, "Value", byRef, InvokeKind::Let);
    source = text("changed");
    EXPECT_EQ(holder.Value, text("abc"));
    EXPECT_FALSE(holder.Value.isByRef());
}

TEST(VariableStore, MultiColumnsListRowsHoldTheirArgumentsFromPositionOne) {
    auto rows = automation::makeRef<MultiColumnsList>();
    script(*rows, "Add");
    script(*rows, "Add", {text("door"), Variant::fromInt32(2), Variant::fromBool(true)});
    EXPECT_EQ(script(*rows, "Count"), Variant::fromInt32(2));

    const Variant empty = script(*rows, "Item", {Variant::fromInt16(1)});
    ASSERT_TRUE(empty.isArray());
    EXPECT_EQ(empty.arrayValue().size(), 0);
    // Columns count from 1, so an upper bound of 0 means that a loop from 1 to the bound does not
    // run.
    EXPECT_EQ(empty.arrayValue().upperBound(1), 0);

    // list.Item(2)(3), as a script reads a column.
    EXPECT_EQ(script(*rows, "Item", {Variant::fromInt16(2)}).arrayValue().at(3), Variant::fromBool(true));
    const MultiColumnsList::Row &row = rows->Item(2);
    EXPECT_EQ(row.at(1), text("door"));
    EXPECT_EQ(row.at(2), Variant::fromInt32(2));

    EXPECT_EQ(errorOf([&] { rows->Item(3); }), automation::errc::kSubscriptOutOfRange);
    // A position past the end is a subscript error, but text is an invalid argument because rows
    // have no keys.
    EXPECT_EQ(errorOf([&] { script(*rows, "Item", {text("door")}); }),
              automation::errc::kInvalidProcedureCall);
    // Removes the empty row, so the row with "door" moves from position 2 to 1.
    rows->Remove(1);
    EXPECT_EQ(rows->Item(1).at(1), text("door"));

    auto enumerator = rows->newEnum();
    Variant item;
    ASSERT_TRUE(enumerator->next(item));
    EXPECT_EQ(item.arrayValue().at(2), Variant::fromInt32(2));
    EXPECT_FALSE(enumerator->next(item));
}

} // namespace
