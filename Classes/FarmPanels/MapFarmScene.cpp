#include "FarmPanels/MapFarmScene.h"

#include "Engine/Services/Files.h"
#include "FarmPanels/LoadingUI.h"
#include "Network/MessageCommand.h"
#include "Network/RoomSubcommand.h"
#include "Screen/Routes.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

// Over the farm and its display.
constexpr int kLoaderDepth = 3;

// News, the administrator, payments and the connection concern every screen, and so does the answer to joining a
// room; invitations to play do not reach a farm.
bool isCommon(const SceneEvent& event) {
    for (const Code command :
         {MessageCommand::Event, MessageCommand::Admin, MessageCommand::AndroidIAB, MessageCommand::System}) {
        if (event.is(command)) return true;
    }
    return event.is(MessageCommand::GameRoom, RoomSubcommand::JOIN_ROOM) ||
           event.is(MessageCommand::GameRoom, RoomSubcommand::JOIN_ROOM_OBSERVER);
}

}  // namespace

void MapFarmScene::onEnter() {
    MainScene::onEnter();
    Files::createFolders(QNFileCacheManager::getInstance()->getPathRoot() + "farm/");
    addChild(visitedUserId_ > 0 ? makeRef<LoadingUI>(visitedUserId_) : makeRef<LoadingUI>(), kLoaderDepth);
}

void MapFarmScene::onProcessReceive(const SceneEvent& event) {
    if (isCommon(event)) MainScene::onProcessReceive(event);
}

void MapFarmScene::keyBackClicked() {
    routes::showMainMenu();
}

void MapFarmScene::goFriend(int userId) {
    addChild(makeRef<LoadingUI>(userId), kLoaderDepth);
}

void MapFarmScene::goBattle(int userId) {
    addChild(makeRef<LoadingUI>(userId, true), kLoaderDepth);
}

void MapFarmScene::goBattle(int userId, int battleId) {
    auto loader = makeRef<LoadingUI>(userId, true);
    loader->setBattleId(battleId);
    addChild(loader, kLoaderDepth);
}

void MapFarmScene::exitTouchUpInsideAction() {
    QNLog::writeLog("Exit\n");
}

}  // namespace tovin
