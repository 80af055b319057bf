// Any bytes read as a dialogue file must give the questions or one of the
// runtime's read errors, never a crash or a hang; and whatever was read is
// consistent: the questions read are elements 1 to the count at most, and
// every ID the lists name can be looked for.
#include "dialogues/DialogueFile.h"

#include "automation/VbError.h"
#include "system/ValueFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    auto reader =
        sys::ValueFileReader::fromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    DialogueContents contents;
    try {
        ReadDialogueFile(reader, contents);
    } catch (const automation::VbError &) {
        // A malformed or truncated file: the load shows its error box.
    }
    if (contents.DialogueQuestions.empty()) std::abort();
    if (contents.DialogueQuestionCount >= 0 &&
        contents.DialogueQuestions.size() != size_t(contents.DialogueQuestionCount) + 1)
        std::abort();
    for (const DialogueQuestion &question : contents.DialogueQuestions)
        if (question.VisibleNow && !question.VisibleAtStart) std::abort();
    return 0;
}
