#include "HeldMemory.h"

#include "MemoryBudget.h"
#include "ScriptObject.h"
#include "builtins/Dictionary.h"

namespace vbscript {

using automation::Variant;

void HeldMemory::add(const Variant &value) {
    // A reference passed into a procedure is counted where it points.
    if (value.isByRef()) return;
    if (value.isString())
        addText(value.stringValue());
    else if (value.isArray())
        addArray(value.arrayValue());
    else if (value.isObject() && !value.isNothing())
        addObject(value.objectValue().get());
}

void HeldMemory::addText(const QString &text) {
    if (!text.data_ptr().isMutable()) return; // a literal of the program text
    // Copies of a text share its characters.
    if (!text.isDetached() && !seen_.insert(text.constData()).second) return;
    // Its characters, as they were counted when made; the room a text that
    // grows in place keeps for the next time is left out, so that what a
    // script holds does not depend on how its texts were built.
    bytes_ += textBytes(text.size());
}

void HeldMemory::addArray(const automation::SafeArray &array) {
    // Copies of an array share their cells until one is written.
    if (array.size() > 0 && !seen_.insert(&array.atFlat(0)).second) return;
    bytes_ += arrayBytes(array.size());
    arrays_.push_back(&array);
}

void HeldMemory::addObject(automation::Object *object) {
    if (!seen_.insert(object).second) return;
    objects_.push_back(object);
}

int64_t HeldMemory::total() {
    while (!arrays_.empty() || !objects_.empty()) {
        if (!arrays_.empty()) {
            const automation::SafeArray &array = *arrays_.back();
            arrays_.pop_back();
            for (qsizetype i = 0; i < array.size(); ++i)
                add(array.atFlat(i));
            continue;
        }
        automation::Object *object = objects_.back();
        objects_.pop_back();
        if (const auto *instance = dynamic_cast<const ScriptObject *>(object)) {
            bytes_ += kObjectOverheadBytes + int64_t(instance->fields.size() * sizeof(Variant));
            for (const Variant &field : instance->fields)
                add(field);
        } else if (const auto *dictionary = dynamic_cast<const builtins::Dictionary *>(object)) {
            bytes_ += kObjectOverheadBytes;
            dictionary->forEachEntry([this](const Variant &key, const Variant &item) {
                // The entry, with the text it is found under.
                bytes_ +=
                    kDictionaryEntryBytes + textBytes(key.isString() ? key.stringValue().size() + 1 : 16);
                add(key);
                add(item);
            });
        }
    }
    return bytes_;
}

} // namespace vbscript
