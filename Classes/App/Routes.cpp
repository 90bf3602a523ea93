#include "Screen/Routes.h"

#include "GameLayer/GameLayerScene.h"
#include "Network/MessageCommand.h"
#include "Rooms/GamePicker.h"
#include "Rooms/InvitePlayPopup.h"
#include "Rooms/SelectRoomScene.h"
#include "Shell/LoginLayerScene.h"
#include "Shell/MainMenuScene.h"
#include "Shell/TutoTovin.h"
#include "Support/QNLog.h"
#include "Tables/CardSelectRoomScene.h"
#include "Tables/LotoScene.h"
#include "Tables/MauBinhScene.h"
#include "Tables/TienLenScene.h"

namespace tovin::routes {
namespace {

void noScreen(const char* screen) {
    QNLog::writeLog("This build has no %s", screen);
}

}  // namespace

Ref<MainScene> showLogin() {
    return MainScene::show<LoginLayerScene>();
}

Ref<MainScene> showMainMenu() {
    return MainScene::show<MainMenuScene>();
}

void openTutorial(Node& parent, int z) {
    parent.addChild(makeRef<TutoTovin>(), z);
}

// Rooms and tables.

void openRaceModePicker(Node& parent) {
    HorseGame::create(parent);
}

void openTableGamePicker(Node& parent) {
    MiniGame::create(parent);
}

void showRoomList(int gameId) {
    switch (gameId) {
        case GameId::ClassicRace:
        case GameId::CrazyRace: MainScene::show<SelectRoomScene>(); break;
        case GameId::VipRace: MainScene::show<SelectRoomVIPScene>(); break;
        case GameId::NgauRua:
        case GameId::NgauCai: noScreen("NRSelectRoomScene"); break;
        default: MainScene::show<CardSelectRoomScene>(); break;
    }
}

void openInvitePlay(Node& parent) {
    parent.addChild(makeRef<InvitePlayPopup>(), ui::kDialogZ);
}

void showTable(int gameId) {
    switch (gameId) {
        case GameId::NgauRua: noScreen("NgauRuaScene"); break;
        case GameId::NgauCai: noScreen("NgauCaiScene"); break;
        case GameId::TienLen:
        case GameId::TienLenCounting: {
            const auto table = makeRef<TienLenScene>();
            table->setDemLa(gameId == GameId::TienLenCounting);
            table->showScene();
            break;
        }
        case GameId::MauBinh: MainScene::show<MauBinhScene>(); break;
        case GameId::Loto: MainScene::show<LotoScene>(); break;
        default: MainScene::show<GameLayerScene>(); break;
    }
}

// Shop and top-up.

void showShop() {
    noScreen("ShopScene");
}

void openShopPopup(Node& /*parent*/) {
    noScreen("ShopMini");
}

void openInventory(Node& /*parent*/) {
    noScreen("InventMini");
}

void openTopUp(Node& /*parent*/) {
    noScreen("BuyPopup");
}

void openGift(Node& /*parent*/, int /*userId*/, const std::string& /*name*/, int /*maxKen*/) {
    noScreen("SelectToGive");
}

// The farm.

void showFarm() {
    noScreen("MapFarmScene");
}

void openFarmNotice(Node& /*parent*/, int /*first*/, int /*count*/, int /*third*/, const std::string& /*text*/) {
    noScreen("QNNotifyFarm");
}

// Friends, rankings and side games.

void showSocial() {
    noScreen("SocialScene");
}

void showRanking() {
    noScreen("RankingScene");
}

void showLuckyBall() {
    noScreen("SelectTour");
}

void showLuckyBallMatches(int /*tournamentKey*/) {
    noScreen("SelectMatch");
}

bool openLuckyWheel(Node& /*parent*/, const WeakRef<LuckySpinDelegateProtocol>& /*delegate*/) {
    noScreen("LuckyWheel");
    return false;
}

void openDailyInviteTask(Node& /*parent*/) {
    noScreen("TaskInvite");
}

void openAuctionPrizes(Node& /*parent*/) {
    noScreen("NotifyWin");
}

void openPlayInvitation(Node& /*parent*/, const GamePlayerProfile& /*inviter*/) {
    noScreen("RequestInvite");
}

Ref<ChatPanel> makePrivateChatPanel() {
    noScreen("QNListFriendChat");
    return nullptr;
}

}  // namespace tovin::routes
