#include "project/ProjectInformation.h"

#include "common/ErrorBox.h"
#include "common/QuoteConversions.h"
#include "project/ProjectFolders.h"

#include "automation/Variant.h"
#include "automation/VbError.h"
#include "system/ValueFile.h"

#include <optional>

// Process-wide: the project's data, read by the welcome window before any game
// window exists and read by the error boxes and settings of every floor.
ProjectInformationRecord ProjectInformation;

void ResetProjectInformation() {
    auto &p = ProjectInformation;
    p.ProjectName.clear();
    p.InventorySpacingX = 10;
    p.InventorySpacingY = 10;
    p.InventoryEnabled = true;
    p.InventoryAnimatedShow = true;
    p.InventoryAnimatedHide = true;
    p.HideInventoryHandleWhenEmpty = true;
    p.PopUpInventoryOnPickUp = true;
    p.CustomInventoryGraphics = false;
    p.InventoryHandleImage = QStringLiteral("DEFAULT");
    p.InventoryBackgroundImage = QStringLiteral("DEFAULT");
    p.DefaultCursorName = QStringLiteral("DEFAULT");
    p.InventoryMenuButtonImage = QStringLiteral("DEFAULT");
    p.ProjectResolutionIndex = 0;
    p.WelcomeLogoVariant = 0;
    p.WelcomeLogoFlag = false;
    p.GameStartScript.clear();
    p.EveryFrameScript.clear();
    p.CustomMenuScript.clear();
    p.WindowedMode = false;
    p.SkipWelcomeScreen = false;
    p.HideOptionsMenu = false;
    p.DisableMenus = false;
    p.UseGameStartScript = false;
    p.UseEveryFrameScript = false;
    p.RightClickTogglesInventory = false;
    p.UseCustomMenuScript = false;
}

namespace {

// Game areas the player can show, in pixels each way: a larger one would
// take gigabytes for its picture, and none at all would show no window.
constexpr int kLargestGameArea = 8192;
// The authoring tool's usual game area, played when the project's cannot be.
constexpr int kUsualGameWidth = 640;
constexpr int kUsualGameHeight = 480;

bool isShowable(int pixels) {
    return pixels >= 1 && pixels <= kLargestGameArea;
}

// A game area that cannot be shown is replaced by the usual one; the
// description of the replacement, or nothing when the area is showable.
std::optional<QString> replaceUnshowableGameArea() {
    auto &p = ProjectInformation;
    if (isShowable(p.ProjectWidth) && isShowable(p.ProjectHeight)) return std::nullopt;
    const QString description =
        QStringLiteral("The game area of %1 x %2 pixels cannot be shown (1 to %3 pixels each way); the game "
                       "plays at %4 x %5.")
            .arg(p.ProjectWidth)
            .arg(p.ProjectHeight)
            .arg(kLargestGameArea)
            .arg(kUsualGameWidth)
            .arg(kUsualGameHeight);
    p.ProjectWidth = kUsualGameWidth;
    p.ProjectHeight = kUsualGameHeight;
    return description;
}

// Values 1 to 64 in groups; each group after the first starts only when the
// file has not ended before it.
void readGroups(sys::ValueFileReader &in) {
    auto &p = ProjectInformation;
    // Group 1: values 1 to 11.
    p.ProjectName = in.readString();
    in.readString();
    p.ProjectTitle = in.readString();
    in.readInteger();
    p.StartFrameName = in.readString();
    p.ProjectVersion = in.readString();
    p.ProjectWidth = in.readInteger();
    p.ProjectHeight = in.readInteger();
    p.AuthorName = in.readString();
    p.AuthorEmail = in.readString();
    p.AuthorHomepage = in.readString();

    if (in.atEnd()) return; // group 2: value 12
    p.OfferResolutionChange = 1;
    p.OfferResolutionChange = in.readInteger();

    if (in.atEnd()) return; // group 3: values 13 to 16
    in.skipValues(3);
    p.WelcomeSchemeName = in.readString();

    if (in.atEnd()) return; // group 4: values 17 to 22
    in.skipValues(3);
    p.HideLoadGame = in.readBoolean();
    p.HideSaveGame = in.readBoolean();
    in.skipValues(1);

    if (in.atEnd()) return; // group 5: values 23 to 38
    in.readString();
    in.skipValues(1);
    p.InventorySpacingX = in.readLong();
    p.InventorySpacingY = in.readLong();
    p.InventoryEnabled = in.readBoolean();
    p.InventoryAnimatedShow = in.readBoolean();
    p.InventoryAnimatedHide = in.readBoolean();
    p.HideInventoryHandleWhenEmpty = in.readBoolean();
    p.PopUpInventoryOnPickUp = in.readBoolean();
    p.CustomInventoryGraphics = in.readBoolean();
    p.InventoryHandleImage = in.readString();
    p.InventoryBackgroundImage = in.readString();
    p.ProjectResolutionIndex = in.readInteger();
    in.skipValues(2);
    p.DefaultCursorName = in.readString();

    if (in.atEnd()) return; // group 6: values 39 to 41
    in.skipValues(2);
    p.WindowedMode = in.readBoolean();

    if (in.atEnd()) return; // group 7: values 42 to 44
    in.skipValues(1);
    p.SkipWelcomeScreen = in.readBoolean();
    in.readBoolean();

    if (in.atEnd()) return; // group 8: values 45 and 46
    in.skipValues(1);
    in.readBoolean();

    if (in.atEnd()) return; // group 9: value 47
    p.HideOptionsMenu = in.readBoolean();

    if (in.atEnd()) return; // group 10: value 48
    p.DisableMenus = in.readBoolean();

    if (in.atEnd()) return; // group 11: values 49 to 55
    in.skipValues(3);
    p.UseGameStartScript = in.readBoolean();
    p.GameStartScript = PipeToQuote(in.readString());
    p.UseEveryFrameScript = in.readBoolean();
    p.EveryFrameScript = PipeToQuote(in.readString());

    if (in.atEnd()) return; // group 12: value 56
    in.readBoolean();

    if (in.atEnd()) return; // group 13: value 57
    in.readLong();

    if (in.atEnd()) return; // group 14: value 58
    p.RightClickTogglesInventory = in.readBoolean();

    if (in.atEnd()) return; // group 15: values 59 to 61
    p.UseCustomMenuScript = in.readBoolean();
    p.CustomMenuScript = PipeToQuote(in.readString());
    p.InventoryMenuButtonImage = in.readString();

    if (in.atEnd()) return; // group 16: values 62 to 64
    p.ShowFullScreenToggle = in.readBoolean();
    p.HideCursorDuringVideos = in.readBoolean();
    p.VideosNotSkippable = in.readBoolean();
}

} // namespace

bool LoadProjectInformation() {
    ResetProjectInformation();
    const QString file = ProjectFolders.ConfigFolder + QStringLiteral("General");
    try {
        sys::ValueFileReader in(file);
        readGroups(in);
        // Read whole, the file's one failure may still be its game area.
        if (const auto replaced = replaceUnshowableGameArea())
            throw automation::VbError(automation::errc::kInvalidProcedureCall, *replaced);
        return true;
    } catch (const std::exception &error) {
        // A file that failed before its game area leaves it showable too.
        replaceUnshowableGameArea();
        ShowFileErrorBox(QStringLiteral(" Error loading project information."), file, error);
        return false;
    }
}
