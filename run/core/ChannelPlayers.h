#pragma once

#include "automation/Object.h"
#include "core/SoundChannels.h"
#include "media/SoundPlayerObject.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace media {
class SoundPlayerInterface;
}
namespace sys {
class ValueFileReader;
}
namespace forms {
class Timer;
}
struct FrameFileValues;
struct GameState;

// Loads and starts a sound file on a player. A sound that cannot be played
// costs only itself: its box (none while the game is stopped), False, and
// the caller goes on without it.
bool LoadSound(const GameState &game, media::SoundPlayerInterface *player, const QString &file);

// Volume levels run from silent to full; each level below full is 4 dB less,
// so level 0 is -40 dB, the start of a fade-in.
constexpr double kSilentLevel = 0;
constexpr double kFullLevel = 10;
constexpr double kHundredthsDbPerLevel = 400;
// The levels of the sounds that have no level of their own: music (a frame's
// or an action's) and every other sound (a frame's entry sound, an action's
// sound effect, the older format's sound block).
constexpr double kMusicLevel = 7;
constexpr double kSoundLevel = 8;

// A volume level as a player volume in hundredths of a decibel, 0 being full
// volume.
int ToPlayerVolume(double level);

// The game window's sound: the eight media players and the seven sound
// channels they serve (player 0 is never used; channel i starts on player i),
// with the fade that channel changes share. The frame's music plays on
// channel 6 and its entry sound on channel 7. Cross-fades swap players
// between two channels, so the seven channels always use seven different
// players.
class SoundChannelPlayers {
public:
    // `TimerAudioFade` is the window's fade timer, whose ticks move the fades
    // on; the channels turn it off once nothing fades.
    SoundChannelPlayers(GameState &state, forms::Timer &TimerAudioFade);
    ~SoundChannelPlayers();

    // Creates player i afresh (0 to 7), its context menu off.
    media::SoundPlayerInterface *InitializeMediaPlayerControl(int i);
    // Player i, or null outside 0 to 7 or before the window loaded.
    media::SoundPlayerInterface *GetMediaPlayerControlRef(int i) const;
    // Player i as scripts reach it; Nothing outside 0 to 7 or before the
    // window loaded.
    automation::ObjectRef MediaPlayerControl(int i) const;

    // True when one of players 1 to 7 plays exactly `path` (letter case counts).
    bool IsFilePlaying(const QString &path) const;
    // Stops players 1 to 7 and gives channel i player i again.
    void StopAllChannels();
    // Stops every playing player 1 to 7 that holds a file.
    void StopAnyWavOrMP3();

    // The frame's music on channel 6; a music file that already plays goes on
    // undisturbed unless the frame asks to stop the music first.
    void PlayFrameMusic(const FrameFileValues &frame);
    // The frame's entry sound on channel 7, once.
    void PlayEntrySound(const FrameFileValues &frame);
    // Stops the music or effect channel's player.
    void StopMusic();
    void StopEffect();

    // Carries out the entries of the seven channels: immediate changes at
    // once, faded ones prepared for AudioFadeStep; the next fade tick starts
    // the fade clock.
    void StartFrameSounds();
    // Moves every faded entry to `fraction` of its way (0 to 1); 1 or more
    // finishes them. Turns the fade timer off once nothing fades.
    void AudioFadeStep(double fraction);
    // The fade timer's tick: the first one starts the fade clock.
    void TimerAudioFade_Timer();

    // Loads channel `channel`'s file into player `player` at a volume level,
    // once or repeating as the channel asks.
    void LoadChannelPlayer(int player, int channel, double volume);
    // The first of players 1 to 7 that does not play, or -1.
    int FindFreePlayer() const;
    // When the channel's file is a MIDI file, stops every player holding one:
    // only one MIDI file plays at a time.
    void StopOtherMidi(int channel);

    // Plays the sound block of the older format from an open file positioned
    // at its start; a fault shows its box and ends the block.
    void PlaySoundChannels(sys::ValueFileReader &file);

    SoundChannelArray SoundChannels = InitialSoundChannels();
    double AudioFadeDuration = 0; // seconds
    double AudioFadeStart = 0;    // seconds since midnight; 0 = clock not started
    // The time of day in seconds; tests set their own clock.
    std::function<double()> TimeOfDay;

private:
    media::SoundPlayerInterface &Player(int i) const;
    void StartChannelAtOnce(int channel, const QString &resolved, bool fileExists);
    void StartChannelFaded(int channel, const QString &resolved, bool fileExists);
    int FindCrossFadePlayer(int channel) const;
    void FinishChannelFade(SoundChannelRecord &channel);
    void StepChannelFade(const SoundChannelRecord &channel, double fraction);

    GameState &state_;
    forms::Timer &fadeTimer_;
    // Script objects, so a script holds the very player the channels use.
    std::array<automation::Ref<media::SoundPlayerObject>, kLastPlayer + 1> MediaPlayers_;
};
