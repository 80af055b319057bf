#pragma once

namespace media {

// Tests and headless runs have no sound card and no screen: when on, every
// player opens null audio and video outputs. Read once from the environment
// variable PLAYER_MEDIA_NULL_OUTPUT ("1" = on) unless set explicitly here.
// Takes effect for players created afterwards.
void setNullOutputs(bool on);
bool nullOutputs();

} // namespace media
