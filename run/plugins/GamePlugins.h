#pragma once

#include "plugins/PluginRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

struct PluginVariableNames;

// The plug-ins of the game: read at every new-game reset from Config\Plugins
// and the plug-in files in RADuzi, kept unchanged until the next. They bring
// script code that joins every script, variables, and the procedures that
// carry out their hotspot and frame actions.
class GamePlugins {
public:
    // Reads the listed plug-ins afresh. A read failure shows the plug-in
    // error box and ends the loading: the plug-ins loaded before stay, the
    // one being read stays with the fields read so far.
    void LoadPlugins();

    // The plug-in action string as script lines, one per action; an action
    // of a plug-in that is not loaded gives an empty line.
    QString ExpandPluginActions(const QString &sText, bool bFromAction) const;
    // One action ("internal name}argument}argument...") as one script call.
    QString PluginActionToScriptCall(const QString &sPart, bool bFromAction) const;

    // In plug-in order.
    QStringList ProceduresCodes() const;
    QStringList GameStartCodes() const;
    QStringList FrameCodes() const;
    QStringList FrameCodes2() const;
    std::vector<PluginVariableNames> VariableNames() const;

    int PluginCount() const { return int(Plugins.size()); }
    // In the order of the list file.
    std::vector<PluginRecord> Plugins;

private:
    QStringList texts(QString PluginRecord::*field) const;
};
