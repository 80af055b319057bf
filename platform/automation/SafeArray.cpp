#include "automation/SafeArray.h"

#include "automation/DeferredRelease.h"
#include "automation/Variant.h"
#include "automation/VbError.h"

#include <atomic>

namespace automation {

struct SafeArray::Data {
    std::atomic<int> refs{1};
    std::vector<ArrayBound> bounds;
    std::vector<Variant> elements;
    VarType elementType = VarType::Variant;
    bool fixed = false;
};

namespace {

qsizetype elementCount(const std::vector<ArrayBound> &bounds) {
    if (bounds.empty()) return 0;
    qsizetype total = 1;
    for (const ArrayBound &b : bounds) {
        if (b.count < 0) throw VbError(errc::kSubscriptOutOfRange);
        total *= b.count;
        // Far beyond any array a game makes; refuse rather than exhaust memory.
        if (total > (qsizetype(1) << 28)) throw VbError(errc::kOutOfMemory);
    }
    return total;
}

} // namespace

SafeArray::SafeArray() : data_(new Data) {}

SafeArray::SafeArray(std::vector<ArrayBound> bounds, VarType elementType) : data_(new Data) {
    try {
        data_->elements.resize(elementCount(bounds));
    } catch (...) {
        delete data_;
        throw;
    }
    data_->bounds = std::move(bounds);
    data_->elementType = elementType;
}

SafeArray SafeArray::fromList(std::vector<Variant> items, int32_t lower) {
    SafeArray array;
    array.data_->bounds = {ArrayBound{lower, int32_t(items.size())}};
    array.data_->elements = std::move(items);
    return array;
}

SafeArray::SafeArray(const SafeArray &other) noexcept : data_(other.data_) {
    data_->refs.fetch_add(1, std::memory_order_relaxed);
}

SafeArray::SafeArray(SafeArray &&other) noexcept : data_(other.data_) {
    // A moved-from array must stay usable: it gets its own empty storage.
    other.data_ = new Data;
}

SafeArray &SafeArray::operator=(const SafeArray &other) noexcept {
    SafeArray copy(other);
    std::swap(data_, copy.data_);
    return *this;
}

SafeArray &SafeArray::operator=(SafeArray &&other) noexcept {
    std::swap(data_, other.data_);
    return *this;
}

SafeArray::~SafeArray() {
    unreference(data_);
}

void SafeArray::unreference(Data *data) noexcept {
    // An array nested in an array nested in ... is freed level by level.
    if (data->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
        freeReleased([](void *held) { delete static_cast<Data *>(held); }, data);
}

void SafeArray::detach() {
    if (data_->refs.load(std::memory_order_acquire) == 1) return;
    Data *copy = new Data;
    copy->bounds = data_->bounds;
    copy->elements = data_->elements;
    copy->elementType = data_->elementType;
    copy->fixed = data_->fixed;
    unreference(data_);
    data_ = copy;
}

int SafeArray::dimensions() const {
    return int(data_->bounds.size());
}

ArrayBound SafeArray::bound(int dimension) const {
    if (dimension < 1 || dimension > dimensions()) throw VbError(errc::kSubscriptOutOfRange);
    return data_->bounds[dimension - 1];
}

qsizetype SafeArray::size() const {
    return qsizetype(data_->elements.size());
}

VarType SafeArray::elementType() const {
    return data_->elementType;
}

static qsizetype flatIndex(const std::vector<ArrayBound> &bounds, std::span<const int32_t> indexes) {
    if (indexes.size() != bounds.size() || bounds.empty()) throw VbError(errc::kSubscriptOutOfRange);
    qsizetype position = 0;
    qsizetype stride = 1;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        const int64_t offset = int64_t(indexes[i]) - bounds[i].lower;
        if (offset < 0 || offset >= bounds[i].count) throw VbError(errc::kSubscriptOutOfRange);
        position += qsizetype(offset) * stride;
        stride *= bounds[i].count;
    }
    return position;
}

const Variant &SafeArray::at(std::span<const int32_t> indexes) const {
    return data_->elements[flatIndex(data_->bounds, indexes)];
}

Variant &SafeArray::at(std::span<const int32_t> indexes) {
    const qsizetype position = flatIndex(data_->bounds, indexes);
    detach();
    return data_->elements[position];
}

const Variant &SafeArray::atFlat(qsizetype position) const {
    if (position < 0 || position >= size()) throw VbError(errc::kSubscriptOutOfRange);
    return data_->elements[position];
}

Variant &SafeArray::atFlat(qsizetype position) {
    if (position < 0 || position >= size()) throw VbError(errc::kSubscriptOutOfRange);
    detach();
    return data_->elements[position];
}

void SafeArray::redim(std::vector<ArrayBound> bounds, bool preserve) {
    if (data_->fixed) throw VbError(errc::kArrayFixedOrLocked);
    const qsizetype total = elementCount(bounds);
    if (preserve && !data_->bounds.empty()) {
        // Only the last dimension may change; the others must stay as they were.
        if (bounds.size() != data_->bounds.size()) throw VbError(errc::kSubscriptOutOfRange);
        for (std::size_t i = 0; i + 1 < bounds.size(); ++i)
            if (bounds[i].lower != data_->bounds[i].lower || bounds[i].count != data_->bounds[i].count)
                throw VbError(errc::kSubscriptOutOfRange);
        // Storage runs first dimension fastest, so the kept elements are a
        // prefix (the lower bound of the last dimension is taken as the new
        // one). The storage grows in place with room to spare, so a script
        // that adds one element at a time pays a constant amortised cost per
        // element; when it must move, the elements are moved, not copied.
        detach();
        data_->elements.resize(std::size_t(total));
        data_->bounds = std::move(bounds);
        return;
    }
    std::vector<Variant> elements(total);
    detach();
    data_->bounds = std::move(bounds);
    data_->elements = std::move(elements);
}

void SafeArray::erase() {
    detach();
    if (data_->fixed) {
        for (Variant &element : data_->elements)
            element = Variant();
    } else {
        data_->bounds.clear();
        data_->elements.clear();
    }
}

bool SafeArray::isFixed() const {
    return data_->fixed;
}

void SafeArray::setFixed(bool fixed) {
    detach();
    data_->fixed = fixed;
}

} // namespace automation
