#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace automation {

// The error numbers the runtime raises most often, so callers need not spell
// the bare numbers.
namespace errc {
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int ArrayFixedOrLocked = 10;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int OutOfStackSpace = 28;
inline constexpr int SubNotDefined = 35;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int BadFileMode = 54;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int ObjectVariableNotSet = 91;
inline constexpr int ForLoopNotInitialized = 92;
inline constexpr int InvalidPatternString = 93;
inline constexpr int InvalidUseOfNull = 94;
inline constexpr int InvalidFileFormat = 321;
inline constexpr int ControlArrayElementMissing = 340;
inline constexpr int ObjectAlreadyLoaded = 360;
inline constexpr int CantUnloadDesignTimeControl = 362;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int InvalidPropertyArrayIndex = 381;
inline constexpr int SetNotSupportedAtRuntime = 382;
inline constexpr int ObjectRequired = 424;
inline constexpr int CannotCreateObject = 429;
inline constexpr int MemberNotSupported = 438;
inline constexpr int WrongArgumentCount = 450;
inline constexpr int ObjectNotACollection = 451;
inline constexpr int DuplicateKey = 457;
inline constexpr int InvalidPicture = 481;
} // namespace errc

// A run-time error as scripts and error boxes see it: a number, a description
// and the name of the object or program that raised it. An empty description
// is filled with the runtime's own text for the number.
class VbError : public std::exception {
public:
    VbError(int number, QString description = {}, QString source = {});

    int number() const { return number_; }
    QString description() const { return description_; }
    QString source() const { return source_; }
    const char *what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString description_;
    QString source_;
    QByteArray what_;
};

// The runtime's text for an error number; "Application-defined or
// object-defined error" for a number it has no text for.
QString standardErrorText(int number);

} // namespace automation
