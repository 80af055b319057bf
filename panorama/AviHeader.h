#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

namespace panorama {

// The number of frames of an AVI video, read from its RIFF header: the
// length of the first video stream ("strh" of type "vids" in the header
// list), or the main header's total frame count when no video stream header
// is there. No value when the data is no AVI file or its header is cut off.
// Reads only the header list, bounded by the data given; never trusts a
// chunk size beyond it.
std::optional<uint32_t> aviFrameCount(QByteArrayView data);

// The same for a file; no value when it cannot be read. Reads at most the
// start of the file, where the header list lies.
std::optional<uint32_t> aviFileFrameCount(const QString &path);

} // namespace panorama
