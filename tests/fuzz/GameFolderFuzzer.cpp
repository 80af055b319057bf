// A whole game folder built from arbitrary bytes, played as far as its start
// frame under the offscreen platform: the project information, the variables,
// the start frame's frame file, hotspot count and hotspots. Every failure
// gets its box and the player goes on; nothing crashes or hangs.
// Input: Config\General, Config\Variables, Frames\Start.fme,
// Frames\Start.lks and FramesData\Start.fm2, separated by "\n@@\n".
#include "FuzzGameFolder.h"

#include "forms/Timer.h"
#include "game/Game.h"
#include "project/FrameDescriptions.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    fuzzgame::startHeadless(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QList<QByteArray> files = fuzzgame::splitInput(data, size, 5);
    fuzzgame::freshGameFolder();
    fuzzgame::writeGameFile(QStringLiteral("Config/General"), files[0]);
    fuzzgame::writeGameFile(QStringLiteral("Config/Variables"), files[1]);
    fuzzgame::writeGameFile(QStringLiteral("Frames/Start.fme"), files[2]);
    fuzzgame::writeGameFile(QStringLiteral("Frames/Start.lks"), files[3]);
    fuzzgame::writeGameFile(QStringLiteral("FramesData/Start.fm2"), files[4]);

    SetDefaultTexts(false);
    LoadProjectInformation();
    Game &game = Game::instance();
    game.Load();
    game.ResetAll(false);
    ResetCurrentFrameInfo(game);
    game.OpenFrame(QStringLiteral("Start"), false, 0, 0);
    // Nothing of this input may tick into the next one.
    game.Timer1()->setEnabled(false);
    game.hide();
    game.EverythingStopped = false;
    return 0;
}
