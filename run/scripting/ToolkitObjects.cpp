#include "scripting/ToolkitObjects.h"

#include "automation/MemberTable.h"
#include "automation/Variant.h"
#include "forms/Twips.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

using automation::VbError;

namespace toolkit {
namespace {

// The toolkit's error for every use of a printer that is not there.
constexpr int kPrinterError = 482;

// Objects that live as long as the program: the last script reference
// deletes nothing.
template <typename Derived>
class Global : public automation::Scriptable<Derived> {
protected:
    void destroy() override {}
};

QSize ScreenPixels() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

class Screen final : public Global<Screen> {
public:
    static const automation::MemberTable<Screen> &members() {
        static const auto table =
            automation::MemberTable<Screen>(QStringLiteral("Screen"))
                .property("Width",
                          [](Screen &) { return int32_t(ScreenPixels().width() * forms::TwipsPerPixel()); })
                .property("Height",
                          [](Screen &) { return int32_t(ScreenPixels().height() * forms::TwipsPerPixel()); })
                .property("TwipsPerPixelX", [](Screen &) { return int32_t(forms::TwipsPerPixel()); })
                .property("TwipsPerPixelY", [](Screen &) { return int32_t(forms::TwipsPerPixel()); })
                .property(
                    "MousePointer", [](Screen &s) { return s.mousePointer; },
                    [](Screen &s, int16_t value) { s.mousePointer = value; });
        return table;
    }
    int16_t mousePointer = 0;
};

class App final : public Global<App> {
public:
    static const automation::MemberTable<App> &members() {
        static const auto table =
            automation::MemberTable<App>(QStringLiteral("App"))
                // The program folder without its trailing separator, as the
                // toolkit gives it.
                .property("Path",
                          [](App &) {
                              QString path = ProjectFolders.ProgramFolder;
                              while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(u'\\')))
                                  path.chop(1);
                              return path;
                          })
                .property("EXEName", [](App &) { return QStringLiteral("run"); })
                .property(
                    "Title",
                    [](App &a) { return a.title.isNull() ? ProjectInformation.ProjectTitle : a.title; },
                    [](App &a, const QString &value) { a.title = value; })
                .property("Major", [](App &) { return int16_t(1); })
                .property("Minor", [](App &) { return int16_t(0); })
                .property("Revision", [](App &) { return int16_t(0); })
                .property("PrevInstance", [](App &) { return false; });
        return table;
    }
    QString title;
};

class Clipboard final : public Global<Clipboard> {
public:
    static const automation::MemberTable<Clipboard> &members() {
        static const auto table =
            automation::MemberTable<Clipboard>(QStringLiteral("Clipboard"))
                .method("GetText", [](Clipboard &) { return QGuiApplication::clipboard()->text(); })
                .method("SetText",
                        [](Clipboard &, const QString &text) { QGuiApplication::clipboard()->setText(text); })
                .method("Clear", [](Clipboard &) { QGuiApplication::clipboard()->clear(); });
        return table;
    }
};

// The default printer of a system without one: its members are known, and
// whatever a script asks of them fails with the toolkit's printer error.
class NoPrinter final : public Global<NoPrinter> {
public:
    static const automation::MemberTable<NoPrinter> &members() {
        static const auto table = [] {
            automation::MemberTable<NoPrinter> members(QStringLiteral("Printer"));
            for (const char *name :
                 {"Print",    "EndDoc",      "NewPage",     "KillDoc",    "PaintPicture", "Line",
                  "Circle",   "PSet",        "DeviceName",  "DriverName", "Port",         "Width",
                  "Height",   "ScaleWidth",  "ScaleHeight", "CurrentX",   "CurrentY",     "FontName",
                  "FontSize", "Orientation", "Copies",      "Page"})
                members.method(name, [](NoPrinter &, std::span<automation::Variant>) -> automation::Variant {
                    throw VbError(kPrinterError, QStringLiteral("Printer error"));
                });
            return members;
        }();
        return table;
    }
};

class NoPrinters final : public Global<NoPrinters> {
public:
    static const automation::MemberTable<NoPrinters> &members() {
        static const auto table = automation::MemberTable<NoPrinters>(QStringLiteral("Printers"))
                                      .property("Count", [](NoPrinters &) { return int16_t(0); })
                                      .method("Item",
                                              [](NoPrinters &, int16_t) -> automation::ObjectRef {
                                                  throw VbError(automation::errc::SubscriptOutOfRange);
                                              })
                                      .asDefault();
        return table;
    }
};

template <typename T>
automation::ObjectRef Single() {
    static T object;
    return automation::ObjectRef(&object);
}

} // namespace

automation::ObjectRef ScreenObject() {
    return Single<Screen>();
}
automation::ObjectRef AppObject() {
    return Single<App>();
}
automation::ObjectRef PrinterObject() {
    return Single<NoPrinter>();
}
automation::ObjectRef PrintersCollection() {
    return Single<NoPrinters>();
}
automation::ObjectRef ClipboardObject() {
    return Single<Clipboard>();
}

} // namespace toolkit
