#include "automation/ComponentRegistry.h"
#include "ErrorNumber.h"
#include "automation/MemberTable.h"
#include "automation/VbError.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <thread>

using namespace automation;

namespace {

class Widgetish final : public Scriptable<Widgetish> {
public:
    static const MemberTable<Widgetish> &members() {
        static const auto table =
            MemberTable<Widgetish>("Widgetish").method("Ping", [](Widgetish &) { return QString("pong"); });
        return table;
    }
};

Component makeControl(QWidget *parent) {
    auto *label = new QLabel(parent);
    label->hide();
    return {makeRef<Widgetish>(), label};
}

TEST(ComponentRegistry, CreatesRegisteredClassesByIdentifierWithoutLetterCase) {
    // Libraries register from a worker thread.
    std::thread([] { ComponentRegistry::registerClass("TestLib.Widgetish", makeControl); }).join();
    ComponentRegistry::registerClass("TestLib.Broken", [](QWidget *) { return Component{}; });

    EXPECT_TRUE(ComponentRegistry::isRegistered("testlib.WIDGETISH"));
    EXPECT_FALSE(ComponentRegistry::isRegistered("TestLib.Missing"));
    EXPECT_TRUE(ComponentRegistry::registeredClasses().contains("TestLib.Widgetish"));

    QWidget container;
    Component control = ComponentRegistry::create("TESTLIB.widgetish", &container);
    ASSERT_TRUE(control.object);
    ASSERT_TRUE(control.widget);
    EXPECT_EQ(control.widget->parentWidget(), &container);
    EXPECT_FALSE(control.widget->isVisibleTo(&container));
    EXPECT_EQ(control.object->call("ping"), Variant::fromString("pong"));

    EXPECT_EQ(errorOf([] { ComponentRegistry::create("TestLib.Missing"); }),
              automation::errc::kCannotCreateObject);
    EXPECT_EQ(errorOf([] { ComponentRegistry::create("TestLib.Broken"); }),
              automation::errc::kCannotCreateObject);

    ComponentRegistry::unregisterClass("testlib.widgetish");
    EXPECT_FALSE(ComponentRegistry::isRegistered("TestLib.Widgetish"));
    ComponentRegistry::unregisterClass("TestLib.Broken");
}

} // namespace
