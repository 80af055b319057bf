#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
struct GameState;

// The window that asks the player to insert one of the game's CDs: which CD
// (lblMessage), the drive to look in (Combo1, the drives listed, free text
// allowed), OK and Cancel. It has no caption; its body drags it. OK keeps
// the chosen drive in the setting "DriveLetter" and closes it when the drive
// holds a disc; Cancel stops the game (its EverythingStopped) and closes it.
class frmRunFromCD : public QDialog {
    Q_OBJECT

public:
    explicit frmRunFromCD(GameState &state, QWidget *parent = nullptr);

    void Form_Load();
    void Command3_Click(); // OK
    void Command4_Click(); // Cancel

    QGroupBox *Frame1 = nullptr;
    QLabel *lblMessage = nullptr;
    QLabel *lblDrive = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;

public slots:
    // Escape: the Cancel button.
    void reject() override;

protected:
    // Top-most on every activation.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetTopMost(bool on);

    // The game Cancel stops.
    GameState &state_;
};
