#include "core/GameVariables.h"

#include "automation/Variant.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "project/ProjectVariables.h"

GameVariables::GameVariables() = default;
GameVariables::~GameVariables() = default;

VariablesCollection &GameVariables::Variables() {
    if (!variables_) variables_ = automation::makeRef<VariablesCollection>();
    return *variables_;
}

VariantCollection &GameVariables::VariablesVariant() {
    if (!variablesVariant_) variablesVariant_ = automation::makeRef<VariantCollection>();
    return *variablesVariant_;
}

void GameVariables::LoadVariables(const std::vector<PluginVariableNames> &plugins) {
    ::LoadVariables(Variables(), VariablesVariant(), plugins);
}

void GameVariables::ChangeVariableValue(const QString &VariableName, int16_t NewValue,
                                        bool bNeverInvertValue) {
    ::ChangeVariableValue(Variables(), VariableName, NewValue, bNeverInvertValue);
}

void GameVariables::ChangeVariableVariantValue(const QString &VariableName,
                                               const automation::Variant &NewValue) {
    ::ChangeVariableVariantValue(VariablesVariant(), VariableName, NewValue);
}

int16_t GameVariables::GetVariableValue(const QString &VariableName) {
    return ::GetVariableValue(Variables(), VariableName);
}

bool GameVariables::DoesIntergerVariableExist(const QString &sVariableName) {
    return ::DoesIntergerVariableExist(Variables(), sVariableName);
}

bool GameVariables::DoesVariantVariableExist(const QString &sVariableName) {
    return ::DoesVariantVariableExist(VariablesVariant(), sVariableName);
}
