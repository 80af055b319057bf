// Any bytes as the start of an AVI file: the header reader never reads
// outside the data (the address sanitizer watches), whatever sizes its
// chunks claim, and gives the same answer for the same bytes.
#include "panorama/AviHeader.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The fuzzer's own buffer has exactly the input's size: a read past it is caught.
    const QByteArrayView content(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto frames = panorama::aviFrameCount(content);
    if (panorama::aviFrameCount(content) != frames) std::abort();
    return 0;
}
