#pragma once

#include "GameFolderBuilder.h"

#include <QList>
#include <QString>

#include <vector>

// Dialogue files (FramesData\<frame>.dlg) in the authoring tool's format: a
// header of eleven values, the question count, then nineteen groups of
// values a question.
namespace fixture {

struct QuestionValues {
    QString question;
    QString answer;
    // "|" stands for a double quote.
    QString script1, script2, script3;
    int id = 0;
    bool visible = true;
    bool ends = false;
    int hotspot1 = 0, hotspot2 = 0, hotspot3 = 0;
    QList<int> show, hide;
    double answerTime = 0;
    bool timed = false;

    Values values() const {
        Values v = {question, answer, script1,  script2,  script3, id,
                    visible,  ends,   hotspot1, hotspot2, hotspot3};
        for (const QList<int> *ids : {&show, &hide}) {
            v.push_back(static_cast<int>(ids->size()));
            for (int id : *ids)
                v.push_back(id);
        }
        for (const Value &value : Values{answerTime, 0, "", false, timed, 0})
            v.push_back(value);
        return v;
    }
};

// The whole file; `count` overrides the number of questions written.
inline Values dialogueValues(const std::vector<QuestionValues> &questions, const Value &count = {}) {
    Values v = {1, 2, 3, "Dialogue", "Author", 0, 0, 0, 0, "", false};
    v.push_back(count.kind() == Value::Kind::Empty ? Value(static_cast<int>(questions.size())) : count);
    for (const QuestionValues &question : questions)
        for (const Value &value : question.values())
            v.push_back(value);
    return v;
}

inline void writeDialogue(const GameFolderBuilder &builder, const QString &frame,
                          const std::vector<QuestionValues> &questions) {
    builder.writeValues(QStringLiteral("FramesData\\") + frame + QStringLiteral(".dlg"),
                        dialogueValues(questions));
}

} // namespace fixture
