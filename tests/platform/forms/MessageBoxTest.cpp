#include "forms/MessageBox.h"
#include "forms/ErrorBox.h"
#include "forms/MessageBoxRecorder.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

TEST(MessageBox, RecorderAnswersWithTheDefaultButton) {
    struct Case {
        int buttonsAndIcon;
        QList<int> buttons;
        int answer;
    };
    const Case cases[] = {
        {vbOKOnly, {vbOK}, vbOK},
        {vbOKCancel | vbCritical, {vbOK, vbCancel}, vbOK},
        {vbOKCancel | vbDefaultButton2, {vbOK, vbCancel}, vbCancel},
        {vbAbortRetryIgnore | vbDefaultButton3, {vbAbort, vbRetry, vbIgnore}, vbIgnore},
        {vbYesNoCancel | vbQuestion | vbDefaultButton2, {vbYes, vbNo, vbCancel}, vbNo},
        {vbYesNo | vbQuestion, {vbYes, vbNo}, vbYes},
        {vbYesNo | vbDefaultButton3, {vbYes, vbNo}, vbYes}, // no third button
        {vbRetryCancel | vbExclamation, {vbRetry, vbCancel}, vbRetry},
        {vbInformation, {vbOK}, vbOK},
    };
    MessageBoxRecorder recorder;
    for (const Case &c : cases) {
        EXPECT_EQ(buttonsOf(c.buttonsAndIcon), c.buttons) << c.buttonsAndIcon;
        EXPECT_EQ(MsgBox("prompt", c.buttonsAndIcon, "title"), c.answer) << c.buttonsAndIcon;
        EXPECT_EQ(recorder.last().buttonsAndIcon, c.buttonsAndIcon);
    }
    EXPECT_EQ(recorder.count(), static_cast<int>(std::size(cases)));
}

TEST(MessageBox, RecorderRecordsEveryBoxAndUsesQueuedAnswers) {
    MessageBoxRecorder recorder;
    recorder.queueButtons({vbNo, vbCancel});
    recorder.queueTexts({"typed"});
    EXPECT_EQ(MsgBox("Quit?", vbYesNo | vbQuestion, "Game"), vbNo);
    EXPECT_EQ(InputBox("Your name", "Game", "Anne"), "typed");
    EXPECT_EQ(MsgBox("Really?", vbOKCancel, "Game"), vbCancel);
    EXPECT_EQ(InputBox("Again", "Game", "Bob"), "Bob");
    EXPECT_EQ(MsgBox("Done"), vbOK);

    ASSERT_EQ(recorder.count(), 5);
    const RecordedBox &first = recorder.boxes()[0];
    EXPECT_EQ(first.kind, RecordedBox::Kind::Message);
    EXPECT_EQ(first.prompt, "Quit?");
    EXPECT_EQ(first.buttonsAndIcon, vbYesNo | vbQuestion);
    EXPECT_EQ(first.title, "Game");
    const RecordedBox &input = recorder.boxes()[1];
    EXPECT_EQ(input.kind, RecordedBox::Kind::Input);
    EXPECT_EQ(input.prompt, "Your name");
    EXPECT_EQ(input.defaultText, "Anne");
    EXPECT_EQ(recorder.last().title, "");
}

TEST(MessageBox, ResponderAndNestedRecorders) {
    MessageBoxRecorder outer;
    {
        MessageBoxRecorder inner;
        inner.setResponder(
            [](const RecordedBox &box) { return box.prompt.startsWith("Cancel") ? vbCancel : vbOK; });
        EXPECT_EQ(MsgBox("Cancel me", vbOKCancel), vbCancel);
        EXPECT_EQ(MsgBox("Keep me", vbOKCancel), vbOK);
        // A responder does not answer an input box with a number.
        EXPECT_EQ(InputBox("Name", "", "x"), "x");
        EXPECT_EQ(inner.count(), 3);
    }
    EXPECT_EQ(MsgBox("after", vbOKCancel | vbDefaultButton2), vbCancel);
    EXPECT_EQ(outer.count(), 1);
}

TEST(ErrorBox, ExactText) {
    MessageBoxRecorder recorder;
    showErrorBox("Error", "An error occurred.", "Please report it.",
                 " Unable to load hotspot #3. File not found");
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_EQ(recorder.last().prompt,
              "An error occurred.\n\nPlease report it. Unable to load hotspot #3. File not found");
    EXPECT_EQ(recorder.last().buttonsAndIcon, vbCritical | vbOKOnly);
    EXPECT_EQ(recorder.last().title, "Error");
    EXPECT_EQ(errorBoxText("", "", " x"), "\n\n x");
}

} // namespace
