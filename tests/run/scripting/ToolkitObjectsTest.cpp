// The toolkit's screen, application, clipboard and printer objects as scripts
// reach them: what they read matches the machine, and what scripts set shows
// on the desktop's clipboard and on the game window.
#include "ScriptProbeTest.h"

#include "automation/Variant.h"
#include "common/VariantCollection.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "scripting/PrinterObjects.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPrinterInfo>
#include <QScreen>

using automation::Variant;

namespace {

// Starts a test with the game window shown on the frame Hall and with an empty clipboard. The
// helpers run, eval, errorOf and result come from the base classes; their scripts act on the same
// game that the C++ side then inspects.
class ToolkitObjectsTest : public ScriptProbeTest {
protected:
    void SetUp() override {
        // Calls EngineTest by name, so a SetUp defined by ScriptProbeTest itself would not run;
        // the probe is declared here instead.
        EngineTest::SetUp();
        declareProbe();
        // The frame has to be written before the next line can open it by its name.
        writeColourFrame("Hall");
        game().OpenFrame("Hall", false, 0, 0);
        game().show();
        // The clipboard belongs to the whole application and outlives a test, so content left by
        // an earlier one is removed.
        QGuiApplication::clipboard()->clear();
    }
};

TEST_F(ToolkitObjectsTest, ScreenAndApplicationDescribeTheMachineAndThePlayer) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QStringList fonts = QFontDatabase::families();
    QString programFolder = ProjectFolders.ProgramFolder;
    // The script's path carries no slash at its end, so "/games/run/" is compared as "/games/run".
    while (programFolder.endsWith('/'))
        programFolder.chop(1);
    // Results are compared as text, whatever type the script returns. Screen sizes are in twips at
    // 15 to a pixel, so a screen 1920 pixels wide must read 28800.
    struct Case {
        const char *expression;
        QString expected;
    } cases[] = {
        {"ScreenObject.Width", QString::number(screen.width() * 15)},
        {"ScreenObject.Height", QString::number(screen.height() * 15)},
        {"ScreenObject.TwipsPerPixelX", "15"},
        {"TwipsPerPixelY", "15"}, // members global
        {"ScreenObject.FontCount", QString::number(fonts.size())},
        {"ScreenObject.Fonts(0)", fonts.value(0)},
        {"ScreenObject.ActiveForm Is WindowObject", "True"},
        {"AppObject.Path", programFolder},
        {"AppObject.EXEName", "run"},
        {"AppObject.Title", ProjectInformation.ProjectTitle},
        {"AppObject.Major & \".\" & AppObject.Minor & \".\" & AppObject.Revision", "1.0.0"},
        {"AppObject.CompanyName", QCoreApplication::organizationName()},
        {"AppObject.ProductName", QCoreApplication::applicationName()},
        {"AppObject.PrevInstance", "False"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(eval(c.expression).toString(), c.expected) << c.expression;

    run("AppObject.Title = \"Logbook\"");
    EXPECT_EQ(eval("AppObject.Title").toString(), "Logbook");
    // Puts the project's title back for the rest of the test. It is pasted into a script literal,
    // so the fixture's title must not contain a double quote.
    run("AppObject.Title = \"" + ProjectInformation.ProjectTitle + "\"");
    // Fonts are counted from 0, which makes FontCount the first index past the end.
    EXPECT_EQ(errorOf("x = ScreenObject.Fonts(ScreenObject.FontCount)"),
              automation::errc::kInvalidPropertyValue);
    EXPECT_EQ(errorOf("ScreenObject.MousePointer = 100"), automation::errc::kInvalidPropertyValue);
    EXPECT_EQ(errorOf("x = ScreenObject.NoSuchMember"), automation::errc::kMemberNotSupported);

    // The platform decides whether the window really gets the focus, so the active control is
    // checked only when the picture box has it.
    game().PictureBox->setFocus();
    if (QApplication::focusWidget() == game().PictureBox)
        EXPECT_EQ(eval("ScreenObject.ActiveControl.Name").toString(), "PictureBox");
    // Hidden last, because the checks above need the game window to be the active form. Without a
    // visible window ActiveForm holds no object, and Set fails.
    game().hide();
    EXPECT_EQ(errorOf("Set f = ScreenObject.ActiveForm"), automation::errc::kObjectVariableNotSet);
}

TEST_F(ToolkitObjectsTest, TheClipboardIsTheDesktops) {
    QClipboard &clipboard = *QGuiApplication::clipboard();
    run("ClipboardObject.SetText \"Keeper: Ann\"");
    EXPECT_EQ(clipboard.text(), "Keeper: Ann");
    // Set from the C++ side, so a script object that kept its own copy of the text would still
    // answer "Keeper: Ann" and fail.
    clipboard.setText("from another program");
    EXPECT_EQ(eval("ClipboardObject.GetText()").toString(), "from another program");
    // Format 1 asks for text by number and must agree with the call without a format; format 2
    // goes with pictures and is absent while only text is there.
    EXPECT_EQ(eval("ClipboardObject.GetText(1)").toString(), "from another program");
    EXPECT_TRUE(eval("ClipboardObject.GetFormat(1)").toBool());
    EXPECT_FALSE(eval("ClipboardObject.GetFormat(2)").toBool());

    run("ClipboardObject.Clear");
    EXPECT_TRUE(clipboard.text().isEmpty());
    EXPECT_FALSE(eval("ClipboardObject.GetFormat(1)").toBool());

    // Pictures both ways: what the frame canvas shows onto the clipboard, and
    // a picture of another program into the canvas.
    run("ClipboardObject.SetData BackgroundObject.Image, 2");
    EXPECT_FALSE(clipboard.image().isNull());
    // The picture was stored as format 2 but must also be offered as format 8, which GetData uses
    // below.
    EXPECT_TRUE(eval("ClipboardObject.GetFormat(8)").toBool());
    QImage green(40, 30, QImage::Format_RGB32);
    green.fill(Qt::green);
    clipboard.setImage(green);
    run("Set BackgroundObject.Picture = ClipboardObject.GetData(8)");
    // Pixel 10, 10 lies well inside a 40 by 30 picture drawn from the top left corner, so it shows
    // whether the green picture arrived.
    EXPECT_EQ(QColor(game().PictureBox->grab().toImage().pixel(10, 10)), QColor(Qt::green));

    // A format that does not fit the call is an invalid call, Nothing is a missing object, and an
    // object that is no picture is a type mismatch.
    struct Case {
        const char *statement;
        int error;
    } cases[] = {
        {"x = ClipboardObject.GetText(2)", automation::errc::kInvalidProcedureCall},
        {"ClipboardObject.SetText \"x\", 8", automation::errc::kInvalidProcedureCall},
        {"Set x = ClipboardObject.GetData(1)", automation::errc::kInvalidProcedureCall},
        {"ClipboardObject.SetData Nothing", automation::errc::kObjectRequired},
        {"ClipboardObject.SetData AppObject", automation::errc::kTypeMismatch},
        {"ClipboardObject.Paste", automation::errc::kMemberNotSupported},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorOf(c.statement), c.error) << c.statement;
}

TEST_F(ToolkitObjectsTest, PrintersAreTheMachines) {
    // The expected values come from the machine at run time, so the test holds with or without
    // printers installed.
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    EXPECT_EQ(eval("PrintersCollection.Count").toInt32(), int(printers.size()));
    for (int i = 0; i < printers.size(); ++i)
        EXPECT_EQ(eval(QStringLiteral("PrintersCollection(%1).DeviceName").arg(i)).toString(),
                  printers[i].printerName());
    // Counts by enumeration, which the Count property and the indexed reads above do not exercise.
    run("n = 0 : For Each p In PrintersCollection : n = n + 1 : Next : R.Value = n");
    EXPECT_EQ(result().toInt32(), int(printers.size()));
    // Indexes start at 0, so the size is the first one out of range; without printers that is
    // index 0.
    EXPECT_EQ(errorOf(QStringLiteral("x = PrintersCollection(%1).DeviceName").arg(printers.size())),
              automation::errc::kSubscriptOutOfRange);

    if (printers.isEmpty()) {
        // No printer: every use of the default printer fails with the
        // printer error, and nothing goes to a print system.
        for (const char *statement :
             {"x = PrinterObject.DeviceName", "PrinterObject.Print \"Logbook\"", "PrinterObject.NewPage",
              "PrinterObject.EndDoc", "PrinterObject.KillDoc", "x = PrinterObject.Width",
              "PrinterObject.FontSize = 12", "PrinterObject.CurrentX = 100",
              "PrinterObject.Line 0, 0, 10, 10"})
            EXPECT_EQ(errorOf(statement), toolkit::kPrinterError) << statement;
    } else {
        // When the machine names no default printer, scripts are expected to get the first one in
        // the list.
        const QPrinterInfo expected =
            QPrinterInfo::defaultPrinter().isNull() ? printers.first() : QPrinterInfo::defaultPrinter();
        EXPECT_EQ(eval("PrinterObject.DeviceName").toString(), expected.printerName());
        EXPECT_GT(eval("PrinterObject.Width").toInt32(), 0);
        EXPECT_EQ(eval("PrinterObject.Page").toInt32(), 0);
    }
    // Stands outside both branches because an unknown member must give the member error even where
    // no printer exists, not the printer error.
    EXPECT_EQ(errorOf("x = PrinterObject.NoSuchMember"), automation::errc::kMemberNotSupported);
}

} // namespace
