#include "FarmPanels/Shop/FarmShopPanels.h"

#include "FarmPanels/FarmUI.h"
#include "FarmPanels/Shop/QNFarmShop.h"

namespace tovin::farm_panels {
namespace {

constexpr int kPanelZ = 2;

template <class Panel>
Panel* find(FarmUI& hud) {
    return dynamic_cast<Panel*>(hud.getChildByTag(Panel::kTag));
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
    addShop(hud, grid).show();
}

void reloadShop(FarmUI& hud) {
    if (auto* shop = find<QNFarmShop>(hud)) shop->loadData();
}

}  // namespace tovin::farm_panels
