#pragma once

#include <QString>
#include <QStringList>

// The name of the procedure every script text is wrapped into.
inline constexpr char kWrapperName[] = "Procedure_that_is_going_to_be_executed";

// The text a script engine compiles for one script: the script inside the
// wrapper procedure, then each plug-in's procedures (each followed by a line
// break, an empty one too), a line break, and the project procedures. Line
// breaks are CR LF.
QString WrappedScriptText(const QString &script, const QStringList &pluginProcedures,
                          const QString &projectProcedures);

// The wrapper with nothing inside, compiled in place of a refused text.
QString EmptyWrapperText();

// True when a script text holds nothing to run once its CR LF pairs are gone
// and blanks are trimmed from both ends; tabs and lone line feeds count.
bool IsBlankScript(const QString &script);

// True when the wrapped text calls CreateObject (exact spelling, letter case
// included, parenthesis right after the name) while the game's Config\More
// does not allow it with "AllowCreateObject" = "1". Read at every call, so a
// changed setting counts at the next script.
bool IsCreateObjectRefused(const QString &wrappedText);
