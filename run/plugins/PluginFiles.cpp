#include "plugins/PluginFiles.h"

#include "common/QuoteConversions.h"
#include "project/CompatibilityValues.h"
#include "project/TextDecipher.h"

#include "automation/Variant.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"

namespace {

// The authoring tool's own values at the head of the list file.
constexpr int kListHeaderValues = 10;
// The values between the version and the coding flags.
constexpr int kSkippedHeaderValues = 7;

// A value the file may store in any type, as text.
QString readAny(sys::ValueFileReader &file) {
    return file.readValue().toString();
}

QString readCode(sys::ValueFileReader &file, int mode) {
    return ConvertSpecialQuotes(DecodePluginText(readAny(file), mode));
}

// A count, then that many values, each added as it stands.
void readList(sys::ValueFileReader &file, QStringList &list) {
    const int16_t count = file.readInteger();
    for (int16_t n = 0; n < count; ++n)
        list.append(readAny(file));
}

void readRowTable(sys::ValueFileReader &file, int version, PluginRecord &plugin) {
    const int16_t count = file.readInteger();
    for (int16_t n = 0; n < count; ++n) {
        plugin.RowColumn1.append(ConvertSpecialQuotes(readAny(file)));
        plugin.RowColumn2.append(readAny(file));
        // Files of the first version have two columns.
        plugin.RowColumn3.append(version >= 2 ? readAny(file) : QString());
        plugin.RowColumn4.append(version >= 2 ? readAny(file) : QString());
    }
}

} // namespace

int PluginCodingMode(const PluginRecord &plugin) {
    if (!plugin.CodingFlag1 && plugin.CodingFlag2) return 1;
    if (plugin.CodingFlag1 && !plugin.CodingFlag2) return 2;
    return 0;
}

QString DecodePluginText(const QString &sText, int iMode) {
    if (iMode != 1 && iMode != 2) return sText;
    return DecipherPluginText(sText, PluginKeyNumber(iMode));
}

QStringList ReadPluginList(const QString &listFile) {
    QStringList names;
    if (!sys::fileExists(listFile)) return names;
    sys::ValueFileReader file(listFile);
    for (int n = 0; n < kListHeaderValues; ++n)
        file.readValue();
    while (!file.atEnd()) {
        const QString name = file.readString();
        if (!names.contains(name, Qt::CaseInsensitive)) names.append(name);
    }
    file.close();
    return names;
}

void ReadPluginFile(sys::ValueFileReader &file, PluginRecord &plugin) {
    const int16_t version = file.readInteger();
    for (int n = 0; n < kSkippedHeaderValues; ++n)
        file.readValue();
    plugin.CodingFlag1 = file.readBoolean();
    plugin.CodingFlag2 = file.readBoolean();
    const int mode = PluginCodingMode(plugin);
    plugin.FirstText = file.readString();
    plugin.PluginName = file.readString();
    plugin.SecondText = ConvertSpecialQuotes(readAny(file));
    plugin.InternalName = readAny(file);
    plugin.GameStartCode = readCode(file, mode);
    plugin.FrameCode = readCode(file, mode);
    plugin.ProceduresCode = readCode(file, mode);
    readList(file, plugin.IntegerVariableNames);
    readList(file, plugin.VariantVariableNames);
    plugin.FirstFlag = file.readValue().toBool();
    plugin.SecondFlag = file.readValue().toBool();
    plugin.ThirdText = ConvertSpecialQuotes(readAny(file));
    plugin.FourthText = ConvertSpecialQuotes(readAny(file));
    plugin.ActionProcedure = ConvertSpecialQuotes(readAny(file));
    plugin.FifthText = ConvertSpecialQuotes(readAny(file));
    plugin.FrameProcedure = ConvertSpecialQuotes(readAny(file));
    readRowTable(file, version, plugin);
    readList(file, plugin.ExtraList);
    if (version >= 3) plugin.FrameCode2 = readCode(file, mode);
    if (version >= 5) plugin.LastFlag = file.readValue().toBool();
}
