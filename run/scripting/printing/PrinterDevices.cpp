// The printing library: the toolkit's printer objects on Qt's print support.
#include "scripting/PrinterObjects.h"
#include "scripting/printing/PrintingLibraryEntry.h"

#include "automation/ListEnumerator.h"
#include "automation/MemberTable.h"
#include "automation/Variant.h"
#include "forms/Colors.h"
#include "forms/PictureObject.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <optional>

using automation::Variant;
using automation::VbError;

namespace toolkit {
namespace {

// Orientation values of the toolkit's printer.
constexpr int16_t vbPRORPortrait = 1;
constexpr int16_t vbPRORLandscape = 2;

constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerInch = 1440;

[[noreturn]] void NoPrinter() {
    throw VbError(kPrinterError, QStringLiteral("Printer error"));
}

// One printer and the document a script draws on it, in twips from the top
// left corner of the printable area. The document starts with the first
// drawing and goes to the printer at EndDoc.
class PrinterDevice final : public automation::Scriptable<PrinterDevice> {
public:
    // The printer of that name; none: the machine's default printer, looked
    // up at every use.
    explicit PrinterDevice(std::optional<QPrinterInfo> fixed = std::nullopt) : fixed_(std::move(fixed)) {}

    static const automation::MemberTable<PrinterDevice> &members();

    QPrinterInfo info() const {
        if (fixed_) return *fixed_;
        QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        if (printer.isNull()) {
            const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
            if (!all.isEmpty()) printer = all.first();
        }
        if (printer.isNull()) NoPrinter();
        return printer;
    }

    // The printer the document goes to, made on first use.
    QPrinter &printer() {
        const QPrinterInfo current = info();
        if (!printer_ || printer_->printerName() != current.printerName()) {
            if (painter_) NoPrinter();
            printer_ = std::make_unique<QPrinter>(current, QPrinter::HighResolution);
        }
        return *printer_;
    }

    // The painter of the open document.
    QPainter &page() {
        QPrinter &device = printer();
        if (!painter_) {
            painter_ = std::make_unique<QPainter>();
            if (!painter_->begin(&device)) {
                painter_.reset();
                NoPrinter();
            }
            painter_->setFont(font_);
            pageNumber_ = 1;
        }
        return *painter_;
    }

    // A new font takes effect in the open document at once.
    void applyFont() {
        if (painter_) painter_->setFont(font_);
    }

    // Twips on the page as the printer's dots and back.
    double toDots(double twips) { return twips * printer().resolution() / kTwipsPerInch; }
    QPointF toDots(double x, double y) { return {toDots(x), toDots(y)}; }
    double toTwips(double dots) { return dots * kTwipsPerInch / printer().resolution(); }

    // The items side by side at the current position, then the position
    // moves to the start of the next line.
    void print(std::span<Variant> items) {
        QPainter &painter = page();
        QString line;
        for (const Variant &item : items)
            line += item.deref().toString();
        const QFontMetricsF metrics(painter.font(), painter.device());
        painter.drawText(toDots(currentX_, currentY_) + QPointF(0, metrics.ascent()), line);
        currentX_ = 0;
        currentY_ += toTwips(metrics.height());
    }

    void newPage() {
        page();
        if (!printer().newPage()) NoPrinter();
        ++pageNumber_;
        currentX_ = currentY_ = 0;
    }

    void endDoc(bool send) {
        if (!painter_) return;
        if (!send) printer().abort();
        painter_->end();
        painter_.reset();
        pageNumber_ = 0;
        currentX_ = currentY_ = 0;
    }

    // Twips of a page and of its printable area.
    QSizeF paperTwips() { return printer().pageLayout().fullRectPoints().size() * kTwipsPerPoint; }
    QSizeF printableTwips() { return printer().pageLayout().paintRectPoints().size() * kTwipsPerPoint; }

    QFont font_{QStringLiteral("Arial"), 10};
    double currentX_ = 0;
    double currentY_ = 0;
    int16_t pageNumber_ = 0;

private:
    std::optional<QPrinterInfo> fixed_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

QPen PenOf(std::optional<int32_t> color) {
    return QPen(color ? forms::colorFromNumber(*color) : QColor(Qt::black));
}

const automation::MemberTable<PrinterDevice> &PrinterDevice::members() {
    using P = PrinterDevice;
    static const auto table =
        automation::MemberTable<P>(QStringLiteral("Printer"))
            .property("DeviceName", [](P &p) { return p.info().printerName(); })
            .property("DriverName", [](P &p) { return p.info().makeAndModel(); })
            // Linux printers are reached through the print system, never
            // through a port of the machine.
            .property("Port",
                      [](P &p) {
                          p.info();
                          return QString();
                      })
            .property("Width", [](P &p) { return int32_t(qRound(p.paperTwips().width())); })
            .property("Height", [](P &p) { return int32_t(qRound(p.paperTwips().height())); })
            .property("ScaleWidth", [](P &p) { return float(p.printableTwips().width()); })
            .property("ScaleHeight", [](P &p) { return float(p.printableTwips().height()); })
            .property(
                "Orientation",
                [](P &p) {
                    return p.printer().pageLayout().orientation() == QPageLayout::Landscape ? vbPRORLandscape
                                                                                            : vbPRORPortrait;
                },
                [](P &p, int16_t value) {
                    if (value != vbPRORPortrait && value != vbPRORLandscape)
                        throw VbError(automation::errc::kInvalidPropertyValue);
                    p.printer().setPageOrientation(value == vbPRORLandscape ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait);
                })
            .property(
                "Copies", [](P &p) { return int16_t(p.printer().copyCount()); },
                [](P &p, int16_t value) {
                    if (value < 1) throw VbError(automation::errc::kInvalidPropertyValue);
                    p.printer().setCopyCount(value);
                })
            .property("Page",
                      [](P &p) {
                          p.info();
                          return p.pageNumber_;
                      })
            .property(
                "CurrentX",
                [](P &p) {
                    p.info();
                    return float(p.currentX_);
                },
                [](P &p, float value) {
                    p.info();
                    p.currentX_ = value;
                })
            .property(
                "CurrentY",
                [](P &p) {
                    p.info();
                    return float(p.currentY_);
                },
                [](P &p, float value) {
                    p.info();
                    p.currentY_ = value;
                })
            .property(
                "FontName",
                [](P &p) {
                    p.info();
                    return p.font_.family();
                },
                [](P &p, const QString &name) {
                    p.info();
                    p.font_.setFamily(name);
                    p.applyFont();
                })
            .property(
                "FontSize",
                [](P &p) {
                    p.info();
                    return float(p.font_.pointSizeF());
                },
                [](P &p, float size) {
                    if (size <= 0) throw VbError(automation::errc::kInvalidPropertyValue);
                    p.info();
                    p.font_.setPointSizeF(size);
                    p.applyFont();
                })
            .method("Print", [](P &p, std::span<Variant> items) { p.print(items); })
            .method("NewPage", [](P &p) { p.newPage(); })
            .method("EndDoc",
                    [](P &p) {
                        p.info();
                        p.endDoc(true);
                    })
            .method("KillDoc",
                    [](P &p) {
                        p.info();
                        p.endDoc(false);
                    })
            .method("PaintPicture",
                    [](P &p, automation::Ref<forms::PictureObject> picture, float x, float y,
                       std::optional<float> width, std::optional<float> height) {
                        if (!picture) throw VbError(automation::errc::kInvalidPicture);
                        const QImage &image = picture->image();
                        const double naturalW = forms::himetricToTwips(picture->width());
                        const double naturalH = forms::himetricToTwips(picture->height());
                        QPainter &painter = p.page();
                        painter.drawImage(QRectF(p.toDots(x, y), QSizeF(p.toDots(width.value_or(naturalW)),
                                                                        p.toDots(height.value_or(naturalH)))),
                                          image);
                    })
            .method("PSet",
                    [](P &p, float x, float y, std::optional<int32_t> color) {
                        QPainter &painter = p.page();
                        painter.setPen(PenOf(color));
                        painter.drawPoint(p.toDots(x, y));
                        p.currentX_ = x;
                        p.currentY_ = y;
                    })
            .method("Line",
                    [](P &p, float x1, float y1, float x2, float y2, std::optional<int32_t> color) {
                        QPainter &painter = p.page();
                        painter.setPen(PenOf(color));
                        painter.drawLine(p.toDots(x1, y1), p.toDots(x2, y2));
                        p.currentX_ = x2;
                        p.currentY_ = y2;
                    })
            .method("Circle", [](P &p, float x, float y, float radius, std::optional<int32_t> color) {
                QPainter &painter = p.page();
                painter.setPen(PenOf(color));
                painter.drawEllipse(p.toDots(x, y), p.toDots(radius), p.toDots(radius));
                p.currentX_ = x;
                p.currentY_ = y;
            });
    return table;
}

// The machine's printers, in the order the print system lists them.
class Printers final : public automation::Scriptable<Printers> {
public:
    static const automation::MemberTable<Printers> &members() {
        using C = Printers;
        static const auto table =
            automation::MemberTable<C>(QStringLiteral("Printers"))
                .method("Item",
                        [](C &, int16_t index) {
                            const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
                            if (index < 0 || index >= all.size())
                                throw VbError(automation::errc::kSubscriptOutOfRange);
                            return automation::makeRef<PrinterDevice>(all.at(index));
                        })
                .asDefault()
                .property("Count", [](C &) { return int16_t(QPrinterInfo::availablePrinters().size()); })
                .method("_NewEnum",
                        [](C &) {
                            std::vector<Variant> items;
                            for (const QPrinterInfo &printer : QPrinterInfo::availablePrinters())
                                items.push_back(
                                    Variant::fromObject(automation::makeRef<PrinterDevice>(printer)));
                            return automation::ObjectRef(
                                automation::makeRef<automation::ListEnumerator>(std::move(items)));
                        })
                .id(automation::kDispIdNewEnum);
        return table;
    }

protected:
    void destroy() override {}
};

automation::ObjectRef DefaultPrinter() {
    // Kept for the whole run with the document a script is drawing; never
    // released, so no printer is torn down after the application.
    static PrinterDevice *const printer = [] {
        auto *device = new PrinterDevice;
        device->addRef();
        return device;
    }();
    return automation::ObjectRef(printer);
}

automation::ObjectRef AllPrinters() {
    static Printers printers;
    return automation::ObjectRef(&printers);
}

constexpr PrinterObjectMakers kMakers{DefaultPrinter, AllPrinters};

} // namespace
} // namespace toolkit

extern "C" __attribute__((visibility("default"))) const toolkit::PrinterObjectMakers *
PlayerPrinterObjectMakers() {
    return &toolkit::kMakers;
}
