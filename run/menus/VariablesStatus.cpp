/*
 * Lists the project's variables as text and shows them in a series of message boxes. The lines are
 * collected first, integers before variants, then cut into pages, and each page becomes one box.
 * The pages are all ready before the first box appears, so an error while reading the variables
 * gives an error box and no partial list.
 */
#include "menus/VariablesStatus.h"

#include "automation/Variant.h"
#include "common/ErrorBox.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "forms/MessageBox.h"

namespace {

constexpr int kLinesPerBox = 25;
constexpr int kContinuationBlanks = 52;
const QString kLineBreak = QStringLiteral("\r\n");

QString Heading(const QString &title) {
    const QString rule(26, QLatin1Char('-'));
    return rule + QLatin1Char(' ') + title + QLatin1Char(' ') + rule + QString(13, QLatin1Char(' '));
}

// A variant's line; one without a text form (an object without a default
// value, an array) stays empty, and Null joins as nothing, as "&" joins it.
QString VariantLine(const QString &name, const automation::Variant &value) {
    if (value.isNull()) return name + QStringLiteral(" = ");
    try {
        return name + QStringLiteral(" = ") + value.toString();
    } catch (const std::exception &) {
        // The name is dropped along with the value, but the empty line still takes its place in
        // the page count.
        return {};
    }
}

} // namespace

QStringList VariablesStatusLines(VariablesCollection &integers, VariantCollection &variants) {
    QStringList lines;
    lines << QStringLiteral(
        "This window allows you to view the value of all the project variables. To create a new project "
        "variable, click \"Project Variables...\" from the frame editor menu. To manually change the value "
        "of "
        "a variable, click \"Execute VBS code...\" from the Debug menu, and then enter: \"VARIABLE_NAME = "
        "NEW_VALUE\" (without the quotes).");
    lines << QString() << QString() << Heading(QStringLiteral("INTEGER VARIABLES:")) << QString();
    // Both collections are read by position from 1 up to and including Count. The fixed text adds
    // eight entries, so 10 integers and 7 variants make 25 lines.
    for (int i = 1; i <= integers.Count(); ++i) {
        const ClassVariable &variable = integers.Item(i);
        lines << variable.Name + QStringLiteral(" = ") + QString::number(variable.Value);
    }
    lines << QString() << Heading(QStringLiteral("VARIANT VARIABLES:")) << QString();
    for (int j = 1; j <= variants.Count(); ++j) {
        const ClassVariableVariant &variable = variants.Item(j);
        lines << VariantLine(variable.Name, variable.Value);
    }
    return lines;
}

QStringList VariablesStatusPages(const QStringList &lines) {
    QStringList pages;
    QString text;
    const int last = static_cast<int>(lines.size()) - 1;
    for (int k = 0; k <= last; ++k) {
        text += lines[k] + kLineBreak;
        if ((k + 1) % kLinesPerBox == 0 && k != last) {
            pages << text;
            text = QString(kContinuationBlanks, QLatin1Char(' ')) + kLineBreak;
        }
    }
    // The remaining text is added unconditionally, so even an empty list yields one page, holding
    // a single line break.
    pages << text + kLineBreak;
    return pages;
}

void ShowVariablesStatus(VariablesCollection &integers, VariantCollection &variants, QWidget *parent) {
    try {
        for (const QString &page : VariablesStatusPages(VariablesStatusLines(integers, variants)))
            forms::MsgBox(page, forms::vbInformation, QStringLiteral("Variables Status"), parent);
    } catch (const std::exception &error) {
        forms::MsgBox(QStringLiteral("Error displaying variables status. ") + ErrorDescription(error),
                      forms::vbExclamation, QStringLiteral("Error"), parent);
    }
}
