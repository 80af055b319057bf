/*
 * Exercises forms::ControlArray, which makes further controls from a template that holds index 0.
 * The tests load and unload elements by index and check the order of the indices, the properties
 * copied from the template, and the error raised for a wrong index. Others cover lifetimes: an
 * element unloaded from its own handler, and a container deleted before the array. The elements
 * are child widgets of the template's container, so Qt's parent links and the array both have a
 * say in how long they live.
 */
#include "FormsTestSupport.h"

#include "automation/VbError.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The order of the members matters: the label needs the container, and the array needs the label.
// They are destroyed in reverse, so the array goes while its controls still exist, and the
// container then deletes those it still holds.
struct LabelArray {
    QWidget container;
    forms::LabelControl *templateLabel = new forms::LabelControl(&container);
    forms::ControlArray<forms::LabelControl> labels{templateLabel};

    LabelArray() {
        container.resize(200, 200);
        templateLabel->setObjectName("Text");
        templateLabel->setCaption("template");
        templateLabel->setForeColor(Qt::red);
        templateLabel->setBackStyle(0);
        templateLabel->setGeometry(10, 20, 30, 40);
        templateLabel->Tag = "tag";
        templateLabel->hide();
    }
};

TEST(ControlArray, SparseLoadAndUnload) {
    LabelArray fixture;
    auto &labels = fixture.labels;
    EXPECT_EQ(labels.count(), 1);
    EXPECT_EQ(labels.ubound(), 0);
    // Loaded out of order and with gaps, to show that indices() sorts them. With 0, 1, 3 and 5
    // present the count is 4 but the upper bound 5, so neither can be worked out from the other.
    for (int index : {5, 1, 3})
        labels.load(index);
    EXPECT_EQ(labels.indices(), (std::vector<int>{0, 1, 3, 5}));
    EXPECT_EQ(labels.count(), 4);
    EXPECT_EQ(labels.ubound(), 5);
    EXPECT_FALSE(labels.exists(2));
    labels.unload(5);
    // The bound falls to the highest index still loaded, 3, and not to 5 - 1.
    EXPECT_EQ(labels.ubound(), 3);
    std::vector<int> walked;
    for (forms::LabelControl *label : labels.elements())
        walked.push_back(forms::indexOf(label));
    EXPECT_EQ(walked, (std::vector<int>{0, 1, 3}));
    // Removes only the loaded elements; the template keeps index 0.
    labels.unloadAll();
    EXPECT_EQ(labels.indices(), (std::vector<int>{0}));
    EXPECT_TRUE(labels.exists(0));
}

TEST(ControlArray, LoadedElementCopiesTheTemplateAndStartsHidden) {
    LabelArray fixture;
    // Shown before the load, so that a label that isn't visible is hidden by its own state and not
    // by a hidden parent.
    fixture.container.show();
    forms::LabelControl &label = fixture.labels.load(1);
    EXPECT_NE(&label, fixture.templateLabel);
    EXPECT_EQ(label.parentWidget(), &fixture.container);
    EXPECT_EQ(label.objectName(), "Text");
    EXPECT_EQ(label.Caption(), "template");
    EXPECT_EQ(label.ForeColor(), QColor(Qt::red));
    EXPECT_EQ(label.BackStyle(), 0);
    EXPECT_EQ(label.geometry(), QRect(10, 20, 30, 40));
    EXPECT_EQ(label.Tag, "tag");
    EXPECT_FALSE(label.isVisible());
    EXPECT_FALSE(fixture.templateLabel->isVisible());
    EXPECT_EQ(forms::indexOf(&label), 1);

    // Pointer and font: copied when the template set them, else inherited
    // from the container like the template's.
    EXPECT_FALSE(label.testAttribute(Qt::WA_SetCursor));
    // Changed after the load: the label has no pointer of its own, so it follows the container at
    // once.
    fixture.container.setCursor(Qt::CrossCursor);
    EXPECT_EQ(label.cursor().shape(), Qt::CrossCursor);
    // The template now has a pointer and font of its own, and the element loaded below must take
    // both as copies.
    fixture.templateLabel->setCursor(Qt::PointingHandCursor);
    QFont bold = fixture.templateLabel->font();
    bold.setBold(true);
    fixture.templateLabel->setFont(bold);
    forms::LabelControl &second = fixture.labels.load(2);
    EXPECT_EQ(second.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(second.font().bold());
}

// Counts the pointer changes the window sends to the display.
class WindowPointerChanges : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::CursorChange) ++count;
        // Lets the event through, so that counting doesn't alter what the window does.
        return false;
    }
};

// A frame's hotspots and labels are loaded from templates that carry the
// game's picture pointer, while the pointer rests on a windowed control that
// shows it too. Loading them must leave the window's pointer alone: each
// change sends the picture to the display as a new cursor.
template <typename Element>
void expectLoadingLeavesTheWindowPointer() {
    // Declared first and so destroyed last, after the array and the event filter that refer to it
    // and its children.
    QWidget container;
    container.resize(200, 200);
    auto *templateElement = new Element(&container);
    auto *windowed = new QWidget(&container);
    windowed->setGeometry(150, 150, 20, 20);
    QPixmap picture(32, 32);
    picture.fill(Qt::green);
    const QCursor gamePointer(picture, 2, 2);
    templateElement->setCursor(gamePointer);
    // Both controls get the same cursor, so a change the window makes would come from the loading
    // and not from a different picture.
    windowed->setCursor(gamePointer);
    templateElement->setGeometry(10, 20, 30, 40);
    templateElement->hide();
    forms::ControlArray<Element> elements{templateElement};
    container.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&container));
    QCursor::setPos(windowed->mapToGlobal(QPoint(10, 10)));
    // Qt learns of the move through events, so the test waits until the control knows the pointer
    // is over it. Without that the window might not show the picture yet, and a count of 0 would
    // prove little.
    ASSERT_TRUE(formstest::pumpUntil([&] { return windowed->underMouse(); }));
    WindowPointerChanges changes;
    // Installed only now, so that pointer changes made while the scene was set up are not counted.
    container.windowHandle()->installEventFilter(&changes);
    // Twenty loads, so a change sent for each one would show as a count of 20.
    for (int index = 1; index <= 20; ++index)
        elements.load(index);
    EXPECT_EQ(changes.count, 0);
    const Element &last = elements.at(20);
    EXPECT_EQ(last.parentWidget(), &container);
    EXPECT_EQ(last.cursor().shape(), Qt::BitmapCursor);
    // Equal cache keys mean that the element shares the template's picture and has no pixel copy
    // of its own.
    EXPECT_EQ(last.cursor().pixmap().cacheKey(), gamePointer.pixmap().cacheKey());
    EXPECT_EQ(last.geometry(), QRect(10, 20, 30, 40));
}

TEST(ControlArray, LoadingElementsWithAPicturePointerLeavesTheWindowPointer) {
    expectLoadingLeavesTheWindowPointer<forms::ImageControl>();
    expectLoadingLeavesTheWindowPointer<forms::LabelControl>();
}

TEST(ControlArray, Errors) {
    LabelArray fixture;
    auto &labels = fixture.labels;
    // Takes index 1, so that loading it again in the table below meets an occupied place.
    labels.load(1);
    struct Case {
        const char *what;
        std::function<void()> action;
        int error;
        QString description;
    };
    const Case cases[] = {
        {"missing element", [&] { labels.at(2); }, automation::errc::kControlArrayElementMissing,
         "Control array element '2' doesn't exist"},
        {"operator[]", [&] { labels[7]; }, automation::errc::kControlArrayElementMissing,
         "Control array element '7' doesn't exist"},
        {"unload missing", [&] { labels.unload(4); }, automation::errc::kControlArrayElementMissing,
         "Control array element '4' doesn't exist"},
        {"load twice", [&] { labels.load(1); }, automation::errc::kObjectAlreadyLoaded,
         "Object already loaded"},
        {"load template", [&] { labels.load(0); }, automation::errc::kObjectAlreadyLoaded,
         "Object already loaded"},
        {"unload template", [&] { labels.unload(0); }, automation::errc::kCantUnloadDesignTimeControl,
         "Can't unload controls created at design time"},
        {"negative index", [&] { labels.load(-1); }, automation::errc::kControlArrayElementMissing,
         "Control array element '-1' doesn't exist"},
        {"index too large", [&] { labels.load(32768); }, automation::errc::kControlArrayElementMissing,
         "Control array element '32768' doesn't exist"},
    };
    // The cases run on one array, one after another, so a failed call must not change it; the
    // indices checked after the loop prove that.
    for (const Case &c : cases) {
        QString description;
        EXPECT_EQ(errorOf(c.action, &description), c.error) << c.what;
        EXPECT_EQ(description, c.description) << c.what;
    }
    // find() answers with null for a missing element where at() raises an error.
    EXPECT_EQ(labels.find(2), nullptr);
    EXPECT_EQ(labels.indices(), (std::vector<int>{0, 1}));
    // 32767 is the highest index accepted, one below the 32768 refused above. A result of 0 means
    // that no error was raised.
    EXPECT_EQ(errorOf([&] { labels.load(32767); }), 0);
}

// A click handler unloads its own element and loads the same index again:
// the old element is hidden and stays alive until control returns to the
// event loop, the new one is a different object.
TEST(ControlArray, HandlerUnloadsAndReloadsItsOwnElement) {
    QWidget container;
    container.resize(100, 100);
    auto *templateImage = new forms::ImageControl(&container);
    templateImage->setObjectName("Area");
    templateImage->setGeometry(0, 0, 50, 50);
    templateImage->hide();
    forms::ControlArray<forms::ImageControl> areas(templateImage);
    container.show();

    int clicks = 0;
    QPointer<forms::ImageControl> reloaded;
    // Held in a std::function so that the handler can call it again for the element it has just
    // loaded. The handlers refer to this variable, so it has to outlive every click.
    std::function<void(forms::ImageControl &)> wire = [&](forms::ImageControl &area) {
        // While this runs, the function object belongs to the element being unloaded. Deleting
        // that element at once would destroy the handler in the middle of its own call.
        area.events.MouseUp = [&](int, int, float, float) {
            ++clicks;
            areas.unload(1);
            reloaded = &areas.load(1);
            reloaded->show();
            wire(*reloaded);
        };
    };
    // A QPointer turns null when its object is deleted, which lets the test tell an unloaded
    // element from a deleted one.
    QPointer<forms::ImageControl> first = &areas.load(1);
    first->show();
    wire(*first);

    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded.data(), first.data());
    ASSERT_TRUE(first) << "deleted while its handler ran";
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(&areas[1], reloaded.data());
    // The old control still exists but is no longer an element, so it has no index, while index 1
    // leads to the new one.
    EXPECT_EQ(forms::indexOf(first), -1);

    // No event loop runs in the test, so the pending deletion has to be carried out explicitly;
    // only then does the pointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    // Shows that the new element was wired too. Its click replaces it in turn, so reloaded points
    // to a third object afterwards.
    QTest::mouseClick(reloaded, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 2);
}

TEST(ControlArray, ContainerDestroyedFirst) {
    auto *container = new QWidget;
    auto *templateImage = new forms::ImageControl(container);
    forms::ControlArray<forms::ImageControl> areas(templateImage);
    areas.load(1);
    // Deletes the template and element 1 along with the container, behind the array's back. The
    // array must then report index 1 as missing and not hand out a dangling pointer, and its own
    // destructor still runs after this.
    delete container;
    EXPECT_FALSE(areas.exists(1));
    EXPECT_EQ(errorOf([&] { areas.at(1); }), automation::errc::kControlArrayElementMissing);
}

} // namespace
