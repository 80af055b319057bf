#include "Interpreter.h"

#include "ErrorCodes.h"
#include "HeldMemory.h"
#include "HostFunctions.h"

#include "ErrObject.h"
#include "Operators.h"
#include "Parser.h"
#include "ScriptObject.h"
#include "StackGuard.h"
#include "builtins/Builtins.h"

#include "automation/DeferredRelease.h"

#include <atomic>

namespace vbscript {

using automation::InvokeKind;
using automation::ObjectRef;
using automation::Variant;
using automation::VarType;
using automation::VbError;

unsigned nextCodeGeneration() {
    // Unique across engines: a compiled program may be run by one engine
    // after another, and its call sites must never take a name found in an
    // engine gone for the one running them now.
    static std::atomic<unsigned> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

QString runtimeErrorText(int number) {
    if (number >= errc::kCompileOutOfMemory && number <= errc::kDefaultOnlyOnPropertyGet)
        return compileErrorText(number);
    // The runtime's texts serve the language's run-time errors; a number the
    // language has no text for reads "Unknown runtime error".
    static const QString noText = automation::standardErrorText(-1);
    const QString text = automation::standardErrorText(number);
    return text == noText ? QStringLiteral("Unknown runtime error") : text;
}

void raise(int number) {
    throw VbError(number, runtimeErrorText(number));
}

namespace {

// Lower-case name to place in a built-in table.
template <typename Entry>
QHash<QString, int> indexByName(std::span<const Entry> entries) {
    QHash<QString, int> t;
    for (size_t i = 0; i < entries.size(); ++i)
        t.insert(QString::fromLatin1(entries[i].name).toLower(), int(i));
    return t;
}

const QHash<QString, int> &hostFunctionNames() {
    static const QHash<QString, int> table = indexByName(hostFunctions());
    return table;
}

const QHash<QString, int> &builtinFunctions() {
    static const QHash<QString, int> table = indexByName(builtins::functions());
    return table;
}

const QHash<QString, int> &builtinConstants() {
    static const QHash<QString, int> table = indexByName(builtins::constants());
    return table;
}

// Script text compiled for Eval or Execute; a compile error is raised as
// a run-time error at the place the compiler names.
std::shared_ptr<Program> compileText(Interpreter &in,
                                     std::unique_ptr<Program> (*compile)(const QString &, bool),
                                     const QString &text) {
    try {
        // Text run inside a method may name the method's object as Me.
        return compile(text, in.callerScope && in.callerScope->me);
    } catch (const CompileError &e) {
        in.lastErrorPlace = {true, e.line, e.column};
        throw VbError(e.number, e.description(), QString::fromLatin1(errc::kCompileErrorSource));
    }
}

} // namespace

// The frame of a program's top-level code, its slots taken where procedures
// take theirs (so the memory budget finds what they hold). The text of an
// Eval or Execute run inside a method works on the method's object, so it
// sees its members.
struct Interpreter::BodyFrame {
    BodyFrame(Interpreter &in, const Procedure &body, const Frame *caller)
        : stack(in.locals_), count(size_t(std::max(body.slotCount, 1))) {
        frame.locals = stack.take(count);
        frame.proc = &body;
        frame.me = caller ? caller->me : nullptr;
    }
    ~BodyFrame() { stack.giveBack(frame.locals, count); }
    BodyFrame(const BodyFrame &) = delete;
    BodyFrame &operator=(const BodyFrame &) = delete;
    LocalsStack &stack;
    size_t count;
    Frame frame;
};

// ------------------------------------------------------------------ engine

Interpreter::Interpreter() : memory([this] { return heldMemory(); }), err_(new ErrObject) {}

Interpreter::~Interpreter() {
    clear();
}

void Interpreter::clear() {
    releaseGlobals();
    // Moved out first: destroying a value may run a Class_Terminate that
    // looks at the globals.
    std::deque<Variant> oldGlobals;
    oldGlobals.swap(globals_);
    std::vector<NamedObject> oldNamed;
    oldNamed.swap(named_);
    globalIndex_.clear();
    namedIndex_.clear();
    procedureOrder_.clear();
    generation_ = nextCodeGeneration();
    oldGlobals.clear();
    oldNamed.clear();
    programs_.clear();
}

void Interpreter::releaseGlobals() {
    // The objects that script-level variables still hold are let go of while
    // the engine is whole, in the order the variables were made, so that
    // their Class_Terminate runs (under the time-out) with the names,
    // procedures and named objects the script knew, as when the script
    // itself lets go of them.
    for (size_t i = 0; i < globals_.size(); ++i) {
        if (!globals_[i].isObject() && !globals_[i].isArray()) continue;
        // Each on a clock of its own: one that never ends does not cut the
        // others short.
        RunScope scope(*this);
        // Freed here, inside the scope, even when the engine itself goes as
        // part of another release.
        automation::ReleaseScope releases;
        // Emptied before the object goes, as Set x = Nothing leaves it.
        const Variant released = std::exchange(globals_[i], Variant());
    }
}

void Interpreter::addNamedObject(const QString &name, const QString &key, ObjectRef object, bool addMembers) {
    namedIndex_.insert(key, int(named_.size()));
    named_.push_back({name, std::move(object), addMembers});
    generation_ = nextCodeGeneration();
}

bool Interpreter::hasNamedObject(const QString &key) const {
    return namedIndex_.contains(key);
}

Variant *Interpreter::createGlobal(const QString &name) {
    const QString key = name.toLower();
    auto it = globalIndex_.constFind(key);
    if (it != globalIndex_.constEnd() && it->slot >= 0) return &globals_[size_t(it->slot)];
    GlobalEntry e;
    e.kind = GlobalEntry::Variable;
    e.slot = int(globals_.size());
    globals_.emplace_back();
    globalIndex_.insert(key, e);
    generation_ = nextCodeGeneration();
    return &globals_.back();
}

void Interpreter::declare(const std::shared_ptr<Program> &program) {
    for (const GlobalDecl &g : program->globals) {
        Variant *slot = createGlobal(g.name);
        GlobalEntry &e = globalIndex_[g.name.toLower()];
        e.kind = g.isConst ? GlobalEntry::Constant : GlobalEntry::Variable;
        if (g.hasValue) *slot = g.value;
    }
    for (const auto &p : program->procedures) {
        const QString &key = p->key;
        GlobalEntry e;
        e.kind = GlobalEntry::Proc;
        e.procedure = p.get();
        e.program = program;
        auto old = globalIndex_.constFind(key);
        if (old != globalIndex_.constEnd() && old->kind == GlobalEntry::Proc) {
            std::replace(procedureOrder_.begin(), procedureOrder_.end(), old->procedure,
                         static_cast<const Procedure *>(p.get()));
        } else {
            procedureOrder_.push_back(p.get());
        }
        globalIndex_.insert(key, e);
    }
    for (const auto &c : program->classes) {
        GlobalEntry e;
        e.kind = GlobalEntry::Class;
        e.classDef = c.get();
        e.program = program;
        globalIndex_.insert(c->name.toLower(), e);
    }
    programs_.push_back(program);
    generation_ = nextCodeGeneration();
}

void Interpreter::addProgram(std::shared_ptr<Program> program) {
    declare(program);
    runBody(*program->body);
}

Variant Interpreter::runBody(const Procedure &body) {
    RunScope scope(*this);
    {
        BodyFrame f(*this, body, callerScope);
        execBlock(body.body, f.frame);
    }
    exiting = ExitKind::None;
    raiseResourceError();
    return {};
}

std::vector<const Procedure *> Interpreter::procedures() const {
    return procedureOrder_;
}

Variant Interpreter::runProcedure(const QString &name, std::span<Variant> args) {
    auto it = globalIndex_.constFind(name.toLower());
    if (it == globalIndex_.constEnd() || it->kind != GlobalEntry::Proc) {
        raise(errc::kSubNotDefined);
    }
    std::shared_ptr<Program> keep = it->program;
    RunScope scope(*this);
    // The host's Variants are the caller's variables: ByRef parameters write back into them.
    std::vector<Variant> refs;
    refs.reserve(args.size());
    for (Variant &a : args)
        refs.push_back(Variant::byRef(&a.deref()));
    Variant result = callProcedure(*it->procedure, nullptr, refs);
    raiseResourceError();
    return result;
}

Variant Interpreter::evaluate(const QString &expression) {
    std::shared_ptr<Program> program = compileText(*this, compileExpression, expression);
    programs_.push_back(program);
    RunScope scope(*this);
    BodyFrame f(*this, *program->body, callerScope);
    return program->expression->eval(*this, f.frame).deref();
}

void Interpreter::execute(const QString &code) {
    addProgram(compileText(*this, compileProgram, code));
}

// ---------------------------------------------------------------- runs, time

int64_t Interpreter::heldMemory() const {
    HeldMemory held;
    for (const Variant &v : globals_)
        held.add(v);
    locals_.forEachTaken([&](const Variant &v) { held.add(v); });
    return held.total();
}

RunScope::RunScope(Interpreter &in) : in_(in), memory_(in.memory) {
    if (in_.runDepth_ == 0) {
        in_.lastErrorPlace = {};
        in_.exiting = ExitKind::None;
        in_.resourceError_ = 0;
    }
    ++in_.runDepth_;
    clock_.timeoutMs = &in_.timeoutMs;
    outerClock_ = std::exchange(in_.clock_, &clock_);
    in_.tickBudget_ = 1;
}

RunScope::~RunScope() {
    in_.clock_ = outerClock_;
    --in_.runDepth_;
}

void Interpreter::checkTime() {
    constexpr int stepsBetweenChecks = 4096;
    tickBudget_ = stepsBetweenChecks;
    if (stepLimit >= 0) {
        if (stepsCounted_ >= stepLimit) throw ScriptTimeout{};
        tickBudget_ = int(std::min<int64_t>(stepsBetweenChecks, stepLimit - stepsCounted_));
        stepsCounted_ += tickBudget_;
    }
    checkClock();
}

void Interpreter::checkClock() {
    if (clock_ && clock_->pastTimeout()) throw ScriptTimeout{};
}

// ------------------------------------------------------------------ errors

void Interpreter::noteResourceError(const VbError &e) {
    if (resourceError_ == 0 && (e.number() == errc::kOutOfStackSpace || e.number() == errc::kOutOfMemory))
        resourceError_ = e.number();
}

void Interpreter::raisePendingResourceError() {
    raise(std::exchange(resourceError_, 0));
}

void Interpreter::setErr(const VbError &e) {
    err_->set(e);
}
void Interpreter::clearErr() {
    err_->clear();
}
ObjectRef Interpreter::errObject() {
    return ObjectRef(err_.get());
}

// ------------------------------------------------------------------- calls

Variant Interpreter::callProcedure(const Procedure &p, ScriptObject *me, std::span<Variant> args) {
    if (args.size() != p.params.size()) {
        raise(errc::kWrongArgumentCount);
    }
    if (callDepth >= maxCallDepth || stackNearlyExhausted()) raise(errc::kOutOfStackSpace);
    tick();
    automation::Ref<ScriptObject> keepMe(me);

    struct Locals {
        LocalsStack &stack;
        size_t count;
        Variant *cells = stack.take(count);
        ~Locals() { stack.giveBack(cells, count); }
    } frameLocals{locals_, size_t(p.slotCount)};
    Variant *locals = frameLocals.cells;
    for (size_t i = 0; i < args.size(); ++i) {
        Variant &a = args[i];
        if (!a.isByRef() && a.type() == VarType::Error && a.isMissing()) {
            locals[i] = Variant();
        } else if (p.params[i].byVal || !a.isByRef()) {
            locals[i] = a.deref();
        } else {
            locals[i] = a;
        }
    }
    Frame f;
    f.locals = locals;
    f.proc = &p;
    f.me = me;
    ++callDepth;
    const int savedLine = line, savedColumn = column;
    struct DepthGuard {
        int &d;
        ~DepthGuard() { --d; }
    } guard{callDepth};
    execBlock(p.body, f);
    line = savedLine;
    column = savedColumn;
    if (exiting == ExitKind::Sub || exiting == ExitKind::Function || exiting == ExitKind::Property) {
        exiting = ExitKind::None;
    }
    if (p.resultSlot >= 0) return std::move(locals[p.resultSlot].deref());
    return {};
}

Variant *LocalsStack::takeFromNextBlock(size_t count) {
    // The next block, or a new one big enough, holds the whole frame.
    constexpr size_t blockSize = 4096;
    if (!blocks_.empty()) ++top_;
    if (top_ == blocks_.size() || blocks_[top_].size < count) {
        const size_t size = std::max(blockSize, count);
        blocks_.insert(blocks_.begin() + std::ptrdiff_t(top_), {std::make_unique<Variant[]>(size), size, 0});
    }
    Block &b = blocks_[top_];
    Variant *cells = b.cells.get();
    b.used = count;
    return cells;
}

void Interpreter::execBlock(const StmtList &body, Frame &f) {
    checkStack();
    for (const StmtPtr &s : body) {
        line = s->line;
        column = s->column;
        try {
            try {
                s->exec(*this, f);
                raiseResourceError();
            } catch (const std::bad_alloc &) {
                raise(errc::kOutOfMemory);
            }
        } catch (const VbError &e) {
            if (!lastErrorPlace.set) lastErrorPlace = {true, s->line, s->column};
            if (!f.resumeNext) throw;
            setErr(e);
            lastErrorPlace = {};
            exiting = ExitKind::None;
        }
        if (exiting != ExitKind::None) return;
    }
}

void Interpreter::evalArguments(const ExprList &args, Frame &f, std::vector<Variant> &out) {
    out.clear();
    out.reserve(args.size());
    for (const ExprPtr &a : args) {
        if (!a) {
            out.push_back(Variant::missing());
            continue;
        }
        if (Variant *r = a->reference(*this, f))
            out.push_back(Variant::byRef(r));
        else
            out.push_back(a->eval(*this, f));
    }
}

namespace {

// A call into an object. The time a host object takes is the script's (a
// loop of calls that pump messages must reach the time-out), so the clock is
// read when it returns; a stray exception from it becomes the run-time
// error "An exception occurred".
template <typename Call>
Variant callObject(Interpreter &in, const ObjectRef &object, Call call) {
    if (!object) raise(errc::kObjectRequired);
    // The object is taken out of its reference first: as typeid's operand,
    // the reference's call would be a side effect the compiler warns of.
    const auto &target = *object;
    if (typeid(target) == typeid(ScriptObject)) return call();
    try {
        Variant result = call();
        in.checkClock();
        in.memory.chargeValue(result);
        return result;
    } catch (const VbError &) {
        in.checkClock();
        throw;
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &e) {
        throw VbError(errc::kExceptionOccurred, runtimeErrorText(errc::kExceptionOccurred) +
                                                    QStringLiteral(": ") + QString::fromLocal8Bit(e.what()));
    }
}

} // namespace

Variant Interpreter::invoke(const ObjectRef &object, const QString &name, InvokeKind kind,
                            std::span<Variant> args) {
    return callObject(*this, object, [&] { return object->invoke(name, kind, args); });
}

Variant Interpreter::invokeMember(const ObjectRef &object, const MemberExpr &member, InvokeKind kind,
                                  std::span<Variant> args) {
    const auto &target = *object;
    if (typeid(target) == typeid(ScriptObject)) {
        auto *script = static_cast<ScriptObject *>(object.get());
        const ClassDef &cls = script->classDef();
        if (member.cachedClass != cls.serial) {
            const ClassMember *m = cls.find(member.key);
            if (!m || !m->isPublic) raise(errc::kMemberNotSupported);
            member.cachedMember = m;
            member.cachedClass = cls.serial;
        }
        return script->invokeMember(*member.cachedMember, kind, args);
    }
    return invoke(object, member.name, kind, args);
}

Variant Interpreter::invokeById(const ObjectRef &object, int dispId, InvokeKind kind,
                                std::span<Variant> args) {
    return callObject(*this, object, [&] { return object->invokeById(dispId, kind, args); });
}

// Indexing or calling a value: an array element, or an object's default member.
Variant Interpreter::callValue(const Variant &target, std::span<Variant> args) {
    const Variant &v = target.deref();
    if (v.isArray()) {
        if (args.empty()) return v;
        int32_t idx[8];
        std::vector<int32_t> many;
        int32_t *ix = idx;
        if (args.size() > 8) {
            many.resize(args.size());
            ix = many.data();
        }
        for (size_t i = 0; i < args.size(); ++i)
            ix[i] = args[i].deref().toInt32();
        return v.arrayValue().at(std::span<const int32_t>(ix, args.size()));
    }
    if (v.isObject()) {
        if (args.empty()) return v;
        if (v.isNothing()) raise(errc::kObjectVariableNotSet);
        return invokeById(v.objectValue(), automation::kDispIdValue, InvokeKind::Get, args);
    }
    if (args.empty()) return v;
    raise(errc::kTypeMismatch);
}

Variant Interpreter::callBuiltin(int index, const ExprList &args, Frame &f) {
    const builtins::Entry &e = builtins::functions()[size_t(index)];
    if (int(args.size()) < e.minArgs || (e.maxArgs >= 0 && int(args.size()) > e.maxArgs)) {
        raise(errc::kWrongArgumentCount);
    }
    Variant inlineArgs[4];
    std::vector<Variant> heap;
    Variant *vals = inlineArgs;
    if (args.size() > 4) {
        heap.resize(args.size());
        vals = heap.data();
    }
    const bool raw = (e.flags & builtins::TakesObjects) != 0;
    size_t n = args.size();
    bool leftOut = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!args[i]) {
            vals[i] = Variant::missing();
            leftOut = true;
            continue;
        }
        Variant v = args[i]->eval(*this, f);
        if (!raw && v.deref().isObject() && !v.deref().isNothing()) v = v.deref().value();
        vals[i] = std::move(v.deref());
    }
    // Left-out trailing arguments count as absent.
    while (leftOut && n > 0 && vals[n - 1].isMissing())
        --n;
    Variant result = e.function(std::span<const Variant>(vals, n));
    memory.chargeValue(result);
    return result;
}

// Array elements passed to a script procedure are passed by reference
// through a copy written back after the call, so a ReDim inside the call
// can never leave a dangling reference. The element's indexes are worked out
// once, before the call, and the copy goes back to the same element.
class ElementWriteBack {
public:
    ElementWriteBack(Interpreter &in, Frame &f, const ExprList &args, std::vector<Variant> &values)
        : in_(in) {
        values.clear();
        values.reserve(args.size());
        for (const ExprPtr &a : args) {
            if (!a) {
                values.push_back(Variant::missing());
                continue;
            }
            if (a->indexesName) {
                const auto &call = static_cast<const CallExpr &>(*a);
                const auto &name = static_cast<const NameExpr &>(*call.callee);
                if (Variant *storage = arrayHeldBy(name, f)) {
                    if (copies_.empty()) copies_.reserve(args.size());
                    Copy &c = copies_.emplace_back();
                    c.index = values.size();
                    c.storage = &name;
                    c.frame = &f;
                    for (const ExprPtr &i : call.args) {
                        if (!i) raise(errc::kSubscriptOutOfRange);
                        c.indexes.push_back(i->eval(in, f).deref().toInt32());
                    }
                    storage = arrayHeldBy(name, f); // the indexes may have run code
                    if (!storage) raise(errc::kTypeMismatch);
                    c.value = storage->arrayValue().at(std::span<const int32_t>(c.indexes));
                    values.push_back({});
                    continue;
                }
            }
            if (Variant *r = a->reference(in, f))
                values.push_back(Variant::byRef(r));
            else
                values.push_back(a->eval(in, f));
        }
        for (Copy &c : copies_)
            values[c.index] = Variant::byRef(&c.value);
    }
    Variant done(Variant result) {
        for (Copy &c : copies_) {
            Variant *storage = arrayHeldBy(*c.storage, *c.frame);
            try {
                if (storage) storage->arrayRef().at(std::span<const int32_t>(c.indexes)) = c.value;
            } catch (const VbError &) {
                // The element is gone (the array was resized): nothing to write back.
            }
        }
        return result;
    }

private:
    // The variable behind the name when it holds an array.
    Variant *arrayHeldBy(const NameExpr &n, Frame &f) {
        if (n.localSlot < 0) {
            const Binding::Kind k = in_.bind(n, f).kind;
            if (k != Binding::Global && k != Binding::ClassField && k != Binding::Implicit &&
                k != Binding::CallerLocal)
                return nullptr;
        }
        Variant *storage = n.reference(in_, f);
        return storage && storage->isArray() ? storage : nullptr;
    }

    struct Copy {
        size_t index = 0;
        const NameExpr *storage = nullptr;
        Frame *frame = nullptr;
        std::vector<int32_t> indexes;
        Variant value;
    };
    Interpreter &in_;
    std::vector<Copy> copies_;
};

Interpreter::Arguments::Arguments(Interpreter &in) : in_(in) {
    if (!in_.spareArguments_.empty()) {
        values = std::move(in_.spareArguments_.back());
        in_.spareArguments_.pop_back();
    }
}

Interpreter::Arguments::~Arguments() {
    values.clear();
    in_.spareArguments_.push_back(std::move(values));
}

Variant Interpreter::callName(const NameExpr &n, Frame &f, const ExprList &args, bool asStatement) {
    const Binding &b = bind(n, f);
    switch (b.kind) {
        case Binding::Procedure: {
            Arguments arguments(*this);
            ElementWriteBack back(*this, f, args, arguments.values);
            return back.done(callProcedure(*b.procedure, nullptr, arguments.values));
        }
        case Binding::ClassMember: {
            const ClassMember &m = f.me->classDef().members[size_t(b.index)];
            Arguments arguments(*this);
            ElementWriteBack back(*this, f, args, arguments.values);
            return back.done(
                f.me->invokeMember(m, asStatement ? InvokeKind::Call : InvokeKind::Get, arguments.values));
        }
        case Binding::NamedObject: {
            if (args.empty()) return Variant::fromObject(named_[size_t(b.index)].object);
            Arguments arguments(*this);
            evalArguments(args, f, arguments.values);
            return invokeById(named_[size_t(b.index)].object, automation::kDispIdValue, InvokeKind::Get,
                              arguments.values);
        }
        case Binding::GlobalMember: {
            Arguments arguments(*this);
            evalArguments(args, f, arguments.values);
            return invokeById(named_[size_t(b.index)].object, b.dispId,
                              asStatement ? InvokeKind::Call : InvokeKind::Get, arguments.values);
        }
        case Binding::Builtin: return callBuiltin(b.index, args, f);
        case Binding::HostFunction: return callHostFunction(b.index, n, args, f);
        case Binding::BuiltinConst:
            if (!args.empty()) raise(errc::kTypeMismatch);
            return builtins::constants()[size_t(b.index)].value;
        default: break;
    }
    // A variable: index it or call its object's default member.
    const Variant *storage = nullptr;
    if (n.localSlot >= 0)
        storage = &f.locals[n.localSlot];
    else if (b.kind == Binding::Global || b.kind == Binding::CallerLocal)
        storage = b.storage;
    else if (b.kind == Binding::ClassField)
        storage = &f.me->fields[size_t(b.index)];
    else if (b.kind == Binding::Implicit)
        storage = &f.locals[n.implicitSlot];
    if (!storage) {
        if (n.optionExplicit) raise(errc::kVariableUndefined);
        if (args.empty()) return {};
        raise(errc::kTypeMismatch);
    }
    if (args.empty()) return storage->deref();
    Arguments arguments(*this);
    evalArguments(args, f, arguments.values);
    return callValue(*storage, arguments.values);
}

// ------------------------------------------------------------- name lookup

const Binding &Interpreter::bind(const NameExpr &n, Frame &f) {
    Binding &b = n.cache;
    if (b.generation == generation_) return b;
    b = Binding();
    b.generation = generation_;
    // Text of an Eval or Execute run inside a procedure sees its locals:
    // declared ones before any global, undeclared ones after them.
    const bool seesCaller =
        callerScope && f.proc && f.proc->kind == ProcKind::Body && n.localSlot < 0 && n.implicitSlot < 0;
    auto callerLocal = [&](bool implicit) {
        const Procedure *caller = callerScope->proc;
        if (!caller) return false;
        const size_t from = implicit ? size_t(caller->firstImplicitSlot) : 0;
        const size_t to = implicit ? caller->localNames.size() : size_t(caller->firstImplicitSlot);
        for (size_t i = from; i < to && i < caller->localNames.size(); ++i) {
            if (caller->localNames[i].compare(n.name, Qt::CaseInsensitive) == 0) {
                b.kind = Binding::CallerLocal;
                b.storage = &callerScope->locals[i].deref();
                b.generation = 0; // the frame is only valid for this evaluation
                return true;
            }
        }
        return false;
    };
    if (seesCaller && callerLocal(false)) return b;
    // Inside a method the members of the object come first; the text of an
    // Eval or Execute run there sees them after the method's own locals.
    const ClassDef *cls = n.inClass ? n.inClass : f.me ? &f.me->classDef() : nullptr;
    if (cls && f.me) {
        auto it = cls->memberIndex.constFind(n.key);
        if (it != cls->memberIndex.constEnd()) {
            const ClassMember &m = cls->members[size_t(*it)];
            if (m.field >= 0) {
                b.kind = Binding::ClassField;
                b.index = m.field;
            } else {
                b.kind = Binding::ClassMember;
                b.index = *it;
            }
            return b;
        }
    }
    auto g = globalIndex_.constFind(n.key);
    if (g != globalIndex_.constEnd()) {
        switch (g->kind) {
            case GlobalEntry::Variable:
            case GlobalEntry::Constant:
                b.kind = Binding::Global;
                b.index = g->slot;
                b.dispId = g->kind == GlobalEntry::Constant ? 1 : 0;
                b.storage = &globals_[size_t(g->slot)];
                return b;
            case GlobalEntry::Proc:
                b.kind = Binding::Procedure;
                b.procedure = g->procedure;
                return b;
            case GlobalEntry::Class: break;
        }
    }
    // A name found in one of the tables binds to its place there.
    auto inTable = [&](const QHash<QString, int> &table, Binding::Kind kind) {
        auto it = table.constFind(n.key);
        if (it == table.constEnd()) return false;
        b.kind = kind;
        b.index = *it;
        return true;
    };
    if (inTable(namedIndex_, Binding::NamedObject)) return b;
    for (size_t i = 0; i < named_.size(); ++i) {
        if (!named_[i].addMembers || !named_[i].object) continue;
        const int id = named_[i].object->dispatchIdOf(n.name);
        if (id != automation::kDispIdUnknown) {
            b.kind = Binding::GlobalMember;
            b.index = int(i);
            b.dispId = id;
            return b;
        }
    }
    if (inTable(hostFunctionNames(), Binding::HostFunction) ||
        inTable(builtinFunctions(), Binding::Builtin) || inTable(builtinConstants(), Binding::BuiltinConst))
        return b;
    if (seesCaller && callerLocal(true)) return b;
    if (n.implicitSlot >= 0) b.kind = Binding::Implicit;
    return b;
}

const ClassDef *Interpreter::findClass(const QString &name) const {
    auto it = globalIndex_.constFind(name.toLower());
    if (it == globalIndex_.constEnd() || it->kind != GlobalEntry::Class) return nullptr;
    return it->classDef;
}

Variant Interpreter::newObject(const QString &className) {
    if (auto builtin =
            findClass(className) ? automation::ObjectRef() : builtins::createBuiltinObject(className))
        return Variant::fromObject(builtin);
    auto it = globalIndex_.constFind(className.toLower());
    if (it == globalIndex_.constEnd() || it->kind != GlobalEntry::Class) raise(errc::kClassNotDefined);
    // Counted before it is made: its fields and its fixed arrays.
    int64_t bytes = kObjectOverheadBytes + it->classDef->fieldCount * int64_t(sizeof(Variant));
    for (const auto &[field, uppers] : it->classDef->fieldArrays) {
        int64_t elements = 1;
        for (int upper : uppers) // bounded so that the product cannot overflow
            elements = std::min(elements * (int64_t(upper) + 1), int64_t(1) << 40);
        bytes += arrayBytes(elements);
    }
    memory.charge(bytes);
    automation::Ref<ScriptObject> object(new ScriptObject(shared_from_this(), it->program, it->classDef));
    object->initialize();
    return Variant::fromObject(object);
}

} // namespace vbscript
