#include "core/FrameTexts.h"

#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "core/TextLabelRecord.h"
#include "forms/ChildrenShownTogether.h"
#include "forms/Colors.h"
#include "forms/ControlArray.h"
#include "forms/FontMap.h"
#include "forms/LabelControl.h"
#include "forms/MessageBox.h"
#include "forms/Twips.h"
#include "forms/ZOrder.h"
#include "project/UiStrings.h"
#include "system/ValueFile.h"

#include <cmath>
#include <optional>

namespace {

// Positions and font sizes are stored for a display of 15 twips per pixel.
constexpr double kStoredTwipsPerPixel = 15;

// Sets one property from one value; a value that is absent or of the wrong
// type leaves the property as it was.
template <typename F>
void Apply(const TextLabelRecord::Value &value, F &&set) {
    if (!value) return;
    try {
        set(*value);
    } catch (const std::exception &) {
    }
}

int ScaledTwips(const automation::Variant &stored) {
    return static_cast<int>(std::lround(stored.toDouble() * forms::TwipsPerPixel() / kStoredTwipsPerPixel));
}

} // namespace

FrameTexts::FrameTexts(QWidget *gameArea, QWidget *window, const GameState &state,
                       std::function<void(forms::LabelControl &)> wire)
    : gameArea_(gameArea), window_(window), state_(state) {
    auto *textTemplate = new forms::LabelControl(gameArea);
    textTemplate->setObjectName(QStringLiteral("Text"));
    textTemplate->setBackStyle(0);
    textTemplate->setFont(forms::windowsFont(QStringLiteral("MS Sans Serif"), 8, kStoredTwipsPerPixel));
    textTemplate->hide();
    text_ = std::make_unique<forms::ControlArray<forms::LabelControl>>(
        textTemplate, [wire = std::move(wire)](const forms::LabelControl &templateElement) {
            forms::LabelControl *label = templateElement.cloneSettings();
            if (wire) wire(*label);
            return label;
        });
}

FrameTexts::~FrameTexts() = default;

void FrameTexts::ResetFrameTexts() {
    for (int index : text_->indices())
        if (index != 0) text_->unload(index);
}

void FrameTexts::LoadTexts(const QString &frameName) {
    const QString path = FrameTextsFileOf(frameName);
    if (path.isEmpty()) return;
    FirstMergedTextIndex = 1;
    std::optional<sys::ValueFileReader> opened;
    try {
        opened.emplace(path);
    } catch (const std::exception &error) {
        forms::MsgBox(UiStrings[UiText::kErrorOccurred] + QStringLiteral("\n\n") +
                          UiStrings[UiText::kErrorDescription] +
                          QStringLiteral(" Error loading TextBoxes. ") + ErrorDescription(error),
                      forms::vbOKOnly, QStringLiteral("Error"));
        return;
    }
    sys::ValueFileReader &file = *opened;
    // Reading the records opens no box, so the labels may show together.
    const forms::ChildrenShownTogether shownTogether(*gameArea_);
    for (int i = 1; !file.atEnd(); ++i) {
        if (state_.EverythingStopped) return;
        const int n = text_->ubound() + 1;
        const TextLabelRecord record = ReadTextLabelRecord(file);
        bool merged = false;
        Apply(record.Merged, [&](const automation::Variant &v) { merged = v.toInt16() == 1; });
        if (merged && i != 1 && FirstMergedTextIndex == 1) FirstMergedTextIndex = static_cast<int16_t>(n);
        MakeLabel(n, record);
    }
}

void FrameTexts::MakeLabel(int n, const TextLabelRecord &record) {
    forms::LabelControl &label = text_->load(n);
    label.hide();
    label.setAutoSize(true);
    auto applyCaption = [&] {
        Apply(record.Caption, [&](const automation::Variant &v) {
            const QString caption = v.toString();
            label.setCaption(caption.toLower() == QLatin1String("[empty]") ? QString() : caption);
        });
    };
    // A label that grows to the right keeps its left edge, so where it ends
    // depends on its caption in its own font only: the caption is measured
    // once, after the font is set. One that keeps its right edge or centre
    // ends where the caption set first, in the template's font, put it.
    const bool growsRightwards = label.Alignment() == forms::vbLeftJustify;
    if (!growsRightwards) applyCaption();
    Apply(record.Left, [&](const automation::Variant &v) {
        forms::moveTwips(&label, ScaledTwips(v), forms::topTwips(&label));
    });
    Apply(record.Top, [&](const automation::Variant &v) {
        forms::moveTwips(&label, forms::leftTwips(&label), ScaledTwips(v));
    });
    QFont font = label.font();
    Apply(record.Bold, [&](const automation::Variant &v) { font.setBold(v.toBool()); });
    Apply(record.Italic, [&](const automation::Variant &v) { font.setItalic(v.toBool()); });
    Apply(record.FontName, [&](const automation::Variant &v) {
        const QString name = v.toString();
        forms::setWindowsFace(font, name.isEmpty() ? QStringLiteral("Arial") : name);
    });
    Apply(record.FontSize, [&](const automation::Variant &v) {
        const double points = v.toDouble() * forms::TwipsPerPixel() / kStoredTwipsPerPixel;
        font.setPixelSize(forms::windowsFont(font.family(), points).pixelSize());
    });
    Apply(record.Strikethrough, [&](const automation::Variant &v) { font.setStrikeOut(v.toBool()); });
    Apply(record.Underline, [&](const automation::Variant &v) { font.setUnderline(v.toBool()); });
    label.setFont(font);
    if (growsRightwards) applyCaption();
    Apply(record.Color,
          [&](const automation::Variant &v) { label.setForeColor(forms::colorFromNumber(v.toInt32())); });
    label.show();
    if (window_->isVisible()) forms::bringToFront(&label);
}
