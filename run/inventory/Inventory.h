#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class HandlerDepth;
class MenuDisplay;
class QWidget;
class ScriptRunner;
struct GameWindowState;
struct InventoryGrid;
namespace forms {
class ImageControl;
class PictureBox;
class Timer;
template <typename T>
class ControlArray;
} // namespace forms

// An inventory item being dragged: the control's name, whatever its case.
bool IsInventoryItem(const QWidget *source);

// The items the player holds and the bar that shows them: a grid of icons in
// a bar that slides down from the top edge of the game area when the mouse
// touches its handle and back up when the mouse moves over the frame. Items
// are given by hotspots, actions, combinations, scripts and loaded games,
// and removed by actions, combinations and scripts; they live for the whole
// game. Dragging an item out of the bar runs its action on a hotspot or
// combines it with another item.
class Inventory {
public:
    // What the inventory is handed by the game window that holds it: the
    // window (its timer's parent), the game area the bar and handle are made
    // in, the items' control array, the window's shared state, the count of
    // running handlers, the menus its button and presses open, the scripts
    // of combinations, and whether the one-time video plays (a press on an
    // item then only skips it).
    struct Services {
        QWidget &gameWindow;
        forms::PictureBox &gameArea;
        forms::ControlArray<forms::ImageControl> &items;
        GameWindowState &state;
        HandlerDepth &runningHandlers;
        MenuDisplay &menus;
        ScriptRunner &scripts;
        std::function<bool()> isOneTimeVideoPlaying;
    };

    explicit Inventory(Services services);
    Inventory(const Inventory &) = delete;
    Inventory &operator=(const Inventory &) = delete;

    // Items. A failure shows its error box.
    void AddPickedObject(const QString &ObjectName, bool bDoNotPopup);
    void RemovePickedObject(int16_t ObjectIndex);
    void PickOrNotPickObject(int16_t AreaIndex);
    // The item names, from the first.
    QStringList ItemNames() const;

    // The slide: requests the bar down or up, and runs it until it is done.
    void ShowInventory();
    void HideInventory();
    // HideInventory, unless a right click toggles the bar.
    void RequestHideInventory();
    // RequestHideInventory while an inventory item is dragged.
    void HideInventoryIfItem(QWidget *Source);
    void Inventory_Move();
    // The bar out of view at once; the requested direction stays.
    void Inventory_Hide();
    void TimerInventory_Timer();

    // The menu button stands in the bar when the menus exist and a right
    // click toggles the bar instead of opening them.
    bool ShouldTheMenuButtonInTheInventoryBeVisible() const;
    // The project's pictures of the bar, its handle and its menu button.
    void Load_InventoryBackground();

    // The new-game state: no items, and the bar one row high just above the
    // game area (or, without a bar, the items on the game area itself).
    void UnloadItems();
    void PlaceBar();
    // Keeps the items, the handle and the bar above a new frame's hotspots.
    void BringToFront();
    // The bar out of sight and its handle hidden; the handle shown again.
    void HideOutOfSight();
    void ShowHandle();

    // The item handlers: a press starts dragging the item, a move keeps the
    // bar down, a drop of one item on another combines them.
    void PickedObject_MouseDown(int16_t Index, int Button);
    void PickedObject_DragDrop(int16_t Index, QWidget *Source);

    // The slide's direction: 1 down, 2 up, 0 none.
    static constexpr int16_t kSlideNone = 0;
    static constexpr int16_t kSlideDown = 1;
    static constexpr int16_t kSlideUp = 2;
    int16_t InventorySlideMode = kSlideNone;
    // The last request was to show the bar.
    bool InventoryShown = false;
    // The inventory item whose drag started last.
    int16_t DraggedItemIndex = 0;
    // A pick-up popped the bar down; it stays until TimerInventory fires.
    bool InventoryPoppedUp = false;

    forms::PictureBox *Inventory1 = nullptr;
    forms::ImageControl *Inventory2 = nullptr;
    forms::ImageControl *Inventory_Background = nullptr;
    forms::ImageControl *imgShowMenus = nullptr;
    forms::Timer *TimerInventory = nullptr;

private:
    void BuildControls();
    InventoryGrid Grid() const;
    void WireItem(forms::ImageControl &item);
    void PlaceItem(forms::ImageControl &item, int n);
    void LoadItemIcon(forms::ImageControl &item, const QString &ObjectName, const QString &iconName);
    void FitBarTo(int items);
    void PlaceBackgroundAtBarBottom();
    void PlaceMenuButton();
    void PopUp();
    void SetBarTop(double twips);
    void CombineItems(int16_t draggedIndex, int16_t targetIndex);

    // The name of item `ObjectIndex`, "" when there is none.
    QString ItemName(int16_t ObjectIndex) const;

    Services services_;
};
