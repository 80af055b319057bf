#pragma once

#include "SafeObjects.h"

#include "automation/MemberTable.h"
#include "automation/Object.h"
#include "automation/Variant.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <span>

namespace vbscript {

class Engine;

// The last error of a script control: what a failed call raised, with the
// place in the script text for compile errors and run-time errors.
struct ScriptError {
    int Number = 0;
    QString Description;
    QString Source; // where the error came from ("VBScript compilation error", ...)
    QString Text;   // the source line of a compile error
    int Line = 0;   // 1-based; 0 when unknown
    int Column = 0; // 1-based; 0 when unknown
    void Clear() { *this = ScriptError{}; }
};

// One procedure of the loaded code, in the order the code declared them.
struct ProcedureInfo {
    QString Name;
    int NumArgs = 0;
    bool HasReturnValue = false;
};

// The script-engine control that the game window holds: a VBScript engine with
// named objects, code, procedure runs and a time-out. Every failure is thrown
// as automation::VbError carrying the engine's number and description, and is
// also kept in Error().
// The control is itself a script-visible object, so scripts may call its
// members (Language, Timeout, Reset, AddObject, AddCode, Run, Eval,
// ExecuteStatement, Procedures, Error).
class ScriptControl : public automation::Scriptable<ScriptControl> {
public:
    explicit ScriptControl(QWidget *parentWindow = nullptr);
    ~ScriptControl() override;

    QString Language() const;
    void setLanguage(const QString &language); // "" or "VBScript" (any letter case)

    int Timeout() const;               // milliseconds; -1 none
    void setTimeout(int milliseconds); // default 15000

    // What the scripts of this engine may hold at once, in bytes, across
    // resets (kDefaultMemoryBudgetBytes unless set).
    void setMemoryBudget(int64_t bytes);

    // Discards code, globals and named objects; refused (VbError) while a
    // script of this engine runs.
    void Reset();

    // Names are unique without regard to letter case; order is kept.
    void AddObject(const QString &name, const automation::ObjectRef &object, bool addMembers = false);

    // Compiles all of the text or nothing, then runs its top-level statements.
    void AddCode(const QString &code);

    // Runs a procedure by name (letter case ignored). ByRef parameters write
    // back into the caller's Variants. May be called from inside another run.
    automation::Variant Run(const QString &procedureName, std::span<automation::Variant> args = {});

    automation::Variant Eval(const QString &expression);
    void ExecuteStatement(const QString &statement);

    QList<ProcedureInfo> Procedures() const;
    const ScriptError &Error() const;
    void clearError();

    bool isRunning() const;

    // The window that owns message and input boxes shown by scripts.
    QWidget *parentWindow() const;
    void setParentWindow(QWidget *window);

    // What the scripts' CreateObject does from now on, across resets; without
    // one it makes the safe objects.
    void setObjectFactory(ObjectFactory factory);

    // What scripts see of the control.
    static const automation::MemberTable<ScriptControl> &members();
    QString typeName() const override;

private:
    std::unique_ptr<Engine> engine_;
};

} // namespace vbscript
