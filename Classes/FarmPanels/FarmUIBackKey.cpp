// The back key on the farm: the panels of the display go first, the topmost of them, as their own close buttons do.
#include "FarmPanels/Battle/QNFarmHistoryAttacker.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/Shop/FarmBuildingPanel.h"
#include "FarmPanels/Shop/QNFarmShop.h"
#include "FarmPanels/Shop/QNFarmUnlock.h"
#include "FarmPanels/Tutorial/QNFarmIntro.h"
#include "FarmPanels/Tutorial/QNFarmTuto.h"
#include "Screen/MainScene.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

// Puts the panel away if it is one of the display's and open; says whether it did.
bool closeIfOpen(Node& child) {
    if (auto* shop = dynamic_cast<QNFarmShop*>(&child); shop && shop->isShown()) {
        ui::playButtonSound();
        shop->hide();
        return true;
    }
    if (auto* panel = dynamic_cast<FarmBuildingPanel*>(&child); panel && panel->isShown()) {
        panel->exitTouchUpInsideAction();
        return true;
    }
    if (auto* unlock = dynamic_cast<QNFarmUnlock*>(&child); unlock && unlock->isShown()) {
        unlock->exitTouchUpInsideAction();
        return true;
    }
    if (auto* report = dynamic_cast<QNFarmHistoryAttacker*>(&child); report && report->isOpen()) {
        report->exitTouchUpInsideAction();
        return true;
    }
    // The lesson's pages go as their last tap would take them, and its panel as its door closes it.
    if (auto* page = dynamic_cast<FarmIntroPage*>(&child)) {
        ui::playButtonSound();
        page->hide();
        return true;
    }
    if (auto* lesson = dynamic_cast<QNFarmTuto*>(&child); lesson && lesson->isShown()) {
        lesson->doneTouchUpInsideAction();
        return true;
    }
    return false;
}

}  // namespace

void FarmUI::onBackKey() {
    // A panel slides out of sight rather than going, so whether it is open is its own word, not its visibility.
    const auto& children = getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->isVisible() && closeIfOpen(**child)) return;
    }
    if (MainScene* scene = MainScene::running()) scene->keyBackClicked();
}

}  // namespace tovin
