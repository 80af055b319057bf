#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class VariablesCollection;
class VariantCollection;
namespace automation {
class Variant;
}

// The variables a loaded plug-in declares, in its order.
struct PluginVariableNames {
    QStringList IntegerVariableNames;
    QStringList VariantVariableNames;
};

// The game window's variable members work on its two collections through
// these. LoadVariables empties both and fills them from Config\Variables and
// the plug-ins; its failure shows the variables box and stops the loading.
void LoadVariables(VariablesCollection &Variables, VariantCollection &VariablesVariant,
                   const std::vector<PluginVariableNames> &plugins);

// -1 with bNeverInvertValue False inverts the lowest bit; an undeclared name
// shows the change box and changes nothing.
void ChangeVariableValue(VariablesCollection &Variables, const QString &VariableName, int16_t NewValue,
                         bool bNeverInvertValue);
void ChangeVariableVariantValue(VariantCollection &VariablesVariant, const QString &VariableName,
                                const automation::Variant &NewValue);

// What GetVariableValue answers for a name no integer variable has.
inline constexpr int16_t kNoSuchVariableValue = -32000;

// Exact name comparison; kNoSuchVariableValue when no variable has that name.
int16_t GetVariableValue(VariablesCollection &Variables, const QString &VariableName);

// Name comparison without letter case.
bool DoesIntergerVariableExist(VariablesCollection &Variables, const QString &sVariableName);
bool DoesVariantVariableExist(VariantCollection &VariablesVariant, const QString &sVariableName);
