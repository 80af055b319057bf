#pragma once

#include "forms/LentControls.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <map>
#include <type_traits>
#include <vector>

namespace forms {

namespace detail {
[[noreturn]] void throwMissingElement(int index);  // kControlArrayElementMissing
[[noreturn]] void throwAlreadyLoaded();            // kObjectAlreadyLoaded
[[noreturn]] void throwCantUnloadTemplate();       // kCantUnloadDesignTimeControl
[[noreturn]] void throwBadElementIndex(int index); // 340, outside 0..32767
} // namespace detail

// The index of a control-array element as stored on the object by
// ControlArray; -1 for an object that is not an element.
int indexOf(const QObject *object);

// A control array: elements indexed by whole numbers 0 to 32767, sparse.
// Element 0 is the design-time template; it stays as the owner left it
// (hidden) and is never unloaded. Loading an index creates a new element
// from the template's settings through the factory (by default the
// template's cloneSettings()): same parent, same Name (objectName()), hidden.
// Unloading hides the element, blocks its signals, frees its index at once
// and deletes the object later (deleteLater), so a handler may unload its
// own element and even load the same index again before it returns.
// T is a QObject type; for the toolkit's errors see each member.
template <typename T>
class ControlArray {
    static_assert(std::is_base_of_v<QObject, T>);

public:
    using Factory = std::function<T *(const T &templateElement)>;

    explicit ControlArray(T *templateElement, Factory factory = {})
        : factory_(factory ? std::move(factory) : Factory([](const T &t) { return t.cloneSettings(); })) {
        templateElement->setProperty("Index", 0);
        elements_[0] = templateElement;
    }

    // Creates element `index`. Errors: 360 "Object already loaded" when it
    // exists, 340 when the index lies outside 0 to 32767.
    T &load(int index) {
        if (index < 0 || index > 32767) detail::throwBadElementIndex(index);
        if (exists(index)) detail::throwAlreadyLoaded();
        const T &templateElement = at(0);
        T *element = factory_(templateElement);
        element->setObjectName(templateElement.objectName());
        element->setProperty("Index", index);
        if constexpr (std::is_base_of_v<QWidget, T>) element->hide();
        elements_[index] = element;
        return *element;
    }

    // Errors: 362 "Can't unload controls created at design time" for index 0,
    // 340 for an element that does not exist. The controls a script lent the
    // element go back to their homes at once (LentControls.h).
    void unload(int index) {
        if (index == 0) detail::throwCantUnloadTemplate();
        T &element = at(index);
        elements_.erase(index);
        if constexpr (std::is_base_of_v<QWidget, T>) {
            returnLentControls(element);
            element.hide();
        } else if constexpr (requires { element.setEnabled(false); })
            element.setEnabled(false);
        element.blockSignals(true);
        element.setProperty("Index", QVariant());
        element.deleteLater();
    }

    // Unloads every element but the template, highest index first.
    void unloadAll() {
        for (int index : indices())
            if (index != 0) unload(index);
    }

    bool exists(int index) const {
        auto found = elements_.find(index);
        return found != elements_.end() && !found->second.isNull();
    }

    // The element; error 340 "Control array element 'n' doesn't exist".
    T &at(int index) const {
        auto found = elements_.find(index);
        if (found == elements_.end() || found->second.isNull()) detail::throwMissingElement(index);
        return *found->second;
    }
    T &operator[](int index) const { return at(index); }
    T *find(int index) const { return exists(index) ? elements_.at(index).data() : nullptr; }

    // Highest and lowest loaded index (0 with only the template).
    int ubound() const { return liveIndices().back(); }
    int lbound() const { return liveIndices().front(); }
    // Loaded elements, the template included.
    int count() const { return static_cast<int>(liveIndices().size()); }

    // Loaded indices, ascending; a copy, so the caller may load and unload
    // while it walks them.
    std::vector<int> indices() const { return liveIndices(); }
    std::vector<T *> elements() const {
        std::vector<T *> result;
        for (int index : liveIndices())
            result.push_back(elements_.at(index).data());
        return result;
    }

private:
    std::vector<int> liveIndices() const {
        std::vector<int> result;
        for (const auto &[index, element] : elements_)
            if (!element.isNull()) result.push_back(index);
        if (result.empty()) detail::throwMissingElement(0);
        return result;
    }

    Factory factory_;
    std::map<int, QPointer<T>> elements_;
};

} // namespace forms
