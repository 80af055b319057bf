#pragma once

#include "automation/Variant.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace sys {

class ValueFileReader;

// One list of a record's fields for both directions: a format's field list
// names each field in file order on a ValueFields, which either reads the
// fields from a value file or collects their values for writing one (the
// fixture games of the tests write the formats so). The reading keeps the
// value file reader's conversions and errors for each field's type.
class ValueFields {
public:
    using GroupTest = bool (*)(ValueFileReader &file);

    // Reads from `file`. An optional group is there unless `recordEnds` says
    // the record ends before it; without one, unless the file has ended.
    explicit ValueFields(ValueFileReader &file, GroupTest recordEnds = nullptr);
    // Collects values; of the optional groups, the first `groups` are written.
    explicit ValueFields(int groups);

    bool reading() const { return file_ != nullptr; }

    // Before an optional group that newer versions of the authoring tool
    // appended: whether it is in the file, or is to be written.
    bool groupFollows();

    void field(automation::Variant &value); // a value as it comes
    void field(bool &value);
    void field(QString &value); // a bare text keeps its spelling
    void field(int16_t &value);
    void field(int32_t &value);
    void field(double &value);
    // A text read as a value and stored in a spelling of its own: `decode`
    // turns what is read into the field, `encode` the field into what is
    // written.
    void text(QString &value, QString (*decode)(const QString &), QString (*encode)(const QString &));
    // A value that may be absent: one that cannot be read is absent, and the
    // reading goes on after it.
    void field(std::optional<automation::Variant> &value);
    // Values the player does not use: passed over when read, written as 0.
    void skip(int count);
    // The same, where one that cannot be read is passed over like any other.
    void skipTolerating(int count);

    // The values collected for writing, in file order.
    const std::vector<automation::Variant> &written() const { return written_; }

private:
    ValueFileReader *file_ = nullptr;
    GroupTest recordEnds_ = nullptr;
    int groupsLeft_ = 0;
    std::vector<automation::Variant> written_;
};

} // namespace sys
