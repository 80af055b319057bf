#pragma once

#include "automation/Object.h"
#include "scripting/printing/PrintingLibraryEntry.h"

#include <QString>

namespace toolkit {

// The library that carries the printers (Qt's print support and, through it,
// the print system's), opened when a script first uses a printer instead of
// at every start. Scripts hold its objects through stand-ins made without
// opening it.
class PrintingLibrary {
public:
    // The library at this path.
    explicit PrintingLibrary(QString fileName);

    // The library's object makers, opening it on first use. A library that
    // cannot be opened raises the printer error with the loader's reason,
    // which names the file; the next use tries again.
    const PrinterObjectMakers &makers();

    // Stand-ins for the default printer and the printers collection: the
    // first use of one of their members opens the library and is forwarded
    // to the library's object, as is every later one.
    automation::ObjectRef defaultPrinter();
    automation::ObjectRef printers();

private:
    QString fileName_;
    const PrinterObjectMakers *makers_ = nullptr;
    automation::ObjectRef defaultPrinter_;
    automation::ObjectRef printers_;
};

// The player's printing library: the file beside the running program, opened
// by that path and never looked for elsewhere.
PrintingLibrary &PlayerPrintingLibrary();

} // namespace toolkit
