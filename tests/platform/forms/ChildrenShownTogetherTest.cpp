/*
 * Runs one scenario over containers in different states to check a scope guard that may hide a
 * container while controls are added to it. Each Case brings a fresh Scene into its state and says
 * whether the guard should hide the container. The test then adds a control inside the guard's
 * scope and compares visibility, focus and child order with what it noted before.
 */
#include "forms/ChildrenShownTogether.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A shown window holding a container, which holds one control shown before
// and one made while the container's new controls are shown together.
struct Scene {
    // Owns the other widgets through Qt's parent links, so the plain pointers below need no
    // delete.
    QWidget window;
    QWidget *container = nullptr;
    QLineEdit *old = nullptr;

    Scene() {
        window.resize(200, 200);
        container = new QWidget(&window);
        container->setGeometry(0, 0, 200, 200);
        old = new QLineEdit(container);
        old->setGeometry(0, 0, 50, 20);
        window.show();
    }
};

struct Case {
    const char *name;
    std::function<void(Scene &)> prepare;
    // Whether the guard itself should hide the container. It is false for a container that is
    // hidden already, since the guard then has nothing to do.
    bool hiddenMeanwhile;
};

class ChildrenShownTogetherTest : public ::testing::TestWithParam<Case> {};

TEST_P(ChildrenShownTogetherTest, HidesTheContainerOnlyWhereNothingNoticesAndShowsItAgain) {
    Scene scene;
    // Must come before the state is noted: the preparation may hide the container or move the
    // focus.
    GetParam().prepare(scene);
    const bool wasHidden = scene.container->isHidden();
    QWidget *focused = QApplication::focusWidget();
    QWidget *added = nullptr;
    {
        const forms::ChildrenShownTogether together(*scene.container);
        // For AlreadyHidden this is true || false, so the container is expected to stay hidden
        // inside the scope too.
        EXPECT_EQ(scene.container->isHidden(), wasHidden || GetParam().hiddenMeanwhile);
        added = new QWidget(scene.container);
        added->setGeometry(60, 0, 50, 20);
        // Under a hidden parent this only marks the control to be shown; it appears when the
        // guard's end shows the container again.
        added->show();
    }
    EXPECT_EQ(scene.container->isHidden(), wasHidden);
    EXPECT_EQ(added->isVisible(), !wasHidden);
    EXPECT_EQ(scene.old->isVisible(), !wasHidden);
    EXPECT_EQ(QApplication::focusWidget(), focused);
    // The new control is stacked above the old one, as made.
    EXPECT_EQ(scene.container->children().indexOf(added), scene.container->children().indexOf(scene.old) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Containers, ChildrenShownTogetherTest,
    ::testing::Values(Case{"Visible", [](Scene &) {}, true},
                      Case{"AlreadyHidden", [](Scene &scene) { scene.container->hide(); }, false},
                      Case{"HoldingTheFocus",
                           [](Scene &scene) {
                               // Qt reports a focus widget only for the active window, so the
                               // window is activated and waited for before the focus is checked.
                               scene.window.activateWindow();
                               scene.old->setFocus();
                               ASSERT_TRUE(QTest::qWaitForWindowActive(&scene.window));
                               ASSERT_EQ(QApplication::focusWidget(), scene.old);
                           },
                           false},
                      Case{"HoldingTheMouseGrab", [](Scene &scene) { scene.old->grabMouse(); }, false},
                      Case{"Native", [](Scene &scene) { scene.container->winId(); }, false},
                      Case{"HoldingANativeControl", [](Scene &scene) { scene.old->winId(); }, false}),
    [](const ::testing::TestParamInfo<Case> &info) { return info.param.name; });

} // namespace
