// vbs: runs a VBScript file.
// Usage: vbs [--timeout ms] [--print] [--named-objects objects.vbs] file.vbs [arguments...]
// Errors are printed as "file(line, col) description" and end with exit code 1.
// --print prints the parsed program instead of running it.
// --named-objects first runs objects.vbs in an engine of its own, with the
// script's engine as "Host", so that it can hand objects to the script under
// names of their own (Host.AddObject name, object, addMembers), as a game
// hands its variables and controls over.
#include "WScriptObject.h"

#include "automation/VbError.h"
#include "system/Text1252.h"
#include "vbscript/Parser.h"
#include "vbscript/ProgramPrinter.h"
#include "vbscript/ScriptControl.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace {

// A script file's text: UTF-8 after a byte-order mark, else Windows-1252.
std::optional<QString> readScript(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot open the file\n", qPrintable(path));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    return bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : sys::fromWindows1252(bytes);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int timeout = -1;
    bool printOnly = false;
    QString namedObjectsPath;
    for (;;) {
        if (args.size() >= 2 && args[0] == QLatin1String("--timeout")) {
            timeout = args[1].toInt();
            args = args.mid(2);
        } else if (args.size() >= 2 && args[0] == QLatin1String("--named-objects")) {
            namedObjectsPath = args[1];
            args = args.mid(2);
        } else if (!args.isEmpty() && args[0] == QLatin1String("--print")) {
            printOnly = true;
            args = args.mid(1);
        } else {
            break;
        }
    }
    if (args.isEmpty()) {
        std::fprintf(
            stderr,
            "usage: vbs [--timeout ms] [--print] [--named-objects objects.vbs] file.vbs [arguments...]\n");
        return 2;
    }
    const QString path = args.takeFirst();
    std::optional<QString> code = readScript(path);
    if (!code) return 2;

    if (printOnly) {
        try {
            std::fputs(qPrintable(vbscript::printProgram(*vbscript::compileProgram(*code))), stdout);
            return 0;
        } catch (const vbscript::CompileError &e) {
            std::fprintf(stderr, "%s(%d, %d) %s\n", qPrintable(QFileInfo(path).fileName()), e.line, e.column,
                         qPrintable(e.description()));
            return 1;
        }
    }

    vbscript::ScriptControl control;
    control.addRef(); // owned here, never deleted through a script's reference
    vbscript::ScriptControl objects;
    objects.addRef();
    int exitCode = 0;
    try {
        control.setLanguage(QStringLiteral("VBScript"));
        control.setTimeout(timeout);
        control.AddObject(QStringLiteral("WScript"), automation::ObjectRef(new WScriptObject(path, args)),
                          false);
        if (!namedObjectsPath.isEmpty()) {
            const std::optional<QString> objectsCode = readScript(namedObjectsPath);
            if (!objectsCode) return 2;
            objects.setLanguage(QStringLiteral("VBScript"));
            objects.AddObject(QStringLiteral("Host"), automation::ObjectRef(&control), false);
            objects.AddCode(*objectsCode);
        }
        control.AddCode(*code);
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
