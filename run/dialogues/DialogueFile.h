#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace sys {
class ValueFileReader;
}

// One question of an in-frame dialogue as the authoring tool stores it, with
// the two states the player keeps beside it.
struct DialogueQuestion {
    QString QuestionText;
    QString AnswerText;
    // Scripts 1 and 2 run before the answer, script 3 after it.
    QString Script1;
    QString Script2;
    QString Script3;
    int16_t QuestionID = 0;
    bool VisibleAtStart = false;
    bool EndsDialogue = false;
    bool TimedAnswer = false;
    double AnswerTime = 0; // seconds
    // Hotspots of the frame whose actions the question runs; 0 = none.
    int16_t HotspotAction1 = 0;
    int16_t HotspotAction2 = 0;
    int16_t HotspotAction3 = 0;
    QList<int16_t> IDsToShow;
    QList<int16_t> IDsToHide;
    // Offered now; set from VisibleAtStart when read.
    bool VisibleNow = false;
    bool AlreadyClicked = false;
};

// The questions of one dialogue file: DialogueQuestions holds elements 0 to
// DialogueQuestionCount, element 0 never shown.
struct DialogueContents {
    int16_t DialogueQuestionCount = 0;
    std::vector<DialogueQuestion> DialogueQuestions = std::vector<DialogueQuestion>(1);
};

// Reads a dialogue file (FramesData\<frame>.dlg) into `into`: the header sets
// the count and sizes the questions, then each question is read in turn and
// offered as the file says. A failure part way (a value of the wrong type,
// the file ending early, a negative count) raises the runtime's error and
// leaves the questions read before it complete and the others never offered.
void ReadDialogueFile(sys::ValueFileReader &file, DialogueContents &into);

// The dialogue file of a frame.
QString DialogueFileOf(const QString &frameName);
