// Scripts reach the game window's state and members by name.
#include "EngineTestGame.h"

#include "automation/Variant.h"
#include "automation/VbError.h"
#include "game/Game.h"
#include "game/GameObject.h"

using automation::Variant;

namespace {

using GameObjectTest = EngineTest;

TEST_F(GameObjectTest, MembersAreReachedByNameInAnyLetterCase) {
    // The variable is written before the reset so that the new game starts with it; the count of 1
    // below rests on that.
    builder->writeVariables({"Door"});
    resetGame();
    writeColourFrame("Hall");
    automation::Ref<GameObject> object = GameObject::instance();

    // The name is all lower case on purpose, as "DOOR" is all upper case further down. After this
    // change of -1 the variable reads 1, not -1.
    object->call("changevariablevalue",
                 {Variant::fromString("Door"), Variant::fromInt16(-1), Variant::fromBool(false)});
    EXPECT_EQ(object->call("GetVariableValue", {Variant::fromString("Door")}).toInt16(), 1);
    EXPECT_EQ(object->get("Variables").toObject()->get("Count").toInt32(), 1);

    object->let("ObjectsCount", Variant::fromInt16(4));
    EXPECT_EQ(game().ObjectsCount, 4);

    object->call("OpenFrame", {Variant::fromString("Hall"), Variant::fromBool(false), Variant::fromInt16(0),
                               Variant::fromDouble(0)});
    EXPECT_EQ(game().CurrentFrameName, "Hall");
    EXPECT_TRUE(object->call("DoesIntergerVariableExist", {Variant::fromString("DOOR")}).toBool());

    try {
        object->call("NoSuchMember");
        // Reached only if the call returns normally. An exception of another type passes the
        // handler below and fails the test too.
        ADD_FAILURE() << "an unknown member must fail";
    } catch (const automation::VbError &error) {
        EXPECT_EQ(error.number(), automation::errc::kMemberNotSupported);
    }
}

} // namespace
