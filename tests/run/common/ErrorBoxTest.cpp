/*
 * Checks the prompt, title and buttons that the two error box functions build from the interface
 * texts. The fixture's boxes record what would have been shown and supply the queued answers.
 */
#include "StartupFixture.h"

#include "common/ErrorBox.h"

#include "forms/MessageBox.h"

namespace {

class ErrorBoxTest : public StartupTest {};

TEST_F(ErrorBoxTest, BoxesAreFramedByTheInterfaceTexts) {
    UiStrings[UiText::kErrorTitle] = "Oops";
    UiStrings[UiText::kErrorOccurred] = "Something broke.";
    UiStrings[UiText::kErrorDescription] = "Details:";

    // The leading space matters: the message follows "Details:" directly, so the caller brings the
    // gap.
    ShowErrorBox(" Unable to load hotspot #3");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, "Something broke.\n\nDetails: Unable to load hotspot #3");
    EXPECT_EQ(boxes.last().title, "Oops");
    EXPECT_EQ(boxes.last().buttonsAndIcon, forms::vbCritical);

    // Answers are used up in order: OK makes the first call return false, Cancel makes the second
    // return true.
    boxes.queueButtons({forms::vbOK, forms::vbCancel});
    const QStringList parts{"Error executing script.", "Type mismatch",
                            "Please click OK to continue or Cancel to stop the application."};
    EXPECT_FALSE(ShowScriptErrorBox(parts));
    EXPECT_TRUE(ShowScriptErrorBox(parts));
    EXPECT_EQ(boxes.last().prompt, "Something broke. Details:\n\nError executing script.\n\nType mismatch\n\n"
                                   "Please click OK to continue or Cancel to stop the application.");
    EXPECT_EQ(boxes.last().title, "Oops");
    EXPECT_EQ(boxes.last().buttonsAndIcon, forms::vbOKCancel + forms::vbCritical);
}

} // namespace
