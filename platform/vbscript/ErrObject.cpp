#include "ErrObject.h"

#include "ErrorCodes.h"
#include "Interpreter.h"

namespace vbscript {

using automation::VbError;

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

void ErrObject::raise(std::optional<int32_t> givenNumber, std::optional<QString> givenSource,
                      std::optional<QString> givenDescription, std::optional<QString> givenHelpFile,
                      std::optional<int32_t> givenHelpContext) {
    if (!givenNumber) throw VbError(errc::kWrongArgumentCount);
    // Numbers past the language's range that are no 32-bit error code are
    // refused, as is 0.
    if (*givenNumber == 0 || *givenNumber > 0xFFFF) throw VbError(errc::kInvalidProcedureCall);
    const int n = errc::languageErrorNumber(*givenNumber);
    QString src = givenSource.value_or(source);
    if (src.isEmpty() && n > 0) src = QString::fromLatin1(errc::kRuntimeErrorSource);
    QString desc = givenDescription.value_or(description);
    if (desc.isEmpty() && n > 0) desc = runtimeErrorText(n);
    if (givenHelpFile) helpFile = *givenHelpFile;
    if (givenHelpContext) helpContext = *givenHelpContext;
    throw VbError(n, desc, src);
}

const automation::MemberTable<ErrObject> &ErrObject::members() {
    using E = ErrObject;
    static const auto table = automation::MemberTable<E>(QStringLiteral("ErrObject"))
                                  .property(
                                      "Number", [](const E &e) { return int32_t(e.number); },
                                      [](E &e, int32_t value) { e.number = value; })
                                  .asDefault()
                                  .property(
                                      "Description", [](const E &e) { return e.description; },
                                      [](E &e, const QString &value) { e.description = value; })
                                  .property(
                                      "Source", [](const E &e) { return e.source; },
                                      [](E &e, const QString &value) { e.source = value; })
                                  .property(
                                      "HelpFile", [](const E &e) { return e.helpFile; },
                                      [](E &e, const QString &value) { e.helpFile = value; })
                                  .property(
                                      "HelpContext", [](const E &e) { return int32_t(e.helpContext); },
                                      [](E &e, int32_t value) { e.helpContext = value; })
                                  .method("Clear", &E::clear)
                                  .method("Raise", &E::raise);
    return table;
}

} // namespace vbscript
