#pragma once

#include "Ast.h"
#include "CompileError.h"
#include "MemoryBudget.h"
#include "SafeObjects.h"
#include "UserWait.h"

#include "automation/Object.h"
#include "automation/VbError.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <deque>
#include <memory>
#include <span>
#include <vector>

namespace vbscript {

class ScriptObject;
class ErrObject;

// A new code generation, never handed out before in this process: what the
// names of a program's code were found to mean is kept per generation.
unsigned nextCodeGeneration();

// The storage of one running procedure.
struct Frame {
    automation::Variant *locals = nullptr;
    const Procedure *proc = nullptr;
    ScriptObject *me = nullptr;
    bool resumeNext = false;
};

// WScript.Quit and similar: ends every run of the engine at once.
struct ScriptQuit {
    int exitCode = 0;
};

struct NamedObject {
    QString name;
    automation::ObjectRef object;
    bool addMembers = false;
};

struct GlobalEntry {
    enum Kind : uint8_t { Variable, Constant, Proc, Class };
    Kind kind = Variable;
    int slot = -1; // Variable, Constant
    const Procedure *procedure = nullptr;
    const ClassDef *classDef = nullptr;
    std::shared_ptr<Program> program; // keeps the code of a procedure or class alive
};

// Slots for the locals of running procedures, taken from the top by a call
// and given back empty, in reverse order, when it ends: calls neither
// allocate nor build and destroy a frame's worth of values. Blocks are kept
// once made and never move, so references into a caller's locals stay valid.
class LocalsStack {
public:
    automation::Variant *take(size_t count) {
        if (!blocks_.empty()) {
            Block &b = blocks_[top_];
            if (b.size - b.used >= count) {
                automation::Variant *cells = b.cells.get() + b.used;
                b.used += count;
                return cells;
            }
        }
        return takeFromNextBlock(count);
    }
    // Empties the slots (which may run a Class_Terminate that takes slots
    // above them), then frees them.
    void giveBack(automation::Variant *cells, size_t count) {
        for (size_t i = count; i-- > 0;)
            cells[i] = automation::Variant();
        Block &b = blocks_[top_];
        b.used -= count;
        if (b.used == 0 && top_ > 0) --top_;
    }

    // Each slot taken now.
    template <typename Visit>
    void forEachTaken(Visit visit) const {
        for (const Block &b : blocks_)
            for (size_t i = 0; i < b.used; ++i)
                visit(b.cells[i]);
    }

private:
    automation::Variant *takeFromNextBlock(size_t count);

    struct Block {
        std::unique_ptr<automation::Variant[]> cells;
        size_t size = 0;
        size_t used = 0;
    };
    std::vector<Block> blocks_;
    size_t top_ = 0; // the block the last slots were taken from
};

// Where the last run-time error happened.
struct ErrorPlace {
    bool set = false;
    int line = 0;
    int column = 0;
};

// The state of one engine: globals, named objects, loaded code, and the
// machinery that runs it. Shared with the class instances and procedure
// references it gave out, so they stay valid after the engine is reset.
class Interpreter : public std::enable_shared_from_this<Interpreter> {
public:
    Interpreter();
    ~Interpreter();

    // ------------------------------------------------------------ host side
    QPointer<QWidget> parentWindow;
    int timeoutMs = 15000;
    // The most steps (loop turns and calls) the engine may take in all, -1
    // for no limit; past it a run ends as at the time-out. For harnesses
    // that must end on any input whatever the machine's speed.
    int64_t stepLimit = -1;
    // The deepest nesting of procedure calls before "Out of stack space":
    // past the depths scripts written for Windows reach there (some 1,700
    // levels of a small function); on a usual 8 MB stack the stack guard
    // ends a recursion first, between 3,000 and 8,000 levels deep.
    int maxCallDepth = 10000;
    // What the scripts of this engine may hold at once (limitBytes): past it
    // an allocation raises "Out of memory".
    MemoryBudget memory;
    // What CreateObject does; when unset it makes the safe objects.
    ObjectFactory createObject;
    // Extra objects the runner provides (WScript); resolved like named objects.
    // `key` is the name in lower case.
    void addNamedObject(const QString &name, const QString &key, automation::ObjectRef object,
                        bool addMembers);
    bool hasNamedObject(const QString &key) const;
    // Declares the code's globals, procedures and classes, then runs its
    // top-level statements.
    void addProgram(std::shared_ptr<Program> program);
    automation::Variant runProcedure(const QString &name, std::span<automation::Variant> args);
    automation::Variant evaluate(const QString &expression);
    void execute(const QString &code);
    std::vector<const Procedure *> procedures() const;
    // Drops globals and named objects (breaking reference cycles with them).
    // The objects the globals held are let go of first, so their
    // Class_Terminate runs.
    void clear();
    bool isRunning() const { return runDepth_ > 0; }
    ErrorPlace lastErrorPlace;

    // --------------------------------------------------------- script side
    unsigned generation() const { return generation_; }
    const Binding &bind(const NameExpr &n, Frame &f);
    automation::Variant *createGlobal(const QString &name);
    const automation::ObjectRef &namedObject(int index) const { return named_[size_t(index)].object; }

    automation::Variant callProcedure(const Procedure &p, ScriptObject *me,
                                      std::span<automation::Variant> args);
    void execBlock(const StmtList &body, Frame &f);

    // Calls what a name means with arguments (call, index, default member).
    automation::Variant callName(const NameExpr &n, Frame &f, const ExprList &args, bool asStatement);
    automation::Variant callValue(const automation::Variant &target, std::span<automation::Variant> args);
    automation::Variant invoke(const automation::ObjectRef &object, const QString &name,
                               automation::InvokeKind kind, std::span<automation::Variant> args);
    // The same for a member named in the code (key: its lower-case name).
    automation::Variant invokeMember(const automation::ObjectRef &object, const MemberExpr &member,
                                     automation::InvokeKind kind, std::span<automation::Variant> args);
    automation::Variant invokeById(const automation::ObjectRef &object, int dispId,
                                   automation::InvokeKind kind, std::span<automation::Variant> args);
    automation::Variant callBuiltin(int index, const ExprList &args, Frame &f);
    automation::Variant callHostFunction(int index, const NameExpr &n, const ExprList &args, Frame &f);

    // Arguments as passed to procedures and objects: variables by reference.
    void evalArguments(const ExprList &args, Frame &f, std::vector<automation::Variant> &out);

    // Storage for the argument values of one call, taken from the engine's
    // spares and given back after the call, so calls do not allocate.
    class Arguments {
    public:
        explicit Arguments(Interpreter &in);
        ~Arguments();
        Arguments(const Arguments &) = delete;
        Arguments &operator=(const Arguments &) = delete;
        std::vector<automation::Variant> values;

    private:
        Interpreter &in_;
    };

    automation::Variant newObject(const QString &className);
    const ClassDef *findClass(const QString &name) const;

    // Running out of stack or memory inside a Class_Terminate, which has no
    // caller to raise it to: the statement whose release ran it raises it.
    void noteResourceError(const automation::VbError &e);
    void raiseResourceError() {
        if (resourceError_ != 0) raisePendingResourceError();
    }

    void setErr(const automation::VbError &e);
    void clearErr();
    automation::ObjectRef errObject();

    // Time-out: a cheap countdown, the clock read only now and then.
    void tick() {
        if (--tickBudget_ <= 0) checkTime();
    }
    void checkTime();
    // The clock alone, read after every call into the player: a call that
    // pumps window messages may take long, and a loop of them must still
    // reach the time-out. Waits for the user are off the clock (UserWait.h).
    void checkClock();

    // The frame whose locals the text of an Eval or Execute sees.
    Frame *callerScope = nullptr;

    ExitKind exiting = ExitKind::None;
    int line = 0; // the statement running now
    int column = 0;
    int callDepth = 0;

private:
    friend class RunScope;
    struct BodyFrame;
    // What the engine's variables hold, in bytes, for the memory budget.
    int64_t heldMemory() const;
    void declare(const std::shared_ptr<Program> &program);
    void releaseGlobals();
    automation::Variant runBody(const Procedure &body);

    [[noreturn]] void raisePendingResourceError();

    unsigned generation_ = nextCodeGeneration();
    int resourceError_ = 0;
    std::deque<automation::Variant> globals_;
    QHash<QString, GlobalEntry> globalIndex_;
    std::vector<const Procedure *> procedureOrder_;
    std::vector<std::shared_ptr<Program>> programs_;
    std::vector<NamedObject> named_;
    QHash<QString, int> namedIndex_;
    automation::Ref<ErrObject> err_;

    RunClock *clock_ = nullptr; // of the innermost run
    std::vector<std::vector<automation::Variant>> spareArguments_;
    LocalsStack locals_;
    int tickBudget_ = 1;
    int64_t stepsCounted_ = 0;
    int runDepth_ = 0;
};

// One entry into the engine from the host: starts its clock, counts the
// running depth and turns the end of a run into the engine's errors.
class RunScope {
public:
    explicit RunScope(Interpreter &in);
    ~RunScope();

private:
    Interpreter &in_;
    RunClock clock_;
    RunningClock running_{clock_};
    RunClock *outerClock_;
    RunningBudget memory_;
};

// Error helpers with the language's numbers and texts.
[[noreturn]] void raise(int number);
QString runtimeErrorText(int number);

} // namespace vbscript
