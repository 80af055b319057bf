/*
 * Keeps one table from class identifier to factory and creates components through it. Each
 * operation locks the table's mutex and uses the trimmed, lower-case identifier, so spellings that
 * differ in case or outer blanks meet in one entry. Creation holds the lock only while it copies
 * the factory out, then runs that copy.
 */
#include "automation/ComponentRegistry.h"

#include "automation/VbError.h"

#include <QHash>

#include <mutex>

namespace automation::ComponentRegistry {

namespace {

struct Entry {
    QString progId; // as first registered, for listing
    ComponentFactory factory;
};

struct Registry {
    std::mutex mutex;
    QHash<QString, Entry> classes; // by identifier in lower case
};

Registry &registry() {
    static Registry instance;
    return instance;
}

QString keyOf(const QString &progId) {
    return progId.trimmed().toLower();
}

} // namespace

void registerClass(const QString &progId, ComponentFactory factory) {
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    // Replaces the whole entry, listed spelling included: after "Pano.View" and then "pano.view",
    // only the second is listed.
    r.classes.insert(keyOf(progId), Entry{progId.trimmed(), std::move(factory)});
}

void unregisterClass(const QString &progId) {
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    r.classes.remove(keyOf(progId));
}

bool isRegistered(const QString &progId) {
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    return r.classes.contains(keyOf(progId));
}

Component create(const QString &progId, QWidget *parent) {
    ComponentFactory factory;
    {
        Registry &r = registry();
        std::lock_guard lock(r.mutex);
        auto it = r.classes.constFind(keyOf(progId));
        if (it == r.classes.constEnd()) throw VbError(errc::kCannotCreateObject);
        factory = it->factory; // called unlocked: it may register or create others
    }
    Component component = factory ? factory(parent) : Component{};
    if (!component.object) {
        // The widget may already sit in the parent, so it is deleted before the error is raised.
        // If it is gone already, the QPointer gives null and the delete does nothing.
        delete component.widget.data();
        throw VbError(errc::kCannotCreateObject);
    }
    return component;
}

QStringList registeredClasses() {
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    QStringList names;
    for (const Entry &entry : std::as_const(r.classes))
        names.append(entry.progId);
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace automation::ComponentRegistry
