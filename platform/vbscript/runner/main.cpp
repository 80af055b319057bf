// vbs: runs a VBScript file. Usage: vbs [--timeout ms] [--print] file.vbs [arguments...]
// Errors are printed as "file(line, col) description" and end with exit code 1.
// --print prints the parsed program instead of running it.
#include "WScriptObject.h"

#include "vbscript/Parser.h"
#include "vbscript/ProgramPrinter.h"
#include "vbscript/ScriptControl.h"
#include "automation/VbError.h"
#include "system/Text1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int timeout = -1;
    bool printOnly = false;
    for (;;) {
        if (args.size() >= 2 && args[0] == QLatin1String("--timeout")) {
            timeout = args[1].toInt();
            args = args.mid(2);
        } else if (!args.isEmpty() && args[0] == QLatin1String("--print")) {
            printOnly = true;
            args = args.mid(1);
        } else {
            break;
        }
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: vbs [--timeout ms] [--print] file.vbs [arguments...]\n");
        return 2;
    }
    const QString path = args.takeFirst();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot open the file\n", qPrintable(path));
        return 2;
    }
    const QByteArray bytes = file.readAll();
    QString code =
        bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : sys::fromWindows1252(bytes);

    if (printOnly) {
        try {
            std::fputs(qPrintable(vbscript::printProgram(*vbscript::compileProgram(code))), stdout);
            return 0;
        } catch (const vbscript::CompileError &e) {
            std::fprintf(stderr, "%s(%d, %d) %s\n", qPrintable(QFileInfo(path).fileName()), e.line, e.column,
                         qPrintable(e.description()));
            return 1;
        }
    }

    vbscript::ScriptControl control;
    control.addRef(); // owned here, never deleted through a script's reference
    int exitCode = 0;
    try {
        control.setLanguage(QStringLiteral("VBScript"));
        control.setTimeout(timeout);
        control.AddObject(QStringLiteral("WScript"), automation::ObjectRef(new WScriptObject(path, args)),
                          false);
        control.AddCode(code);
    } catch (const QuitRequest &q) {
        exitCode = q.code;
    } catch (const automation::VbError &e) {
        const vbscript::ScriptError &err = control.Error();
        std::fflush(stdout);
        std::fprintf(stderr, "%s(%d, %d) %s\n", qPrintable(QFileInfo(path).fileName()), err.Line, err.Column,
                     qPrintable(e.description()));
        exitCode = 1;
    }
    std::fflush(stdout);
    return exitCode;
}
