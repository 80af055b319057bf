#pragma once

#include "automation/Object.h"

// What the printing library hands the player. The printers are reached
// through Qt's print support, which `run` does not load at start: the library
// that carries them is opened when a script first uses a printer.
namespace toolkit {

// The makers of the toolkit's two printer objects, as the library exports them.
struct PrinterObjectMakers {
    automation::ObjectRef (*defaultPrinter)();
    automation::ObjectRef (*printers)();
};

// The function the library exports under this name gives its makers.
inline constexpr char kPrintingEntryName[] = "PlayerPrinterObjectMakers";
using PrintingEntry = const PrinterObjectMakers *(*)();

} // namespace toolkit
