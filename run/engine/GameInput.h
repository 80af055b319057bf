#pragma once

#include <QObject>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace forms {
class Control;
class ImageControl;
class LabelControl;
class PictureBox;
template <typename T>
class ControlArray;
} // namespace forms
class ActionInterpreter;
class AniGifFrame;
class AniGifPicture;
class Dialogues;
class GameMenus;
class Inventory;
class MessageStrip;
class OneTimeVideo;
class QKeyEvent;
class SoundChannelPlayers;
struct GameWindowState;

// Mouse presses, drops and keys on the game window turned into game
// behaviour: a left press on a hotspot gives its item and runs its action, an
// inventory item dropped on a hotspot runs the item's action there, presses
// elsewhere stop a skippable video and show or hide the menus, and a few keys
// open the menus, the load and save windows, quit, or reveal the debug menu.
class GameInput : public QObject {
public:
    // Key codes as games know them (the Windows virtual-key codes).
    static constexpr int vbKeyShift = 16;
    static constexpr int vbKeyControl = 17;
    static constexpr int vbKeyMenu = 18; // Alt
    static constexpr int vbKeyEscape = 27;
    static constexpr int vbKeyL = 'L';
    static constexpr int vbKeyQ = 'Q';
    static constexpr int vbKeyS = 'S';
    static constexpr int vbKeyF1 = 112;
    // The four function keys that reveal the debug menu, in order: F12, F9,
    // F11, F10.
    static constexpr int kDebugSequence[] = {vbKeyF1 + 11, vbKeyF1 + 8, vbKeyF1 + 10, vbKeyF1 + 9};

    // A key of the keyboard as its key code; 0 for a key games have no code for.
    static int KeyCodeOf(int qtKey);

    // What the input asks of the window: the subsystems that are built after
    // it (the hotspots and the frame texts wire their elements to it as they
    // are built), and a guard for the handlers it runs.
    class Links {
    public:
        // Runs a handler of the window's input: the window is not unloaded
        // while it runs.
        virtual void RunHandler(const std::function<void()> &handler) = 0;
        virtual ActionInterpreter &actions() = 0;
        virtual Inventory &inventory() = 0;
        virtual Dialogues &dialogues() = 0;
        virtual GameMenus &menus() = 0;
        virtual OneTimeVideo &oneTimeVideo() = 0;

    protected:
        ~Links() = default;
    };

    // `window` is the game window whose keys count; `gameArea` the picture
    // box the hotspots lie in.
    GameInput(QWidget &window, forms::PictureBox &gameArea, GameWindowState &state,
              SoundChannelPlayers &sound, Links &links);

    void AreaClick(int16_t AreaIndex, int16_t Button);
    // A position in twips within the game area, stored in pixels.
    void SaveClickPos(float sglLeft, float sglTop);
    // The last click position in pixels within the game area, for scripts.
    int16_t LastClickX = 0;
    int16_t LastClickY = 0;
    // `Shift` holds the shift, control and alt masks.
    void Form_KeyDown(int KeyCode, int Shift);

    // Handlers of the elements as they are made.
    void WireArea(forms::ImageControl &area);
    void WireAniGifBox(AniGifFrame &box);
    void WireAniGif(AniGifPicture &gif);
    void WireBackImage(forms::ImageControl &backImage);
    void WireText(forms::LabelControl &text);
    // The message strip slides the inventory bar away like the frame under it.
    void WireMessageStrip(MessageStrip &strip);
    // A press on the window around the game area, on the background or on a
    // text label.
    void BackgroundMouseDown(int Button);
    // The dialogue box and its question labels: the question under the mouse
    // is highlighted, a click on it asks it.
    void WireDialogueBox(forms::Control &box, forms::ControlArray<forms::LabelControl> &questions);
    void WireQuestion(forms::LabelControl &question, forms::ControlArray<forms::LabelControl> &questions);

    int DebugKeysMatched() const { return debugKeysMatched_; }

protected:
    // Keys reach the window whatever child has the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void DropOnHotspot(QWidget *element, QWidget *source, float x, float y);
    void AdvanceDebugSequence(int KeyCode);
    // A key press as it reaches its first widget: the game window hears it,
    // and so does Escape that closes a menu of the bar.
    void KeyPressArrived(QWidget *widget, const QKeyEvent &key);
    bool IsMenuOfTheBar(const QWidget *widget);

    QWidget &window_;
    forms::PictureBox &gameArea_;
    GameWindowState &state_;
    SoundChannelPlayers &sound_;
    Links &links_;
    int debugKeysMatched_ = 0;
    // A new key press is under way and has not reached a widget yet.
    bool keyPressStarting_ = false;
};
