#pragma once

#include "plugins/PluginRecord.h"

#include <QString>
#include <QStringList>

namespace sys {
class ValueFileReader;
}

// The internal names that Config\Plugins lists, in its order, a name equal to
// an earlier one without regard to letter case left out. Ten leading values
// are the authoring tool's own and skipped. A missing file lists nothing.
// Read failures raise their automation::VbError.
QStringList ReadPluginList(const QString &listFile);

// Reads one plug-in file into `plugin`, field by field (the layout follows
// the file's version; versions above the latest known read like the latest): on a failure (raised
// to the caller) the fields read so far stay filled and the others empty.
void ReadPluginFile(sys::ValueFileReader &file, PluginRecord &plugin);

// Plain for mode 0; deciphered with the mode's key number for modes 1 and 2.
QString DecodePluginText(const QString &sText, int iMode);
