#pragma once

#include "core/FrameNavigator.h"
#include "core/MenuDisplay.h"
#include "core/ScriptRunner.h"

class Game;

// The services many subsystems are handed, answered by the subsystem that
// does the work. The game window builds it before any subsystem, so a
// subsystem may keep it whatever the order the window builds them in.
class GameLinks final : public ScriptRunner, public FrameNavigator, public MenuDisplay {
public:
    explicit GameLinks(Game &game) : game_(game) {}

    bool ExecuteVBScript(const QString &sText, bool bResetLastClickPosition = false) override;
    bool ExecuteVBScriptAndConsequences(const QString &sText, bool bResetLastClickPosition = false) override;
    void ExecuteConsequences() override;

    void OpenFrame(QString CurrentFrame, bool bWithTransition, int16_t iTransNumber,
                   double dTransitionDuration) override;
    void TransitionStep1(int16_t iTransNumber) override;
    void StartUnloading() override;

    void ShowMenus(bool showPopupMenu) override;
    void HideMenus() override;
    void HandleShowHideMenus(int16_t Button) override;

private:
    Game &game_;
};
