#pragma once

#include "automation/Object.h"

#include <QStringList>
#include <QTextStream>

// The WScript object of the command-line runner: Echo, Arguments, Quit,
// ScriptName, ScriptFullName, StdOut.Write/WriteLine.
class WScriptObject final : public automation::Object {
public:
    WScriptObject(QString scriptPath, QStringList arguments);
    QString typeName() const override { return QStringLiteral("Object"); }
    int dispatchIdOf(const QString &name) override;
    automation::Variant invokeById(int dispId, automation::InvokeKind kind,
                                   std::span<automation::Variant> args) override;

    static void write(const QString &text);

private:
    QString path_;
    QStringList arguments_;
};

// WScript.Quit: ends the script with an exit code.
struct QuitRequest {
    int code;
};
