#pragma once

#include <QString>

#include <cstdint>

#include <functional>
#include <memory>

class QWidget;
namespace forms {
class LabelControl;
template <typename T>
class ControlArray;
} // namespace forms
struct GameState;
struct TextLabelRecord;

// The text labels of the frame on screen: captions over the frame picture at
// fixed places, each with its own font and colour. Label n is element n of
// the `Text` control array (element 0 is the hidden template) and record n of
// the frame's texts file.
class FrameTexts {
public:
    // The labels are made inside `gameArea`; `window` is the game window,
    // whose visibility decides whether a new label is brought to the front.
    // `wire` gives each new label its handlers.
    FrameTexts(QWidget *gameArea, QWidget *window, const GameState &state,
               std::function<void(forms::LabelControl &)> wire = {});
    ~FrameTexts();
    FrameTexts(const FrameTexts &) = delete;
    FrameTexts &operator=(const FrameTexts &) = delete;

    forms::ControlArray<forms::LabelControl> &Text() { return *text_; }
    // The first label, other than the first, that came from a merged frame
    // part (1 when none did); set by every LoadTexts that finds a file.
    int16_t FirstMergedTextIndex = 1;

    // Removes every label but the template.
    void ResetFrameTexts();
    // Makes the labels of `frameName` from its texts file, numbered from the
    // next free index. Errors in a record are ignored: the property keeps the
    // template's value and the other labels are still made.
    void LoadTexts(const QString &frameName);

private:
    void MakeLabel(int n, const TextLabelRecord &record);

    QWidget *gameArea_;
    QWidget *window_;
    const GameState &state_;
    std::unique_ptr<forms::ControlArray<forms::LabelControl>> text_;
};
