#include "engine/GameInput.h"

#include "automation/Variant.h"
#include "common/GameState.h"
#include "common/WaitSeconds.h"
#include "core/AniGifElements.h"
#include "core/ChannelPlayers.h"
#include "core/GameWindowState.h"
#include "core/MessageStrip.h"
#include "dialogues/Dialogues.h"
#include "dialogues/QuestionColours.h"
#include "engine/ActionInterpreter.h"
#include "forms/Control.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "forms/Twips.h"
#include "inventory/Inventory.h"
#include "menus/GameMenus.h"
#include "project/ProjectInformation.h"
#include "video/OneTimeVideo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace {

// How long a hotspot press keeps the window busy before the pointer returns.
constexpr double kPressSettleSeconds = 0.1;

int ShiftMask(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= forms::vbShiftMask;
    if (modifiers & Qt::ControlModifier) shift |= forms::vbCtrlMask;
    if (modifiers & Qt::AltModifier) shift |= forms::vbAltMask;
    return shift;
}

bool IsModifierKey(int keyCode) {
    return keyCode == GameInput::vbKeyShift || keyCode == GameInput::vbKeyControl ||
           keyCode == GameInput::vbKeyMenu;
}

// The colour of a question label under the mouse, and away from it; a
// colour that is neither stays as it is.
QColor Highlighted(const QColor &colour) {
    if (colour == QuestionColours::kNotAsked) return QuestionColours::kNotAskedHighlighted;
    if (colour == QuestionColours::kAsked) return QuestionColours::kAskedHighlighted;
    return colour;
}

QColor Normal(const QColor &colour) {
    if (colour == QuestionColours::kNotAskedHighlighted) return QuestionColours::kNotAsked;
    if (colour == QuestionColours::kAskedHighlighted) return QuestionColours::kAsked;
    return colour;
}

void UnhighlightQuestions(forms::ControlArray<forms::LabelControl> &questions, const QWidget *except) {
    for (forms::LabelControl *question : questions.elements())
        if (question != except) question->setForeColor(Normal(question->ForeColor()));
}

// An element's top-left corner in twips within the game area.
QPoint GameAreaOrigin(const QWidget *element, const QWidget *gameArea) {
    const QPoint pixels = element->mapTo(gameArea, QPoint(0, 0));
    return {forms::pixelsToTwips(pixels.x()), forms::pixelsToTwips(pixels.y())};
}

} // namespace

GameInput::GameInput(QWidget &window, forms::PictureBox &gameArea, GameWindowState &state,
                     SoundChannelPlayers &sound, Links &links)
    : window_(window), gameArea_(gameArea), state_(state), sound_(sound), links_(links) {
    qApp->installEventFilter(this);
}

void GameInput::AreaClick(int16_t AreaIndex, int16_t Button) {
    if (state_.EverythingStopped) return;
    if (!ProjectInformation.VideosNotSkippable) state_.StopMovie = true;
    state_.UserClicked = true;
    if (links_.oneTimeVideo().IsOneTimeVideoPlaying() || state_.VideoStarting || state_.InventoryMoving)
        return;
    // Hiding the menus forgets that one was opened, so it is noted first.
    const bool menuWasOpened = state_.MenuOpened;
    links_.menus().HandleShowHideMenus(Button);
    if (Button != forms::vbLeftButton) return;
    if (menuWasOpened) {
        // This press only closes the menus.
        links_.menus().HideMenus();
        return;
    }
    links_.menus().HideMenus();
    links_.inventory().PickOrNotPickObject(AreaIndex);
    sound_.AudioFadeStep(1);
    links_.actions().MakeActionAndConsequences(AreaIndex, 0, false);
}

void GameInput::SaveClickPos(float sglLeft, float sglTop) {
    const int t = forms::TwipsPerPixel();
    LastClickX = automation::Variant::fromDouble(double(sglLeft) / t).toInt16();
    LastClickY = automation::Variant::fromDouble(double(sglTop) / t).toInt16();
}

void GameInput::WireArea(forms::ImageControl &area) {
    forms::ImageControl *element = &area;
    area.events.MouseDown = [this, element](int button, int, float x, float y) {
        const int index = forms::indexOf(element);
        SaveClickPos(forms::leftTwips(element) + x, forms::topTwips(element) + y);
        links_.RunHandler([&] { AreaClick(static_cast<int16_t>(index), static_cast<int16_t>(button)); });
        WaitSeconds(state_, kPressSettleSeconds, false);
        window_.unsetCursor();
    };
    area.events.DragDrop = [this, element](QWidget *source, float x, float y) {
        DropOnHotspot(element, source, x, y);
    };
    area.events.MouseMove = [this](int, int, float, float) { links_.inventory().RequestHideInventory(); };
    area.events.DragOver = [this](QWidget *source, float, float, int) {
        links_.inventory().HideInventoryIfItem(source);
    };
}

void GameInput::WireAniGifBox(AniGifFrame &box) {
    AniGifFrame *element = &box;
    box.events.MouseDown = [this, element](int button, int, float x, float y) {
        SaveClickPos(forms::leftTwips(element) + x, forms::topTwips(element) + y);
        links_.RunHandler(
            [&] { AreaClick(static_cast<int16_t>(forms::indexOf(element)), static_cast<int16_t>(button)); });
    };
    box.events.MouseMove = [this](int, int, float, float) { links_.inventory().RequestHideInventory(); };
    box.events.DragOver = [this](QWidget *source, float, float, int) {
        links_.inventory().HideInventoryIfItem(source);
    };
}

void GameInput::WireAniGif(AniGifPicture &gif) {
    AniGifPicture *element = &gif;
    gif.events.DragDrop = [this, element](QWidget *source, float x, float y) {
        DropOnHotspot(element, source, x, y);
    };
    gif.events.DragOver = [this](QWidget *source, float, float, int) {
        links_.inventory().HideInventoryIfItem(source);
    };
}

void GameInput::WireBackImage(forms::ImageControl &backImage) {
    backImage.events.MouseDown = [this](int button, int, float, float) { BackgroundMouseDown(button); };
    backImage.events.MouseMove = [this](int, int, float, float) {
        links_.inventory().RequestHideInventory();
    };
    backImage.events.DragOver = [this](QWidget *source, float, float, int) {
        links_.inventory().HideInventoryIfItem(source);
    };
}

void GameInput::WireText(forms::LabelControl &text) {
    text.events.MouseDown = [this](int button, int, float, float) { BackgroundMouseDown(button); };
    text.events.MouseMove = [this](int, int, float, float) { links_.inventory().RequestHideInventory(); };
    text.events.DragOver = [this](QWidget *source, float, float, int) {
        links_.inventory().HideInventoryIfItem(source);
    };
}

void GameInput::WireMessageStrip(MessageStrip &strip) {
    for (forms::Control *control : {static_cast<forms::Control *>(strip.FrameMessageBox),
                                    static_cast<forms::Control *>(strip.LabelMessageBox)}) {
        control->events.MouseMove = [this](int, int, float, float) {
            links_.inventory().RequestHideInventory();
        };
        control->events.DragOver = [this](QWidget *source, float, float, int) {
            links_.inventory().HideInventoryIfItem(source);
        };
    }
}

void GameInput::BackgroundMouseDown(int Button) {
    if (!ProjectInformation.VideosNotSkippable) state_.StopMovie = true;
    state_.UserClicked = true;
    if (!links_.oneTimeVideo().IsOneTimeVideoPlaying())
        links_.menus().HandleShowHideMenus(static_cast<int16_t>(Button));
}

void GameInput::WireDialogueBox(forms::Control &box, forms::ControlArray<forms::LabelControl> &questions) {
    box.events.MouseMove = [&questions](int, int, float, float) { UnhighlightQuestions(questions, nullptr); };
}

void GameInput::WireQuestion(forms::LabelControl &question,
                             forms::ControlArray<forms::LabelControl> &questions) {
    forms::LabelControl *element = &question;
    question.events.MouseMove = [element, &questions](int, int, float, float) {
        element->setForeColor(Highlighted(element->ForeColor()));
        UnhighlightQuestions(questions, element);
    };
    question.events.Click = [this, element] {
        links_.dialogues().RuntimeQuestionClick(static_cast<int16_t>(forms::indexOf(element)));
    };
}

void GameInput::DropOnHotspot(QWidget *element, QWidget *source, float x, float y) {
    if (!IsInventoryItem(source)) return;
    // The element's place within the game area, so the position is where the
    // player dropped whatever box the element stands in.
    const QPoint origin = GameAreaOrigin(element, &gameArea_);
    SaveClickPos(origin.x() + x, origin.y() + y);
    links_.RunHandler([&] {
        links_.actions().MakeActionAndConsequences(static_cast<int16_t>(forms::indexOf(element)),
                                                   links_.inventory().DraggedItemIndex, false);
    });
}

int GameInput::KeyCodeOf(int qtKey) {
    // Letters, digits and the space bar have the same codes in both.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
        qtKey == Qt::Key_Space)
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vbKeyF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Escape: return vbKeyEscape;
        case Qt::Key_Shift: return vbKeyShift;
        case Qt::Key_Control: return vbKeyControl;
        case Qt::Key_Alt:
        case Qt::Key_AltGr: return vbKeyMenu;
        default: return 0;
    }
}

void GameInput::Form_KeyDown(int KeyCode, int Shift) {
    if (KeyCode == vbKeyEscape) {
        if (!links_.oneTimeVideo().IsOneTimeVideoPlaying() && !state_.TransitionRunning)
            links_.menus().ShowMenus(false);
        // A video ends even when it is not skippable; a transition ends.
        state_.StopMovie = true;
        state_.UserClicked = true;
    }
    if (!window_.isEnabled()) return;
    if (Shift == forms::vbCtrlMask) {
        if (KeyCode == vbKeyL && !ProjectInformation.HideLoadGame) links_.menus().mnuLoadGame_Click();
        if (KeyCode == vbKeyS && !ProjectInformation.HideSaveGame) links_.menus().mnuSaveGame_Click();
        if (KeyCode == vbKeyQ) links_.menus().mnuExit_Click();
    }
    AdvanceDebugSequence(KeyCode);
}

void GameInput::AdvanceDebugSequence(int KeyCode) {
    // Holding Ctrl or another modifier is no key of the sequence.
    if (IsModifierKey(KeyCode)) return;
    if (KeyCode != kDebugSequence[debugKeysMatched_]) {
        debugKeysMatched_ = 0;
        return;
    }
    if (++debugKeysMatched_ < static_cast<int>(std::size(kDebugSequence))) return;
    debugKeysMatched_ = 0;
    links_.menus().ShowDebugMenu();
}

bool GameInput::eventFilter(QObject *watched, QEvent *event) {
    // Qt begins each key press by asking the shortcuts about it, and a press
    // from the desktop reaches its top-level window before any widget in it:
    // either sign starts a new press. A press no widget takes then passes on
    // to each parent in turn, and the filter sees it at every step: it counts
    // once, at the first widget it reaches. The event's address tells
    // nothing, since Qt builds every key event in the same place.
    if (event->type() == QEvent::ShortcutOverride) {
        keyPressStarting_ = true;
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget) {
        if (qobject_cast<QWindow *>(watched)) keyPressStarting_ = true;
        return false;
    }
    if (!keyPressStarting_) return false;
    keyPressStarting_ = false;
    KeyPressArrived(widget, *static_cast<QKeyEvent *>(event));
    return false;
}

void GameInput::KeyPressArrived(QWidget *widget, const QKeyEvent &key) {
    const int keyCode = KeyCodeOf(key.key());
    const int shift = ShiftMask(key.modifiers());
    if (widget->window() == &window_) {
        links_.RunHandler([&] { Form_KeyDown(keyCode, shift); });
        return;
    }
    // Escape in an open menu of the bar closes the menu, and the window hears
    // it once the menu has gone: the menu no longer counts as opened.
    if (keyCode == vbKeyEscape && IsMenuOfTheBar(widget))
        QMetaObject::invokeMethod(
            this, [this, shift] { links_.RunHandler([&] { Form_KeyDown(vbKeyEscape, shift); }); },
            Qt::QueuedConnection);
}

bool GameInput::IsMenuOfTheBar(const QWidget *widget) {
    const auto *menu = qobject_cast<const QMenu *>(widget);
    return menu && links_.menus().MenuBar->actions().contains(menu->menuAction());
}
