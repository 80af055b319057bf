#include "ScriptControl.h"

#include "CompiledPrograms.h"
#include "ErrorCodes.h"
#include "Interpreter.h"

#include "automation/VbError.h"

#include <QRegularExpression>

namespace vbscript {

using automation::InvokeKind;
using automation::Variant;
using automation::VbError;

namespace {

const QString kCompileSource = QString::fromLatin1(errc::kCompileErrorSource);
const QString kRuntimeSource = QString::fromLatin1(errc::kRuntimeErrorSource);
const QString kTimeoutText = QStringLiteral("Script execution timed out");
constexpr int kDefaultTimeout = 15000;

QString lineOf(const QString &text, int line) {
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    return line >= 1 && line <= lines.size() ? lines[line - 1] : QString();
}

} // namespace

// How an engine holds a script control handed to it as a named object (the
// game hands each engine itself and the other engine): without owning it.
// An engine that held its own control would keep both alive for ever.
// Scripts see the control itself: every member goes to it while it exists;
// afterwards the reference answers "Object required".
class ControlReference final : public automation::Object {
public:
    explicit ControlReference(ScriptControl *control) : control_(control) {}
    void forget() { control_ = nullptr; }

    QString typeName() const override {
        return control_ ? control_->typeName() : automation::Object::typeName();
    }
    int dispatchIdOf(const QString &name) override {
        return control_ ? control_->dispatchIdOf(name) : automation::kDispIdUnknown;
    }
    Variant invokeById(int dispId, InvokeKind kind, std::span<Variant> args) override {
        return target()->invokeById(dispId, kind, args);
    }
    Variant invoke(const QString &name, InvokeKind kind, std::span<Variant> args) override {
        return target()->invoke(name, kind, args);
    }
    automation::Ref<automation::Enumerator> newEnum() override { return target()->newEnum(); }
    automation::Object *referent() noexcept override {
        return control_ ? static_cast<automation::Object *>(control_) : this;
    }

private:
    // The control, kept alive for the length of the call.
    automation::Ref<ScriptControl> target() const {
        if (!control_) throw VbError(errc::kObjectRequired);
        return automation::Ref<ScriptControl>(control_);
    }
    ScriptControl *control_;
};

class Engine {
public:
    std::shared_ptr<Interpreter> in = std::make_shared<Interpreter>();
    // The control as engines hold it; made when first handed to one.
    automation::Ref<ControlReference> reference;
    QString language;
    int timeout = kDefaultTimeout;
    int64_t memoryBudget = kDefaultMemoryBudgetBytes;
    ScriptError error;
    QPointer<QWidget> parent;
    ObjectFactory objectFactory;

    void fresh() {
        std::shared_ptr<Interpreter> old = std::move(in);
        in = std::make_shared<Interpreter>();
        in->timeoutMs = timeout;
        in->memory.limitBytes = memoryBudget;
        in->parentWindow = parent;
        in->createObject = objectFactory;
        old->clear();
    }

    // Runs one operation of the control: any failure is kept as the last
    // error and thrown as VbError with the engine's number and description.
    template <class F>
    auto guarded(F &&operation, const QString &code = {}) -> decltype(operation()) {
        std::shared_ptr<Interpreter> keep = in;
        keep->timeoutMs = timeout;
        keep->parentWindow = parent;
        try {
            try {
                return operation();
            } catch (const std::bad_alloc &) {
                throw VbError(errc::kOutOfMemory);
            }
        } catch (const CompileError &e) {
            error.Clear();
            error.Number = e.number;
            error.Description = e.description();
            error.Source = kCompileSource;
            error.Line = e.line;
            error.Column = e.column;
            error.Text = lineOf(code, e.line);
            throw VbError(e.number, error.Description, kCompileSource);
        } catch (const ScriptTimeout &) {
            error.Clear();
            error.Number = errc::kScriptTimedOut;
            error.Description = kTimeoutText;
            error.Source = kRuntimeSource;
            error.Line = keep->line;
            error.Column = keep->column;
            throw VbError(errc::kScriptTimedOut, kTimeoutText, kRuntimeSource);
        } catch (const VbError &e) {
            error.Clear();
            error.Number = e.number();
            error.Description = e.description();
            error.Source = e.source().isEmpty() ? kRuntimeSource : e.source();
            if (keep->lastErrorPlace.set) {
                error.Line = keep->lastErrorPlace.line;
                error.Column = keep->lastErrorPlace.column;
            }
            if (!keep->isRunning()) keep->lastErrorPlace = {};
            throw VbError(e.number(), e.description(), error.Source);
        }
    }
};

ScriptControl::ScriptControl(QWidget *parentWindow) : engine_(std::make_unique<Engine>()) {
    engine_->parent = parentWindow;
    engine_->in->parentWindow = parentWindow;
}

ScriptControl::~ScriptControl() {
    if (engine_->reference) engine_->reference->forget();
    // A run still on the stack keeps its interpreter alive and frees it at its end.
    if (!engine_->in->isRunning()) engine_->in->clear();
}

QString ScriptControl::Language() const {
    return engine_->language;
}

void ScriptControl::setLanguage(const QString &language) {
    if (!language.isEmpty() && language.compare(QLatin1String("VBScript"), Qt::CaseInsensitive) != 0 &&
        language.compare(QLatin1String("VBS"), Qt::CaseInsensitive) != 0) {
        throw VbError(errc::kInvalidProcedureCall, QStringLiteral("Language not supported: ") + language);
    }
    if (isRunning())
        throw VbError(errc::kPermissionDenied,
                      QStringLiteral("Can't change the language while a script runs"));
    engine_->language = language.isEmpty() ? QString() : QStringLiteral("VBScript");
    engine_->fresh();
}

int ScriptControl::Timeout() const {
    return engine_->timeout;
}

void ScriptControl::setTimeout(int milliseconds) {
    if (milliseconds < -1)
        throw VbError(errc::kInvalidPropertyValue, QStringLiteral("Invalid property value"));
    engine_->timeout = milliseconds;
    engine_->in->timeoutMs = milliseconds;
}

void ScriptControl::setMemoryBudget(int64_t bytes) {
    engine_->memoryBudget = bytes;
    engine_->in->memory.limitBytes = bytes;
}

void ScriptControl::Reset() {
    if (isRunning()) {
        engine_->error.Clear();
        engine_->error.Number = errc::kPermissionDenied;
        engine_->error.Description =
            QStringLiteral("Can't reset the script engine while a script is running");
        engine_->error.Source = kRuntimeSource;
        throw VbError(engine_->error.Number, engine_->error.Description, kRuntimeSource);
    }
    engine_->fresh();
}

void ScriptControl::AddObject(const QString &name, const automation::ObjectRef &object, bool addMembers) {
    auto refuse = [&](int number, const QString &text) {
        engine_->error.Clear();
        engine_->error.Number = number;
        engine_->error.Description = text;
        engine_->error.Source = kRuntimeSource;
        throw VbError(number, text, kRuntimeSource);
    };
    if (engine_->language.isEmpty())
        refuse(errc::kInvalidProcedureCall, QStringLiteral("The language has not been set"));
    bool valid = !name.isEmpty() && name[0].isLetter();
    for (QChar c : name)
        valid = valid && (c.isLetterOrNumber() || c == u'_');
    if (!valid) refuse(errc::kInvalidProcedureCall, QStringLiteral("Invalid object name: ") + name);
    if (!object) refuse(errc::kObjectRequired, automation::standardErrorText(errc::kObjectRequired));
    const QString key = name.toLower();
    if (engine_->in->hasNamedObject(key)) {
        refuse(errc::kDuplicateKey, QStringLiteral("Member already exists: ") + name);
    }
    automation::ObjectRef held = object;
    if (auto *control = dynamic_cast<ScriptControl *>(object.get())) {
        Engine &other = *control->engine_;
        if (!other.reference) other.reference = automation::makeRef<ControlReference>(control);
        held = other.reference;
    }
    engine_->in->addNamedObject(name, key, std::move(held), addMembers);
}

void ScriptControl::AddCode(const QString &code) {
    if (engine_->language.isEmpty())
        throw VbError(errc::kInvalidProcedureCall, QStringLiteral("The language has not been set"));
    engine_->guarded(
        [&] {
            std::shared_ptr<Program> program = compileProgramOnce(code);
            engine_->in->addProgram(std::move(program));
        },
        code);
}

Variant ScriptControl::Run(const QString &procedureName, std::span<Variant> args) {
    return engine_->guarded([&] { return engine_->in->runProcedure(procedureName, args); });
}

Variant ScriptControl::Eval(const QString &expression) {
    return engine_->guarded([&] { return engine_->in->evaluate(expression); }, expression);
}

void ScriptControl::ExecuteStatement(const QString &statement) {
    engine_->guarded([&] { engine_->in->execute(statement); }, statement);
}

QList<ProcedureInfo> ScriptControl::Procedures() const {
    QList<ProcedureInfo> list;
    for (const Procedure *p : engine_->in->procedures()) {
        list.push_back({p->name, int(p->params.size()), p->kind == ProcKind::Function});
    }
    return list;
}

const ScriptError &ScriptControl::Error() const {
    return engine_->error;
}

void ScriptControl::clearError() {
    engine_->error.Clear();
}

bool ScriptControl::isRunning() const {
    return engine_->in->isRunning();
}

QWidget *ScriptControl::parentWindow() const {
    return engine_->parent;
}

void ScriptControl::setParentWindow(QWidget *window) {
    engine_->parent = window;
    engine_->in->parentWindow = window;
}

void ScriptControl::setObjectFactory(ObjectFactory factory) {
    engine_->objectFactory = std::move(factory);
    engine_->in->createObject = engine_->objectFactory;
}

QString ScriptControl::typeName() const {
    return QStringLiteral("ScriptControl");
}

} // namespace vbscript
