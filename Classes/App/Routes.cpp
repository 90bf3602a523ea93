/*
 * Connects the screens: a caller names a destination through Routes.h and needs none of the
 * headers included here. Full scenes are shown through MainScene, while dialogs are mostly created
 * here and added to the caller's node, with an order that decides what covers them. Where several
 * games share a route, a switch on the game id picks the class and a default takes the remaining
 * ids. Some dialogs are configured only after they have been added, so those steps should keep
 * their order.
 */
#include "Screen/Routes.h"

#include "FarmPanels/MapFarmScene.h"
#include "FarmWorld/QNNotifyFarm.h"
#include "GameLayer/GameLayerScene.h"
#include "Network/MessageCommand.h"
#include "Rooms/GamePicker.h"
#include "Rooms/InvitePlayPopup.h"
#include "Rooms/SelectRoomScene.h"
#include "Shell/LoginLayerScene.h"
#include "Shell/MainMenuScene.h"
#include "Shell/TutoTovin.h"
#include "Shop/BuyPopup.h"
#include "Shop/InventMini.h"
#include "Shop/Market/MarketLayer.h"
#include "Shop/SelectToGive.h"
#include "Shop/ShopMini.h"
#include "Shop/ShopScene.h"
#include "Social/Auction/AuctionPopups.h"
#include "Social/LuckyBall/SelectTour.h"
#include "Social/LuckySpin/LuckyWheel.h"
#include "Social/QNListFriendChat.h"
#include "Social/RankingFarmLayer.h"
#include "Social/RankingScene.h"
#include "Social/RequestInvite.h"
#include "Social/SocialScene.h"
#include "Social/TaskInvite.h"
#include "Support/QNLog.h"
#include "Tables/CardSelectRoomScene.h"
#include "Tables/LotoScene.h"
#include "Tables/MauBinhScene.h"
#include "Tables/NRSelectRoomScene.h"
#include "Tables/NgauCaiScene.h"
#include "Tables/NgauRuaScene.h"
#include "Tables/TienLenScene.h"
#include "Tables/TutoDice.h"

namespace tovin::routes {
namespace {

// The farm's own dialogs lie above its heads-up display.
constexpr int kFarmDialogZ = 1000;
// Below kFarmDialogZ, so on the same parent the rankings cover the notice bubble.
constexpr int kNotifyFarmZ = 10;

// Shows nothing to the player; the request leaves only a log line with the screen's name.
void noScreen(const char* screen) {
    QNLog::writeLog("This build has no %s", screen);
}

}  // namespace

// Gives the caller the scene it has shown; the scene routes further down drop that result.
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
    // The picker is given the parent directly, so no addChild follows here.
    HorseGame::create(parent);
}

void openTableGamePicker(Node& parent) {
    MiniGame::create(parent);
}

void showRoomList(int gameId) {
    // The id picks the class but is not passed on: ClassicRace and CrazyRace both open
    // SelectRoomScene, with nothing here to tell them apart.
    switch (gameId) {
        case GameId::ClassicRace:
        case GameId::CrazyRace: MainScene::show<SelectRoomScene>(); break;
        case GameId::VipRace: MainScene::show<SelectRoomVIPScene>(); break;
        case GameId::NgauCai:
        case GameId::NgauRua: MainScene::show<NRSelectRoomScene>(); break;
        default: MainScene::show<CardSelectRoomScene>(); break;
    }
}

// The dice tables have rules of their own; every other list shows the horse race's.
void openRules(Node& parent, int gameId, int z) {
    switch (gameId) {
        case GameId::NgauCai: parent.addChild(makeRef<TutoNgauCai>(), z); break;
        case GameId::NgauRua: parent.addChild(makeRef<TutoNgauRua>(), z); break;
        default: openTutorial(parent, z); break;
    }
}

void openInvitePlay(Node& parent) {
    parent.addChild(makeRef<InvitePlayPopup>(), ui::kDialogZ);
}

void showTable(int gameId) {
    // A new table game needs a case here and, unless the card room list suits it, one in
    // showRoomList as well.
    switch (gameId) {
        case GameId::NgauRua: MainScene::show<NgauRuaScene>(); break;
        case GameId::NgauCai: MainScene::show<NgauCaiScene>(); break;
        case GameId::TienLen:
        case GameId::TienLenCounting: {
            // Built by hand instead of through MainScene::show, because setDemLa has to be called
            // before the scene appears. The flag is true for TienLenCounting and false for
            // TienLen.
            const auto table = makeRef<TienLenScene>();
            table->setDemLa(gameId == GameId::TienLenCounting);
            table->showScene();
            break;
        }
        case GameId::MauBinh: MainScene::show<MauBinhScene>(); break;
        case GameId::Loto: MainScene::show<LotoScene>(); break;
        // The race ids have no case of their own and land here. So does an unknown id, although
        // showRoomList would send that one to the card rooms.
        default: MainScene::show<GameLayerScene>(); break;
    }
}

// Shop and top-up.

void showShop() {
    MainScene::show<ShopScene>();
}

// At the default order: the race's own dialogs, opened later, come above it.
void openShopPopup(Node& parent) {
    parent.addChild(makeRef<ShopMini>());
}

void openInventory(Node& parent) {
    parent.addChild(makeRef<InventMini>(), ui::kDialogZ);
}

void openTopUp(Node& parent) {
    parent.addChild(makeRef<BuyPopup>(), ui::kDialogZ);
}

void openGift(Node& parent, int userId, const std::string& name, int maxKen) {
    // addChild returns the popup itself, which then learns whom the gift is for and the upper
    // limit.
    const auto gift = parent.addChild(makeRef<SelectToGive>(), ui::kDialogZ);
    gift->setUserid(userId);
    gift->setName(name);
    gift->setMAXKEN(maxKen);
}

void openMarket(Node& parent, int ownerId) {
    parent.addChild(makeRef<MarketLayer>(), ui::kDialogZ)->goFriend(ownerId);
}

// The farm.

void showFarm() {
    MainScene::show<MapFarmScene>();
}

void openFarmPanel(Node& /*parent*/, const char* panel) {
    // The panel's name serves only for the log, and the parent is left as it was.
    noScreen(panel);
}

// Over the farm shown, or into the farm scene from anywhere else.
void goFriend(int userId) {
    // The cast gives null when another scene, or none, is running, and the farm is then opened
    // with the user's id as its argument.
    if (auto* scene = dynamic_cast<MapFarmScene*>(MainScene::running())) return scene->goFriend(userId);
    MainScene::show<MapFarmScene>(userId);
}

void openFarmRankings(Node& parent) {
    parent.addChild(makeRef<RankingFarmLayer>(), kFarmDialogZ);
}

// One bubble per scene, made with its first notice.
void openFarmNotice(Node& parent, int kind, int type, int metaId, const std::string& text) {
    // Nothing here sets the tag, so the bubble must carry kTag by itself; otherwise the lookup
    // would miss it and each notice would add another bubble.
    auto* bubble = parent.getChildByTag<QNNotifyFarm>(QNNotifyFarm::kTag);
    if (!bubble) {
        bubble = parent.addChild(makeRef<QNNotifyFarm>(), kNotifyFarmZ).get();
        // Anchored at the middle of its lower edge, which puts its foot 80 below the parent's
        // origin, centred on x = 250.
        bubble->setAnchorPoint({0.5F, 0});
        bubble->setPosition({250, -80});
    }
    // Reached by a new bubble and a reused one alike, so a later notice goes to the bubble already
    // there.
    bubble->setNotifyItem(kind, type, metaId, text);
}

// Friends, rankings and side games.

void showSocial() {
    MainScene::show<SocialScene>();
}

void showRanking() {
    MainScene::show<RankingScene>();
}

void showLuckyBall() {
    MainScene::show<SelectTour>();
}

void showLuckyBallMatches(int tournamentKey) {
    MainScene::show<SelectMatch>(tournamentKey);
}

// The wheel lies on the running scene, whoever opens it.
bool openLuckyWheel(Node& /*parent*/, const WeakRef<LuckySpinDelegateProtocol>& delegate) {
    // A null result becomes false, which tells the caller that no wheel was opened.
    return LuckyWheel::open(delegate) != nullptr;
}

void openDailyInviteTask(Node& parent) {
    TaskInvite::create(parent);
}

void openAuctionPrizes(Node& parent) {
    parent.addChild(makeRef<NotifyWin>(), ui::kDialogZ);
}

void openPlayInvitation(Node& parent, const GamePlayerProfile& inviter) {
    const auto invitation = makeRef<RequestInvite>();
    // The tag lets other code find the invitation among the parent's children.
    invitation->setTag(TAG_INVITATION);
    parent.addChild(invitation, ui::kDialogZ);
    invitation->setUserInfo(inviter);
}

Ref<ChatPanel> makePrivateChatPanel() {
    // Not attached to any node here; the caller decides where the panel goes.
    return QNListFriendChat::create();
}

}  // namespace tovin::routes
