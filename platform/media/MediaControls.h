#pragma once

#include <QString>

namespace media {

// The programmatic identifiers under which the game window creates its media
// controls.
inline const QString kSoundPlayerProgId = QStringLiteral("MediaPlayer.MediaPlayer.1");
inline const QString kVideoPlayerProgId = QStringLiteral("NSPlay.NSPlayCtl.1");
inline const QString kAnimatedPictureProgId = QStringLiteral("GIF89LibCtl.Gif89a");

// Registers the three controls with automation::ComponentRegistry:
// - the sound player: object SoundPlayerObject, no widget (it shows nothing);
// - the video player: object VideoPlayerObject, widget VideoPlayer;
// - the animated picture: object AnimatedPictureObject, widget
//   AnimatedPicture.
// Widgets are created hidden inside the given parent. Safe to call again.
void registerMediaControls();

} // namespace media
