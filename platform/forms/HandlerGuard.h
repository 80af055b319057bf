#pragma once

#include <QString>

#include <functional>
#include <utility>

namespace forms {

// Runs an event handler so that no exception leaves it: Qt's event dispatch
// is not exception-safe, and an error inside one handler must not end the
// program. A caught error goes to the failure reporter (by default a warning
// on the log) with `where` naming the handler.
void reportHandlerFailure(const char *where, const QString &what);

template <typename F>
void guardHandler(const char *where, F &&handler) noexcept {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception &error) {
        reportHandlerFailure(where, QString::fromUtf8(error.what()));
    } catch (...) {
        reportHandlerFailure(where, QStringLiteral("unknown error"));
    }
}

// Replaces the failure reporter (tests count failures); returns the old one.
// An empty function restores the log warning.
using HandlerFailureReporter = std::function<void(const char *where, const QString &what)>;
HandlerFailureReporter setHandlerFailureReporter(HandlerFailureReporter reporter);

} // namespace forms
