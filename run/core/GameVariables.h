#pragma once

#include "automation/Object.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace automation {
class Variant;
}
class VariablesCollection;
class VariantCollection;
struct PluginVariableNames;

// The game's variables: the integer variables and the variant variables,
// each a collection keyed by name, created on first use. Keyed changes ignore
// letter case and show an error box for a name that is not declared;
// GetVariableValue compares names exactly and answers -32000 for a name it
// does not find.
class GameVariables {
public:
    GameVariables();
    ~GameVariables();

    VariablesCollection &Variables();
    VariantCollection &VariablesVariant();

    // Fills both collections afresh from the project's declarations and the
    // plug-ins' variables.
    void LoadVariables(const std::vector<PluginVariableNames> &plugins);
    void ChangeVariableValue(const QString &VariableName, int16_t NewValue, bool bNeverInvertValue);
    void ChangeVariableVariantValue(const QString &VariableName, const automation::Variant &NewValue);
    int16_t GetVariableValue(const QString &VariableName);
    bool DoesIntergerVariableExist(const QString &sVariableName);
    bool DoesVariantVariableExist(const QString &sVariableName);

private:
    automation::Ref<VariablesCollection> variables_;
    automation::Ref<VariantCollection> variablesVariant_;
};
