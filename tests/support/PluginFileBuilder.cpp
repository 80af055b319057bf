/*
 * Turns plain plug-in descriptions into the value files a fixture game folder holds. Writing a
 * plug-in lays its fields out in file order, and the coding flags decide whether its code texts
 * pass through the cipher on the way. The order and the counts matter, since the values carry no
 * names. Nothing is kept between calls; the folder builder does the writing.
 */
#include "PluginFileBuilder.h"

#include "project/CompatibilityValues.h"
#include "system/Text1252.h"

#include <stdexcept>

namespace fixture {

namespace {

int swapSpaceAndQuote(int c) {
    return c == 32 ? 34 : c == 34 ? 32 : c;
}

} // namespace

// An empty text stays empty, without even the seed character. Otherwise the result is one
// character longer and reversed behind the seed: "AB" becomes the seed, B's code, then A's. The
// key must have at least 21 characters in Windows-1252.
QString encipherPluginText(const QString &plain, int32_t keyNumber) {
    if (plain.isEmpty()) return {};
    const QByteArray key = sys::toWindows1252(DefaultCipherKey());
    const QByteArray text = sys::toWindows1252(plain);
    const int seedCharacter = 'B';
    const long long seed = seedCharacter - 35;
    QByteArray out(text.size() + 1, '\0');
    out[0] = static_cast<char>(seedCharacter);
    const int n = static_cast<int>(out.size());
    // Character i of the plain text is stored at position n - 1 - i, its
    // quote and space swapped before and after the shift.
    for (int i = 0; i < text.size(); ++i) {
        int c = swapSpaceAndQuote(static_cast<unsigned char>(text.at(i)));
        if (c >= 33 && c <= 125) {
            const long long shift =
                keyNumber + (i + seed) * (static_cast<unsigned char>(key.at(i % 21)) - 32);
            // The second modulo keeps a negative shift in range: 33 shifted by -1 gives -1, then
            // 92, so 125. Characters outside 33 to 125, "~" among them, are stored unshifted.
            c = static_cast<int>(((c - 33 + shift) % 93 + 93) % 93) + 33;
        }
        out[n - 1 - i] = static_cast<char>(swapSpaceAndQuote(c));
    }
    // Only a quote in the plain text gets here: swapped to 32 it escapes the shift and is swapped
    // back, while a shifted result is never 32.
    if (out.contains('"')) throw std::invalid_argument("an enciphered text cannot hold a double quote");
    return sys::fromWindows1252(out);
}

Values PluginFileValues::values(int32_t keyNumberMode1, int32_t keyNumberMode2) const {
    // Exactly one flag selects a coding mode; with both or neither set the code texts stay plain.
    const int mode = !codingFlag1 && codingFlag2 ? 1 : codingFlag1 && !codingFlag2 ? 2 : 0;
    const auto code = [&](const QString &text) -> Value {
        if (mode == 1) return encipherPluginText(text, keyNumberMode1);
        if (mode == 2) return encipherPluginText(text, keyNumberMode2);
        return text;
    };
    Values v{version,
             0,
             0,
             0,
             0,
             0,
             0,
             0,
             codingFlag1,
             codingFlag2,
             firstText,
             pluginName,
             secondText,
             internalName,
             code(gameStartCode),
             code(frameCode),
             code(proceduresCode)};
    v.push_back(static_cast<int>(integerVariables.size()));
    for (const QString &name : integerVariables)
        v.push_back(name);
    v.push_back(static_cast<int>(variantVariables.size()));
    for (const QString &name : variantVariables)
        v.push_back(name);
    v.insert(v.end(), {flag1, flag2, thirdText, fourthText, actionProcedure, fifthText, frameProcedure});
    // Counts rows, not values: two rows of four write 2, then eight values. Row widths are not
    // checked.
    v.push_back(static_cast<int>(rows.size()));
    for (const QStringList &row : rows)
        for (const QString &value : row)
            v.push_back(value);
    v.push_back(static_cast<int>(extraList.size()));
    for (const QString &value : extraList)
        v.push_back(value);
    // Version 4 thus ends with this text and has no last flag.
    if (version >= 3) v.push_back(code(frameCode2));
    if (version >= 5) v.push_back(lastFlag);
    return v;
}

void writePluginList(const GameFolderBuilder &builder, const QStringList &internalNames) {
    Values v{"Plugins", 1, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const QString &name : internalNames)
        v.push_back(name);
    builder.writeValues(QStringLiteral("Config\\Plugins"), v);
}

void writePluginFile(const GameFolderBuilder &builder, const PluginFileValues &plugin,
                     const QString &fileName) {
    const QString name = fileName.isEmpty() ? plugin.internalName : fileName;
    builder.writeValues(QStringLiteral("RADuzi\\") + name + QStringLiteral(".cp"),
                        plugin.values(DefaultPluginKeyNumber(1), DefaultPluginKeyNumber(2)));
}

} // namespace fixture
