#pragma once

#include "GameFolderBuilder.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Fixture files of hotspot actions, item actions and frame text labels, in
// the authoring tool's formats.
namespace fixture {

// The groups that newer versions of the tool appended after an action
// record's core, in the order they follow it. A record written up to one of
// them holds it and every group before it.
enum ActionRecordGroup : int {
    kNoGroups = 0,
    kStopsAndVideoGroup,
    kMusicAndEffectGroup,
    kGoingBackGroup,
    kMessagePlaceGroup,
    kVariableListsGroup,
    kMusicLoopsGroup,
    kTransitionGroup,
    kScriptGroup,
    kTransitionNumberGroup,
    kSoundChannelsGroup,
    kItemGroup,
    kPluginActionsGroup,
    kAllGroups = kPluginActionsGroup,
};

// One action record. `groups` is the last of the groups after the core that
// is written.
struct ActionRecordValues {
    // Core.
    Value variableChangeOn = 0;
    QString variableName;
    Value setToZero = 0, setToOne = 0, invert = 0;
    Value showMessage = 0;
    Value messageText = "";
    Value remove = 0;
    Value quit = 0;
    Value goToFrameOn = 0;
    QString frameToGoTo;
    // Stops and video.
    int stopMusic = 0, stopAllSounds = 0, playVideo = 0;
    QString videoFile;
    bool videoOwnSizeTopLeft = false, videoOwnSizeAt = false;
    int videoLeft = 0, videoTop = 0, videoWidth = 0, videoHeight = 0;
    // Music and sound effect.
    Value stopEffect = 0, playMusic = 0, musicFile = "", playEffect = 0, effectFile = "";
    // Going back; message place.
    Value goBack = 0;
    Value inStrip = false;
    // Variable lists.
    int listsOn = 0;
    QStringList listZero, listOne, listInvert;
    bool musicLoops = true;
    // Transition.
    Value withTransition = 0;
    double transitionMs = 0;
    // Script ("|" stands for a double quote).
    bool scriptOn = false;
    QString script;
    int transitionNumber = 0;
    // Sound channels: K values per entry, then the entries as written.
    Value fadeMs = 0;
    int valuesPerEntry = 5;
    std::vector<Values> channelEntries;
    // Item.
    bool giveItem = false;
    QString itemName;
    // Plug-in actions (character 254 or "~" for a double quote).
    QString pluginActions;

    int groups = kAllGroups;

    Values values() const;
};

// FramesData\<frame><extension>: hotspot n's record is the n-th, each after
// ten header values and before the separator line. Without `lastSeparator`
// the last record ends with the file.
void writeHotspotActions(const GameFolderBuilder &builder, const QString &frame,
                         const std::vector<ActionRecordValues> &records,
                         const QString &extension = QStringLiteral(".fm3"), bool lastSeparator = true);

// FramesData\<frame>.fm0: records keyed "<hotspot>_<item>.drg".
void writeItemActions(const GameFolderBuilder &builder, const QString &frame,
                      const std::vector<std::pair<QString, ActionRecordValues>> &records);

// One text label: positions in 1/15 pixel, size in points, colour as
// red + 256 x green + 65536 x blue.
struct TextLabelValues {
    Value merged = 0;
    Value caption = "";
    Value left = 0, top = 0;
    Value bold = false, italic = false;
    Value fontName = "Arial";
    Value fontSize = 12;
    Value strikethrough = false, underline = false;
    Value color = 0;

    Values values() const;
};

// FramesData\<frame><extension>: 21 values a label, no separator.
void writeFrameTexts(const GameFolderBuilder &builder, const QString &frame,
                     const std::vector<TextLabelValues> &labels,
                     const QString &extension = QStringLiteral(".fm1"));

} // namespace fixture
