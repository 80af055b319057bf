#include "dialogues/DialogueFile.h"

#include "automation/Variant.h"
#include "automation/VbError.h"
#include "common/QuoteConversions.h"
#include "project/ProjectFolders.h"
#include "system/ValueFile.h"

namespace {

// Values the authoring tool writes that the player does not use: the
// header before the count, and within a question after the answer time and
// after the timed-answer switch.
constexpr int kUnusedHeaderValues = 11;
constexpr int kUnusedAfterAnswerTime = 3;
constexpr int kUnusedAtQuestionEnd = 1;

// A count, then that many question IDs; a count below 1 lists none.
QList<int16_t> ReadIdList(sys::ValueFileReader &file) {
    QList<int16_t> ids;
    const int16_t count = file.readInteger();
    for (int n = 1; n <= count; ++n)
        ids.append(file.readInteger());
    return ids;
}

void ReadQuestion(sys::ValueFileReader &file, DialogueQuestion &question) {
    question.QuestionText = file.readString();
    question.AnswerText = file.readString();
    question.Script1 = PipeToQuote(file.readString());
    question.Script2 = PipeToQuote(file.readString());
    question.Script3 = PipeToQuote(file.readString());
    question.QuestionID = file.readInteger();
    question.VisibleAtStart = file.readBoolean();
    question.EndsDialogue = file.readBoolean();
    question.HotspotAction1 = file.readInteger();
    question.HotspotAction2 = file.readInteger();
    question.HotspotAction3 = file.readInteger();
    question.IDsToShow = ReadIdList(file);
    question.IDsToHide = ReadIdList(file);
    question.AnswerTime = file.readDouble();
    file.skipValues(kUnusedAfterAnswerTime);
    question.TimedAnswer = file.readBoolean();
    file.skipValues(kUnusedAtQuestionEnd);
}

} // namespace

void ReadDialogueFile(sys::ValueFileReader &file, DialogueContents &into) {
    file.skipValues(kUnusedHeaderValues);
    const int16_t count = file.readInteger();
    into.DialogueQuestionCount = count;
    // The array of elements 0 to a negative count cannot be made.
    if (count < 0) {
        into.DialogueQuestions.assign(1, DialogueQuestion{});
        throw automation::VbError(automation::errc::kSubscriptOutOfRange);
    }
    into.DialogueQuestions.assign(static_cast<size_t>(count) + 1, DialogueQuestion{});
    for (int i = 1; i <= count; ++i) {
        // Read aside first: a question that fails part way is never offered.
        DialogueQuestion question;
        ReadQuestion(file, question);
        question.VisibleNow = question.VisibleAtStart;
        into.DialogueQuestions[static_cast<size_t>(i)] = std::move(question);
    }
}

QString DialogueFileOf(const QString &frameName) {
    return ProjectFolders.FramesDataFolder + frameName + QStringLiteral(".dlg");
}
