#include "ErrorNumber.h"
#include "MediaFixtures.h"
#include "MediaTestSupport.h"

#include "automation/ComponentRegistry.h"
#include "automation/VbError.h"
#include "forms/Twips.h"
#include "media/AnimatedPictureObject.h"
#include "media/FakeSoundPlayer.h"
#include "media/MediaControls.h"
#include "media/PlayState.h"
#include "media/SoundPlayerObject.h"
#include "media/VideoPlayerObject.h"
#include "media/VolumeScale.h"
#include "system/PathResolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using automation::InvokeKind;
using automation::Variant;

namespace {

// Hundredths of a decibel to mpv's cubed volume scale and to plain gain.
TEST(VolumeScale, MapsHundredthsOfADecibel) {
    const struct {
        int volume;
        int clamped;
        double gain;
        double mpv;
    } cases[] = {
        {0, 0, 1.0, 100.0},          {-800, -800, 0.3981, 73.56}, {-2000, -2000, 0.1, 46.42},
        {-4000, -4000, 0.01, 21.54}, {-6000, -6000, 0.001, 10.0}, {-10000, -10000, 0.0, 0.0},
        {-20000, -10000, 0.0, 0.0},  {500, 0, 1.0, 100.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.volume);
        EXPECT_EQ(media::clampVolume(c.volume), c.clamped);
        EXPECT_NEAR(media::linearGain(c.volume), c.gain, 0.0005);
        EXPECT_NEAR(media::mpvVolume(c.volume), c.mpv, 0.01);
    }
}

// Scripts reach a sound player by member name (any letter case); the fake
// that later tests install records the calls in order.
TEST(SoundPlayerObject, MembersByNameReachThePlayer) {
    media::setSoundPlayerFactory([] { return std::make_unique<media::FakeSoundPlayer>(); });
    auto object = media::SoundPlayerObject::create();
    media::setSoundPlayerFactory({});
    auto &fake = dynamic_cast<media::FakeSoundPlayer &>(object->player());

    object->let("EnableContextMenu", Variant::fromBool(false));
    object->call("Stop");
    object->let("filename", Variant::fromString(""));
    object->let("PlayCount", Variant::fromInt16(0));
    object->let("FileName", Variant::fromString("/games/x/Areas/music.mid"));
    object->let("Volume", Variant::fromInt32(-800));
    EXPECT_EQ(object->get("PlayState").toInt32(), media::Playing);
    EXPECT_EQ(object->get("FileName").toString(), "/games/x/Areas/music.mid");
    EXPECT_EQ(object->get("PlayCount").toInt32(), 0);
    EXPECT_EQ(object->get("Volume").toInt32(), -800);
    EXPECT_FALSE(object->get("EnableContextMenu").toBool());
    EXPECT_EQ(fake.calls(), QStringList({"EnableContextMenu=False", "Stop", "FileName=", "PlayCount=0",
                                         "FileName=/games/x/Areas/music.mid", "Volume=-800"}));

    fake.setRefusePlayCount(true);
    object->let("PlayCount", Variant::fromInt16(1));
    EXPECT_EQ(object->get("PlayCount").toInt32(), 0) << "the read-back shows the refusal";
    fake.finish();
    EXPECT_EQ(object->get("PlayState").toInt32(), media::Stopped);
    EXPECT_EQ(errorOf([&] { object->get("Rate"); }), automation::errc::kMemberNotSupported);
    EXPECT_EQ(errorOf([&] { object->let("PlayState", Variant::fromInt16(2)); }),
              automation::errc::kMemberNotSupported);
}

// The game window creates its controls by programmatic identifier.
TEST(MediaControls, CreatedByProgrammaticIdentifier) {
    media::registerMediaControls();
    QWidget container;

    auto sound = automation::ComponentRegistry::create("mediaplayer.mediaplayer.1", &container);
    EXPECT_EQ(sound.widget, nullptr);
    sound.object->let("FileName", Variant::fromString(mediafixtures::wav300ms()));
    EXPECT_EQ(sound.object->get("PlayState").toInt32(), media::Playing);
    EXPECT_EQ(errorOf([&] { sound.object->let("FileName", Variant::fromString("/no/such.wav")); }),
              automation::errc::kFileNotFound);

    auto video = automation::ComponentRegistry::create(media::kVideoPlayerProgId, &container);
    ASSERT_TRUE(qobject_cast<media::VideoPlayer *>(video.widget));
    EXPECT_EQ(video.widget->parentWidget(), &container);
    EXPECT_TRUE(video.widget->isHidden());
    video.object->let("AutoStart", Variant::fromBool(false));
    video.object->let("Rate", Variant::fromInt16(1));
    video.object->let("PlayCount", Variant::fromInt16(0));
    video.object->let("FileName", Variant::fromString(mediafixtures::aviRed400ms()));
    EXPECT_EQ(video.object->get("ImageSourceWidth").toInt32(), 32);
    EXPECT_EQ(video.object->get("ImageSourceHeight").toInt32(), 24);
    video.object->let("CurrentPosition", Variant::fromInt16(0));
    video.object->call("Play");
    EXPECT_EQ(video.object->get("PlayState").toInt32(), media::Playing);
    EXPECT_EQ(errorOf([&] { video.object->let("Rate", Variant::fromInt16(0)); }),
              automation::errc::kInvalidPropertyValue);
    delete video.widget.data();
    EXPECT_EQ(errorOf([&] { video.object->get("PlayState"); }), automation::errc::kObjectRequired);

    auto gif = automation::ComponentRegistry::create(media::kAnimatedPictureProgId, &container);
    auto *picture = qobject_cast<media::AnimatedPicture *>(gif.widget);
    ASSERT_TRUE(picture);
    const std::pair<const char *, int> ids[] = {{"Play", 1}, {"Stop", 2}, {"Speed", 5}, {"FileName", 9}};
    for (const auto &[name, id] : ids)
        EXPECT_EQ(gif.object->dispatchIdOf(name), id) << name;
    const QString path = mediafixtures::writeGif("objects.gif", 16, 8, {Qt::red, Qt::blue});
    std::vector<Variant> file{Variant::fromString(path)};
    gif.object->invokeById(9, InvokeKind::Let, file);
    EXPECT_EQ(gif.object->invokeById(9, InvokeKind::Get, {}).toString(), path);
    std::vector<Variant> speed{Variant::fromInt16(50)};
    gif.object->invokeById(5, InvokeKind::Let, speed);
    gif.object->invokeById(1, InvokeKind::Call, {});
    EXPECT_TRUE(picture->isRunning());
    gif.object->invokeById(2, InvokeKind::Call, {});
    EXPECT_FALSE(picture->isRunning());
    gif.object->let("Left", Variant::fromInt16(0));
    gif.object->let("Top", Variant::fromInt16(0));
    gif.object->let("Visible", Variant::fromBool(true));
    EXPECT_EQ(gif.object->get("Width").toInt32(), forms::pixelsToTwips(16));
    EXPECT_EQ(gif.object->get("Height").toInt32(), forms::pixelsToTwips(8));
    EXPECT_FALSE(picture->isHidden());
}

// Scripts hand file names to the players: while the game's folders are set,
// a name that leads outside them (as an absolute path, by "..", or through a
// link in the game folder) is not found, as any other game path; the same
// file inside the game plays.
TEST(MediaControls, FileNamesStayInsideTheGame) {
    media::registerMediaControls();
    QTemporaryDir game;
    const QString gif = mediafixtures::writeGif("outside.gif", 16, 8, {Qt::red, Qt::blue});
    const struct {
        QString progId;
        QString outside;
    } players[] = {{QStringLiteral("mediaplayer.mediaplayer.1"), mediafixtures::wav300ms()},
                   {media::kVideoPlayerProgId, mediafixtures::aviRed400ms()},
                   {media::kAnimatedPictureProgId, gif}};
    for (const auto &p : players) {
        const QString name = QFileInfo(p.outside).fileName();
        ASSERT_TRUE(QFile::copy(p.outside, game.filePath(name))) << name.toStdString();
        ASSERT_TRUE(QFile::link(p.outside, game.filePath("link-" + name)));
    }
    sys::clearPathCache();
    sys::setAllowedFolders({game.path()});
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(game.path());

    QWidget container;
    for (const auto &p : players) {
        const QString name = QFileInfo(p.outside).fileName();
        SCOPED_TRACE(p.progId.toStdString());
        auto control = automation::ComponentRegistry::create(p.progId, &container);
        const QString upAndOut = QDir(game.path()).relativeFilePath(p.outside).replace('/', '\\');
        for (const QString &refused : {p.outside, upAndOut, "link-" + name}) {
            EXPECT_EQ(errorOf([&] { control.object->let("FileName", Variant::fromString(refused)); }),
                      automation::errc::kFileNotFound)
                << refused.toStdString();
        }
        EXPECT_EQ(errorOf([&] { control.object->let("FileName", Variant::fromString(name)); }), 0);
        delete control.widget.data();
    }
    QDir::setCurrent(previousFolder);
    sys::setAllowedFolders({});
    sys::clearPathCache();
}

} // namespace
