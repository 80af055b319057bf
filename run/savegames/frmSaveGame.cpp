/*
 * Runs the save window, where a name is typed or picked and the game is written under it. The
 * constructor sets neither captions nor list, so Form_Load has to run before the window is shown.
 * Picking a row only copies its name into the text box, and SAVE works from that text alone. A
 * refusal, a cancelled question or a failed write returns with the window still open. The rows of
 * List1 and entries_ must match one to one, so FillList replaces both together.
 */
#include "savegames/frmSaveGame.h"

#include "common/DialogControls.h"
#include "common/ErrorBox.h"
#include "forms/MessageBox.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "savegames/SavedGameFile.h"
#include "savegames/SavedGameWindowLayout.h"
#include "savegames/SavedGamesFolder.h"
#include "system/PathResolver.h"

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <climits>

namespace {

constexpr int kClientWidth = 4080;
constexpr int kClientHeight = 3864;
constexpr int kMaxNameLength = 32;
constexpr int kRefusedName = 7;

// Kept apart from the shown list, whose spaces would make the check refuse every name with a space
// in it.
const QString kRefusedCharacters = QStringLiteral("\\/:*?\"<>|,");
// How the refused characters are listed to the player.
const QString kRefusedCharactersShown = QStringLiteral("\" \\ / : * ? < > | ,");

QString SaveErrorSentence(const QString &path) {
    return QStringLiteral(" Unable to save '") + path +
           QStringLiteral(
               "'.\nVerify that this file is not Read-Only and that it does not contain any of the "
               "following characters: ") +
           kRefusedCharactersShown;
}

// The file system refuses a name longer than a folder entry may be, or a path
// longer than a path may be; a long project title makes such a folder name.
bool IsNameTooLong(const QString &path) {
    // The limits count bytes of the encoded name, not characters: in UTF-8 an "é" takes two.
    const QByteArray encoded = QFile::encodeName(path);
    // PATH_MAX includes the closing null byte, hence ">=" here; NAME_MAX does not, so a part of
    // exactly NAME_MAX bytes is still accepted below.
    if (encoded.size() >= PATH_MAX) return true;
    for (const QByteArray &part : encoded.split('/'))
        if (part.size() > NAME_MAX) return true;
    return false;
}

QString NameTooLongSentence(const QString &path) {
    return QStringLiteral(" Unable to save '") + path +
           QStringLiteral("'.\nThe name of the file or of its folder is too long for the file system.");
}

using W = frmSaveGame;
const DialogControl<frmSaveGame> kControls[] = {
    {ControlIn<&W::List1>, "List1", 120, 120, 3855, 1968, kPlainControl, std::nullopt, &W::List1_Click,
     &W::List1_DblClick},
    {ControlIn<&W::Command3>, "Command3", 2160, 2160, 1815, 375, kNoAutoDefault, UiText::kRemoveSelected,
     &W::Command3_Click},
    {ControlIn<&W::Label2>, "Label2", 120, 2640, 3855, 255, kPlainControl, UiText::kEnterName},
    {ControlIn<&W::Text1>, "Text1", 120, 2880, 3855, 285, kPlainControl, std::nullopt, nullptr, nullptr,
     nullptr, nullptr, kMaxNameLength},
    {ControlIn<&W::Command2>, "Command2", 1680, 3360, 1095, 375, kDefaultButton, UiText::kSaveButton,
     &W::Command2_Click},
    {ControlIn<&W::Command1>, "Command1", 2880, 3360, 1095, 375, kNoAutoDefault, UiText::kCancel,
     &W::Command1_Click},
};

} // namespace

// An empty name passes with 0, so Command2_Click tests for that separately.
int CheckSaveName(const QString &name) {
    for (const QChar c : name)
        if (kRefusedCharacters.contains(c)) return kRefusedName;
    return 0;
}

frmSaveGame::frmSaveGame(const SavedGameParts &game, QWidget *parent) : QDialog(parent), parts_(game) {
    setObjectName(QStringLiteral("frmSaveGame"));
    setModal(true);
    BuildDialogControls<frmSaveGame>(*this, kControls);
    MakeSavedGameToolWindow(*this, kClientWidth, kClientHeight);
}

void frmSaveGame::Form_Load() {
    setWindowTitle(UiStrings[UiText::kSaveTitle]);
    ApplyDialogCaptions<frmSaveGame>(*this, kControls);
    FillList();
}

void frmSaveGame::FillList() {
    entries_ = FillSavedGamesList(*List1);
}

// The pointer leads into entries_ and is valid only until FillList replaces the list.
const SavedGameEntry *frmSaveGame::SelectedEntry() const {
    const int row = List1->currentRow();
    // A list can have a current row that is not selected, so the row number alone does not prove a
    // choice.
    if (row < 0 || row >= entries_.size() || !List1->item(row)->isSelected()) return nullptr;
    return &entries_[row];
}

void frmSaveGame::Command2_Click() {
    const QString folder = SavedGamesFolderForSaving();
    const QString name = Text1->text();
    if (CheckSaveName(name) == kRefusedName) {
        forms::MsgBox(UiStrings[UiText::kRefusedCharacters] + QStringLiteral("\n") + kRefusedCharactersShown,
                      forms::vbInformation, ProjectInformation.ProjectTitle);
        return;
    }
    if (name.isEmpty()) {
        forms::MsgBox(UiStrings[UiText::kEnterName], forms::vbInformation, UiStrings[UiText::kSaveTitle]);
        return;
    }
    const QString path = folder + name + QStringLiteral(".sav");
    // The question comes only when the file exists. Cancel goes back to the window with the typed
    // name untouched; any other answer overwrites.
    if (sys::fileExists(path) &&
        forms::MsgBox(QStringLiteral("'") + name + QStringLiteral("' ") + UiStrings[UiText::kAlreadyExists],
                      forms::vbOKCancel + forms::vbQuestion,
                      UiStrings[UiText::kSaveTitle]) == forms::vbCancel)
        return;
    try {
        WriteSavedGameFile(path, CaptureSavedGame(parts_), QDate::currentDate());
    } catch (const std::exception &) {
        // The reason is worked out from the path after the failure, not from the exception, whose
        // text is not shown.
        ShowErrorBox(IsNameTooLong(path) ? NameTooLongSentence(path) : SaveErrorSentence(path));
        return;
    }
    hide();
}

void frmSaveGame::Command1_Click() {
    hide();
}

void frmSaveGame::Command3_Click() {
    const SavedGameEntry *entry = SelectedEntry();
    if (!entry) {
        forms::MsgBox(UiStrings[UiText::kPleaseSelectSomething], forms::vbInformation,
                      UiStrings[UiText::kRemoveSavedGame]);
        return;
    }
    // This path is only for the messages. A file "Quest.SAV" is shown as "Quest.sav", while the
    // removal below uses the spelling stored in the entry.
    const QString path = SavedGamesFolderForListing() + entry->name + QStringLiteral(".sav");
    if (forms::MsgBox(UiStrings[UiText::kReallyRemove] + QStringLiteral(" '") + path + QStringLiteral("'?"),
                      forms::vbOKCancel + forms::vbQuestion,
                      UiStrings[UiText::kRemoveSavedGame]) != forms::vbOK)
        return;
    // The entry's own file, whatever the letter case of its name on disk.
    if (!QFile::remove(entry->path)) {
        ShowErrorBox(QStringLiteral(" Unable to remove '") + path + QStringLiteral("'."));
        return;
    }
    // This must come before FillList, which replaces entries_ and leaves the entry pointer
    // dangling. Dropping the cached path keeps later lookups from relying on the removed file.
    sys::invalidatePathCache(entry->path);
    FillList();
}

void frmSaveGame::List1_Click() {
    if (const SavedGameEntry *entry = SelectedEntry()) Text1->setText(entry->name);
}

// Works like picking the row and then pressing SAVE, so the name checks and the overwrite question
// apply here too.
void frmSaveGame::List1_DblClick() {
    List1_Click();
    Command2_Click();
}

// Each time the window is shown the focus goes to the name field, so the player can type at once.
void frmSaveGame::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmSaveGame::Form_Activate() {
    Text1->setFocus();
}
