#pragma once

#include "EngineTestGame.h"
#include "RecordingVideoControl.h"

#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "project/ProjectInformation.h"
#include "video/OneTimeVideo.h"

// The engine's fixture game with a recording control in place of the one-time
// video player; the real player comes back after each test.
class VideoTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        auto control = std::make_unique<RecordingVideoControl>(video().fmeVideoContainer);
        recorder = control.get();
        video().CreatePlayer(std::move(control));
        recorder->log.clear();
    }
    void TearDown() override {
        // The project settings a test changed do not reach the next one.
        ProjectInformation.VideosNotSkippable = false;
        ProjectInformation.HideCursorDuringVideos = false;
        ProjectInformation.DefaultCursorName = QStringLiteral("DEFAULT");
        video().StopOneTimeVideoPlayer();
        video().CreatePlayer(NewOneTimeVideoPlayer(video().fmeVideoContainer));
        EngineTest::TearDown();
    }

    OneTimeVideo &video() { return GameParts::oneTimeVideo(game()); }
    // The container's place in pixels of the game area.
    QRect containerPixels() { return video().fmeVideoContainer->geometry(); }

    RecordingVideoControl *recorder = nullptr;
};
