// A pointer a script sets shows on screen: over the control it set it on,
// over the window, or everywhere for the screen object until it is set back
// to the default; and the project's default pointer reads back as the custom
// pointer it is.
#include "CursorFiles.h"
#include "ScriptProbeTest.h"

#include "automation/Variant.h"
#include "common/VariantCollection.h"
#include "forms/BusyPointer.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/PictureObject.h"
#include "game/Game.h"
#include "project/ProjectInformation.h"

#include <QApplication>
#include <QCursor>
#include <QImage>

namespace {

// Runs script lines with run() and then checks both sides of a pointer: the QCursor Qt holds for
// the widget or the application, and the value eval() reads back. The picture files from SetUp
// differ in size and hot spot, which tells the tests where a bitmap cursor came from. The screen
// pointer and the project's default pointer name outlive a single test, so TearDown puts both back
// while the game can still be reached.
class ScriptPointerTest : public ScriptProbeTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        // As the player does at its start.
        forms::installPictureLoader();
        builder->writeBytes("Icons\\hand.cur",
                            fixture::pointerFile(fixture::PointerKind::Cursor, {32, 32}, 32, {3, 5}));
        QImage eye(16, 12, QImage::Format_ARGB32);
        eye.fill(Qt::blue);
        eyeFile = builder->folder() + "/eye.png";
        eye.save(eyeFile);
        declareProbe();
    }
    void TearDown() override {
        forms::setScreenPointer(forms::ScreenPointer::Default);
        // The name goes first because ResetDefaultPointer() applies whatever name is stored at
        // that moment.
        ProjectInformation.DefaultCursorName = "DEFAULT";
        game().ResetDefaultPointer();
        EngineTest::TearDown();
    }
    QString eyeFile;
};

TEST_F(ScriptPointerTest, EachPointerValueShowsOverTheControl) {
    struct Case {
        int pointer;
        Qt::CursorShape shape;
    } cases[] = {
        {1, Qt::ArrowCursor},    {2, Qt::CrossCursor},      {3, Qt::IBeamCursor},
        {4, Qt::ArrowCursor},    {5, Qt::SizeAllCursor},    {6, Qt::SizeBDiagCursor},
        {7, Qt::SizeVerCursor},  {8, Qt::SizeFDiagCursor},  {9, Qt::SizeHorCursor},
        {10, Qt::UpArrowCursor}, {11, Qt::WaitCursor},      {12, Qt::ForbiddenCursor},
        {13, Qt::BusyCursor},    {14, Qt::WhatsThisCursor}, {15, Qt::SizeAllCursor},
        {99, Qt::ArrowCursor}, // custom without an icon
    };
    // The cases share one game with no reset between them, so each value also has to replace the
    // pointer of the case before it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pointer);
        // One arg() fills both places, since QString replaces every %1 with the same text: for 13
        // both objects get 13.
        run(QStringLiteral("BackgroundObject.MousePointer = %1 : WindowObject.MousePointer = %1")
                .arg(c.pointer));
        EXPECT_EQ(game().PictureBox->cursor().shape(), c.shape);
        EXPECT_EQ(game().cursor().shape(), c.shape) << "over the window";
        // The number has to be kept apart from the cursor: 1, 4 and 99 all show the arrow here,
        // and 5 and 15 share a shape, so the shape alone could not give it back.
        EXPECT_EQ(eval("BackgroundObject.MousePointer").toInt32(), c.pointer);
    }
    run("BackgroundObject.MousePointer = 0 : WindowObject.MousePointer = 0");
    // Qt clears this attribute when a widget has no cursor of its own, and cursor() then answers
    // with the parent's. For a window without one it answers with the arrow, so the shape alone
    // would not tell 0 from 1.
    EXPECT_FALSE(game().PictureBox->testAttribute(Qt::WA_SetCursor)) << "the default follows the container";
    EXPECT_EQ(game().cursor().shape(), Qt::ArrowCursor) << "a window's own default";
}

TEST_F(ScriptPointerTest, TheCustomPointerShowsTheMouseIcon) {
    run("Set BackgroundHotspotObject.MouseIcon = LoadPicture(\"" + eyeFile +
        "\") : BackgroundHotspotObject.MousePointer = 99");
    const QCursor cursor = game().BackImage->cursor();
    // Without an icon 99 gives the arrow, so a bitmap shape shows that the loaded picture reached
    // the cursor.
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.pixmap().size(), QSize(16, 12));
    EXPECT_EQ(QColor(cursor.pixmap().toImage().pixel(3, 3)), QColor(Qt::blue));
    // Measured against the same file loaded afresh instead of against 16, so the check holds
    // whatever unit Width is given in.
    EXPECT_EQ(eval("BackgroundHotspotObject.MouseIcon.Width").toInt32(),
              eval("LoadPicture(\"" + eyeFile + "\").Width").toInt32());

    // A pointer file points with its hot spot.
    run("Set BackgroundObject.MouseIcon = LoadPicture(\"" + builder->folder() +
        "/Icons/hand.cur\") : BackgroundObject.MousePointer = 99");
    EXPECT_EQ(game().PictureBox->cursor().shape(), Qt::BitmapCursor);
    // Qt centres the hot spot of a pixmap when none is given, which would be (16, 16) for this 32
    // x 32 pointer; (3, 5) can only come from the file.
    EXPECT_EQ(game().PictureBox->cursor().hotSpot(), QPoint(3, 5));
}

TEST_F(ScriptPointerTest, TheScreenPointerOverridesEveryControlUntilSetBack) {
    run("BackgroundObject.MousePointer = 2 : ScreenObject.MousePointer = 11");
    // An assertion that stops the test, because the next line follows the pointer.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(eval("ScreenObject.MousePointer").toInt32(), 11);
    EXPECT_EQ(game().PictureBox->cursor().shape(), Qt::CrossCursor) << "the control keeps its own";

    run("Set ScreenObject.MouseIcon = LoadPicture(\"" + eyeFile + "\") : ScreenObject.MousePointer = 99");
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    EXPECT_EQ(QApplication::overrideCursor()->pixmap().size(), QSize(16, 12));

    run("ScreenObject.MousePointer = 0");
    // Qt keeps override cursors on a stack. Had 11 and 99 each been pushed, taking one off for 0
    // would uncover the wait cursor; null means none is left.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(game().PictureBox->cursor().shape(), Qt::CrossCursor);
}

TEST_F(ScriptPointerTest, TheProjectPointerIsTheCustomPointerScriptsRead) {
    ProjectInformation.DefaultCursorName = "hand.cur";
    game().ResetDefaultPointer();
    EXPECT_EQ(eval("BackgroundObject.MousePointer").toInt32(), 99);
    EXPECT_EQ(eval("BackgroundObject.MouseIcon.Width").toInt32(),
              eval("ScreenObject.MouseIcon.Width").toInt32());
    // The icon can be read from the screen object even while its pointer is 0, so the two values
    // have to be checked separately.
    EXPECT_EQ(eval("ScreenObject.MousePointer").toInt32(), 0) << "the screen overrides nothing";
    EXPECT_EQ(game().PictureBox->cursor().hotSpot(), QPoint(3, 5));

    // A script's own pointer replaces it on that control only.
    run("BackgroundObject.MousePointer = 3");
    EXPECT_EQ(game().PictureBox->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(game().BackImage->cursor().hotSpot(), QPoint(3, 5));
    // Back to the custom pointer: the project's icon is still there.
    run("BackgroundObject.MousePointer = 99");
    EXPECT_EQ(game().PictureBox->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(game().PictureBox->cursor().hotSpot(), QPoint(3, 5));

    // During a video the screen shows the project's pointer, as scripts read.
    game().SetScreenPointerArrow();
    // Despite the method's name the screen reads 99 and not 1 here, because a project pointer is
    // set.
    EXPECT_EQ(eval("ScreenObject.MousePointer").toInt32(), 99);
    game().SetScreenPointerDefault();
    EXPECT_EQ(eval("ScreenObject.MousePointer").toInt32(), 0);
}

TEST_F(ScriptPointerTest, AHotspotsOwnPointerReadsAsItsCustomPointer) {
    // The list order gives the indexes, counted from 1: this one becomes Hotspot(1) and
    // Area().at(1), the one with default fields Hotspot(2).
    Hotspot own;
    own.cursor = "hand.cur";
    writeHotspots("Hall", {own, Hotspot{}});
    writeColourFrame("Hall");
    game().OpenFrame("Hall", false, 0, 0);
    EXPECT_EQ(eval("Hotspot(1).MousePointer").toInt32(), 99);
    EXPECT_EQ(eval("Hotspot(1).MouseIcon.Width").toInt32(),
              eval("LoadPicture(\"" + builder->folder() + "/Icons/hand.cur\").Width").toInt32());
    EXPECT_EQ(game().Area().at(1).cursor().hotSpot(), QPoint(3, 5));
    EXPECT_EQ(eval("Hotspot(2).MousePointer").toInt32(), 0) << "the system pointer of the project";
}

} // namespace
