#include "scripting/PrinterObjects.h"

#include "scripting/PrintingLibrary.h"

namespace toolkit {

automation::ObjectRef DefaultPrinterObject() {
    return PlayerPrintingLibrary().defaultPrinter();
}

automation::ObjectRef PrintersObject() {
    return PlayerPrintingLibrary().printers();
}

} // namespace toolkit
