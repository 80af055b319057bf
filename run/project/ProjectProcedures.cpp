/*
 * Loads the project's script text as one string, deciphering it when the settings ask for it. The
 * project folders and the project information must be loaded first, because the key comes from
 * ProjectName.
 */
#include "project/ProjectProcedures.h"

#include "common/ErrorBox.h"
#include "common/LeadingNumber.h"
#include "common/SettingsFiles.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "project/TextDecipher.h"

#include "forms/MessageBox.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"

QString LoadProcedures() {
    // The key adds up the character codes: a project named "AB" gives 65 + 66 = 131.
    const int32_t keyNumber = CharCodeSum(ProjectInformation.ProjectName);
    const bool enciphered =
        LeadingNumber(INIReadString(ProjectFolders.ConfigFolder + QStringLiteral("More"),
                                    QStringLiteral("General"), QStringLiteral("ProcEncr"))) == 1;
    const QString file = ProjectFolders.ConfigFolder + QStringLiteral("Procedures");
    if (!sys::fileExists(file)) return {};
    try {
        sys::ValueFileReader in(file);
        for (int i = 0; i < 3; ++i)
            if (!in.atEnd()) in.lineInput();
        QString result;
        for (;;) {
            const QString line = in.lineInput();
            // Each line is deciphered alone, since its first character seeds the shift and the
            // rest is read backwards from its end.
            result += enciphered ? DecipherText(line, keyNumber) : line;
            if (in.atEnd()) break;
            // Added only when another line follows, so the text does not end with an extra line
            // break.
            result += QStringLiteral("\r\n");
        }
        return result;
    } catch (const std::exception &error) {
        forms::MsgBox(QStringLiteral("Error loading projet procedures. ") + ErrorDescription(error),
                      forms::vbCritical, QStringLiteral("Error"));
    }
    return {};
}
