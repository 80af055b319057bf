#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

namespace sys {

// The program path and arguments of a Windows command line: a quoted first
// token is the program; an unquoted one is extended over blanks while a
// longer prefix names an existing file ("C:\Program Files\x.exe" style).
// Arguments are split with the Windows quoting rules.
struct CommandLine {
    QString program; // as written, not yet resolved
    QStringList arguments;
};
CommandLine splitCommandLine(const QString &commandLine);

// A program started from a command line. The program path is a game path
// (resolved without regard to letter case).
class StartedProgram {
public:
    // Starts the program; on failure returns null and sets `errorDescription`.
    static std::unique_ptr<StartedProgram> start(const QString &commandLine, QString *errorDescription);
    ~StartedProgram();

    // Whether the process still runs. Reads its state without waiting.
    bool isRunning();
    // The exit code once it has ended.
    int exitCode() const;

private:
    explicit StartedProgram(std::unique_ptr<QProcess> process);
    std::unique_ptr<QProcess> process_;
};

} // namespace sys
