#include "savegames/SavedGameFile.h"

#include "automation/VbError.h"
#include "common/ClassVariable.h"
#include "common/ClassVariableVariant.h"
#include "common/GameState.h"
#include "common/PlayerVersion.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "core/FramesHistory.h"
#include "core/GameVariables.h"
#include "dialogues/Dialogues.h"
#include "inventory/Inventory.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "savegames/FirstBoxOnly.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"

#include <QFileInfo>

namespace {

using automation::Variant;
using automation::VarType;

const QString kEscapedTextPrefix = QStringLiteral("INTERNAL-ESCAPED-TEXT:");
constexpr int kResumeHeaderValues = 6;
constexpr int kInformationBlockValues = 7;

// Types a value file can hold; everything else is written as the marker.
bool HasWrittenForm(const Variant &value) {
    switch (value.type()) {
        case VarType::Empty:
        case VarType::Null:
        case VarType::Integer:
        case VarType::Long:
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
        case VarType::Date:
        case VarType::String:
        case VarType::Error:
        case VarType::Boolean:
        case VarType::Byte: return true;
        default: return false;
    }
}

class SavedGameWriter {
public:
    explicit SavedGameWriter(const QString &path) : file_(path) {}

    void text(const QString &value) { file_.writeLine({Variant::fromString(EncodeSavedText(value))}); }
    void count32(qsizetype value) { file_.writeLine({Variant::fromInt32(static_cast<int32_t>(value))}); }
    void count16(qsizetype value) { file_.writeLine({Variant::fromInt16(static_cast<int16_t>(value))}); }
    void integer(int16_t value) { file_.writeLine({Variant::fromInt16(value)}); }
    void variant(const Variant &value) {
        if (!HasWrittenForm(value))
            text(kIgnoredValueMarker);
        else if (value.type() == VarType::String)
            text(value.stringValue());
        else
            file_.writeLine({value});
    }
    void close() { file_.close(); }

private:
    sys::ValueFileWriter file_;
};

QString ReadText(sys::ValueFileReader &file) {
    return DecodeSavedText(file.readString());
}

// A value read into a Variant and used as a text.
QString ReadValueAsText(sys::ValueFileReader &file) {
    const Variant value = file.readValue();
    return value.type() == VarType::String ? DecodeSavedText(value.stringValue()) : value.toString();
}

Variant ReadVariantValue(sys::ValueFileReader &file) {
    Variant value = file.readValue();
    if (value.type() == VarType::String) return Variant::fromString(DecodeSavedText(value.stringValue()));
    return value;
}

QList<SavedGame::IntegerEntry> ReadIntegerPairs(sys::ValueFileReader &file) {
    QList<SavedGame::IntegerEntry> entries;
    const int16_t count = file.readInteger();
    for (int i = 0; i < count; ++i) {
        QString name = ReadText(file);
        entries.append({std::move(name), file.readInteger()});
    }
    return entries;
}

QStringList ReadTexts(sys::ValueFileReader &file) {
    QStringList texts;
    const int16_t count = file.readInteger();
    for (int i = 0; i < count; ++i)
        texts.append(ReadValueAsText(file));
    return texts;
}

bool IsRestorable(const Variant &value) {
    if (value.type() == VarType::Null) return false;
    return !(value.type() == VarType::String && value.stringValue() == kIgnoredValueMarker);
}

} // namespace

QString EncodeSavedText(const QString &text) {
    if (!text.contains(u'"') && !text.startsWith(kEscapedTextPrefix)) return text;
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\q"));
    return kEscapedTextPrefix + escaped;
}

QString DecodeSavedText(const QString &stored) {
    if (!stored.startsWith(kEscapedTextPrefix)) return stored;
    QString text;
    const QStringView escaped = QStringView(stored).mid(kEscapedTextPrefix.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == u'\\' && i + 1 < escaped.size()) {
            ++i;
            text += escaped[i] == u'q' ? QChar(u'"') : escaped[i];
        } else {
            text += escaped[i];
        }
    }
    return text;
}

namespace {

// The frame a saved game resumes at: an open dialogue's frame, so that the
// loaded game opens the dialogue again, else the frame on screen.
QString ResumeFrameOfGame(const SavedGameParts &game) {
    const Dialogues &dialogue = game.dialogues;
    if (dialogue.DialogueActive && !dialogue.DialogueFrame.isEmpty()) return dialogue.DialogueFrame;
    return game.state.CurrentFrameName;
}

} // namespace

SavedGame CaptureSavedGame(const SavedGameParts &game) {
    SavedGame saved;
    saved.frameName = ResumeFrameOfGame(game);
    VariablesCollection &variables = game.variables.Variables();
    for (int i = 1; i <= variables.Count(); ++i)
        saved.integerVariables.append({variables.Item(i).Name, variables.Item(i).Value});
    VariablesCollection &removed = game.disappeared;
    for (int i = 1; i <= removed.Count(); ++i)
        saved.removedHotspots.append({removed.Item(i).Name, removed.Item(i).Value});
    saved.items = game.inventory.ItemNames();
    saved.visitedFrames = game.history.entries();
    QList<SavedGame::VariantEntry> variants;
    VariantCollection &variantVariables = game.variables.VariablesVariant();
    for (int i = 1; i <= variantVariables.Count(); ++i)
        variants.append({variantVariables.Item(i).Name, variantVariables.Item(i).Value});
    saved.variantVariables = std::move(variants);
    return saved;
}

void WriteSavedGameFile(const QString &path, const SavedGame &saved, const QDate &savedOn) {
    SavedGameWriter file(path);
    file.text(saved.frameName);
    file.count32(saved.integerVariables.size());
    for (const auto &[name, value] : saved.integerVariables)
        file.text(name), file.integer(value);
    file.count32(saved.removedHotspots.size());
    for (const auto &[frame, index] : saved.removedHotspots)
        file.text(frame), file.integer(index);
    file.count16(saved.items.size());
    for (const QString &item : saved.items)
        file.text(item);
    const QStringList visited = saved.visitedFrames.value_or(QStringList());
    file.count16(visited.size());
    for (const QString &frame : visited)
        file.text(frame);
    for (int i = 0; i < 3; ++i)
        file.text(QString());
    file.text(ProjectInformation.ProjectName);
    file.text(ProjectInformation.ProjectTitle);
    file.text(savedOn.toString(QStringLiteral("MM/dd/yyyy")));
    file.text(PlayerVersionText);
    const QList<SavedGame::VariantEntry> variants =
        saved.variantVariables.value_or(QList<SavedGame::VariantEntry>());
    file.count32(variants.size());
    for (const auto &[name, value] : variants)
        file.text(name), file.variant(value);
    file.close();
}

SavedGame ReadSavedGame(sys::ValueFileReader &file) {
    SavedGame saved;
    saved.frameName = ReadValueAsText(file);
    saved.integerVariables = ReadIntegerPairs(file);
    saved.removedHotspots = ReadIntegerPairs(file);
    saved.items = ReadTexts(file);
    if (file.atEnd()) return saved;
    saved.visitedFrames = ReadTexts(file);
    if (file.atEnd()) return saved;
    for (int i = 0; i < kInformationBlockValues; ++i)
        file.readValue();
    if (file.atEnd()) return saved;
    QList<SavedGame::VariantEntry> variants;
    const int16_t count = file.readInteger();
    for (int i = 0; i < count; ++i) {
        QString name = ReadText(file);
        variants.append({std::move(name), ReadVariantValue(file)});
    }
    saved.variantVariables = std::move(variants);
    return saved;
}

SavedGame ReadSavedGameFile(const QString &path) {
    // Reading a file whole takes several times its size in memory; one far
    // beyond any real saved game is refused before it is read.
    const QString real = sys::resolveExisting(path);
    if (!real.isEmpty() && QFileInfo(real).size() > kLargestSavedGameBytes)
        throw automation::VbError(automation::errc::kOutOfMemory);
    sys::ValueFileReader file(path);
    return ReadSavedGame(file);
}

void RestoreSavedGame(const SavedGameParts &game, const SavedGame &saved) {
    // Each kind of entry tells of its failures once per load.
    {
        const FirstBoxOnly oneBox;
        for (const auto &[name, value] : saved.integerVariables)
            game.variables.ChangeVariableValue(name, value, true);
    }
    for (const auto &[frame, index] : saved.removedHotspots)
        game.disappeared.Add(frame, index);
    {
        const FirstBoxOnly oneBox;
        for (const QString &item : saved.items)
            game.inventory.AddPickedObject(item, false);
    }
    if (saved.visitedFrames) {
        FramesHistoryList &history = game.history;
        history.Clear();
        for (const QString &frame : *saved.visitedFrames)
            history.AddItem(frame);
    }
    if (saved.variantVariables) {
        const FirstBoxOnly oneBox;
        for (const auto &[name, value] : *saved.variantVariables)
            if (IsRestorable(value)) game.variables.ChangeVariableVariantValue(name, value);
    }
}

QString GetResumeLocation(const QString &sFrameName) {
    const QString resumeFile = ProjectFolders.ConfigFolder + QStringLiteral("Resume");
    if (sFrameName.isEmpty() || !sys::fileExists(resumeFile)) return sFrameName;
    try {
        sys::ValueFileReader file(resumeFile);
        for (int i = 0; i < kResumeHeaderValues; ++i)
            file.readValue();
        QString result = sFrameName;
        while (!file.atEnd()) {
            const QString saved = file.readString();
            const QString target = file.readString();
            if (saved.compare(sFrameName, Qt::CaseInsensitive) == 0 && !target.isEmpty()) result = target;
        }
        return result;
    } catch (const std::exception &) {
        return sFrameName;
    }
}
