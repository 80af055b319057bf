#include "forms/HandlerGuard.h"

#include <QDebug>

namespace forms {

namespace {
HandlerFailureReporter reporter;
}

void reportHandlerFailure(const char *where, const QString &what) {
    if (reporter)
        reporter(where, what);
    else
        qWarning("Unhandled error in %s: %s", where, qUtf8Printable(what));
}

HandlerFailureReporter setHandlerFailureReporter(HandlerFailureReporter newReporter) {
    return std::exchange(reporter, std::move(newReporter));
}

} // namespace forms
