// Any bytes read as a plug-in file must give a plug-in record or one of the
// runtime's read errors, and any action text must expand to script lines:
// never a crash or a hang.
#include "plugins/GamePlugins.h"
#include "plugins/PluginFiles.h"

#include "automation/VbError.h"
#include "system/ValueFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    auto reader = sys::ValueFileReader::fromBytes(bytes);
    GamePlugins plugins;
    plugins.Plugins.emplace_back();
    try {
        ReadPluginFile(reader, plugins.Plugins.back());
    } catch (const automation::VbError &) {
        // A malformed or truncated file: the loading shows its error box and
        // keeps what was read.
    }
    // The same bytes as an action string of the plug-in just read.
    const QString text = QString::fromLatin1(bytes);
    (void)plugins.ExpandPluginActions(text, true);
    (void)plugins.ExpandPluginActions(u'{' + plugins.Plugins.back().InternalName + text, false);
    return 0;
}
