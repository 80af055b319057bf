#include "ErrObject.h"

#include "ErrorCodes.h"
#include "Interpreter.h"

namespace vbscript {

using automation::InvokeKind;
using automation::Variant;
using automation::VbError;

namespace {
enum Member { Number = 0, Description, Source, HelpFile, HelpContext, Clear, Raise };
}

void ErrObject::clear() {
    number = 0;
    description.clear();
    source.clear();
    helpFile.clear();
    helpContext = 0;
}

void ErrObject::set(const VbError &e) {
    number = errc::languageErrorNumber(e.number());
    description = e.description();
    // A number the runtime has no text for reads as the language words it;
    // numbers outside the language's range (object errors) have no text.
    static const QString noText = automation::standardErrorText(-1);
    if (description.isEmpty() || description == noText ||
        (number != e.number() && description == runtimeErrorText(e.number())))
        description = number > 0 ? runtimeErrorText(number) : QString();
    source = e.source().isEmpty() && number > 0 ? QString::fromLatin1(errc::kRuntimeErrorSource) : e.source();
}

int ErrObject::dispatchIdOf(const QString &name) {
    static const QHash<QString, int> ids = {
        {"number", Number},     {"description", Description}, {"source", Source},
        {"helpfile", HelpFile}, {"helpcontext", HelpContext}, {"clear", Clear},
        {"raise", Raise},
    };
    return ids.value(name.toLower(), automation::kDispIdUnknown);
}

Variant ErrObject::invokeById(int dispId, InvokeKind kind, std::span<Variant> args) {
    const bool put = kind == InvokeKind::Let || kind == InvokeKind::Set;
    auto arg = [&](size_t i) -> const Variant & { return args[i].deref(); };
    auto present = [&](size_t i) { return i < args.size() && !args[i].isMissing(); };
    switch (dispId) {
        case Number:
            if (put) {
                number = arg(args.size() - 1).toInt32();
                return {};
            }
            if (!args.empty()) throw VbError(errc::kWrongArgumentCount);
            return Variant::fromInt32(number);
        case Description:
            if (put) {
                description = arg(args.size() - 1).toString();
                return {};
            }
            return Variant::fromString(description);
        case Source:
            if (put) {
                source = arg(args.size() - 1).toString();
                return {};
            }
            return Variant::fromString(source);
        case HelpFile:
            if (put) {
                helpFile = arg(args.size() - 1).toString();
                return {};
            }
            return Variant::fromString(helpFile);
        case HelpContext:
            if (put) {
                helpContext = arg(args.size() - 1).toInt32();
                return {};
            }
            return Variant::fromInt32(helpContext);
        case Clear: clear(); return {};
        case Raise: {
            if (!present(0)) throw VbError(errc::kWrongArgumentCount);
            // Numbers past the language's range that are no 32-bit error code
            // are refused, as is 0.
            const int given = arg(0).toInt32();
            if (given == 0 || given > 0xFFFF) throw VbError(errc::kInvalidProcedureCall);
            const int n = errc::languageErrorNumber(given);
            // What Raise is not given it takes from the properties still set
            // from before, and otherwise from the number.
            QString src = present(1) ? arg(1).toString() : source;
            if (src.isEmpty() && n > 0) src = QString::fromLatin1(errc::kRuntimeErrorSource);
            QString desc = present(2) ? arg(2).toString() : description;
            if (desc.isEmpty() && n > 0) desc = runtimeErrorText(n);
            if (present(3)) helpFile = arg(3).toString();
            if (present(4)) helpContext = arg(4).toInt32();
            throw VbError(n, desc, src);
        }
    }
    throw VbError(errc::kMemberNotSupported);
}

} // namespace vbscript
