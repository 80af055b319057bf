/*
 * Fills, changes and reads the game's script variables, held in two collections the caller passes
 * in: 16-bit integers in one, variants in the other. LoadVariables comes first, as the other
 * functions work only on names already declared. Changes look a variable up by its key, while
 * GetVariableValue and the existence tests walk the collection by position, counting from 1.
 * Failed loads and changes end in an error box instead of reaching the caller as exceptions.
 */
#include "project/ProjectVariables.h"

#include "common/ErrorBox.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "project/ProjectFolders.h"

#include "automation/Variant.h"
#include "automation/VbError.h"
#include "system/ValueFile.h"

#include <optional>

namespace {

// Stands between the two lists in the file: names before it are integer variables, names after it
// variants.
const QString kVariantMarker = QStringLiteral("***");

// Ends the loading after the file's own failure has been reported.
struct FileReported {};

// The existence tests walk the collection with a 16-bit counter, which
// cannot reach past 32767 entries.
int16_t countFor16BitWalk(int32_t count) {
    if (count > 32767) throw automation::VbError(automation::errc::kOverflow);
    return static_cast<int16_t>(count);
}

// A name that cannot be added: a duplicate, or one the collection refuses.
void declarationFailed() {
    ShowErrorBox(QStringLiteral(
        " Unable to load the list of variables. There may be a variable that has un unsupported "
        "name, or there may be two variables that have the same name (check also the global "
        "variables that are declared in the enabled plugins)."));
}

void changeFailed(const QString &VariableName) {
    ShowErrorBox(QStringLiteral(" Unable to change the value of the following variable: '") + VariableName +
                 QStringLiteral("'. The variable may have been removed during the project creation."));
}

} // namespace

// Failures take two ways out. Reading errors are shown with the file's name inside `read` and
// leave as FileReported; other exceptions reach the last handler and show the box about bad names.
// Either way, the names added before the failure stay in the collections.
void LoadVariables(VariablesCollection &Variables, VariantCollection &VariablesVariant,
                   const std::vector<PluginVariableNames> &plugins) {
    try {
        // The count is taken once and entry 1 removed that many times, as the remaining entries
        // move down after each removal.
        for (int32_t n = Variables.Count(); n > 0; --n)
            Variables.Remove(1);
        for (int32_t n = VariablesVariant.Count(); n > 0; --n)
            VariablesVariant.Remove(1);

        // A file that is missing or cannot be read is reported as such, not
        // as a bad name.
        const QString file = ProjectFolders.ConfigFolder + QStringLiteral("Variables");
        // Optional, so that the file can be opened inside `read`, where a failure is reported, and
        // still be used after it.
        std::optional<sys::ValueFileReader> in;
        const auto read = [&](auto &&step) {
            try {
                return step();
            } catch (const std::exception &error) {
                ShowFileErrorBox(QStringLiteral(" Unable to load the list of variables."), file, error);
                // Not a std::exception, so the last handler does not catch it and no second box
                // appears.
                throw FileReported{};
            }
        };
        read([&] {
            in.emplace(file);
            // The first value is not a variable name and is dropped.
            in->readValue();
        });
        // After the first value, "a", "***", "b" declares the integer variable a and the variant
        // b.
        bool variant = false;
        while (!in->atEnd()) {
            const QString name = read([&] { return in->readString(); });
            if (name == kVariantMarker)
                variant = true;
            else if (variant)
                VariablesVariant.Add(name, automation::Variant::fromInt16(0), name);
            else
                Variables.Add(name, 0, name);
        }
        in->close();

        // Unlike a name repeated in the file, a plug-in name that is already declared is skipped
        // quietly, so plug-ins can share variables with the project. Each list is checked against
        // its own collection only.
        for (const PluginVariableNames &plugin : plugins) {
            for (const QString &name : plugin.IntegerVariableNames)
                if (!DoesIntergerVariableExist(Variables, name)) Variables.Add(name, 0, name);
            for (const QString &name : plugin.VariantVariableNames)
                if (!DoesVariantVariableExist(VariablesVariant, name))
                    VariablesVariant.Add(name, automation::Variant::fromInt16(0), name);
        }
    } catch (const FileReported &) {
    } catch (const std::exception &) {
        declarationFailed();
    }
}

void ChangeVariableValue(VariablesCollection &Variables, const QString &VariableName, int16_t NewValue,
                         bool bNeverInvertValue) {
    try {
        ClassVariable &variable = Variables.Item(VariableName);
        // Here -1 is a command, not a value: 0 becomes 1, 1 becomes 0 and 5 becomes 4. With
        // bNeverInvertValue set, -1 itself is stored.
        if (NewValue == -1 && !bNeverInvertValue)
            variable.Value = static_cast<int16_t>(variable.Value ^ 1);
        else
            variable.Value = NewValue;
    } catch (const std::exception &) {
        changeFailed(VariableName);
    }
}

void ChangeVariableVariantValue(VariantCollection &VariablesVariant, const QString &VariableName,
                                const automation::Variant &NewValue) {
    try {
        // Dereferenced first, so that the variable keeps the value itself and not a reference to
        // the caller's variable.
        VariablesVariant.Item(VariableName).Value = automation::Variant(NewValue.deref());
    } catch (const std::exception &) {
        changeFailed(VariableName);
    }
}

// Shows no box for an unknown name. A variable that really holds -32000 gives the same answer as a
// missing one.
int16_t GetVariableValue(VariablesCollection &Variables, const QString &VariableName) {
    const int32_t count = Variables.Count();
    for (int32_t i = 1; i <= count; ++i) {
        ClassVariable &variable = Variables.Item(static_cast<int>(i));
        if (variable.Name == VariableName) return variable.Value;
    }
    return kNoSuchVariableValue;
}

// Looser than GetVariableValue: with "Door" declared, "door" exists here, yet GetVariableValue
// answers -32000 for it.
bool DoesIntergerVariableExist(VariablesCollection &Variables, const QString &sVariableName) {
    const int16_t count = countFor16BitWalk(Variables.Count());
    // Lowered once, before the walk, rather than for every entry.
    const QString wanted = sVariableName.toLower();
    for (int16_t i = 1; i <= count; ++i)
        if (Variables.Item(static_cast<int>(i)).Name.toLower() == wanted) return true;
    return false;
}

// Looks at the variants only; an integer variable of the same name does not count.
bool DoesVariantVariableExist(VariantCollection &VariablesVariant, const QString &sVariableName) {
    const int16_t count = countFor16BitWalk(VariablesVariant.Count());
    const QString wanted = sVariableName.toLower();
    for (int16_t i = 1; i <= count; ++i)
        if (VariablesVariant.Item(static_cast<int>(i)).Name.toLower() == wanted) return true;
    return false;
}
