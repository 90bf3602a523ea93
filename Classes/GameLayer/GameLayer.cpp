// Entering and leaving the race screen, the player's requests, and the events from outside the room.
#include "GameLayer/GameLayer.h"

#include <algorithm>
#include <array>

#include "Dialog/Popup.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/UserDefault.h"
#include "GameLayer/MapLayer1.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Model/GameModel/GamePlayerKick.h"
#include "Network/Model/GameModel/QNAnnoucement.h"
#include "Network/Model/GameModel/QNErrorMessage.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSystemManager.h"
#include "Network/Race/GameMessageFactory.h"
#include "Network/Race/QNGameRoomManager.h"
#include "Network/Request/GameRoomMessageFactory.h"
#include "Network/Subcommands.h"
#include "Network/TopUp/TopUpSubcommands.h"
#include "Screen/MainScene.h"
#include "Screen/Routes.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// 300,000 milliseconds are five minutes, the least time between two keep-alive lines.
constexpr std::int64_t kKeepAliveMilliseconds = 300'000;
constexpr const char* kKeepAliveLine = "@:)";

constexpr std::array kSystemEvents{SystemSubcommand::Error, SystemSubcommand::Disconnected, SystemSubcommand::Reconnect,
                                   SystemSubcommand::CheckReconnect};

// Meant for events of commands other than GameRoom. It drops system events that are not in
// kSystemEvents and profile events other than KenChanged, and lets all the rest through.
bool isWantedOutsideRoom(const SceneEvent& event) {
    if (event.is(MessageCommand::System)) {
        return std::ranges::count(kSystemEvents, static_cast<SystemSubcommand>(event.getSubcommand())) > 0;
    }
    return !event.is(MessageCommand::Profile) || event.is(MessageCommand::Profile, ProfileSubcommand::KenChanged);
}

// The request needs the room's ids, so without a room only the log line is written.
void sendLeaveRequest() {
    if (const auto room = QNGameRoomManager::getInstance()->getGameRoom()) {
        sendRequest(GameRoomMessageFactory::leaveRoomMessage(room->groupId, room->channelId, room->roomId));
    }
    QNLog::writeLog("Exit\n");
}

}  // namespace

GameLayer::~GameLayer() {
    QNLog::writeLog("Finished to release GameLayer");
}

// The board and the HUD have to exist before anyone is seated, since seat() adds the player to
// both.
void GameLayer::onEnter() {
    MainLayer::onEnter();
    addBoardAndHud();
    takeOwnSeat();
    const auto* room = QNGameRoomManager::getInstance();
    for (const int uid : room->getProfileKeys()) {
        // takeOwnSeat() has dealt with the own player, who would otherwise be added a second time
        // here.
        if (!QNProfileManager::getInstance()->isMe(uid)) seat(*room->getPlayerProfile(uid));
    }
    redrawBoard();
    QNSetting::getInstance()->playMusicMap(QNSetting::getInstance()->getSoundMapID());
    showTutorialOnce();
}

// The map and the HUD share one GameManager and also point to each other, so these two links can
// be made only when both exist.
void GameLayer::addBoardAndHud() {
    gameManager_ = makeRef<GameManager>();

    map_ = makeRef<MapLayer1>();
    map_->setGameLayer(this);
    map_->setGameManager(gameManager_);
    addChild(map_);

    hud_ = makeRef<GameLayerUI>();
    hud_->setGameManager(gameManager_);
    hud_->setCallback(this);
    addChild(hud_);

    map_->setDelegateUI(hud_);
    hud_->setMapDelegate(map_);
}

void GameLayer::takeOwnSeat() {
    const auto me = QNProfileManager::getInstance()->getMyProfile();
    // An observer gets seat number 0 in the manager, and seat() then adds nothing for him.
    gameManager_->setSeatNumberOfCurrenLoginPlayer(me->observer ? 0 : me->getSeatNumber());
    if (me->observer) showToast(ui::text("isviewer"));
    seat(*me);
}

void GameLayer::seat(const GamePlayerProfile& profile) {
    if (profile.observer) return;
    map_->addPlayer(profile.getSeatNumber(), profile.getUserId());
    hud_->addPlayer(profile.getUserId());
}

void GameLayer::showTutorialOnce() {
    if (UserDefault::getBool("first", false)) return;
    // Stored before the tutorial opens, so that leaving it early does not bring it back the next
    // time.
    UserDefault::setBool("first", true);
    routes::openTutorial(*this, ui::kDialogZ);
}

// Room events pass only if roomHandler() knows their subcommand, the others only if
// isWantedOutsideRoom() says so. The room events that pass also drive keepAlive(), which has no
// timer here: while none arrive, no line is sent from here.
void GameLayer::onMessageCallback(const SceneEvent& event) {
    if (!event.is(MessageCommand::GameRoom)) {
        if (isWantedOutsideRoom(event)) MainLayer::onMessageCallback(event);
    } else if (roomHandler(event.getSubcommand())) {
        MainLayer::onMessageCallback(event);
        keepAlive();
    }
}

void GameLayer::keepAlive() {
    const auto room = QNGameRoomManager::getInstance()->getGameRoom();
    const std::int64_t now = getCurrentTimeMS();
    // A stamp of 0 or less switches the keep-alive off. With a stamp of 1,000, a time of 300,999
    // is still too early, as only 299,999 have passed; from 301,000 on the line is sent and the
    // stamp moves to that time.
    if (!room || !room->playing || keepAliveStamp_ <= 0 || now - keepAliveStamp_ < kKeepAliveMilliseconds) return;
    keepAliveStamp_ = now;
    sendRequest(GameRoomMessageFactory::sendChatMessage(room->groupId, room->channelId, room->roomId, kKeepAliveLine));
}

void GameLayer::onProcessReceive(const SceneEvent& event) {
    QNLog::writeLog("LAYER LOG: command %d subcommand %d\n", event.getCommand(), event.getSubcommand());
    if (event.is(MessageCommand::GameRoom)) {
        // roomHandler() returns a pointer to a member function, which is null for a subcommand
        // that has no handler.
        if (const Handler handler = roomHandler(event.getSubcommand())) (this->*handler)(event);
    } else if (event.is(MessageCommand::System)) {
        onSystemEvent(event);
    } else if (event.is(MessageCommand::Profile, ProfileSubcommand::KenChanged)) {
        // The event is not read for an amount; it only prompts a request to the server.
        sendRequest(GameMessageFactory::updateKen());
        QNSetting::getInstance()->playEffectKEN();
    } else if (event.is(MessageCommand::Admin, AdminSubcommand::Announcement)) {
        const auto* notice = event.getObject<QNAnnoucement>();
        // Nothing is shown if the running scene is no MainScene or the event carries no notice.
        if (MainScene* scene = MainScene::running(); scene && notice) scene->showAnnouncement(*notice);
    } else if (event.is(MessageCommand::AndroidIAB, StoreSubcommand::Consume)) {
        PlatformHelper::getInstance()->consumeProduct(QNSetting::getInstance()->getPID());
    } else if (event.is(MessageCommand::Chat, ChatSubcommand::UserMessage)) {
        hud_->updateChatList();
    }
}

void GameLayer::onSystemEvent(const SceneEvent& event) {
    switch (static_cast<SystemSubcommand>(event.getSubcommand())) {
        case SystemSubcommand::Disconnected:
            // The toast is put on the login screen, because this screen is being left.
            routes::showLogin()->showToast(ui::text("disconnect"));
            UserDefault::setInt("sharelogin", 0);
            break;
        case SystemSubcommand::CheckReconnect:
            // A missing answer counts as a no: either way the player leaves the room, and only a
            // true keeps him in it.
            if (const auto* resumed = event.getObject<QNBool>(); !resumed || !resumed->getValue()) {
                exitTouchUpInsideAction();
            }
            break;
        case SystemSubcommand::Error:
            if (const auto* error = event.getObject<QNErrorMessage>()) {
                showToast(langeString(error->getMessageVi(), error->getMessageEn()));
            }
            break;
        default: break;
    }
}

void GameLayer::Shop() {
    routes::openShopPopup(*this);
}

void GameLayer::Inventory() {
    routes::openInventory(*this);
}

// A throw uses up the permission, so further taps send nothing until setAllowDice() grants it
// again.
void GameLayer::dice() {
    if (!gameManager_->getAllowDice()) return;
    QNLog::writeLog("Throw Dice\n");
    sendRequest(GameMessageFactory::throwDiceMessage());
    gameManager_->setAllowDice(false);
}

// Only sends the choice; no horse is moved on the board here.
void GameLayer::horseMove(int horse, int move) {
    QNLog::writeLog("send move to server %d %d\n", horse, move);
    sendRequest(GameMessageFactory::doHorseActionMessage(horse, move));
}

// An observer, or anyone while no race is running, sends the leave request at once and without a
// change of screen here. A player in a running race is asked first, and a yes runs
// exitTouchUpInsideAction(), which also opens the room list.
void GameLayer::askToLeave(Node& parent) {
    const auto room = QNGameRoomManager::getInstance()->getGameRoom();
    if (!room || !room->playing || QNProfileManager::getInstance()->getMyProfile()->observer) {
        sendLeaveRequest();
        return;
    }
    Popup::createMessage(parent, TAG_POPUP_EXIT, ui::text("warningexit"))->addButtonYesAndNo(exitTouchUpInsideAction);
}

void GameLayer::exitTouchUpInsideAction() {
    // Goes out before the change of screen, while the room that supplies its ids is still at hand.
    sendLeaveRequest();
    goSelectRoom();
}

void GameLayer::goSelectRoom() {
    routes::showRoomList(QNSetting::getInstance()->getGameID());
}

void GameLayer::leaveWithNotice(const SceneEvent& kick, const std::string& textKey) {
    const auto* kicked = kick.getObject<GamePlayerKick>();
    // A kick that names another player, or an event without a kick, changes nothing here.
    if (!kicked || !QNProfileManager::getInstance()->isMe(kicked->getUserID())) return;
    goSelectRoom();
    // The room list is not running yet at this point, so the toast goes to the stage's next scene;
    // on this layer it would vanish with the screen. The cast gives null, and no toast, if that
    // scene is no MainScene.
    if (auto* list = dynamic_cast<MainScene*>(Stage::getInstance()->getNextScene())) list->showToast(ui::text(textKey));
}

}  // namespace tovin
