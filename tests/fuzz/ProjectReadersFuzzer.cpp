// The welcome screen's scheme and the player's "Player.ini" on arbitrary
// bytes, read from a game folder as the start-up reads them: they may report
// failures in their boxes (the scheme shows none), never crash or hang.
// Input: the scheme file, "\n@@\n", the settings file.
#include "FuzzGameFolder.h"

#include "project/CompatibilityValues.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "startup/frmWelcome.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    fuzzgame::startHeadless(argc, argv);
    SetDefaultTexts(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QList<QByteArray> files = fuzzgame::splitInput(data, size, 2);
    fuzzgame::freshGameFolder();
    fuzzgame::writeGameFile(QStringLiteral("Schemes/Fuzz/Scheme.txt"), files[0]);
    fuzzgame::writeGameFile(QStringLiteral("Player.ini"), files[1]);

    (void)CipherKey();
    for (const char *extension : {".bmp", ".wav", ".jpg", ".xyz"})
        (void)ScrambledExtensionCode(QLatin1String(extension), true);

    ResetProjectInformation();
    ProjectInformation.WelcomeSchemeName = QStringLiteral("Fuzz");
    frmWelcome welcome;
    welcome.UseScheme(QStringLiteral("Fuzz"));
    return 0;
}
