#include "MediaFixtures.h"
#include "MediaTestSupport.h"

#include "automation/VbError.h"
#include "media/PlayState.h"
#include "media/SoundPlayer.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <array>
#include <memory>

using media::SoundPlayer;
using mediatest::waitUntil;

namespace {

struct SoundFile {
    const char *format;
    QString (*make)();
};

// Cases are named in test output by their label, not by a dump of their bytes.
void PrintTo(const SoundFile &c, std::ostream *os) {
    *os << c.format;
}

const SoundFile kShortSounds[] = {
    {"wav", &mediafixtures::wav300ms},
    {"mp3", &mediafixtures::mp3300ms},
    {"ogg", &mediafixtures::ogg300ms},
    {"mid", &mediafixtures::midi250ms},
};

class ShortSound : public testing::TestWithParam<SoundFile> {};

// Setting the file plays it at once, and at its end the player stops by
// itself; Play then starts it again, Stop ends it.
TEST_P(ShortSound, PlaysAtOnceStopsAtTheEndAndReplays) {
    const QString path = GetParam().make();
    ASSERT_FALSE(path.isEmpty()) << "fixture could not be made";
    SoundPlayer player;
    QSignalSpy states(&player, &SoundPlayer::playStateChanged);

    player.setFileName(path);
    EXPECT_EQ(player.playState(), media::Playing);
    EXPECT_EQ(player.fileName(), path);

    // How long it really plays is measured in bench/ (bench_media).
    ASSERT_TRUE(waitUntil([&] { return player.playState() == media::Stopped; }));
    EXPECT_EQ(player.fileName(), path) << "the name stays after the end";

    player.play();
    EXPECT_EQ(player.playState(), media::Playing);
    player.play(); // no restart, no change
    EXPECT_EQ(player.playState(), media::Playing);
    player.stop();
    EXPECT_EQ(player.playState(), media::Stopped);
    // Longer than the rest of the sound would have played.
    ASSERT_TRUE(mediatest::letSoundsPlay(2));
    EXPECT_EQ(player.playState(), media::Stopped) << "a stopped sound reports no late end";
    EXPECT_EQ(states.count(), 4); // 2, 0 at the end, 2, 0 at Stop
}

// Repeat counts: 0 goes on without end, n plays n times.
TEST_P(ShortSound, RepeatsAsOftenAsThePlayCountSays) {
    const QString path = GetParam().make();
    ASSERT_FALSE(path.isEmpty());
    SoundPlayer endless, thrice, endlessLater;
    endless.setPlayCount(0);
    thrice.setPlayCount(3);
    EXPECT_EQ(endless.playCount(), 0);
    EXPECT_EQ(thrice.playCount(), 3);

    endless.setFileName(path);
    thrice.setFileName(path);
    endlessLater.setFileName(path); // the older sound format sets the count after the file
    endlessLater.setPlayCount(0);
    // The counted plays end by themselves; that they last three plays is
    // measured in bench/ (bench_media, soundPlaysItsLength), since only their
    // length in real time tells them from one.
    ASSERT_TRUE(waitUntil([&] { return thrice.playState() == media::Stopped; }));
    EXPECT_EQ(endless.playState(), media::Playing);
    EXPECT_EQ(endlessLater.playState(), media::Playing);
    // Each endless sound has begun again at least once meanwhile.
    ASSERT_TRUE(mediatest::letSoundsPlay(2));
    EXPECT_EQ(endless.playState(), media::Playing);
    EXPECT_EQ(endlessLater.playState(), media::Playing);
}

INSTANTIATE_TEST_SUITE_P(Formats, ShortSound, testing::ValuesIn(kShortSounds),
                         [](const auto &info) { return std::string(info.param.format); });

// A file that is not there or cannot be played raises an error at once, and
// the player is left stopped and usable.
TEST(SoundPlayer, MissingOrUnreadableFilesRaiseErrors) {
    const struct {
        const char *label;
        QString path;
        int number;
    } cases[] = {
        {"missing", mediafixtures::folder() + "/nothing-here.wav", 53},
        {"text as wav", mediafixtures::writeBytes("text.wav", "this is no sound at all\r\n"), 321},
        {"noise as mp3", mediafixtures::writeBytes("noise.mp3", QByteArray(64, '\x01')), 321},
        {"empty", mediafixtures::writeBytes("empty.ogg", {}), 321},
        {"text as mid", mediafixtures::writeBytes("text.mid", "no tune"), 321},
    };
    SoundPlayer player;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        try {
            player.setFileName(c.path);
            ADD_FAILURE() << "no error";
        } catch (const automation::VbError &error) {
            EXPECT_EQ(error.number(), c.number);
            EXPECT_TRUE(error.description().contains(c.path)) << error.description().toStdString();
        }
        EXPECT_EQ(player.playState(), media::Stopped);
    }
    player.setFileName(mediafixtures::wav300ms());
    EXPECT_EQ(player.playState(), media::Playing);
}

// A sound file that is really a playlist is no sound: neither the network
// address nor the local file it lists is opened.
TEST(SoundPlayer, PlaylistsAreNotFollowed) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QByteArray address = "http://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/tune.wav";
    const QByteArray local = QFile::encodeName(mediafixtures::wav300ms());
    const struct {
        const char *label;
        QString path;
    } cases[] = {
        {"network playlist as wav", mediafixtures::writeBytes("remote.wav", "#EXTM3U\n" + address + "\n")},
        {"network playlist", mediafixtures::writeBytes("remote.m3u", "#EXTM3U\n" + address + "\n")},
        {"bare address as mp3", mediafixtures::writeBytes("remote.mp3", address + "\n")},
        {"local playlist as mp3", mediafixtures::writeBytes("local.mp3", "#EXTM3U\n" + local + "\n")},
        {"pls playlist as wma",
         mediafixtures::writeBytes("remote.wma", "[playlist]\nFile1=" + address + "\n")},
    };
    SoundPlayer player;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        try {
            player.setFileName(c.path);
            ADD_FAILURE() << "played";
        } catch (const automation::VbError &error) {
            EXPECT_EQ(error.number(), automation::errc::kInvalidFileFormat);
        }
        EXPECT_EQ(player.playState(), media::Stopped);
    }
    EXPECT_FALSE(server.waitForNewConnection(0) || server.hasPendingConnections());
}

// Fast changes of the file: every one is true at once, and only the last one
// plays to its end.
TEST(SoundPlayer, TenRapidFileChanges) {
    const std::array<QString, 3> files = {mediafixtures::wav300ms(), mediafixtures::midi250ms(),
                                          mediafixtures::mp3300ms()};
    SoundPlayer player;
    QSignalSpy states(&player, &SoundPlayer::playStateChanged);
    for (int i = 0; i < 10; ++i) {
        player.setFileName(files[i % files.size()]);
        ASSERT_EQ(player.playState(), media::Playing);
        ASSERT_EQ(player.fileName(), files[i % files.size()]);
    }
    EXPECT_EQ(states.count(), 1);
    ASSERT_TRUE(waitUntil([&] { return player.playState() == media::Stopped; }));
    // A late end of an earlier file would have come meanwhile.
    ASSERT_TRUE(mediatest::letSoundsPlay(2));
    EXPECT_EQ(states.count(), 2);
}

// Eight players (as the game window holds) play together, MIDI included, and
// none ends or silences another.
TEST(SoundPlayer, EightPlayersAtOnce) {
    std::array<std::unique_ptr<SoundPlayer>, 8> players;
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i] = std::make_unique<SoundPlayer>();
        players[i]->setPlayCount(0);
        players[i]->setFileName(i % 2 ? mediafixtures::midi250ms() : mediafixtures::wav300ms());
        ASSERT_EQ(players[i]->playState(), media::Playing);
    }
    // Every one of them has begun again at least twice meanwhile.
    ASSERT_TRUE(mediatest::letSoundsPlay(3));
    for (const auto &player : players)
        EXPECT_EQ(player->playState(), media::Playing);
    for (const auto &player : players)
        player->stop();
    for (const auto &player : players)
        EXPECT_EQ(player->playState(), media::Stopped);
}

// Emptying the name unloads; destroying players that play is safe.
TEST(SoundPlayer, UnloadAndDestroyWhilePlaying) {
    SoundPlayer player;
    player.setFileName(mediafixtures::wav300ms());
    player.setFileName("");
    EXPECT_EQ(player.playState(), media::Stopped);
    EXPECT_EQ(player.fileName(), "");
    player.play(); // nothing to play
    EXPECT_EQ(player.playState(), media::Stopped);

    for (const QString &file : {mediafixtures::wav300ms(), mediafixtures::midi250ms()}) {
        auto playing = std::make_unique<SoundPlayer>();
        playing->setPlayCount(0);
        playing->setFileName(file);
        // It has played a while: its player's thread is busy with it.
        ASSERT_TRUE(mediatest::letSoundsPlay(1));
        playing.reset();
    }
    // What the players' threads still sent after them arrives to no one.
    ASSERT_TRUE(mediatest::letSoundsPlay(1));
}

} // namespace
