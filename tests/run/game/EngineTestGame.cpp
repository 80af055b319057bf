/*
 * Gives each test its own throwaway game folder, points the project folders at it and brings the
 * one shared game window back to the start of a new game. SetUp creates the box recorder and the
 * folder builder, then goes through useProject, which fills the global ProjectInformation and ends
 * in resetGame. The write helpers turn short descriptions into frame, hotspot and action files
 * through the builder, so they work only between SetUp and TearDown. Since the window outlives the
 * test, TearDown stops its timer and hides it before the folder goes.
 */
#include "EngineTestGame.h"

#include "ActionFixtures.h"

#include "common/QuoteConversions.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "game/Game.h"
#include "media/FakeSoundPlayer.h"
#include "media/SoundPlayerInterface.h"
#include "project/FrameDescriptions.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "system/PathResolver.h"
#include "system/ValueFields.h"

#include <QDir>
#include <QFile>

namespace {

// Installed before the window first loads, so that its players are fakes.
void UseFakePlayers() {
    // The initialiser of a static local runs once per process, so the first SetUp registers the
    // factory and later calls do nothing.
    static const bool installed = [] {
        media::setSoundPlayerFactory([] { return std::make_unique<media::FakeSoundPlayer>(); });
        return true;
    }();
    (void)installed;
}

} // namespace

void EngineTest::SetUp() {
    forms::overrideTwipsPerPixel(15);
    UseFakePlayers();
    boxes = std::make_unique<forms::MessageBoxRecorder>();
    builder = std::make_unique<fixture::GameFolderBuilder>();
    builder->writeVariables({});
    ClearProjectFolders();
    SetProjectFolders(builder->folder());
    SetDefaultTexts(false);
    // The argument is the member itself, so the assignment inside useProject changes nothing and
    // the defaults of a new GeneralFile apply.
    useProject(general);
}

void EngineTest::TearDown() {
    // Nothing of this test may tick into the next one.
    Game &g = Game::instance();
    g.Timer1()->setEnabled(false);
    g.hide();
    boxes.reset();
    builder.reset();
    // The game folder is gone: tests after this one may read anywhere.
    sys::setAllowedFolders({});
    // Cached lookups may still name files of the deleted folder.
    sys::clearPathCache();
}

Game &EngineTest::game() {
    return Game::instance();
}

// Writes no project file: only the fields listed here reach ProjectInformation. Another field of
// GeneralFile, such as InventoryEnabled, has no effect through this path and needs writeGeneral
// and a load from disk.
void EngineTest::useProject(const fixture::GeneralFile &project) {
    general = project;
    ResetProjectInformation();
    ProjectInformation.ProjectName = project.ProjectName;
    ProjectInformation.ProjectTitle = project.ProjectTitle;
    ProjectInformation.StartFrameName = project.StartFrameName;
    ProjectInformation.ProjectWidth = static_cast<int16_t>(project.ProjectWidth);
    ProjectInformation.ProjectHeight = static_cast<int16_t>(project.ProjectHeight);
    ProjectInformation.WindowedMode = project.WindowedMode;
    ProjectInformation.SkipWelcomeScreen = project.SkipWelcomeScreen;
    ProjectInformation.DisableMenus = project.DisableMenus;
    resetGame();
}

void EngineTest::resetGame() {
    // An earlier test may have left the window unloaded, as the quit test in LifecycleTest does,
    // so it is loaded before its state is reset.
    game().Load();
    game().ResetAll(false);
    ResetCurrentFrameInfo(game());
}

QStringList EngineTest::errorSentences() const {
    const QString frame =
        UiStrings[UiText::kErrorOccurred] + QStringLiteral("\n\n") + UiStrings[UiText::kErrorDescription];
    QStringList sentences;
    for (const forms::RecordedBox &box : boxes->boxes()) {
        QString prompt = box.prompt;
        // The framing text is built with bare line feeds, so the prompt must use them too or the
        // prefix would not match.
        prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // A prompt without the framing text is kept whole, so unrelated boxes show up in the list
        // as well.
        sentences << (prompt.startsWith(frame) ? prompt.mid(frame.size()) : prompt);
    }
    return sentences;
}

media::FakeSoundPlayer &EngineTest::player(int i) {
    // The cast throws std::bad_cast if the slot holds anything but a fake. Don't keep the
    // reference across a script that initialises the slot again, because that puts another object
    // there.
    return dynamic_cast<media::FakeSoundPlayer &>(*game().GetMediaPlayerControlRef(i));
}

HotspotRecord EngineTest::hotspotRecord(const Hotspot &h) {
    using fixture::variant;
    HotspotRecord record;
    record.MergedMarker = variant(h.merged ? 1 : 0);
    record.Left = variant(h.left);
    record.Top = variant(h.top);
    record.Width = variant(h.width);
    record.Height = variant(h.height);
    record.AnimatedPicture = variant(h.animated ? 1 : 0);
    record.PictureOn = variant(h.picture);
    record.PictureFile = variant(h.pictureFile);
    record.Stretch = variant(h.stretch);
    record.Cursor = variant(h.cursor);
    record.ConditionsOn = variant(h.conditionsOn);
    record.MustBeZero = h.mustBeZero;
    record.MustBeOne = h.mustBeOne;
    // Old22 sets neither flag, WithSpeed sets only this one, and Full sets this one and
    // HasLoopingVideo.
    record.HasAnimationSpeed = h.format != Hotspot::Format::Old22;
    record.AnimationSpeed = variant(h.speed);
    record.HasLoopingVideo = h.format == Hotspot::Format::Full;
    record.LoopingVideoOn = variant(false);
    record.LoopingVideoFile = variant("");
    record.VideoSize = variant(0);
    record.VideoRate = variant(0);
    record.VideoPlayCount = variant(1);
    return record;
}

fixture::Values EngineTest::hotspotValues(const Hotspot &hotspot) {
    return recordValues(hotspotRecord(hotspot));
}

fixture::Values EngineTest::recordValues(HotspotRecord record) {
    // The looping flag is tested first because a Full record has both flags set: Full gives 2,
    // WithSpeed 1 and Old22 0.
    sys::ValueFields fields(record.HasLoopingVideo ? 2 : record.HasAnimationSpeed ? 1 : 0);
    SyncHotspotRecord(fields, record);
    return fixture::valuesOf(fields);
}

void EngineTest::writeHotspots(const QString &frame, const std::vector<Hotspot> &hotspots,
                               const QString &extension) {
    std::vector<fixture::Values> records;
    for (const Hotspot &hotspot : hotspots)
        records.push_back(hotspotValues(hotspot));
    builder->writeRecords(QStringLiteral("FramesData\\") + frame + extension, records);
}

void EngineTest::writeColourFrame(const QString &frame, int colour, bool timerOn, const fixture::Value &delay,
                                  const QString &target) {
    fixture::FrameFile file;
    file.BackgroundKind = fixture::variant(0);
    // The colour is stored as decimal text with red in the lowest byte: 0x00FFFF becomes "65535"
    // and shows as yellow.
    file.Background = fixture::variant(QString::number(colour));
    file.FrameTimerOn = timerOn;
    file.FrameTimerDelay = fixture::variant(delay);
    file.FrameTimerTarget = target;
    builder->writeFrame(frame, file);
}

// Nothing here declares the variable, so the test has to do that itself with writeVariables.
void EngineTest::writeFrameWithFlippingHotspot(const QString &frame, const QString &variable) {
    writeColourFrame(frame);
    Hotspot hotspot;
    hotspot.left = 100 * 15, hotspot.top = 100 * 15, hotspot.width = 60 * 15, hotspot.height = 40 * 15;
    writeHotspots(frame, {hotspot});
    fixture::ActionRecordValues flips;
    flips.variableChangeOn = 1;
    flips.variableName = variable;
    flips.invert = 1;
    fixture::writeHotspotActions(*builder, frame, {flips});
}

void EngineTest::useSampleGame(const QString &sampleGameFolder) {
    for (const char *folder : {"Config", "Frames", "FramesData", "Areas", "Icons", "RADuzi"}) {
        const QDir from(sampleGameFolder + "/" + folder);
        builder->makeFolder(folder);
        for (const QString &name : from.entryList(QDir::Files)) {
            const QString to = builder->path(QString(folder) + "\\" + name);
            // QFile::copy refuses to overwrite, and SetUp has already put files into this folder.
            QFile::remove(to);
            // A failed assertion leaves only this function, so the calling test goes on unless it
            // checks for fatal failures.
            ASSERT_TRUE(QFile::copy(from.filePath(name), to)) << name.toStdString();
        }
    }
    builder->linkPlayerLibraries();
    sys::clearPathCache();
    LoadProjectInformation();
}

void EngineTest::writeFrameWithScript(const QString &frame, const QString &script) {
    fixture::FrameFile file;
    file.BackgroundKind = fixture::variant(0);
    file.Background = fixture::variant("0");
    file.groups = fixture::kFrameScriptGroup;
    file.RunScript = !script.isEmpty();
    file.Script = PipeToQuote(script);
    builder->writeFrame(frame, file);
}
