// vbs: runs a VBScript file. Usage: vbs [--timeout ms] file.vbs [arguments...]
// Errors are printed as "file(line, col) description" and end with exit code 1.
#include "WScriptObject.h"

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
    if (args.size() >= 2 && args[0] == QLatin1String("--timeout")) {
        timeout = args[1].toInt();
        args = args.mid(2);
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: vbs [--timeout ms] file.vbs [arguments...]\n");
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
