#pragma once

#include "automation/Object.h"

// The toolkit's global objects as scripts reach them: the screen (sizes in
// twips), the application, the clipboard, and a default printer and printers
// collection for a system that offers no printer.
namespace toolkit {
automation::ObjectRef ScreenObject();
automation::ObjectRef AppObject();
automation::ObjectRef PrinterObject();
automation::ObjectRef PrintersCollection();
automation::ObjectRef ClipboardObject();
} // namespace toolkit
