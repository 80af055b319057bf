/*
 * Runs small scripts through a ScriptControl to check what MsgBox and InputBox return with and
 * without installed dialog callbacks. The callbacks live outside the control: setScriptDialogs
 * swaps in a new set and hands back the previous one, which each test keeps and puts back for the
 * tests that follow.
 */
#include "vbscript/ScriptDialogs.h"
#include "vbscript/ScriptControl.h"

#include <gtest/gtest.h>

using automation::Ref;
using vbscript::ScriptControl;
using vbscript::ScriptDialogs;

namespace {

// Takes the boxes away for one test, as in a program without the forms layer.
class WithoutBoxes {
public:
    WithoutBoxes() : saved_(vbscript::setScriptDialogs({})) {}
    ~WithoutBoxes() { vbscript::setScriptDialogs(std::move(saved_)); }

private:
    ScriptDialogs saved_;
};

TEST(ScriptDialogs, WithoutBoxesMsgBoxAnswersOkAndInputBoxAnswersAsCancelled) {
    WithoutBoxes noScreen;
    Ref<ScriptControl> sc(new ScriptControl);
    sc->setLanguage("VBScript");
    sc->AddCode(
        "Function Ask()\n Ask = (MsgBox(\"Sure?\", vbYesNo) = vbOK) & \"|\" & InputBox(\"Name\", , \"Ann\")\n"
        "End Function");
    // vbOK comes back although the box offered Yes and No, so the comparison gives True. InputBox
    // gives an empty string, not its default "Ann", so nothing follows the bar.
    EXPECT_EQ(sc->Run("Ask").toString(), "True|");
}

TEST(ScriptDialogs, InstalledBoxesGetThePromptButtonsTitleAndDefaultText) {
    QString seen;
    // The lambdas hold seen by reference, so they must not stay installed once this test returns.
    const ScriptDialogs saved = vbscript::setScriptDialogs({
        [&](const QString &prompt, int buttonsAndIcon, const QString &title, QWidget *) {
            seen +=
                prompt + QLatin1Char('/') + QString::number(buttonsAndIcon) + QLatin1Char('/') + title + ';';
            return 7;
        },
        [&](const QString &prompt, const QString &title, const QString &defaultText, QWidget *) {
            seen += prompt + QLatin1Char('/') + title + QLatin1Char('/') + defaultText + ';';
            return QStringLiteral("Bob");
        },
    });
    Ref<ScriptControl> sc(new ScriptControl);
    sc->setLanguage("VBScript");
    sc->AddCode(
        "Function Ask()\n Ask = MsgBox(\"Sure?\", vbYesNo, \"T\") & InputBox(\"Name\", \"U\", \"Ann\")\n"
        "End Function");
    EXPECT_EQ(sc->Run("Ask").toString(), "7Bob");
    // The 4 is vbYesNo, passed on as a plain number.
    EXPECT_EQ(seen, "Sure?/4/T;Name/U/Ann;");
    vbscript::setScriptDialogs(saved);
}

} // namespace
