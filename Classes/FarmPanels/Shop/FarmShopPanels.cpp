/*
 * Opens, refreshes and closes the panels that stand as children of the farm display. No pointer to
 * a panel is kept here: a call looks the panel up on the display by its class's tag, and the
 * opening calls make it when the lookup finds nothing. An opening call first hides the panels it
 * names and then shows its own, while the refreshing calls touch only panels that were made
 * before.
 */
#include "FarmPanels/Shop/FarmShopPanels.h"

#include "FarmPanels/FarmUI.h"
#include "FarmPanels/Shop/QNFarmBarn.h"
#include "FarmPanels/Shop/QNFarmHouse.h"
#include "FarmPanels/Shop/QNFarmInvent.h"
#include "FarmPanels/Shop/QNFarmShop.h"
#include "FarmPanels/Shop/QNFarmUnlock.h"
#include "Network/Farm/QNFarmManager.h"

namespace tovin::farm_panels {
namespace {

constexpr int kPanelZ = 2;

// Null both when no child bears the tag and when that child is of another class. A panel must set
// its kTag on itself, as QNFarmHouse does in its constructor; otherwise panelOf would add a new
// one at each call.
template <class Panel>
Panel* find(FarmUI& hud) {
    return dynamic_cast<Panel*>(hud.getChildByTag(Panel::kTag));
}

// Made hidden; it pops in when shown.
template <class Panel>
Panel& panelOf(FarmUI& hud, ControlStatusListener* status = nullptr) {
    // A panel that stands already keeps the listener it was made with; `status` counts only when
    // the panel is made.
    if (auto* panel = find<Panel>(hud)) return *panel;
    auto panel = makeRef<Panel>();
    if constexpr (std::is_base_of_v<FarmBuildingPanel, Panel>) panel->setStatusListener(status);
    hud.addChild(panel, kPanelZ);
    return *panel;
}

template <class Panel>
void hide(FarmUI& hud) {
    if (auto* panel = find<Panel>(hud)) panel->hide();
}

template <class... Panels>
void hideAll(FarmUI& hud) {
    (hide<Panels>(hud), ...);
}

}  // namespace

QNFarmShop& addShop(FarmUI& hud, ControlOptionListener* grid) {
    if (auto* shop = find<QNFarmShop>(hud)) return *shop;
    auto shop = makeRef<QNFarmShop>();
    shop->setListener(grid);
    shop->setUserID(hud.getUserID());
    hud.addChild(shop, kPanelZ);
    return *shop;
}

void openShop(FarmUI& hud, ControlOptionListener* grid) {
    hideAll<QNFarmInvent, QNFarmHouse, QNFarmBarn, QNFarmDefender>(hud);
    addShop(hud, grid).show();
}

void openInvent(FarmUI& hud, const QNCell& storage, ControlStatusListener* status) {
    hideAll<QNFarmShop, QNFarmHouse, QNFarmBarn, QNFarmDefender>(hud);
    panelOf<QNFarmInvent>(hud, status).show(storage);
}

void openHouse(FarmUI& hud, const QNCell& house, ControlStatusListener* status) {
    hideAll<QNFarmShop, QNFarmInvent, QNFarmBarn, QNFarmDefender>(hud);
    panelOf<QNFarmHouse>(hud, status).show(house);
}

void openBarn(FarmUI& hud, const QNCell& building, ControlStatusListener* status) {
    hideAll<QNFarmShop, QNFarmInvent, QNFarmHouse>(hud);
    // The barn and the defence share this door, so each branch also hides the other one's panel.
    if (building.type == FarmMetaType::Defender) {
        hide<QNFarmBarn>(hud);
        panelOf<QNFarmDefender>(hud, status).show(building);
    } else {
        hide<QNFarmDefender>(hud);
        panelOf<QNFarmBarn>(hud, status).show(building);
    }
}

void refreshBuilding(FarmUI& hud, const QNCell& building) {
    if (auto* panel = find<QNFarmInvent>(hud)) panel->refresh(building);
    if (auto* panel = find<QNFarmHouse>(hud)) panel->refresh(building);
    if (auto* panel = find<QNFarmBarn>(hud)) panel->refresh(building);
    if (auto* panel = find<QNFarmDefender>(hud)) panel->refresh(building);
}

void reloadHouse(FarmUI& hud) {
    if (auto* house = find<QNFarmHouse>(hud)) house->reloaddata();
}

void levelUp(FarmUI& hud, int oldLevel) {
    const auto profile = QNFarmManager::getInstance()->getMyFarmProfile();
    if (!profile) return;
    // A jump from level 4 to 6 is asked for in one call, with 4 and 6, and leads to one dialog.
    auto unlocked = QNFarmManager::getInstance()->getUnlockedItems(oldLevel, profile->getFarmLevel());
    // Done before the check for unlocked items, so that the shop is loaded again even when the new
    // level unlocks nothing.
    if (auto* shop = find<QNFarmShop>(hud)) shop->loadData();
    if (unlocked.empty()) return;
    hideAll<QNFarmHouse, QNFarmInvent, QNFarmShop, QNFarmBarn>(hud);
    panelOf<QNFarmUnlock>(hud).show(std::move(unlocked));
}

}  // namespace tovin::farm_panels
