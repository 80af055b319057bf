#pragma once

#include "savegames/SavedGames.h"
#include "savegames/SavedGamesList.h"

#include <QDialog>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class LoadPointer;

// The load window: the saved games of the project, oldest first, and LOAD.
// LOAD reads the chosen file whole first: a file that cannot be read leaves
// the running game (or the welcome screen) as it was and the window open.
// A good file is put into the freshly reset game and the window closes; its
// opener then continues the loaded game (RunLoadGameWindow), so the window is
// never closed or deleted from inside its own handler.
class frmLoadGame : public QDialog {
    Q_OBJECT

public:
    // A load puts the chosen game into the game window `game` serves.
    explicit frmLoadGame(const SavedGames::Services &game, QWidget *parent = nullptr);
    ~frmLoadGame() override;

    // Captions from the interface texts, the list filled.
    void Form_Load();

    // True when the game window opened the window; the reset of LOAD keeps
    // the game window's style then.
    bool bLoadedFromTheGame = false;

    void Command2_Click(); // LOAD
    void Command1_Click(); // Cancel
    void List1_DblClick();

    QString GetResumeLocation(const QString &sFrameName);

    // After a completed load: the frame to open, and the busy pointer that
    // the rest of the load ends.
    bool loaded() const { return loaded_; }
    const QString &resumeFrame() const { return resumeFrame_; }
    std::unique_ptr<LoadPointer> takeLoadPointer();

    QListWidget *List1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;

public slots:
    // Escape and the close box: the window closes without a load.
    void reject() override;

private:
    void LoadSelectedGame(const SavedGameEntry &entry);

    const SavedGames::Services &game_;
    QList<SavedGameEntry> entries_;
    bool loaded_ = false;
    QString resumeFrame_;
    std::unique_ptr<LoadPointer> pointer_;
};
