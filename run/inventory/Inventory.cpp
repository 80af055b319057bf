#include "inventory/Inventory.h"

#include "automation/VbError.h"
#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "core/GameWindowState.h"
#include "core/LoadPicture.h"
#include "core/MenuDisplay.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "forms/ZOrder.h"
#include "inventory/InventoryGrid.h"
#include "inventory/InventoryPictures.h"
#include "inventory/ItemFiles.h"
#include "project/MediaFiles.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "system/PathResolver.h"

#include <cmath>

namespace {

// How long the bar stays down after the last pick-up.
constexpr int kPopUpMilliseconds = 2000;

// A picture option the project left to the built-in look.
bool IsDefaultPicture(const QString &name) {
    return name.isEmpty() || name.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0;
}

void ShowPickUpFailure(const QString &ObjectName, const QString &iconName) {
    ShowErrorBox(QStringLiteral(" Unable to pick up the item named '") + ObjectName +
                 QStringLiteral("'. The item may be unavailable, or the icon '") + iconName +
                 QStringLiteral("' associated to the item may be corrupt."));
}

} // namespace

bool IsInventoryItem(const QWidget *source) {
    return source && source->objectName().toLower() == QLatin1String("pickedobject");
}

Inventory::Inventory(Services services) : services_(std::move(services)) {
    BuildControls();
}

void Inventory::BuildControls() {
    Inventory1 = new forms::PictureBox(&services_.gameArea);
    Inventory1->setObjectName(QStringLiteral("Inventory1"));
    Inventory1->setBorderStyle(0);
    Inventory1->setBackColor(BuiltInBarColour());
    Inventory1->hide();

    Inventory_Background = new forms::ImageControl(Inventory1);
    Inventory_Background->setObjectName(QStringLiteral("Inventory_Background"));
    Inventory_Background->hide();

    imgShowMenus = new forms::ImageControl(Inventory1);
    imgShowMenus->setObjectName(QStringLiteral("imgShowMenus"));
    imgShowMenus->hide();

    Inventory2 = new forms::ImageControl(&services_.gameArea);
    Inventory2->setObjectName(QStringLiteral("Inventory2"));
    Inventory2->hide();

    TimerInventory = new forms::Timer(&services_.gameWindow);
    TimerInventory->setEnabled(false);
    TimerInventory->setInterval(kPopUpMilliseconds);
    TimerInventory->onTimer([this] { TimerInventory_Timer(); });

    imgShowMenus->events.MouseDown = [this](int, int, float, float) { services_.menus.ShowMenus(true); };
    for (forms::Control *control :
         {static_cast<forms::Control *>(Inventory1), static_cast<forms::Control *>(Inventory2),
          static_cast<forms::Control *>(Inventory_Background)})
        control->events.MouseMove = [this](int, int, float, float) { ShowInventory(); };
    for (forms::Control *control :
         {static_cast<forms::Control *>(Inventory1), static_cast<forms::Control *>(Inventory2)})
        control->events.DragOver = [this](QWidget *source, float, float, int) {
            if (IsInventoryItem(source)) ShowInventory();
        };
}

InventoryGrid Inventory::Grid() const {
    return {ProjectInformation.ProjectWidth, ProjectInformation.InventorySpacingX,
            ProjectInformation.InventorySpacingY, !imgShowMenus->isHidden()};
}

// --- Items -----------------------------------------------------------------

void Inventory::AddPickedObject(const QString &ObjectName, bool bDoNotPopup) {
    QString iconName;
    try {
        TimerInventory->setEnabled(false);
        iconName = ReadItemIconName(ObjectName);
        const int n = ++services_.state.ObjectsCount;
        forms::ImageControl &item = services_.items.load(n);
        WireItem(item);
        PlaceItem(item, n);
        LoadItemIcon(item, ObjectName, iconName);
        if (ProjectInformation.InventoryEnabled) {
            FitBarTo(n);
            Inventory2->show();
        }
        if (ProjectInformation.PopUpInventoryOnPickUp && !bDoNotPopup) PopUp();
    } catch (const std::exception &) {
        ShowPickUpFailure(ObjectName, iconName);
    }
}

void Inventory::PlaceItem(forms::ImageControl &item, int n) {
    const int t = forms::TwipsPerPixel();
    const InventoryGrid grid = Grid();
    forms::moveTwips(&item, grid.Left(n) * t, grid.Top(n) * t);
}

void Inventory::LoadItemIcon(forms::ImageControl &item, const QString &ObjectName, const QString &iconName) {
    // The name comes first: an item whose icon cannot be shown is still held
    // under its name, and a saved game keeps it.
    item.Tag = ObjectName;
    item.setToolTip(ObjectName);
    item.show();
    forms::bringToFront(&item);
    try {
        const QImage icon = LoadPicture(ResolveMediaFile(ProjectFolders.AreasFolder + iconName));
        item.setPicture(icon);
        item.DragIcon = QPixmap::fromImage(icon);
    } catch (const std::exception &) {
        // The item stays in the bar without a picture; the bar still makes
        // room for it below.
        ShowPickUpFailure(ObjectName, iconName);
    }
}

void Inventory::PopUp() {
    InventoryPoppedUp = true;
    ShowInventory();
    TimerInventory->setEnabled(false);
    TimerInventory->setEnabled(true);
}

void Inventory::RemovePickedObject(int16_t ObjectIndex) {
    try {
        const int count = services_.state.ObjectsCount;
        // Another number would shift the template's picture or take away
        // the last item instead.
        if (ObjectIndex < 1 || ObjectIndex > count)
            throw automation::VbError(automation::errc::kControlArrayElementMissing);
        forms::ControlArray<forms::ImageControl> &items = services_.items;
        // The icons move one place towards the start; the elements keep
        // their places in the grid.
        for (int i = ObjectIndex; i < count; ++i) {
            forms::ImageControl &item = items.at(i);
            const forms::ImageControl &next = items.at(i + 1);
            item.setPicture(next.Picture());
            item.DragIcon = next.DragIcon;
            item.Tag = next.Tag;
            item.setToolTip(next.toolTip());
        }
        items.unload(count);
        --services_.state.ObjectsCount;
        if (!ProjectInformation.InventoryEnabled) return;
        if (services_.state.ObjectsCount >= 1) FitBarTo(services_.state.ObjectsCount);
        PlaceBackgroundAtBarBottom();
        if (services_.state.ObjectsCount == 0 && ProjectInformation.HideInventoryHandleWhenEmpty)
            Inventory2->hide();
    } catch (const std::exception &) {
        ShowErrorBox(QStringLiteral(" Unable to remove the item from the inventory."));
    }
}

void Inventory::PickOrNotPickObject(int16_t AreaIndex) {
    try {
        if (const std::optional<QString> item =
                ReadHotspotItem(services_.state, services_.state.CurrentFrameName, AreaIndex))
            AddPickedObject(*item, false);
    } catch (const std::exception &error) {
        if (services_.state.EverythingStopped) return;
        ShowErrorBox(QStringLiteral(" Error in the \"PickOrNotPickObject\" procedure.\r\n\r\n") +
                     ErrorDescription(error));
    }
}

QString Inventory::ItemName(int16_t ObjectIndex) const {
    forms::ImageControl *item = services_.items.find(ObjectIndex);
    return item ? item->Tag : QString();
}

QStringList Inventory::ItemNames() const {
    QStringList names;
    for (int i = 1; i <= services_.state.ObjectsCount; ++i)
        names << ItemName(static_cast<int16_t>(i));
    return names;
}

// --- The bar ---------------------------------------------------------------

void Inventory::FitBarTo(int items) {
    const int t = forms::TwipsPerPixel();
    const int oldHeight = forms::heightTwips(Inventory1);
    const bool outOfView = forms::topTwips(Inventory1) <= -oldHeight;
    const int height = Grid().BarHeight(items) * t;
    forms::resizeTwips(Inventory1, forms::widthTwips(Inventory1), height);
    // A bar out of view stays out of view when it grows.
    if (outOfView) forms::moveTwips(Inventory1, 0, -height);
    PlaceBackgroundAtBarBottom();
}

void Inventory::PlaceBackgroundAtBarBottom() {
    if (Inventory_Background->isHidden()) return;
    forms::moveTwips(Inventory_Background, 0,
                     forms::heightTwips(Inventory1) - forms::heightTwips(Inventory_Background));
}

void Inventory::PlaceMenuButton() {
    const int t = forms::TwipsPerPixel();
    const InventoryGrid grid = Grid();
    forms::moveTwips(imgShowMenus,
                     forms::widthTwips(Inventory1) - forms::widthTwips(imgShowMenus) - grid.SpacingX() * t,
                     grid.SpacingY() * t);
}

bool Inventory::ShouldTheMenuButtonInTheInventoryBeVisible() const {
    return !ProjectInformation.DisableMenus && ProjectInformation.RightClickTogglesInventory;
}

void Inventory::Load_InventoryBackground() {
    // A picture that cannot be loaded leaves what was applied so far.
    try {
        // The built-in looks, unless the project's pictures replace them below.
        Inventory2->setPicture(BuiltInHandlePicture());
        imgShowMenus->setPicture(BuiltInMenuButtonPicture());
        imgShowMenus->setVisible(ShouldTheMenuButtonInTheInventoryBeVisible());
        PlaceMenuButton();
        const bool custom = ProjectInformation.InventoryEnabled && ProjectInformation.CustomInventoryGraphics;
        const QString background = ProjectInformation.InventoryBackgroundImage;
        if (!custom || IsDefaultPicture(background) ||
            !sys::fileExists(ProjectFolders.InventoryFolder + background)) {
            Inventory_Background->hide();
            Inventory_Background->setPicture(QImage());
        } else {
            Inventory_Background->setPicture(LoadPicture(ProjectFolders.InventoryFolder + background));
            Inventory_Background->show();
            forms::sendToBack(Inventory_Background);
            PlaceBackgroundAtBarBottom();
        }
        if (!custom) return;
        const QString handle = ProjectInformation.InventoryHandleImage;
        if (!IsDefaultPicture(handle) && sys::fileExists(ProjectFolders.InventoryFolder + handle))
            Inventory2->setPicture(LoadPicture(ProjectFolders.InventoryFolder + handle));
        const QString button = ProjectInformation.InventoryMenuButtonImage;
        if (!IsDefaultPicture(button)) {
            imgShowMenus->setPicture(LoadPicture(ResolveMediaFile(ProjectFolders.IconsFolder + button)));
            PlaceMenuButton();
        }
    } catch (const std::exception &) {
    }
}

void Inventory::UnloadItems() {
    services_.state.ObjectsCount = 0;
    services_.items.unloadAll();
}

void Inventory::PlaceBar() {
    TimerInventory->setEnabled(false);
    InventorySlideMode = kSlideNone;
    InventoryShown = false;
    InventoryPoppedUp = false;
    forms::ImageControl &itemTemplate = services_.items.at(0);
    if (!ProjectInformation.InventoryEnabled) {
        // The items lie on the game area itself.
        itemTemplate.setParent(&services_.gameArea);
        Inventory1->hide();
        Inventory2->hide();
        return;
    }
    const int t = forms::TwipsPerPixel();
    const int height = Grid().BarHeight(0) * t;
    forms::placeTwips(Inventory1, 0, -height, ProjectInformation.ProjectWidth * t, height);
    forms::moveTwips(Inventory2, 0, 0);
    Inventory1->show();
    itemTemplate.setParent(Inventory1);
    Load_InventoryBackground();
    Inventory2->setVisible(!ProjectInformation.HideInventoryHandleWhenEmpty);
}

void Inventory::BringToFront() {
    for (int i = 1; i <= services_.state.ObjectsCount; ++i)
        if (forms::ImageControl *item = services_.items.find(i)) forms::bringToFront(item);
    forms::bringToFront(Inventory2);
    forms::bringToFront(Inventory1);
}

void Inventory::HideOutOfSight() {
    forms::moveTwips(Inventory1, 0, -forms::heightTwips(Inventory1));
    Inventory2->hide();
}

void Inventory::ShowHandle() {
    Inventory2->show();
}
