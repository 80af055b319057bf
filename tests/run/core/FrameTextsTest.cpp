// The text labels of a frame: made from the frame's texts file, placed,
// styled and numbered as the file says, removed before the next frame.
#include "ActionFixtures.h"
#include "StartupFixture.h"

#include "common/GameState.h"
#include "core/FrameTexts.h"
#include "forms/ControlArray.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "forms/Twips.h"

#include <QFontMetrics>
#include <QImage>

#include <functional>

namespace {

using fixture::TextLabelValues;

// Each test gets a FrameTexts built on a black, borderless 640 by 480 area that fills its window,
// so positions in the area and in the window are the same numbers.
class FrameTextsTest : public StartupTest {
public:
    FrameTextsTest() : twips(15) {
        window.resize(640, 480);
        area = new forms::PictureBox(&window);
        area->setBorderStyle(0);
        area->setBackColor(Qt::black);
        area->setGeometry(0, 0, 640, 480);
        texts = std::make_unique<FrameTexts>(area, &window, state);
    }

    // Fields not set here keep the defaults of TextLabelValues, so a test states only what it
    // checks.
    TextLabelValues label(int merged = 0, const char *caption = "text") {
        TextLabelValues l;
        l.merged = merged;
        l.caption = caption;
        return l;
    }

    // Index 0 is the template label that stays loaded; the labels of a frame count from 1 in the
    // order of their records.
    forms::LabelControl &text(int n) { return texts->Text().at(n); }

    // Declared first, so the scale is set before any widget is built and outlives them all.
    // Members go in reverse order: texts is destroyed before the window it points to.
    forms::ScopedTwipsPerPixel twips;
    QWidget window;
    GameState state;
    // Owned by window as its Qt parent, so it is not deleted here.
    forms::PictureBox *area = nullptr;
    std::unique_ptr<FrameTexts> texts;
};

// The markers are the merged values of the labels in file order; expected counts labels from 1.
struct MergedCase {
    const char *label;
    std::vector<int> markers;
    int16_t expected;
};

class FirstMergedText : public FrameTextsTest, public ::testing::WithParamInterface<MergedCase> {};

TEST_P(FirstMergedText, IsTheFirstMergedLabelAfterTheFirst) {
    std::vector<TextLabelValues> labels;
    for (int marker : GetParam().markers)
        labels.push_back(label(marker));
    fixture::writeFrameTexts(game, "Room", labels);
    // A value no case expects: it shows that LoadTexts sets the index even when no label is
    // merged.
    texts->FirstMergedTextIndex = 9;
    texts->LoadTexts("Room");
    EXPECT_EQ(texts->FirstMergedTextIndex, GetParam().expected);
    EXPECT_EQ(texts->Text().ubound(), static_cast<int>(GetParam().markers.size()));
}

// A merged first label does not count by itself. With markers 1, 1 the answer is 2; with 1, 0 no
// later label is merged and the index falls back to 1, as it does with no merged label at all.
INSTANTIATE_TEST_SUITE_P(Markers, FirstMergedText,
                         ::testing::Values(MergedCase{"ZeroZeroOneOne", {0, 0, 1, 1}, 3},
                                           MergedCase{"OneOne", {1, 1}, 2}, MergedCase{"OneZero", {1, 0}, 1},
                                           MergedCase{"NoneMerged", {0, 0, 0}, 1}),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(FrameTextsTest, EmptyMarkerInAnyCaseGivesAnEmptyCaption) {
    // The marker must be the whole caption: the second label has a space after the bracket and so
    // keeps its text as written.
    fixture::writeFrameTexts(game, "Room", {label(0, "[EMPTY]"), label(0, "[empty] "), label(0, "Hi")});
    texts->LoadTexts("Room");
    EXPECT_EQ(text(1).Caption(), "");
    EXPECT_EQ(text(2).Caption(), "[empty] ");
    EXPECT_EQ(text(3).Caption(), "Hi");
}

TEST_F(FrameTextsTest, MergedFileWinsOverTheOrdinaryOne) {
    fixture::writeFrameTexts(game, "Room", {label(0, "ordinary")}, ".fm1");
    // Two labels against one, so the count shows which file was read; reading both would give
    // three.
    fixture::writeFrameTexts(game, "Room", {label(0, "merged"), label(0, "second")}, ".mr1");
    texts->LoadTexts("Room");
    EXPECT_EQ(texts->Text().ubound(), 2);
    EXPECT_EQ(text(1).Caption(), "merged");
}

TEST_F(FrameTextsTest, ABadValueCostsOnlyItsOwnProperty) {
    TextLabelValues bad = label(0, "bad size");
    // Not a number, so the size cannot be applied. The underline and colour of the same record and
    // the whole next record must still arrive.
    bad.fontSize = "huge";
    bad.underline = true;
    bad.color = 255;
    fixture::writeFrameTexts(game, "Room", {bad, label(0, "next")});
    texts->LoadTexts("Room");
    ASSERT_EQ(texts->Text().ubound(), 2);
    EXPECT_TRUE(text(1).font().underline());
    EXPECT_EQ(text(1).ForeColor(), QColor(255, 0, 0));
    EXPECT_EQ(text(2).Caption(), "next");
}

TEST_F(FrameTextsTest, PlacesAndSizesAsStoredForFifteenTwipsAPixel) {
    for (int t : {15, 12}) {
        // Overrides the fixture's 15 for this pass. Positions must not follow it: 1500 divided by
        // 12 would be 125 pixels, while the stored value always means 1500 / 15 = 100.
        forms::ScopedTwipsPerPixel display(t);
        TextLabelValues l = label(0, "Placed");
        l.left = 1500;
        l.top = 750;
        l.fontSize = 12;
        l.bold = true;
        l.fontName = "Times New Roman";
        fixture::writeFrameTexts(game, "Room", {l});
        // Removes the label of the pass before, so that text(1) is the one just loaded.
        texts->ResetFrameTexts();
        texts->LoadTexts("Room");
        SCOPED_TRACE(t);
        EXPECT_EQ(text(1).pos(), QPoint(100, 50));
        // 12 points at 15 twips a pixel, 9.6 points at 12: 16 pixels both.
        EXPECT_EQ(text(1).font().pixelSize(), 16);
        EXPECT_TRUE(text(1).font().bold());
        // The label reports the family of the substitute font, not the name stored in the record.
        EXPECT_EQ(text(1).font().family(), "Liberation Serif");
    }
}

// A label sized to its caption keeps the edge its alignment names: its left
// edge where the record puts it, or the right edge or centre its caption had
// in the template's font when the record moved it there.
TEST_F(FrameTextsTest, SizesToItsCaptionInItsFontFromTheEdgeItsAlignmentKeeps) {
    const QString caption = "A wide caption";
    TextLabelValues l = label(0, "A wide caption");
    l.left = 1500; // 100 pixels
    // Makes the label's own font differ from the template's, which the expected positions depend
    // on.
    l.fontSize = 24;
    fixture::writeFrameTexts(game, "Room", {l});
    // Measured as a label measures its caption: on one line in a very wide
    // box, aligned as it is, "&" marking a shortcut.
    auto width = [&](const QFont &font, int alignment) {
        // The box is far larger than the caption, so nothing wraps and the width is that of the
        // text alone.
        return QFontMetrics(font)
            .boundingRect(QRect(0, 0, 1 << 20, 1 << 20), alignment | Qt::AlignTop | Qt::TextShowMnemonic,
                          caption)
            .width();
    };
    // With a caption 80 pixels wide in the template's font and 200 in its own, the left edge is
    // 100 when left aligned, 100 + 80 - 200 = -20 when right aligned and 100 + (80 - 200) / 2 = 40
    // when centred.
    const struct {
        int alignment;
        int flag;
        std::function<int(int, int)> left; // from the widths in the template's and the label's font
    } cases[] = {
        {forms::vbLeftJustify, Qt::AlignLeft, [](int, int) { return 100; }},
        {forms::vbRightJustify, Qt::AlignRight, [](int first, int own) { return 100 + first - own; }},
        {forms::vbCenter, Qt::AlignHCenter, [](int first, int own) { return 100 + (first - own) / 2; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.alignment);
        // Set on the template before loading, because the new labels take their alignment from it.
        text(0).setAlignment(c.alignment);
        texts->ResetFrameTexts();
        texts->LoadTexts("Room");
        const int first = width(text(0).font(), c.flag);
        const int own = width(text(1).font(), c.flag);
        // With equal widths all three formulas give 100 and the test could not tell the alignments
        // apart.
        ASSERT_NE(own, first);
        EXPECT_EQ(text(1).Caption(), caption);
        EXPECT_EQ(text(1).width(), own);
        EXPECT_EQ(text(1).x(), c.left(first, own));
    }
}

TEST_F(FrameTextsTest, ResetRemovesTheLabelsAndTheNextFrameCountsFromOne) {
    fixture::writeFrameTexts(game, "Room", {label(), label()});
    fixture::writeFrameTexts(game, "Hall", {label(0, "hall")});
    texts->LoadTexts("Room");
    texts->ResetFrameTexts();
    // Only the template at index 0 is left.
    EXPECT_EQ(texts->Text().ubound(), 0);
    texts->LoadTexts("Hall");
    EXPECT_EQ(text(1).Caption(), "hall");
    EXPECT_EQ(texts->Text().ubound(), 1);
}

TEST_F(FrameTextsTest, NoFileNoLabelsAndNoBox) {
    texts->LoadTexts("Nowhere");
    EXPECT_EQ(texts->Text().ubound(), 0);
    // A frame without a texts file is normal, so no message box may appear.
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FrameTextsTest, StoppedGameMakesNoFurtherLabels) {
    fixture::writeFrameTexts(game, "Room", {label(), label()});
    state.EverythingStopped = true;
    texts->LoadTexts("Room");
    EXPECT_EQ(texts->Text().ubound(), 0);
}

TEST_F(FrameTextsTest, CaptionIsDrawnInItsColourWhereItStands) {
    TextLabelValues l = label(0, "MMMM");
    l.left = 3000; // 200 pixels
    l.top = 1500;  // 100 pixels
    l.fontSize = 24;
    // The red part is the lowest byte and green the next, so 255 + 256 * 128 is QColor(255, 128,
    // 0).
    l.color = 255 + 256 * 128; // red 255, green 128, blue 0
    fixture::writeFrameTexts(game, "Room", {l});
    texts->LoadTexts("Room");
    const QImage shot = window.grab().toImage();
    const QRect box = text(1).geometry();
    ASSERT_GE(box.left(), 200);
    int painted = 0;
    // Only pixels of the exact colour count; blended pixels at the edges of the letters are passed
    // over.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == QColor(255, 128, 0)) {
                ++painted;
                EXPECT_TRUE(box.contains(x, y)) << x << "," << y;
            }
    // Without this the test would pass when nothing is drawn, since the check in the loop would
    // never run.
    EXPECT_GT(painted, 20);
}

} // namespace
