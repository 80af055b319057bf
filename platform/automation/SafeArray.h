#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <QtGlobal>

namespace automation {

class Variant;
enum class VarType : uint16_t;

// The bounds of one dimension: its lower bound and its number of elements.
struct ArrayBound {
    int32_t lower = 0;
    int32_t count = 0;
    int32_t upper() const { return lower + count - 1; }
};

// A multi-dimensional array of Variants with lower bounds, shared between
// copies until one of them is written (so assigning an array copies it, as
// the runtime does, without copying until needed). Dimensions are numbered
// from 1, as UBound and LBound number them. Indexes out of range raise 9;
// resizing a fixed array raises 10.
class SafeArray {
public:
    SafeArray(); // no dimensions (an array that was never dimensioned)
    explicit SafeArray(std::vector<ArrayBound> bounds, VarType elementType = VarType(12));
    // A one-dimensional array from lower to lower + items.size() - 1.
    static SafeArray fromList(std::vector<Variant> items, int32_t lower = 0);

    SafeArray(const SafeArray &other) noexcept;
    SafeArray(SafeArray &&other) noexcept;
    SafeArray &operator=(const SafeArray &other) noexcept;
    SafeArray &operator=(SafeArray &&other) noexcept;
    ~SafeArray();

    int dimensions() const;
    ArrayBound bound(int dimension) const; // 9 for a dimension that does not exist
    int32_t lowerBound(int dimension) const { return bound(dimension).lower; }
    int32_t upperBound(int dimension) const { return bound(dimension).upper(); }
    qsizetype size() const; // all elements of all dimensions
    VarType elementType() const;

    // Element access by one index per dimension (9 when the count or an index
    // is wrong). The writable form unshares the array first.
    const Variant &at(std::span<const int32_t> indexes) const;
    Variant &at(std::span<const int32_t> indexes);
    // The same for a one-dimensional array.
    const Variant &at(int32_t index) const { return at(std::span<const int32_t>(&index, 1)); }
    Variant &at(int32_t index) { return at(std::span<const int32_t>(&index, 1)); }
    // Elements in storage order (first dimension fastest), as For Each walks them.
    const Variant &atFlat(qsizetype position) const;
    Variant &atFlat(qsizetype position);

    // ReDim: new bounds; with preserve only the last dimension may change and
    // the kept elements stay (9 otherwise). A fixed array raises 10.
    void redim(std::vector<ArrayBound> bounds, bool preserve);
    // Erase: fixed arrays keep their shape with every element reset, others
    // lose their dimensions.
    void erase();

    // A fixed array was declared with its size (Dim a(3)) and cannot be resized.
    bool isFixed() const;
    void setFixed(bool fixed);

    // Two handles to the same storage (ByRef identity, not value equality).
    bool sharesWith(const SafeArray &other) const { return data_ == other.data_; }

private:
    struct Data;
    void detach();
    static void unreference(Data *data) noexcept;
    Data *data_;
};

} // namespace automation
