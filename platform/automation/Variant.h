#pragma once

#include "automation/Object.h"
#include "automation/SafeArray.h"

#include <QString>

#include <cassert>
#include <cstdint>
#include <new>
#include <optional>
#include <utility>

namespace automation {

// The runtime's type numbers, as VarType() reports them. An array reports
// Array plus the type of its elements (Array | Variant = 8204).
enum class VarType : uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
    Variant = 12,
    Byte = 17,
    Array = 8192,
};

constexpr VarType operator|(VarType a, VarType b) {
    return VarType(uint16_t(a) | uint16_t(b));
}

// The error code of a left-out optional argument (a Missing value).
inline constexpr int32_t kMissingArgumentCode = int32_t(0x80020004u);

// Range of the Date type: 1 January 100 to 31 December 9999.
inline constexpr double kMinDate = -657434.0;
inline constexpr double kMaxDate = 2958465.99999999;

// One value of the scripting layer. Numbers, Booleans and Empty are held
// inline (copying them never allocates); strings share their text and arrays
// their storage until written. A ByRef value points at another Variant (an
// argument passed by reference): every reading goes through to the target,
// and assign() writes into it.
//
// Conversions follow the scripts' runtime rules: integer conversions round to even
// (2.5 -> 2, 3.5 -> 4) and raise Overflow (6) out of range; Null raises Invalid
// use of Null (94) where a value is needed; text that is no number raises Type
// mismatch (13); an object converts through its default member; numbers are
// read and written with "." whatever the locale.
class Variant {
public:
    Variant() noexcept : type_(Tag::Empty) { u_.i64 = 0; }
    // Copies and moves of the inline types stay in the caller; only values that
    // hold shared storage take the out-of-line path.
    Variant(const Variant &other) : type_(Tag::Empty) {
        if (other.type_ < Tag::String) {
            type_ = other.type_;
            u_.i64 = other.u_.i64;
        } else {
            copyHeld(other);
        }
    }
    Variant(Variant &&other) noexcept : type_(other.type_) {
        if (type_ < Tag::String)
            u_.i64 = other.u_.i64;
        else
            moveHeld(other);
    }
    Variant &operator=(const Variant &other) {
        if (type_ < Tag::String && other.type_ < Tag::String) {
            type_ = other.type_;
            u_.i64 = other.u_.i64;
            return *this;
        }
        return assignHeld(other);
    }
    Variant &operator=(Variant &&other) noexcept {
        if (type_ < Tag::String) {
            // Nothing to release here: the value is handed over as a move
            // constructs it.
            if (other.type_ < Tag::String) {
                type_ = other.type_;
                u_.i64 = other.u_.i64;
            } else {
                type_ = other.type_;
                moveHeld(other);
            }
            return *this;
        }
        return moveAssignHeld(std::move(other));
    }
    ~Variant() {
        if (type_ >= Tag::String) destroyHeld();
    }

    static Variant null();
    static Variant fromInt16(int16_t value) { return scalar(Tag::Integer, &U::i16, value); }
    static Variant fromInt32(int32_t value) { return scalar(Tag::Long, &U::i32, value); }
    static Variant fromSingle(float value);
    static Variant fromDouble(double value) { return scalar(Tag::Double, &U::f64, value); }
    static Variant fromCurrency(int64_t scaledBy10000);
    static Variant fromDate(double oleDate);
    static Variant fromBool(bool value) { return scalar(Tag::Boolean, &U::b, value); }
    static Variant fromByte(uint8_t value);
    static Variant fromError(int32_t scode);
    static Variant missing(); // a left-out optional argument
    static Variant fromString(QString text) {
        Variant v;
        new (&v.u_.str) QString(std::move(text));
        v.type_ = Tag::String;
        return v;
    }
    static Variant fromObject(ObjectRef object);
    static Variant nothing(); // an Object value that refers to no object
    static Variant fromArray(SafeArray array);
    static Variant byRef(Variant *target);

    // The type of the value, looking through a ByRef.
    VarType type() const {
        const Variant &v = deref();
        switch (v.type_) {
            case Tag::String: return VarType::String;
            case Tag::Object: return VarType::Object;
            case Tag::Array: return v.arrayType();
            default: return VarType(uint16_t(v.type_));
        }
    }
    bool isEmpty() const { return deref().type_ == Tag::Empty; }
    bool isNull() const { return deref().type_ == Tag::Null; }
    bool isString() const { return deref().type_ == Tag::String; }
    bool isObject() const { return deref().type_ == Tag::Object; } // Nothing included
    bool isNothing() const;
    bool isArray() const { return deref().type_ == Tag::Array; }
    bool isError() const { return deref().type_ == Tag::Error; }
    bool isMissing() const;
    bool isBool() const { return deref().type_ == Tag::Boolean; }
    // Integer, Long, Single, Double, Currency, Byte: the arithmetic types.
    bool isNumber() const;
    // What IsNumeric() accepts besides text: numbers, Booleans, Empty.
    bool isNumeric() const;
    bool isByRef() const { return type_ == Tag::ByRef; }

    // The Variant itself, or the one a ByRef points at.
    const Variant &deref() const { return type_ == Tag::ByRef ? *u_.ref : *this; }
    Variant &deref() { return type_ == Tag::ByRef ? *u_.ref : *this; }
    // Stores a copy of value here, or in the target of a ByRef.
    void assign(const Variant &value);

    // Raw reads without conversion; the type must match (checked in debug builds).
    int16_t int16Value() const { return held(Tag::Integer).u_.i16; }
    int32_t int32Value() const { return held(Tag::Long).u_.i32; }
    float singleValue() const { return held(Tag::Single).u_.f32; }
    double doubleValue() const { return held(Tag::Double).u_.f64; }
    int64_t currencyValue() const { return held(Tag::Currency).u_.i64; }
    double dateValue() const { return held(Tag::Date).u_.f64; }
    bool boolValue() const { return held(Tag::Boolean).u_.b; }
    uint8_t byteValue() const { return held(Tag::Byte).u_.u8; }
    int32_t errorValue() const { return held(Tag::Error).u_.i32; }
    const QString &stringValue() const { return held(Tag::String).u_.str; }
    const ObjectRef &objectValue() const { return held(Tag::Object).u_.obj; }
    const SafeArray &arrayValue() const;
    SafeArray &arrayRef(); // writable, unshared on the first element write

    // Conversions (CInt, CLng, CByte, CSng, CDbl, CCur, CDate, CBool, CStr).
    int16_t toInt16() const;
    int32_t toInt32() const;
    uint8_t toByte() const;
    float toSingle() const;
    double toDouble() const;
    int64_t toCurrency() const; // scaled by 10000
    double toDate() const;
    bool toBool() const;
    QString toString() const;
    QString toQString() const { return toString(); }
    // An Object value (Nothing included); anything else raises 424.
    ObjectRef toObject() const;
    // The same value as another type (the C* functions); type must be one of
    // the scalar types or String.
    Variant convertedTo(VarType type) const;

    // The value itself: objects give their default member's value, ByRef its
    // target's value. Used where a value, not an object, is meant (Let).
    Variant value() const;

    // Same type and same value (objects: the same object; arrays: the same
    // storage). Not the script's "=" operator: see compare().
    bool operator==(const Variant &other) const;

private:
    // Tags up to ByRef need no destruction; String and above hold a shared value.
    enum class Tag : uint16_t {
        Empty = 0,
        Null = 1,
        Integer = 2,
        Long = 3,
        Single = 4,
        Double = 5,
        Currency = 6,
        Date = 7,
        Error = 10,
        Boolean = 11,
        Byte = 17,
        ByRef = 0x4000,
        String = 0x8000,
        Object = 0x8001,
        Array = 0x8002,
    };
    // The Variant read by a raw accessor, which must hold the given type.
    const Variant &held([[maybe_unused]] Tag expected) const {
        const Variant &v = deref();
        assert(v.type_ == expected);
        return v;
    }
    // The slow paths, for values that hold shared storage.
    void destroyHeld() noexcept;
    void copyHeld(const Variant &other);
    Variant &assignHeld(const Variant &other);
    // Moves of text and objects only hand a pointer over and leave nothing to
    // release: kept where they are used, since every result of an operator or
    // a built-in takes them.
    void moveHeld(Variant &other) noexcept {
        switch (type_) {
            case Tag::String:
                new (&u_.str) QString(std::move(other.u_.str));
                other.type_ = Tag::Empty;
                return;
            case Tag::Object:
                new (&u_.obj) ObjectRef(std::move(other.u_.obj));
                other.type_ = Tag::Empty;
                return;
            case Tag::Array: new (&u_.arr) SafeArray(std::move(other.u_.arr)); break;
            default: break;
        }
        other.destroyHeld();
    }
    Variant &moveAssignHeld(Variant &&other) noexcept {
        if (this == &other) return *this;
        if (type_ >= Tag::String) {
            // The old value is let go of only once this holds the new one:
            // its release may run script code (a Class_Terminate) that reads
            // this variable, and other may be owned by the old value.
            Variant old(std::move(*this));
            new (this) Variant(std::move(other));
            return *this;
        }
        new (this) Variant(std::move(other));
        return *this;
    }
    VarType arrayType() const;

    Tag type_;
    union U {
        U() {}
        ~U() {}
        int16_t i16;
        int32_t i32;
        float f32;
        double f64;
        int64_t i64;
        bool b;
        uint8_t u8;
        Variant *ref;
        QString str;
        ObjectRef obj;
        SafeArray arr;
    } u_;

    // A value of one of the plain kinds, held in the given union member.
    template <class T>
    static Variant scalar(Tag tag, T U::*field, T value) {
        Variant v;
        v.type_ = tag;
        new (&(v.u_.*field)) T(value);
        return v;
    }
};

// Compares as the runtime's comparison operators do; -1, 0 or 1, or no value
// when either side is Null (the comparison yields Null). Numbers (Booleans,
// dates and currency included) compare by value; two texts compare by
// character code, or without letter case when textCompare; a number is less
// than any text; Empty counts as 0 against a number and as "" against a text.
// Objects compare through their default member; arrays raise 13.
std::optional<int> compare(const Variant &a, const Variant &b, bool textCompare = false);

// What TypeName() says for the value: "Integer", "String", "Nothing", the
// object's own type name, "Variant()" for an array...
QString typeName(const Variant &value);

// Text to number as the conversions read it: surrounding blanks, a sign,
// digits with an optional "." and exponent, or "&H"/"&O" forms. No value when
// the text is no number.
std::optional<double> parseNumber(const QString &text);

// A number as CStr writes it: Double to 15 significant digits, Single to 7,
// scientific notation ("1E+15", "1.5E-07") outside the plain range.
QString formatDouble(double value);
QString formatSingle(float value);
QString formatCurrency(int64_t scaledBy10000);
// A date as CStr writes it: "M/D/YYYY", "H:MM:SS AM", or both; the date alone
// when the time is midnight, the time alone on day 0 (30 December 1899).
QString formatDate(double oleDate);
// Date text as CDate reads it ("M/D/YYYY", "YYYY-MM-DD", month names, times
// with AM/PM); no value when it is no date.
std::optional<double> parseDate(const QString &text);

// Banker's rounding to a whole number, as the integer conversions round.
double roundHalfEven(double value);

} // namespace automation
