// The game window's plug-in members, forwarded to its plug-ins.
#include "game/Game.h"
#include "plugins/GamePlugins.h"

void Game::LoadPlugins() {
    plugins_->LoadPlugins();
}

QString Game::ExpandPluginActions(const QString &sText, bool bAction) {
    return plugins_->ExpandPluginActions(sText, bAction);
}

QStringList Game::PluginCodeTexts(PluginCode kind) {
    switch (kind) {
        case PluginCode::Procedures: return plugins_->ProceduresCodes();
        case PluginCode::GameStart: return plugins_->GameStartCodes();
        case PluginCode::Frame: return plugins_->FrameCodes();
        case PluginCode::Frame2: return plugins_->FrameCodes2();
    }
    return {};
}
