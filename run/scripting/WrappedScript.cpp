#include "scripting/WrappedScript.h"

#include "common/SettingsFiles.h"
#include "project/ProjectFolders.h"

namespace {
const QString kLineBreak = QStringLiteral("\r\n");
}

QString WrappedScriptText(const QString &script, const QStringList &pluginProcedures,
                          const QString &projectProcedures) {
    QString text = QStringLiteral("Sub ") + QLatin1String(kWrapperName) + kLineBreak + kLineBreak + script +
                   kLineBreak + kLineBreak + QStringLiteral("End Sub") + kLineBreak;
    for (const QString &procedures : pluginProcedures)
        text += procedures + kLineBreak;
    return text + kLineBreak + projectProcedures;
}

QString EmptyWrapperText() {
    return QStringLiteral("Sub ") + QLatin1String(kWrapperName) + kLineBreak + QStringLiteral("End Sub");
}

bool IsBlankScript(const QString &script) {
    QString copy = script;
    copy.remove(kLineBreak);
    for (QChar c : copy)
        if (c != u' ') return false;
    return true;
}

bool IsCreateObjectRefused(const QString &wrappedText) {
    if (!wrappedText.contains(QLatin1String("CreateObject("), Qt::CaseSensitive)) return false;
    return INIReadString(ProjectFolders.ConfigFolder + QStringLiteral("More"), QStringLiteral("General"),
                         QStringLiteral("AllowCreateObject")) != QLatin1String("1");
}
