#include "ErrorCodes.h"

#include <cstdint>

namespace vbscript::errc {

namespace {

// Codes of the language's own facility: &H800A0000 plus the error number.
constexpr uint32_t LanguageFacility = 0x800A0000u;

struct MappedCode {
    uint32_t code;
    int number;
};

// System and automation codes that scripts meet as run-time errors.
constexpr MappedCode SystemCodes[] = {
    {0x8007000Eu, OutOfMemory},                   // out of memory
    {0x80070057u, InvalidProcedureCall},          // invalid argument
    {0x80070005u, PermissionDenied},              // access denied
    {0x80004001u, ActionNotSupported},            // not implemented
    {0x80004002u, ClassDoesNotSupportAutomation}, // no such interface
    {0x80020005u, TypeMismatch},
    {0x8002000Au, Overflow},
    {0x8002000Bu, SubscriptOutOfRange},
    {0x80020006u, MemberNotSupported}, // unknown name
    {0x80020003u, MemberNotSupported}, // member not found
    {0x8002000Eu, WrongArgumentCount},
    {0x8002000Fu, ArgumentNotOptional},
    {0x800401F3u, CannotCreateObject},
    {0x80040154u, CannotCreateObject},
    {0x80030002u, ClassNameNotFound},
};

} // namespace

int languageErrorNumber(int number) {
    const uint32_t code = uint32_t(number);
    if ((code & 0xFFFF0000u) == LanguageFacility) return int(code & 0xFFFFu);
    for (const MappedCode &m : SystemCodes) {
        if (m.code == code) return m.number;
    }
    return number;
}

} // namespace vbscript::errc
