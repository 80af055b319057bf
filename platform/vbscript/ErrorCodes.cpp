#include "ErrorCodes.h"

#include <cstdint>

namespace vbscript::errc {

namespace {

// Codes of the language's own facility: &H800A0000 plus the error number.
constexpr uint32_t kLanguageFacility = 0x800A0000u;

struct MappedCode {
    uint32_t code;
    int number;
};

// System and automation codes that scripts meet as run-time errors.
constexpr MappedCode kSystemCodes[] = {
    {0x8007000Eu, kOutOfMemory},                   // out of memory
    {0x80070057u, kInvalidProcedureCall},          // invalid argument
    {0x80070005u, kPermissionDenied},              // access denied
    {0x80004001u, kActionNotSupported},            // not implemented
    {0x80004002u, kClassDoesNotSupportAutomation}, // no such interface
    {0x80020005u, kTypeMismatch},
    {0x8002000Au, kOverflow},
    {0x8002000Bu, kSubscriptOutOfRange},
    {0x80020006u, kMemberNotSupported}, // unknown name
    {0x80020003u, kMemberNotSupported}, // member not found
    {0x8002000Eu, kWrongArgumentCount},
    {0x8002000Fu, kArgumentNotOptional},
    {0x800401F3u, kCannotCreateObject},
    {0x80040154u, kCannotCreateObject},
    {0x80030002u, kClassNameNotFound},
};

} // namespace

int languageErrorNumber(int number) {
    const uint32_t code = uint32_t(number);
    if ((code & 0xFFFF0000u) == kLanguageFacility) return int(code & 0xFFFFu);
    for (const MappedCode &m : kSystemCodes) {
        if (m.code == code) return m.number;
    }
    return number;
}

} // namespace vbscript::errc
