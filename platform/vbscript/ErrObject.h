#pragma once

#include "automation/MemberTable.h"
#include "automation/Object.h"
#include "automation/VbError.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vbscript {

// The script's Err object: the last error that On Error Resume Next let
// through, and Raise to throw one.
class ErrObject final : public automation::Scriptable<ErrObject> {
public:
    int number = 0;
    QString description;
    QString source;
    QString helpFile;
    int helpContext = 0;

    void clear();
    void set(const automation::VbError &e);

    // Raises the error `number` (a language number or a 32-bit error code);
    // what is not given comes from the properties still set, then from the
    // number.
    [[noreturn]] void raise(std::optional<int32_t> givenNumber, std::optional<QString> givenSource,
                            std::optional<QString> givenDescription, std::optional<QString> givenHelpFile,
                            std::optional<int32_t> givenHelpContext);

    static const automation::MemberTable<ErrObject> &members();
};

} // namespace vbscript
