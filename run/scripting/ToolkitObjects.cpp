/*
 * Provides the Screen, App and Clipboard objects that scripts know from the Basic toolkit, built
 * on Qt, and passes on the printer objects made elsewhere. Each class publishes a member table
 * whose lambdas answer a script's reads, writes and calls, and turn bad arguments into VbError.
 * One static instance of each class serves the whole program, so state such as the App title or
 * the Screen's form is shared by all scripts. ScreenObject must supply the form before ActiveForm
 * or ActiveControl can succeed.
 */
#include "scripting/ToolkitObjects.h"

#include "automation/MemberTable.h"
#include "automation/Variant.h"
#include "forms/BusyPointer.h"
#include "forms/MousePointer.h"
#include "forms/PictureObject.h"
#include "forms/Twips.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "scripting/ControlObjects.h"
#include "scripting/PrinterObjects.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFontDatabase>
#include <QMimeData>
#include <QPointer>
#include <QScreen>

using automation::VbError;

namespace toolkit {
namespace {

// The clipboard formats scripts name, by the toolkit's numbers.
constexpr int vbCFText = 1;
constexpr int vbCFBitmap = 2;
constexpr int vbCFMetafile = 3;
constexpr int vbCFDIB = 8;
constexpr int vbCFPalette = 9;
constexpr int vbCFEMetafile = 14;
constexpr int vbCFFiles = 15;
// Negative because formats travel as signed 16-bit numbers: hexadecimal BF00 is 48896, and 48896 -
// 65536 = -16640. The next constant is BF01, hence -16639.
constexpr int vbCFLink = -16640;
constexpr int vbCFRTF = -16639;

constexpr char kRichTextType[] = "text/rtf";

// Objects that live as long as the program: the last script reference
// deletes nothing.
template <typename Derived>
class Global : public automation::Scriptable<Derived> {
protected:
    // Single hands out references to static objects, which must not be deleted when a script drops
    // the last one.
    void destroy() override {}
};

// Measures the primary screen alone; further monitors do not add to the size.
QSize ScreenPixels() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

// A null image becomes an empty reference, which a script sees as Nothing rather than as a picture
// without content.
automation::ObjectRef PictureOrNothing(const QImage &image) {
    return image.isNull() ? automation::ObjectRef()
                          : automation::ObjectRef(automation::makeRef<forms::PictureObject>(image));
}

class Screen final : public Global<Screen> {
public:
    // The one form scripts run in: its window and its script object.
    QPointer<QWidget> form;
    // Set together with form by ScreenObject. The QPointer turns null when the widget is destroyed
    // but this reference does not, so ActiveForm checks form before giving it out.
    automation::ObjectRef formObject;

    // The form when it is on screen.
    automation::ObjectRef ActiveForm() const {
        // A form that is gone, was never set or is hidden gives the same error as using an unset
        // object variable.
        if (!form || !form->isVisible()) throw VbError(automation::errc::kObjectVariableNotSet);
        return formObject;
    }
    // The form's control that has the keyboard focus.
    automation::ObjectRef ActiveControl() const {
        QWidget *focus = QApplication::focusWidget();
        // The form itself is not one of its controls, and a focused widget in another window is
        // not a descendant, so both raise the error. Controls nested deeper in the form are
        // accepted.
        if (!form || !focus || focus == form || !form->isAncestorOf(focus))
            throw VbError(automation::errc::kObjectVariableNotSet);
        return ControlObjectFor(focus);
    }

    static const automation::MemberTable<Screen> &members() {
        static const auto table =
            automation::MemberTable<Screen>(QStringLiteral("Screen"))
                .property("Width",
                          [](Screen &) { return int32_t(forms::pixelsToTwips(ScreenPixels().width())); })
                .property("Height",
                          [](Screen &) { return int32_t(forms::pixelsToTwips(ScreenPixels().height())); })
                .property("TwipsPerPixelX", [](Screen &) { return int32_t(forms::TwipsPerPixel()); })
                .property("TwipsPerPixelY", [](Screen &) { return int32_t(forms::TwipsPerPixel()); })
                // The screen-wide pointer overrides every control's own
                // until it is set back to the default.
                .property(
                    "MousePointer", [](Screen &) { return int16_t(forms::screenPointer()); },
                    [](Screen &, int16_t value) {
                        // Tested before the cast, because the number comes straight from a script
                        // and might match no pointer.
                        if (!forms::isMousePointer(value))
                            throw VbError(automation::errc::kInvalidPropertyValue);
                        forms::setScreenPointer(static_cast<forms::ScreenPointer>(value));
                    })
                .property(
                    "MouseIcon",
                    [](Screen &) {
                        const std::optional<QCursor> icon = forms::screenIcon();
                        return icon ? PictureOrNothing(forms::iconOfCursor(*icon)) : automation::ObjectRef();
                    },
                    [](Screen &, automation::Ref<forms::PictureObject> icon) {
                        // Assigning Nothing or a picture with a null image removes the screen-wide
                        // icon instead of setting an empty cursor.
                        forms::setScreenIcon(icon && !icon->image().isNull()
                                                 ? std::optional<QCursor>(forms::cursorOfIcon(icon->image()))
                                                 : std::nullopt);
                    })
                .property("ActiveForm", [](Screen &s) { return s.ActiveForm(); })
                .property("ActiveControl", [](Screen &s) { return s.ActiveControl(); })
                .property("FontCount", [](Screen &) { return int16_t(QFontDatabase::families().size()); })
                .property("Fonts", [](Screen &, int16_t index) {
                    const QStringList families = QFontDatabase::families();
                    // Indexes run from 0 to FontCount - 1: with 40 families, 39 is the last valid
                    // one and 40 raises the error. The check precedes at(), which requires an
                    // index in range.
                    if (index < 0 || index >= families.size())
                        throw VbError(automation::errc::kInvalidPropertyValue);
                    return families.at(index);
                });
        return table;
    }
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
                              // Removes repeated separators of both kinds, so "/games/demo//"
                              // becomes "/games/demo". The size test keeps a lone "/" from being
                              // cut down to an empty path.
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
                .property("CompanyName", [](App &) { return QCoreApplication::organizationName(); })
                .property("ProductName", [](App &) { return QCoreApplication::applicationName(); })
                // Each start of the player is a program of its own.
                .property("PrevInstance", [](App &) { return false; });
        return table;
    }
    // Null until a script assigns Title; until then the project's title is given. The test is for
    // null, not for empty, so an empty but non-null title counts as assigned. The object is
    // static, so the value outlasts the script that set it.
    QString title;
};

// Needs a running QGuiApplication, since the clipboard belongs to it.
QClipboard &DesktopClipboard() {
    return *QGuiApplication::clipboard();
}

// SetData uses this to turn away text formats, as GetData uses IsPictureFormat to accept picture
// formats only.
bool IsTextFormat(int format) {
    return format == vbCFText || format == vbCFRTF || format == vbCFLink;
}

bool IsPictureFormat(int format) {
    return format == vbCFBitmap || format == vbCFDIB || format == vbCFMetafile || format == vbCFEMetafile ||
           format == vbCFPalette;
}

// Answers GetFormat. Bitmap and DIB give the same answer because Qt offers one image for both, and
// an unknown number is simply false, not an error.
bool HasFormat(int format) {
    const QMimeData *data = DesktopClipboard().mimeData();
    if (!data) return false;
    switch (format) {
        case vbCFText: return data->hasText();
        case vbCFBitmap:
        case vbCFDIB: return data->hasImage();
        case vbCFFiles: return data->hasUrls();
        case vbCFRTF: return data->hasFormat(QLatin1String(kRichTextType));
        // Metafiles, palettes and links never come from Linux programs.
        default: return false;
    }
}

class Clipboard final : public Global<Clipboard> {
public:
    static const automation::MemberTable<Clipboard> &members() {
        static const auto table =
            automation::MemberTable<Clipboard>(QStringLiteral("Clipboard"))
                .method("Clear", [](Clipboard &) { DesktopClipboard().clear(); })
                .method("GetText",
                        [](Clipboard &, std::optional<int16_t> format) -> QString {
                            // A missing format means plain text. Formats that are not text raise
                            // an error, while text that is merely absent gives an empty string.
                            switch (format.value_or(vbCFText)) {
                                case vbCFText: return DesktopClipboard().text();
                                case vbCFRTF: {
                                    const QMimeData *data = DesktopClipboard().mimeData();
                                    return data ? QString::fromUtf8(data->data(QLatin1String(kRichTextType)))
                                                : QString();
                                }
                                // Links are a valid format to ask for, but HasFormat never reports
                                // one, so the answer is empty rather than an error.
                                case vbCFLink: return {};
                                default: throw VbError(automation::errc::kInvalidProcedureCall);
                            }
                        })
                .method("SetText",
                        [](Clipboard &, const QString &text, std::optional<int16_t> format) {
                            const int kind = format.value_or(vbCFText);
                            if (kind == vbCFText) return DesktopClipboard().setText(text);
                            // Stricter than GetText: a link can be asked for but not stored.
                            if (kind != vbCFRTF) throw VbError(automation::errc::kInvalidProcedureCall);
                            auto *data = new QMimeData;
                            // Written as UTF-8 to match the decoding in GetText. Rich text is
                            // stored alone, without a plain version, so GetFormat does not report
                            // plain text after it.
                            data->setData(QLatin1String(kRichTextType), text.toUtf8());
                            // The clipboard takes ownership of data, so it must not be deleted
                            // here.
                            DesktopClipboard().setMimeData(data);
                        })
                .method("GetFormat", [](Clipboard &, int16_t format) { return HasFormat(format); })
                // The picture on the clipboard; the empty picture when it
                // holds none.
                .method("GetData",
                        [](Clipboard &, std::optional<int16_t> format) {
                            // The format is checked but does not choose the result: every accepted
                            // format, or none, returns the same clipboard image.
                            if (format && !IsPictureFormat(*format))
                                throw VbError(automation::errc::kInvalidProcedureCall);
                            return automation::makeRef<forms::PictureObject>(DesktopClipboard().image());
                        })
                .method("SetData", [](Clipboard &, automation::Ref<forms::PictureObject> picture,
                                      std::optional<int16_t> format) {
                    // The format is judged before the picture, so passing Nothing with format 1
                    // raises the invalid call error, not the missing object one.
                    if (format && IsTextFormat(*format))
                        throw VbError(automation::errc::kInvalidProcedureCall);
                    if (!picture) throw VbError(automation::errc::kObjectRequired);
                    DesktopClipboard().setImage(picture->image());
                });
        return table;
    }
};

// Creates one object per type on first use and returns that same object afterwards. T must derive
// from Global, whose destroy does nothing; otherwise releasing the last reference would try to
// delete a static object.
template <typename T>
automation::ObjectRef Single() {
    static T object;
    return automation::ObjectRef(&object);
}

} // namespace

// Each call points the one Screen object at the given form, so references that scripts already
// hold follow the change too. The formObject reference is kept until another call replaces it.
automation::ObjectRef ScreenObject(QWidget &form, const automation::ObjectRef &formObject) {
    const automation::ObjectRef screen = Single<Screen>();
    // The cast is valid because Single<Screen> returns a reference to a Screen and nothing else.
    auto &object = static_cast<Screen &>(*screen.get());
    object.form = &form;
    object.formObject = formObject;
    return screen;
}
automation::ObjectRef AppObject() {
    return Single<App>();
}
automation::ObjectRef PrinterObject() {
    return DefaultPrinterObject();
}
automation::ObjectRef PrintersCollection() {
    return PrintersObject();
}
automation::ObjectRef ClipboardObject() {
    return Single<Clipboard>();
}

} // namespace toolkit
