#include "common/UserSettings.h"

#include "project/ProjectInformation.h"

#include "automation/VbError.h"
#include "system/UserSettingsStore.h"

namespace {
const QString kApplication = QStringLiteral("Software");
}

QString GetUserSetting(const QString &key, const QString &defaultValue) {
    return sys::getSetting(kApplication, ProjectInformation.ProjectName, key, defaultValue);
}

void SaveUserSetting(const QString &key, const QString &value) {
    if (ProjectInformation.ProjectName.isEmpty())
        throw automation::VbError(automation::errc::kInvalidProcedureCall);
    sys::saveSetting(kApplication, ProjectInformation.ProjectName, key, value);
}
