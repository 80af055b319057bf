#include "system/UserSettingsStore.h"

#include <QSettings>
#include <QStandardPaths>

namespace sys {
namespace {

// The store's names ignore letter case, as registry names do, and keep "/"
// and "\" as plain characters instead of letting them open sub-groups.
QString escapedName(const QString &name) {
    QString out = name.toLower();
    out.replace(u'%', QLatin1String("%25"));
    out.replace(u'/', QLatin1String("%2F"));
    out.replace(u'\\', QLatin1String("%5C"));
    return out.isEmpty() ? QStringLiteral("%00") : out;
}

QString settingPath(const QString &app, const QString &section, const QString &key) {
    return escapedName(app) + u'/' + escapedName(section) + u'/' + escapedName(key);
}

} // namespace

QString userSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/TollivarPlayer/UserSettings.ini");
}

QString getSetting(const QString &app, const QString &section, const QString &key,
                   const QString &defaultValue) {
    const QSettings store(userSettingsFile(), QSettings::IniFormat);
    const QVariant value = store.value(settingPath(app, section, key));
    return value.isValid() ? value.toString() : defaultValue;
}

void saveSetting(const QString &app, const QString &section, const QString &key, const QString &value) {
    QSettings store(userSettingsFile(), QSettings::IniFormat);
    store.setValue(settingPath(app, section, key), value);
    store.sync();
}

} // namespace sys
