#pragma once

#include "automation/Object.h"

class QWidget;

// The toolkit's global objects as scripts reach them: the screen (sizes in
// twips, the screen-wide pointer, the fonts), the application, the desktop's
// clipboard, and the machine's default printer and printers
// (PrinterObjects.h). The screen's active form is the window scripts run
// in, handed over with its script object.
namespace toolkit {
automation::ObjectRef ScreenObject(QWidget &form, const automation::ObjectRef &formObject);
automation::ObjectRef AppObject();
automation::ObjectRef PrinterObject();
automation::ObjectRef PrintersCollection();
automation::ObjectRef ClipboardObject();
} // namespace toolkit
