// Any bytes as a control library: the reader never reads outside the data
// (the address sanitizer watches), ends quickly whatever counts and sizes the
// headers claim (libFuzzer's -timeout watches), and data it reports holds
// no more than the sixteen bytes it promises.
#include "system/ElfExports.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // A deep copy: the reader sees exactly the input's bytes and no more.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto exports = sys::readElfExports(bytes);
    if (!exports) return 0;
    for (const auto &[name, symbol] : *exports)
        if (name.empty() || symbol.initialBytes.size() > 16 ||
            (symbol.function && !symbol.initialBytes.isEmpty()))
            std::abort();
    return 0;
}
