#include "project/UiStrings.h"

#include "project/ProjectFolders.h"

#include "automation/Variant.h"
#include "automation/VbError.h"
#include "forms/MessageBox.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"

// Process-wide: the interface texts, read at start-up before any game window
// exists and read by the error boxes of every floor.
std::array<QString, 61> UiStrings;

namespace {

struct Wording {
    const char *program;
    const char *game; // nullptr: the same as the program wording
};

// Entries 1 to 52.
const Wording kWordings[52] = {
    {"Start", "Start New Game"},
    {"  Load...", "Load Game..."},
    {"Exit", nullptr},
    {"Created By:", nullptr},
    {"E-mail:", nullptr},
    {"Web site:", nullptr},
    {"Change display resolution to", nullptr},
    {"  Save...", "Save Game..."},
    {"Please select something.", nullptr},
    {"Do you really want to quit?", nullptr},
    {"Cancel", nullptr},
    {"Exit", nullptr},
    {"Do you want to open the default mail client to send an e-mail to:", nullptr},
    {"Do you want to visit", nullptr},
    {"(You must be connected to the Internet)", nullptr},
    {"", nullptr},
    {"Load", "Load a previously saved game"},
    {"Select the file you wish to load and click 'LOAD'",
     "Select the game you wish to load and click 'LOAD'"},
    {"LOAD", nullptr},
    {"", nullptr},
    {"Save", "Save the current game"},
    {"Remove Selected", nullptr},
    {"Please enter a name (32 characters max)", nullptr},
    {"already exists. Do you want to replace it?", nullptr},
    {"SAVE", nullptr},
    {"Remove Saved File", "Remove Saved Game"},
    {"Do you really want to remove", nullptr},
    {"", nullptr},
    {"Error", nullptr},
    {"An error has occurred. The program may not work properly. Click OK and then press Ctrl+Q "
     "to quit.",
     "An error has occurred. The game may not work properly. Click OK and then press Ctrl+Q to "
     "quit."},
    {"Error description:", nullptr},
    {"Do you want to continue anyway? (not recommended)", nullptr},
    {"The following file is missing:", nullptr},
    {"This file may have been moved or removed from its original location. The program may not "
     "work properly until the missing file is placed back in its original location. Click OK "
     "and then press Ctrl+Q to quit.",
     "This file may have been moved or removed from its original location. The game may not "
     "work properly until the missing file is placed back in its original location. Click OK "
     "and then press Ctrl+Q to quit."},
    {"Please do not use any of the following characters:", nullptr},
    {"Please insert the CD in the CD-Rom drive and then click 'OK'.",
     "Please insert the CD in the CD-ROM drive and then click 'OK'."},
    {"CD-Rom drive:", "CD-ROM Drive:"},
    {"The selected device is unavailable. Make sure that the CD-Rom drive letter is right and "
     "that the disk is properly inserted, and then try again.",
     "The selected device is unavailable. Make sure that the CD-ROM drive letter is right and "
     "that the disk is properly inserted, and then try again."},
    {"", nullptr},
    {"Warning! Your system is set to use large fonts. This program will NOT work properly if you "
     "don't change this setting. Do you want to continue anyway? (not recommended)",
     nullptr},
    {"To fix the problem, go to the 'Control Panel' (from the 'Settings' menu of the Start Menu), "
     "double-click 'Display', click the 'Settings' tab, click 'Advanced...', select 'Small "
     "Fonts' under 'Font size', click 'OK', and then restart your computer.",
     nullptr},
    {"", nullptr},
    {"The following folder is missing:", nullptr},
    {"Make sure that the disk is properly inserted, and then try again.", nullptr},
    {"File Not Found:", nullptr},
    {"The file may be missing, or you may have inserted the wrong CD.", nullptr},
    {"Please insert the CD#", nullptr},
    {"in the CD-Rom drive and click OK to continue...", nullptr},
    {"Options", nullptr},
    {"Disable Transitions", nullptr},
    {"Disable Real-Time Effects", nullptr},
    {"Toggle Full-Screen / Windowed Mode", nullptr},
};

} // namespace

void SetDefaultTexts(bool bGameWording) {
    for (int i = 0; i < 52; ++i) {
        const Wording &w = kWordings[i];
        UiStrings[i + 1] = QString::fromUtf8(bGameWording && w.game ? w.game : w.program);
    }
}

void LoadInterfaceTexts() {
    const QString file = ProjectFolders.ConfigFolder + QStringLiteral("Texts");
    if (!sys::fileExists(file)) {
        SetDefaultTexts(false);
        return;
    }
    try {
        sys::ValueFileReader reader(file);
        const int16_t mode = reader.readInteger();
        if (mode == 1) {
            SetDefaultTexts(true);
        } else if (mode == 2) {
            SetDefaultTexts(false);
            for (int i = 0; i < 5; ++i)
                reader.readValue();
            const int16_t n = reader.readInteger();
            for (int i = 1; i <= n; ++i) {
                const QString text = reader.readString();
                if (i >= static_cast<int>(UiStrings.size()))
                    throw automation::VbError(automation::errc::kSubscriptOutOfRange);
                UiStrings[i] = text;
            }
        } else {
            // The program wording, also for a mode the file should not hold:
            // without texts the welcome screen would show no buttons and
            // every box would be blank.
            SetDefaultTexts(false);
        }
    } catch (const std::exception &) {
        forms::MsgBox(QStringLiteral("Unable to load text."), forms::vbCritical, QStringLiteral("Error"));
        SetDefaultTexts(false);
    }
}
