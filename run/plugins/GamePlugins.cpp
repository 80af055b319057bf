#include "plugins/GamePlugins.h"

#include "common/ErrorBox.h"
#include "plugins/PluginFiles.h"
#include "project/ProjectFolders.h"
#include "project/ProjectVariables.h"

#include "system/PathResolver.h"
#include "system/ValueFile.h"

#include <optional>

namespace {

// The stored form of an action string may use these Windows-1252 characters
// for the braces.
constexpr QChar kStoredOpenBrace(0xA4);
constexpr QChar kStoredCloseBrace(0xA5);

QString quoted(const QString &argument) {
    return u'"' + argument + u'"';
}

} // namespace

void GamePlugins::LoadPlugins() {
    Plugins.clear();
    std::optional<sys::ValueFileReader> file;
    try {
        const QStringList names = ReadPluginList(ProjectFolders.ConfigFolder + QStringLiteral("Plugins"));
        for (const QString &name : names) {
            const QString path = ProjectFolders.RADuziFolder + name + QStringLiteral(".cp");
            if (name.isEmpty() || !sys::fileExists(path)) continue;
            // Counted before it is read: a plug-in that fails part way keeps
            // what was read of it.
            Plugins.emplace_back();
            file.emplace(path);
            ReadPluginFile(*file, Plugins.back());
            file->close();
            file.reset();
        }
    } catch (const std::exception &error) {
        if (file) file->close();
        ShowErrorBox(QStringLiteral(" Error loading plugins. ") + ErrorDescription(error));
    }
}

QString GamePlugins::ExpandPluginActions(const QString &sText, bool bFromAction) const {
    QString text = sText;
    text.replace(kStoredOpenBrace, u'{');
    const QStringList pieces = text.split(u'{');
    QString result;
    // The text before the first brace is no action.
    for (qsizetype n = 1; n < pieces.size(); ++n) {
        if (!result.isEmpty()) result += QStringLiteral("\r\n");
        result += PluginActionToScriptCall(pieces.at(n), bFromAction);
    }
    return result;
}

QString GamePlugins::PluginActionToScriptCall(const QString &sPart, bool bFromAction) const {
    QString part = sPart;
    part.replace(kStoredCloseBrace, u'}');
    const QStringList pieces = part.split(u'}');
    // Internal names are compared exactly; the last loaded of equal names wins.
    const PluginRecord *plugin = nullptr;
    for (const PluginRecord &candidate : Plugins)
        if (candidate.InternalName == pieces.first()) plugin = &candidate;
    if (!plugin) return {};
    QStringList arguments;
    for (qsizetype n = 1; n < pieces.size(); ++n)
        arguments.append(quoted(pieces.at(n)));
    return (bFromAction ? plugin->ActionProcedure : plugin->FrameProcedure) + u' ' + arguments.join(u',');
}

QStringList GamePlugins::texts(QString PluginRecord::*field) const {
    QStringList result;
    for (const PluginRecord &plugin : Plugins)
        result.append(plugin.*field);
    return result;
}

QStringList GamePlugins::ProceduresCodes() const {
    return texts(&PluginRecord::ProceduresCode);
}

QStringList GamePlugins::GameStartCodes() const {
    return texts(&PluginRecord::GameStartCode);
}

QStringList GamePlugins::FrameCodes() const {
    return texts(&PluginRecord::FrameCode);
}

QStringList GamePlugins::FrameCodes2() const {
    return texts(&PluginRecord::FrameCode2);
}

std::vector<PluginVariableNames> GamePlugins::VariableNames() const {
    std::vector<PluginVariableNames> names;
    for (const PluginRecord &plugin : Plugins)
        names.push_back({plugin.IntegerVariableNames, plugin.VariantVariableNames});
    return names;
}
