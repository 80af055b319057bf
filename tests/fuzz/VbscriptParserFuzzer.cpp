// Feeds arbitrary text to the VBScript compiler: every input either compiles
// or gives a compile error; nothing crashes or hangs.
#include "vbscript/Parser.h"

#include "system/Text1252.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = sys::fromWindows1252(bytes);
    try {
        (void)vbscript::compileProgram(text);
    } catch (const vbscript::CompileError &) {
    }
    try {
        (void)vbscript::compileExpression(text);
    } catch (const vbscript::CompileError &) {
    }
    return 0;
}
