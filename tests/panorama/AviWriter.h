#pragma once

#include <QByteArray>

#include <cstdint>

// A small AVI file in RIFF form, as a video editor writes one: the header
// list with the main header and one stream list per stream, then an empty
// movie list. Written from the RIFF and AVI layouts.
struct AviLayout {
    uint32_t mainTotalFrames = 0;
    bool audioStreamFirst = false;
    bool withVideoStream = true;
    uint32_t videoLength = 0;
};
QByteArray aviFile(const AviLayout &layout);
