#pragma once

#include <QString>

#include <cstdint>

// The values of Config\General, read once at start-up. Only WindowedMode and
// DefaultCursorName change afterwards.
struct ProjectInformationRecord {
    QString ProjectName;
    QString ProjectTitle;
    QString StartFrameName;
    QString ProjectVersion;
    int16_t ProjectWidth = 0;
    int16_t ProjectHeight = 0;
    QString AuthorName;
    QString AuthorEmail;
    QString AuthorHomepage;
    int16_t OfferResolutionChange = 0;
    QString WelcomeSchemeName;
    bool HideLoadGame = false;
    bool HideSaveGame = false;
    int32_t InventorySpacingX = 0;
    int32_t InventorySpacingY = 0;
    bool InventoryEnabled = false;
    bool InventoryAnimatedShow = false;
    bool InventoryAnimatedHide = false;
    bool HideInventoryHandleWhenEmpty = false;
    bool PopUpInventoryOnPickUp = false;
    bool CustomInventoryGraphics = false;
    QString InventoryHandleImage;
    QString InventoryBackgroundImage;
    int16_t ProjectResolutionIndex = 0;
    QString DefaultCursorName;
    bool WindowedMode = false;
    bool SkipWelcomeScreen = false;
    bool HideOptionsMenu = false;
    bool DisableMenus = false;
    bool UseGameStartScript = false;
    QString GameStartScript;
    bool UseEveryFrameScript = false;
    QString EveryFrameScript;
    bool RightClickTogglesInventory = false;
    bool UseCustomMenuScript = false;
    QString CustomMenuScript;
    QString InventoryMenuButtonImage;
    bool ShowFullScreenToggle = false;
    bool HideCursorDuringVideos = false;
    bool VideosNotSkippable = false;
    // The welcome scheme's logo values: read with the scheme, shown nowhere.
    int16_t WelcomeLogoVariant = 0;
    bool WelcomeLogoFlag = false;
};

extern ProjectInformationRecord ProjectInformation;

// Puts back the defaults of the fields that have one other than "", 0, False.
void ResetProjectInformation();

// ResetProjectInformation, then reads ConfigFolder & "General". Later groups
// are read only when the file has not ended before them; a malformed file
// shows " Error loading project information." with the file and the failure,
// keeps what was read and gives False.
bool LoadProjectInformation();
