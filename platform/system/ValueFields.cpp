#include "system/ValueFields.h"

#include "system/ValueFile.h"

namespace sys {

using automation::Variant;

ValueFields::ValueFields(ValueFileReader &file, GroupTest groupFollows)
    : file_(&file), groupFollows_(groupFollows) {}

ValueFields::ValueFields(int groups) : groupsLeft_(groups) {}

bool ValueFields::groupFollows() {
    if (!file_) return groupsLeft_-- > 0;
    return groupFollows_ ? groupFollows_(*file_) : !file_->atEnd();
}

void ValueFields::field(Variant &value) {
    if (file_)
        value = file_->readValue();
    else
        written_.push_back(value);
}

void ValueFields::field(bool &value) {
    if (file_)
        value = file_->readBoolean();
    else
        written_.push_back(Variant::fromBool(value));
}

void ValueFields::field(QString &value) {
    if (file_)
        value = file_->readString();
    else
        written_.push_back(Variant::fromString(value));
}

void ValueFields::field(int16_t &value) {
    if (file_)
        value = file_->readInteger();
    else
        written_.push_back(Variant::fromInt16(value));
}

void ValueFields::field(int32_t &value) {
    if (file_)
        value = file_->readLong();
    else
        written_.push_back(Variant::fromInt32(value));
}

void ValueFields::field(double &value) {
    if (file_)
        value = file_->readDouble();
    else
        written_.push_back(Variant::fromDouble(value));
}

void ValueFields::text(QString &value, QString (*decode)(const QString &),
                       QString (*encode)(const QString &)) {
    if (file_)
        value = decode(file_->readValue().toString());
    else
        written_.push_back(Variant::fromString(encode(value)));
}

void ValueFields::skip(int count) {
    if (file_)
        file_->skipValues(count);
    else
        written_.insert(written_.end(), count, Variant::fromInt16(0));
}

} // namespace sys
