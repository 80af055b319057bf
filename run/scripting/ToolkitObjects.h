#pragma once

#include "automation/Object.h"

// The toolkit's global objects as scripts reach them: the screen (sizes in
// twips, the screen-wide pointer, the fonts), the application, the desktop's
// clipboard, and the machine's default printer and printers
// (PrinterObjects.h).
namespace toolkit {
automation::ObjectRef ScreenObject();
automation::ObjectRef AppObject();
automation::ObjectRef PrinterObject();
automation::ObjectRef PrintersCollection();
automation::ObjectRef ClipboardObject();
} // namespace toolkit
