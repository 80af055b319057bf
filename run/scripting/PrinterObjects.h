#pragma once

#include "automation/Object.h"

// The machine's printers as scripts reach them through the toolkit's Printer
// and Printers objects, by Qt's print support. The default printer is looked
// up at every use, so a printer added or removed while the game runs counts;
// on a machine without printers every member of the default printer fails
// with the toolkit's printer error and the collection is empty.
namespace toolkit {

// The toolkit's error for a printer that is not there or refuses the job.
inline constexpr int kPrinterError = 482;

automation::ObjectRef DefaultPrinterObject();
automation::ObjectRef PrintersObject();

} // namespace toolkit
