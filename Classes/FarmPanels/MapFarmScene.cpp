#include "FarmPanels/MapFarmScene.h"

#include "FarmPanels/LoadingUI.h"
#include "Screen/Routes.h"

namespace tovin {
namespace {

// Over the farm and its display.
constexpr int kLoaderDepth = 3;

}  // namespace

void MapFarmScene::onEnter() {
    MainScene::onEnter();
    addChild(visitedUserId_ > 0 ? makeRef<LoadingUI>(visitedUserId_) : makeRef<LoadingUI>(), kLoaderDepth);
}

void MapFarmScene::keyBackClicked() {
    routes::showMainMenu();
}

void MapFarmScene::goFriend(int userId) {
    addChild(makeRef<LoadingUI>(userId), kLoaderDepth);
}

void MapFarmScene::goBattle(int userId, int battleId) {
    auto loader = makeRef<LoadingUI>(userId, true);
    loader->setBattleId(battleId);
    addChild(loader, kLoaderDepth);
}

}  // namespace tovin
