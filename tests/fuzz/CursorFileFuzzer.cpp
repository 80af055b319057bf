// Any bytes as a pointer file (.cur, .ico, .ani): the reader never reads
// outside the data (the address sanitizer watches), whatever sizes and
// offsets its directory and chunks claim, and a picture it gives always
// holds its hot spot.
#include "forms/CursorFile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // A deep copy: the reader sees exactly the input's bytes and no more.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto picture = forms::readCursorFile(bytes);
    if (picture && !picture->image.rect().contains(picture->hotSpot)) std::abort();
    return 0;
}
