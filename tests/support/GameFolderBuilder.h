#pragma once

#include "core/FrameFile.h"

#include "automation/Variant.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <vector>

namespace sys {
class ValueFields;
}

// Writes fixture game folders in the authoring tool's formats, so that a test
// makes a small game in a few lines. Game paths are written as the game writes
// them ("Frames\Hall.fme"); value files go through sys::ValueFileWriter.
namespace fixture {

// One value of a sequential value file.
class Value {
public:
    enum class Kind { Empty, Boolean, Integer, Number, Text, Raw };
    Value() = default;
    Value(bool b) : kind_(Kind::Boolean), integer_(b) {}
    Value(int i) : kind_(Kind::Integer), integer_(i) {}
    Value(long i) : kind_(Kind::Integer), integer_(i) {}
    Value(long long i) : kind_(Kind::Integer), integer_(i) {}
    Value(double d) : kind_(Kind::Number), number_(d) {}
    Value(const char *text) : kind_(Kind::Text), text_(QString::fromUtf8(text)) {}
    Value(const QString &text) : kind_(Kind::Text), text_(text) {}
    // Written exactly as given, without quotes: for malformed files.
    static Value raw(const QString &token);

    Kind kind() const { return kind_; }
    long long integer() const { return integer_; }
    double number() const { return number_; }
    const QString &text() const { return text_; }

private:
    Kind kind_ = Kind::Empty;
    long long integer_ = 0;
    double number_ = 0;
    QString text_;
};

using Values = std::vector<Value>;

// A value as the player's records hold it, and back.
automation::Variant variant(const Value &value);
// The values a record's field list collected for writing, in file order.
Values valuesOf(const sys::ValueFields &fields);

// The 64 values of Config\General, as the authoring tool writes them. The
// defaults make a complete project; tests change what they need.
struct GeneralFile {
    QString ProjectName = "FixtureGame";
    QString ProjectTitle = "The Fixture Game";
    QString StartFrameName = "Start";
    QString ProjectVersion = "1.0";
    int ProjectWidth = 640;
    int ProjectHeight = 480;
    QString AuthorName = "A. Author";
    QString AuthorEmail = "author@example.org";
    QString AuthorHomepage = "https://example.org/";
    int OfferResolutionChange = 1;
    QString WelcomeSchemeName;
    bool HideLoadGame = false;
    bool HideSaveGame = false;
    long InventorySpacingX = 10;
    long InventorySpacingY = 10;
    bool InventoryEnabled = true;
    bool InventoryAnimatedShow = true;
    bool InventoryAnimatedHide = true;
    bool HideInventoryHandleWhenEmpty = true;
    bool PopUpInventoryOnPickUp = true;
    bool CustomInventoryGraphics = false;
    QString InventoryHandleImage = "DEFAULT";
    QString InventoryBackgroundImage = "DEFAULT";
    int ProjectResolutionIndex = 0;
    QString DefaultCursorName = "DEFAULT";
    bool WindowedMode = true;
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
    QString InventoryMenuButtonImage = "DEFAULT";
    bool ShowFullScreenToggle = false;
    bool HideCursorDuringVideos = false;
    bool VideosNotSkippable = false;

    // The 64 values in file order (unused and skipped values filled in; a
    // double quote in a script is stored as "|").
    Values values() const;
};

// Welcome-screen scheme: Schemes\<name>\Scheme.txt and its pictures.
struct SchemeFile {
    Values pictureEntries; // file names, "[none]" or "[default]"
    Values colours;        // A colours: background, title, text[, button]
    bool writeColourCount = true;
    bool writeTitleGroup = true; // three skipped values, then B
    int titleHidden = 0;         // B: 0 shows the title line
    bool writeLogoGroup = true;  // one skipped value, logo variant, logo flag
    int logoVariant = 2;
    bool logoFlag = true;
};

// The groups that newer versions of the tool appended to a frame file after
// its first ten values, in file order. A file written up to one of them holds
// it and every group before it.
enum FrameFileGroup : int {
    kFrameFirstValuesOnly = 0,
    kFrameSoundsGroup,
    kFrameVideoPlaceGroup,
    kFrameMusicLoopsGroup,
    kFrameTimerTransitionGroup,
    kFrameTransitionNumberGroup,
    kFrameScriptGroup,
    kFrameChannelsGroup,
    kFrameVideoFirstGroup,
    kFramePluginActionsGroup,
};

// A frame file: the values the player reads (the script with its double
// quotes, the plug-in actions with theirs doubled), the frame timer's
// transition, and the last group written. By default a picture frame of ten
// values without picture, music or timer.
struct FrameFile : FrameFileValues {
    FrameFile();
    // Appends a sound-channel entry of up to five slots and counts it.
    void addChannelEntry(const Values &entryValues);
    FrameTimerTransition TimerTransition;
    int groups = kFrameFirstValuesOnly;
};

class GameFolderBuilder {
public:
    // A fresh game folder in a temporary directory, removed with the builder.
    GameFolderBuilder();
    GameFolderBuilder(const GameFolderBuilder &) = delete;
    GameFolderBuilder &operator=(const GameFolderBuilder &) = delete;
    ~GameFolderBuilder();

    // The folder as a native absolute path ending in "/".
    QString folder() const;
    // The native path of a game path ("Config\General").
    QString path(const QString &gamePath) const;

    // Links at the top of the folder, where `run` has its own libraries, to
    // those this program runs: a control library loaded from the game's
    // RADuzi folder finds them in the folder above its own.
    void linkPlayerLibraries() const;

    // Generic writers; missing folders are created.
    void makeFolder(const QString &gamePath) const;
    void writeBytes(const QString &gamePath, const QByteArray &bytes) const;
    void writeText(const QString &gamePath, const QString &windows1252Text) const;
    // One line per entry of `lines`, its values separated by commas.
    void writeValueLines(const QString &gamePath, const std::vector<Values> &lines) const;
    // One value per line.
    void writeValues(const QString &gamePath, const Values &values) const;
    // The values a record's field list collected, one per line.
    void writeValues(const QString &gamePath, const sys::ValueFields &fields) const;
    // Each record's values one per line, then "----- SEPARATOR -----".
    void writeRecords(const QString &gamePath, const std::vector<Values> &records) const;

    // Config
    void writeGeneral(const GeneralFile &general = {}, int valueCount = 64) const;
    // Config\Texts; mode 2 writes five skipped values, n and the texts.
    void writeTexts(int mode, const QStringList &texts = {}) const;
    // Config\Variables: a header, the integer variables, and after "***" the
    // variant variables (no marker when there are none).
    void writeVariables(const QStringList &integerNames, const QStringList &variantNames = {}) const;
    // Config\More, section "General".
    void writeMore(const QList<std::pair<QString, QString>> &generalKeys) const;
    // Config\Procedures: three header lines, then the lines, each enciphered
    // with the default cipher key and the project name's key number when asked.
    void writeProcedures(const QStringList &lines, bool enciphered, const QString &projectName) const;

    // Frames
    void writeFrame(const QString &frameName, const FrameFile &frame = {}) const;
    void writeHotspotCount(const QString &frameName, const Value &count) const;

    // A picture of one colour. The format follows the extension (.bmp, .jpg,
    // .png; anything else, a scrambled name among them, is written as BMP)
    // unless `format` names one.
    void writePicture(const QString &gamePath, QSize size, QColor colour, const char *format = nullptr) const;
    void writePicture(const QString &gamePath, const QImage &picture, const char *format = nullptr) const;

    void writeScheme(const QString &schemeName, const SchemeFile &scheme) const;

    // A text enciphered so that DecipherText(result, keyNumber) gives `plain`,
    // with the default cipher key.
    static QString encipherText(const QString &plain, int32_t keyNumber);

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

} // namespace fixture
