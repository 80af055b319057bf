#include "system/ValueFields.h"

#include "system/ValueFile.h"

#include <exception>

namespace sys {

using automation::Variant;

ValueFields::ValueFields(ValueFileReader &file, GroupTest recordEnds)
    : file_(&file), recordEnds_(recordEnds) {}

ValueFields::ValueFields(int groups) : groupsLeft_(groups) {}

bool ValueFields::groupFollows() {
    if (!file_) return groupsLeft_-- > 0;
    return !(recordEnds_ ? recordEnds_(*file_) : file_->atEnd());
}

namespace {

// Reads the field with the reader's typed read, or collects its value.
template <class T, class Stored>
void syncField(ValueFileReader *file, std::vector<Variant> &written, T &value, T (ValueFileReader::*read)(),
               Variant (*make)(Stored)) {
    if (file)
        value = (file->*read)();
    else
        written.push_back(make(value));
}

Variant asItComes(Variant value) {
    return value;
}

} // namespace

void ValueFields::field(Variant &value) {
    syncField(file_, written_, value, &ValueFileReader::readValue, asItComes);
}

void ValueFields::field(bool &value) {
    syncField(file_, written_, value, &ValueFileReader::readBoolean, Variant::fromBool);
}

void ValueFields::field(QString &value) {
    syncField(file_, written_, value, &ValueFileReader::readString, Variant::fromString);
}

void ValueFields::field(int16_t &value) {
    syncField(file_, written_, value, &ValueFileReader::readInteger, Variant::fromInt16);
}

void ValueFields::field(int32_t &value) {
    syncField(file_, written_, value, &ValueFileReader::readLong, Variant::fromInt32);
}

void ValueFields::field(double &value) {
    syncField(file_, written_, value, &ValueFileReader::readDouble, Variant::fromDouble);
}

void ValueFields::text(QString &value, QString (*decode)(const QString &),
                       QString (*encode)(const QString &)) {
    if (file_)
        value = decode(file_->readValue().toString());
    else
        written_.push_back(Variant::fromString(encode(value)));
}

void ValueFields::field(std::optional<Variant> &value) {
    if (!file_) {
        written_.push_back(value.value_or(Variant()));
        return;
    }
    try {
        value = file_->readValue();
    } catch (const std::exception &) {
        value = std::nullopt;
    }
}

void ValueFields::skipTolerating(int count) {
    if (!file_) {
        skip(count);
        return;
    }
    for (int n = 0; n < count; ++n) {
        try {
            file_->skipValues(1);
        } catch (const std::exception &) {
        }
    }
}

void ValueFields::skip(int count) {
    if (file_)
        file_->skipValues(count);
    else
        written_.insert(written_.end(), count, Variant::fromInt16(0));
}

} // namespace sys
