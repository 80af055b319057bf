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
        if (b.count < 0) throw VbError(errc::SubscriptOutOfRange);
        total *= b.count;
        // Far beyond any array a game makes; refuse rather than exhaust memory.
        if (total > (qsizetype(1) << 28)) throw VbError(errc::OutOfMemory);
    }
    return total;
}

} // namespace

SafeArray::SafeArray() : d(new Data) {}

SafeArray::SafeArray(std::vector<ArrayBound> bounds, VarType elementType) : d(new Data) {
    try {
        d->elements.resize(elementCount(bounds));
    } catch (...) {
        delete d;
        throw;
    }
    d->bounds = std::move(bounds);
    d->elementType = elementType;
}

SafeArray SafeArray::fromList(std::vector<Variant> items, int32_t lower) {
    SafeArray array;
    array.d->bounds = {ArrayBound{lower, int32_t(items.size())}};
    array.d->elements = std::move(items);
    return array;
}

SafeArray::SafeArray(const SafeArray &other) noexcept : d(other.d) {
    d->refs.fetch_add(1, std::memory_order_relaxed);
}

SafeArray::SafeArray(SafeArray &&other) noexcept : d(other.d) {
    // A moved-from array must stay usable: it gets its own empty storage.
    other.d = new Data;
}

SafeArray &SafeArray::operator=(const SafeArray &other) noexcept {
    SafeArray copy(other);
    std::swap(d, copy.d);
    return *this;
}

SafeArray &SafeArray::operator=(SafeArray &&other) noexcept {
    std::swap(d, other.d);
    return *this;
}

SafeArray::~SafeArray() {
    unreference(d);
}

void SafeArray::unreference(Data *data) noexcept {
    // An array nested in an array nested in ... is freed level by level.
    if (data->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
        freeReleased([](void *held) { delete static_cast<Data *>(held); }, data);
}

void SafeArray::detach() {
    if (d->refs.load(std::memory_order_acquire) == 1) return;
    Data *copy = new Data;
    copy->bounds = d->bounds;
    copy->elements = d->elements;
    copy->elementType = d->elementType;
    copy->fixed = d->fixed;
    unreference(d);
    d = copy;
}

int SafeArray::dimensions() const {
    return int(d->bounds.size());
}

ArrayBound SafeArray::bound(int dimension) const {
    if (dimension < 1 || dimension > dimensions()) throw VbError(errc::SubscriptOutOfRange);
    return d->bounds[dimension - 1];
}

qsizetype SafeArray::size() const {
    return qsizetype(d->elements.size());
}

VarType SafeArray::elementType() const {
    return d->elementType;
}

static qsizetype flatIndex(const std::vector<ArrayBound> &bounds, std::span<const int32_t> indexes) {
    if (indexes.size() != bounds.size() || bounds.empty()) throw VbError(errc::SubscriptOutOfRange);
    qsizetype position = 0;
    qsizetype stride = 1;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        const int64_t offset = int64_t(indexes[i]) - bounds[i].lower;
        if (offset < 0 || offset >= bounds[i].count) throw VbError(errc::SubscriptOutOfRange);
        position += qsizetype(offset) * stride;
        stride *= bounds[i].count;
    }
    return position;
}

const Variant &SafeArray::at(std::span<const int32_t> indexes) const {
    return d->elements[flatIndex(d->bounds, indexes)];
}

Variant &SafeArray::at(std::span<const int32_t> indexes) {
    const qsizetype position = flatIndex(d->bounds, indexes);
    detach();
    return d->elements[position];
}

const Variant &SafeArray::atFlat(qsizetype position) const {
    if (position < 0 || position >= size()) throw VbError(errc::SubscriptOutOfRange);
    return d->elements[position];
}

Variant &SafeArray::atFlat(qsizetype position) {
    if (position < 0 || position >= size()) throw VbError(errc::SubscriptOutOfRange);
    detach();
    return d->elements[position];
}

void SafeArray::redim(std::vector<ArrayBound> bounds, bool preserve) {
    if (d->fixed) throw VbError(errc::ArrayFixedOrLocked);
    const qsizetype total = elementCount(bounds);
    if (preserve && !d->bounds.empty()) {
        // Only the last dimension may change; the others must stay as they were.
        if (bounds.size() != d->bounds.size()) throw VbError(errc::SubscriptOutOfRange);
        for (std::size_t i = 0; i + 1 < bounds.size(); ++i)
            if (bounds[i].lower != d->bounds[i].lower || bounds[i].count != d->bounds[i].count)
                throw VbError(errc::SubscriptOutOfRange);
        // Storage runs first dimension fastest, so the kept elements are a
        // prefix (the lower bound of the last dimension is taken as the new
        // one). The storage grows in place with room to spare, so a script
        // that adds one element at a time pays a constant amortised cost per
        // element; when it must move, the elements are moved, not copied.
        detach();
        d->elements.resize(std::size_t(total));
        d->bounds = std::move(bounds);
        return;
    }
    std::vector<Variant> elements(total);
    detach();
    d->bounds = std::move(bounds);
    d->elements = std::move(elements);
}

void SafeArray::erase() {
    detach();
    if (d->fixed) {
        for (Variant &element : d->elements)
            element = Variant();
    } else {
        d->bounds.clear();
        d->elements.clear();
    }
}

bool SafeArray::isFixed() const {
    return d->fixed;
}

void SafeArray::setFixed(bool fixed) {
    detach();
    d->fixed = fixed;
}

} // namespace automation
