#include "ErrObject.h"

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
    number = e.number();
    description = e.description();
    source = e.source().isEmpty() ? QStringLiteral("VBScript runtime error") : e.source();
}

int ErrObject::dispatchIdOf(const QString &name) {
    static const QHash<QString, int> ids = {
        {"number", Number},     {"description", Description}, {"source", Source},
        {"helpfile", HelpFile}, {"helpcontext", HelpContext}, {"clear", Clear},
        {"raise", Raise},
    };
    return ids.value(name.toLower(), automation::DispIdUnknown);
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
            if (!args.empty()) throw VbError(automation::errc::WrongArgumentCount);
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
            if (!present(0)) throw VbError(automation::errc::WrongArgumentCount);
            const int n = arg(0).toInt32();
            if (n <= 0 || n > 65535) {
                // The runtime accepts negative numbers (vbObjectError + n) but not 0.
                if (n == 0) throw VbError(automation::errc::InvalidProcedureCall);
            }
            const QString src = present(1) ? arg(1).toString() : QString();
            QString desc = present(2) ? arg(2).toString() : QString();
            if (desc.isEmpty()) desc = runtimeErrorText(n);
            if (present(3)) helpFile = arg(3).toString();
            if (present(4)) helpContext = arg(4).toInt32();
            throw VbError(n, desc, src);
        }
    }
    throw VbError(automation::errc::MemberNotSupported);
}

} // namespace vbscript
