// The game window's variable members over its two collections.
#include "engine/Game.h"

#include "automation/Variant.h"
#include "project/ProjectVariables.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"

void Game::LoadVariables() {
    // The plug-ins' variables come with the plug-ins.
    ::LoadVariables(Variables(), VariablesVariant(), {});
}

void Game::ChangeVariableValue(const QString &VariableName, int16_t NewValue, bool bNeverInvertValue) {
    ::ChangeVariableValue(Variables(), VariableName, NewValue, bNeverInvertValue);
}

void Game::ChangeVariableVariantValue(const QString &VariableName, const automation::Variant &NewValue) {
    ::ChangeVariableVariantValue(VariablesVariant(), VariableName, NewValue);
}

int16_t Game::GetVariableValue(const QString &VariableName) {
    return ::GetVariableValue(Variables(), VariableName);
}

bool Game::DoesIntergerVariableExist(const QString &sVariableName) {
    return ::DoesIntergerVariableExist(Variables(), sVariableName);
}

bool Game::DoesVariantVariableExist(const QString &sVariableName) {
    return ::DoesVariantVariableExist(VariablesVariant(), sVariableName);
}
