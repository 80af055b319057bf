#include "scripting/PrintingLibrary.h"

#include "automation/VbError.h"
#include "common/ProgramFolder.h"
#include "scripting/PrinterObjects.h"

#include <QFile>

#include <dlfcn.h>

namespace toolkit {
namespace {

using automation::Variant;

// One of the library's objects as scripts hold it before and after the
// library is opened: every member goes to the library's object, made at the
// first use.
class DeferredPrinterObject final : public automation::Object {
public:
    using Maker = automation::ObjectRef (*PrinterObjectMakers::*)();

    DeferredPrinterObject(PrintingLibrary &library, Maker maker) : library_(library), maker_(maker) {}

    QString typeName() const override { return target().typeName(); }
    // Scripts look their own names up among the printer's members, which the
    // game hands them as global names: without the library the printer has
    // none, and only a use of the printer itself raises the printer error.
    int dispatchIdOf(const QString &name) override {
        try {
            return target().dispatchIdOf(name);
        } catch (const automation::VbError &) {
            return automation::kDispIdUnknown;
        }
    }
    Variant invokeById(int dispId, automation::InvokeKind kind, std::span<Variant> args) override {
        return target().invokeById(dispId, kind, args);
    }
    Variant invoke(const QString &name, automation::InvokeKind kind, std::span<Variant> args) override {
        return target().invoke(name, kind, args);
    }
    automation::Ref<automation::Enumerator> newEnum() override { return target().newEnum(); }

private:
    automation::Object &target() const {
        if (!target_) target_ = (library_.makers().*maker_)();
        return *target_;
    }

    PrintingLibrary &library_;
    Maker maker_;
    mutable automation::ObjectRef target_;
};

} // namespace

PrintingLibrary::PrintingLibrary(QString fileName) : fileName_(std::move(fileName)) {}

const PrinterObjectMakers &PrintingLibrary::makers() {
    if (makers_) return *makers_;
    void *library = dlopen(QFile::encodeName(fileName_).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw automation::VbError(kPrinterError,
                                  QStringLiteral("Printer error: %1").arg(QString::fromLocal8Bit(dlerror())));
    const auto entry = reinterpret_cast<PrintingEntry>(dlsym(library, kPrintingEntryName));
    if (!entry) {
        dlclose(library);
        throw automation::VbError(
            kPrinterError,
            QStringLiteral("Printer error: %1 has no %2").arg(fileName_, QLatin1String(kPrintingEntryName)));
    }
    // Kept open for the rest of the run: the objects it made live as long.
    makers_ = entry();
    return *makers_;
}

automation::ObjectRef PrintingLibrary::defaultPrinter() {
    if (!defaultPrinter_)
        defaultPrinter_ =
            automation::makeRef<DeferredPrinterObject>(*this, &PrinterObjectMakers::defaultPrinter);
    return defaultPrinter_;
}

automation::ObjectRef PrintingLibrary::printers() {
    if (!printers_)
        printers_ = automation::makeRef<DeferredPrinterObject>(*this, &PrinterObjectMakers::printers);
    return printers_;
}

PrintingLibrary &PlayerPrintingLibrary() {
    // Never destroyed: its objects are the library's, which outlive every
    // script and are not torn down after the application.
    static PrintingLibrary *const library =
        new PrintingLibrary(RunningProgramFolder() + QStringLiteral("/" PRINTING_LIBRARY_FILE));
    return *library;
}

} // namespace toolkit
