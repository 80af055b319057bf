#include "forms/LentControls.h"

#include "forms/ControlArray.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A window with its own label and a control array of picture boxes that a
// script fills; a second panel holds a box the window itself made.
struct Window {
    QWidget form;
    QWidget *panel = new QWidget(&form);
    forms::LabelControl *label = new forms::LabelControl(&form);
    forms::PictureBox *boxTemplate = new forms::PictureBox(&form);
    forms::ControlArray<forms::PictureBox> boxes{boxTemplate};

    Window() {
        form.resize(300, 200);
        label->setGeometry(20, 30, 60, 20);
        boxTemplate->hide();
    }
    forms::PictureBox &scriptBox(int index) {
        forms::PictureBox &box = boxes.load(index);
        forms::markLoadedByScript(box);
        box.show();
        return box;
    }
};

// The ways a box goes: each must give the lent label back.
struct GoneCase {
    const char *name;
    std::function<void(Window &, forms::PictureBox &)> remove;
};

class BoxGoes : public ::testing::TestWithParam<GoneCase> {};

TEST_P(BoxGoes, TheLentLabelGoesHomeWhereItWas) {
    Window window;
    forms::PictureBox &box = window.scriptBox(1);
    forms::moveIntoContainer(*window.label, box);
    ASSERT_EQ(window.label->parentWidget(), &box);
    QPointer<forms::PictureBox> gone = &box;

    GetParam().remove(window, box);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(gone);
    ASSERT_EQ(window.label->parentWidget(), &window.form);
    EXPECT_EQ(window.label->geometry(), QRect(20, 30, 60, 20));
    EXPECT_FALSE(window.label->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, BoxGoes,
    ::testing::Values(GoneCase{"Unloaded", [](Window &w, forms::PictureBox &) { w.boxes.unload(1); }},
                      GoneCase{"Deleted", [](Window &, forms::PictureBox &box) { delete &box; }},
                      GoneCase{"DeletedLater", [](Window &, forms::PictureBox &box) { box.deleteLater(); }},
                      // The box sits in a panel that is deleted with it.
                      GoneCase{"WithItsParent",
                               [](Window &w, forms::PictureBox &box) {
                                   box.setParent(w.panel);
                                   delete w.panel;
                               }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LentControls, UnloadingGivesTheLabelBackAtOnce) {
    Window window;
    forms::moveIntoContainer(*window.label, window.scriptBox(1));
    window.boxes.unload(1);
    EXPECT_EQ(window.label->parentWidget(), &window.form) << "before the box is deleted";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Lent on from one box to the next, the label still goes home to the window
// when the boxes go, from any depth under boxes the script loaded.
TEST(LentControls, ALabelLentOnGoesToItsFirstHomeFromAnyDepth) {
    Window window;
    forms::PictureBox &outer = window.scriptBox(1);
    forms::PictureBox &inner = window.scriptBox(2);
    forms::moveIntoContainer(inner, outer);
    forms::moveIntoContainer(*window.label, outer);
    forms::moveIntoContainer(*window.label, inner);
    QPointer<forms::PictureBox> innerGone = &inner;
    window.boxes.unload(1);
    EXPECT_EQ(window.label->parentWidget(), &window.form);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(innerGone) << "the script's own box goes with the one it is in";
}

TEST(LentControls, TheScriptsOwnControlsGoWithTheBox) {
    Window window;
    forms::PictureBox &box = window.scriptBox(1);
    auto *own = new forms::LabelControl(&window.form);
    forms::markLoadedByScript(*own);
    QPointer<forms::LabelControl> gone = own;
    forms::moveIntoContainer(*own, box);
    window.boxes.unload(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(gone);
}

// A label whose home went first has nowhere to go: it goes with the box.
TEST(LentControls, ALabelWhoseHomeIsGoneGoesWithTheBox) {
    Window window;
    auto *home = new QWidget(&window.form);
    auto *label = new forms::LabelControl(home);
    QPointer<forms::LabelControl> gone = label;
    forms::PictureBox &box = window.scriptBox(1);
    forms::moveIntoContainer(*label, box);
    delete home;
    ASSERT_TRUE(gone);
    window.boxes.unload(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(gone);
}

// Whatever goes, a hidden lent control comes back hidden, and a label comes
// back into the windowless layer, under the window's windowed controls.
TEST(LentControls, AHiddenLabelComesBackHiddenUnderTheBoxes) {
    Window window;
    window.label->hide();
    auto *panelBox = new forms::PictureBox(&window.form);
    forms::moveIntoContainer(*window.label, window.scriptBox(1));
    window.boxes.unload(1);
    EXPECT_TRUE(window.label->isHidden());
    const QObjectList &children = window.form.children();
    EXPECT_LT(children.indexOf(window.label), children.indexOf(panelBox));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
