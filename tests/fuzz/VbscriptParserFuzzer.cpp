// Feeds arbitrary text to the VBScript compiler and runs what compiles under
// a step limit: every input either compiles or gives a compile error, and a
// program runs to its end, to a run-time error or to the limit; nothing
// crashes or hangs. Boxes are answered at once.
#include "vbscript/Interpreter.h"
#include "vbscript/Parser.h"

#include "forms/MessageBoxRecorder.h"
#include "system/Text1252.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

void runUnderStepLimit(std::shared_ptr<vbscript::Program> program) {
    forms::MessageBoxRecorder boxes;
    auto engine = std::make_shared<vbscript::Interpreter>();
    engine->timeoutMs = -1;
    engine->stepLimit = 20000;
    engine->maxCallDepth = 64;
    try {
        engine->addProgram(std::move(program));
    } catch (const automation::VbError &) {
    } catch (const vbscript::ScriptTimeout &) {
    } catch (const vbscript::ScriptQuit &) {
    }
    engine->clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = sys::fromWindows1252(bytes);
    try {
        runUnderStepLimit(vbscript::compileProgram(text));
    } catch (const vbscript::CompileError &) {
    }
    try {
        (void)vbscript::compileExpression(text);
    } catch (const vbscript::CompileError &) {
    }
    return 0;
}
