#include "system/Processes.h"

#include "system/PathResolver.h"

#include <QProcess>

namespace sys {
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Windows argument rules: blanks separate; quotes group; 2n backslashes
// before a quote give n backslashes and the quote groups, 2n+1 give n
// backslashes and a literal quote; "" inside a group is a literal quote.
QStringList splitArguments(const QString &text) {
    QStringList args;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (true) {
        while (i < n && isBlank(text[i]))
            ++i;
        if (i >= n) break;
        QString arg;
        bool quoted = false;
        while (i < n && (quoted || !isBlank(text[i]))) {
            if (text[i] == u'\\') {
                qsizetype slashes = 0;
                while (i < n && text[i] == u'\\')
                    ++slashes, ++i;
                if (i < n && text[i] == u'"') {
                    arg += QString(slashes / 2, u'\\');
                    if (slashes % 2) {
                        arg += u'"';
                        ++i;
                    }
                } else {
                    arg += QString(slashes, u'\\');
                }
            } else if (text[i] == u'"') {
                if (quoted && i + 1 < n && text[i + 1] == u'"') {
                    arg += u'"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                arg += text[i++];
            }
        }
        args.append(arg);
    }
    return args;
}

} // namespace

CommandLine splitCommandLine(const QString &commandLine) {
    const QString text = commandLine.trimmed();
    CommandLine result;
    if (text.startsWith(u'"')) {
        const qsizetype close = text.indexOf(u'"', 1);
        result.program = text.mid(1, close < 0 ? -1 : close - 1);
        if (close >= 0) result.arguments = splitArguments(text.mid(close + 1));
        return result;
    }
    // An unquoted program path may hold blanks: the shortest prefix ending
    // before a blank that names an existing file is the program.
    qsizetype end = text.indexOf(u' ');
    while (end >= 0 && !fileExists(text.left(end)))
        end = text.indexOf(u' ', end + 1);
    if (end < 0 && !fileExists(text)) end = text.indexOf(u' ');
    result.program = end < 0 ? text : text.left(end);
    if (end >= 0) result.arguments = splitArguments(text.mid(end + 1));
    return result;
}

std::unique_ptr<StartedProgram> StartedProgram::start(const QString &commandLine, QString *errorDescription) {
    const CommandLine parts = splitCommandLine(commandLine);
    const QString program = resolveExisting(parts.program);
    if (parts.program.isEmpty() || program.isEmpty() || !fileExists(program)) {
        if (errorDescription) *errorDescription = QStringLiteral("File not found");
        return nullptr;
    }
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(parts.arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted()) {
        if (errorDescription) *errorDescription = process->errorString();
        return nullptr;
    }
    return std::unique_ptr<StartedProgram>(new StartedProgram(std::move(process)));
}

StartedProgram::StartedProgram(std::unique_ptr<QProcess> process) : process_(std::move(process)) {}

StartedProgram::~StartedProgram() = default;

bool StartedProgram::isRunning() {
    // A zero wait reads the child's state even when no event loop runs.
    if (process_->state() != QProcess::NotRunning) process_->waitForFinished(0);
    return process_->state() != QProcess::NotRunning;
}

int StartedProgram::exitCode() const {
    return process_->exitCode();
}

} // namespace sys
