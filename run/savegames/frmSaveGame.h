#pragma once

#include "savegames/SavedGameFile.h"
#include "savegames/SavedGamesList.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The save window: the saved games of the project, oldest first, a name typed
// or picked from them, SAVE, and Remove Selected. SAVE and Cancel hide the
// window; its opener deletes it.
class frmSaveGame : public QDialog {
    Q_OBJECT

public:
    // SAVE writes the state of the game `game` names.
    explicit frmSaveGame(const SavedGameParts &game, QWidget *parent = nullptr);

    // Captions from the interface texts, the list filled.
    void Form_Load();

    void Command2_Click(); // SAVE
    void Command1_Click(); // Cancel
    void Command3_Click(); // Remove Selected
    void List1_Click();
    void List1_DblClick();

    QListWidget *List1 = nullptr;
    QPushButton *Command3 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Activate();
    void FillList();
    // The selected entry, or nullptr when none is.
    const SavedGameEntry *SelectedEntry() const;

    SavedGameParts parts_;
    QList<SavedGameEntry> entries_;
};

// The refused characters of a save name: 7 when the name holds one, else 0.
int CheckSaveName(const QString &name);
