#pragma once

#include "GameFolderBuilder.h"
#include "core/HotspotRecord.h"
#include "forms/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <vector>

class Game;
namespace media {
class FakeSoundPlayer;
}

// A fixture game folder made the current project, with the one game window
// loaded and reset for a new game. Boxes are recorded, sound players are
// recording fakes, and twips are 15 per pixel.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Game &game();
    // Makes the project information match `general` and resets the game.
    void useProject(const fixture::GeneralFile &general);
    void resetGame();
    // Makes the sample game as its build assembled it (data files, pictures
    // drawn, pointer, control libraries, and links to the player's libraries
    // above them) the fixture game folder, and reads its project
    // information; the caller resets the game.
    void useSampleGame(const QString &sampleGameFolder);

    // The boxes shown so far, as their sentences after the framing texts.
    QStringList errorSentences() const;

    media::FakeSoundPlayer &player(int i);

    // A hotspot record: rectangle in 1/15 pixel, the picture, conditions.
    struct Hotspot {
        int left = 0, top = 0, width = 150, height = 150;
        bool animated = false;
        bool picture = false;
        QString pictureFile;
        int stretch = 0;
        QString cursor;
        int conditionsOn = 0;
        QStringList mustBeZero, mustBeOne;
        bool merged = false;
        // Older formats end the record after value 22 or 23.
        enum class Format { Old22, WithSpeed, Full } format = Format::Full;
        int speed = 0;
    };
    // The record the player reads for it, and the record's values in file
    // order without the separator.
    static HotspotRecord hotspotRecord(const Hotspot &hotspot);
    static fixture::Values hotspotValues(const Hotspot &hotspot);
    static fixture::Values recordValues(HotspotRecord record);
    void writeHotspots(const QString &frame, const std::vector<Hotspot> &hotspots,
                       const QString &extension = QStringLiteral(".fm2"));
    // A frame with a black background and an on-load script ("|" for a
    // quote); no script when it is empty.
    void writeFrameWithScript(const QString &frame, const QString &script);
    // A frame with a plain colour background and optional frame timer.
    void writeColourFrame(const QString &frame, int colour = 0, bool timerOn = false,
                          const fixture::Value &delay = 0, const QString &target = {});
    // A black frame whose one hotspot, 60 x 40 pixels at 100, 100, flips the
    // integer variable `variable` between 0 and 1 at each press.
    void writeFrameWithFlippingHotspot(const QString &frame, const QString &variable);

public:
    std::unique_ptr<fixture::GameFolderBuilder> builder;
    std::unique_ptr<forms::MessageBoxRecorder> boxes;
    fixture::GeneralFile general;
};
