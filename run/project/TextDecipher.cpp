#include "project/TextDecipher.h"

#include "project/CompatibilityValues.h"

#include "automation/VbError.h"
#include "system/Text1252.h"

#include <array>
#include <limits>
#include <optional>

namespace {

// Filled on the first deciphering of the run and kept. Process-wide: a cache
// of read-only data, the same for every game of the run.
std::optional<std::array<int32_t, 21>> cipherKeyTable;

const std::array<int32_t, 21> &CipherKeyTable() {
    if (!cipherKeyTable) {
        const QByteArray key = sys::toWindows1252(CipherKey());
        std::array<int32_t, 21> table{};
        for (int i = 0; i < 21; ++i)
            table[i] = static_cast<unsigned char>(key.at(i)) - 32;
        cipherKeyTable = table;
    }
    return *cipherKeyTable;
}

// The cipher's arithmetic is signed 32-bit with overflow detection, as the
// enciphered files were made with it.
int32_t checked(long long value) {
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw automation::VbError(automation::errc::kOverflow);
    return static_cast<int32_t>(value);
}

int32_t add(int32_t a, int32_t b) {
    return checked(static_cast<long long>(a) + b);
}
int32_t sub(int32_t a, int32_t b) {
    return checked(static_cast<long long>(a) - b);
}
int32_t mul(int32_t a, int32_t b) {
    return checked(static_cast<long long>(a) * b);
}

// The shared loop of both variants; `low` is the first transformed code and
// `modulus` the size of the transformed range.
QString decipher(const QString &text, int32_t keyNumber, int seedBase, int low, int high, int modulus,
                 bool swapQuote) {
    if (text.isEmpty()) return {};
    const auto &table = CipherKeyTable();
    const QByteArray bytes = sys::toWindows1252(text);
    const int n = bytes.size();
    // The seed is computed in 16 bits; a single character cannot overflow it.
    const int16_t seed = static_cast<int16_t>(static_cast<unsigned char>(bytes.at(0)) - seedBase);
    QByteArray out;
    out.reserve(n);
    for (int i = 0; i <= n - 2; ++i) {
        int32_t c = static_cast<unsigned char>(bytes.at(n - 1 - i));
        if (swapQuote) c = SwapSpaceAndQuote(c);
        if (c >= low && c <= high) {
            const int32_t shift = add(keyNumber, mul(add(i, seed), table[i % 21]));
            int32_t r = sub(sub(c, low), shift) % modulus;
            if (r < 0) r += modulus;
            c = r + low;
        }
        if (swapQuote) {
            out.append(static_cast<char>(SwapSpaceAndQuote(c)));
        } else if (c > 0 && c < 256) {
            out.append(static_cast<char>(c));
        }
    }
    return sys::fromWindows1252(out);
}

} // namespace

int SwapSpaceAndQuote(int characterCode) {
    if (characterCode == 32) return 34;
    if (characterCode == 34) return 32;
    return characterCode;
}

QString DecipherText(const QString &text, int32_t keyNumber) {
    return decipher(text, keyNumber, 32, 32, 126, 94, false);
}

QString DecipherPluginText(const QString &text, int32_t keyNumber) {
    return decipher(text, keyNumber, 35, 33, 125, 93, true);
}

int32_t CharCodeSum(const QString &text) {
    long long sum = 0;
    for (const char byte : sys::toWindows1252(text)) {
        // An addition that would overflow is skipped: the key of a long text
        // stops growing there, as the files were enciphered with it.
        const long long next = sum + static_cast<unsigned char>(byte);
        if (next <= std::numeric_limits<int32_t>::max()) sum = next;
    }
    return static_cast<int32_t>(sum);
}
