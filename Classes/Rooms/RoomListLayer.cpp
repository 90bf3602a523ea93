/*
 * Runs the room list from polling to entering a room. onEnter builds the widgets and starts the
 * polling; a reply that matches the latest request goes to showList, which copies the hall's rooms
 * into offered_. reloadRooms filters those by stake into rooms_, and the grid draws and resolves
 * touches by index into rooms_. Changes of the player's KEN reset the slider and filter again
 * without a new request. Subclasses supply the game, the stake rules, the price of entry and the
 * dialog for new rooms.
 */
#include "Rooms/RoomListLayer.h"

#include "Dialog/Popup.h"
#include "Network/Manager/QNChatManager.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/QNSystemManager.h"
#include "Network/Race/QNGameRoomManager.h"
#include "Network/Request/GameRoomMessageFactory.h"
#include "Network/Subcommands.h"
#include "Rooms/CreateRoom.h"
#include "Rooms/JoinRoom.h"
#include "Rooms/RoomRow.h"
#include "Screen/MainScene.h"
#include "Screen/Routes.h"
#include "Support/KenText.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// The polling has two paces: this one while an answer is awaited, and the slower one below once a
// list is shown.
constexpr float kRetrySeconds = 7;
constexpr float kRefreshSeconds = 30;
constexpr Ken kKenToQuickJoin = 200;
constexpr int kRowTag = 123;

Ken myKen() {
    return QNProfileManager::getInstance()->getMyProfile()->getKen();
}

}  // namespace

RoomListLayer::~RoomListLayer() {
    QNLog::writeLog("killed select room layer\n");
}

void RoomListLayer::onEnter() {
    QNGameRoomManager::getInstance()->resetRoom();
    QNGameRoomManager::getInstance()->resetGameBoard();
    MainLayer::onEnter();
    // Set before the slider is added, because its handler turns the slider's position into a stake
    // with this cap.
    highestStake_ = firstHighestStake();

    addBackdrop();
    addHeader();
    addPlayer(*QNProfileManager::getInstance()->getMyProfile());
    addGrid();
    addStakeLabels();
    addSlider();
    addListButtons();
    addBottomButtons();
    addChats();
    // Lines that are already there on entry count as seen, so the chat button pulses only for a
    // later change.
    lastChatSeen_ = newestChatLine();

    // The steps from here on write to the labels, buttons and animation added above, so they must
    // stay after them.
    showKen();
    awaitList();
    addTuto();
}

// Separate from highestStake so that a subclass can start with another cap; here both follow the
// player's current KEN.
int RoomListLayer::firstHighestStake() const {
    return calculatorBetKEN(myKen());
}

int RoomListLayer::highestStake() const {
    return calculatorBetKEN(myKen());
}

void RoomListLayer::onProcessReceive(const SceneEvent& event) {
    if (event.is(MessageCommand::GameHall, HallSubcommand::AllRooms)) {
        // Replies to superseded requests are passed over. If requests 5 and 6 are out, awaited_ is
        // 6 and the answer to 5 changes nothing on screen.
        if (QNGameHallManager::getInstance()->roomListOrder().lastAnswered() == awaited_) showList();
    } else if (event.is(MessageCommand::Profile, ProfileSubcommand::KenChanged)) {
        onKenChanged();
    } else if (event.is(MessageCommand::Chat, ChatSubcommand::UserMessage)) {
        onPrivateMessage();
    } else if (event.is(MessageCommand::Chat, ChatSubcommand::GlobalMessage) ||
               event.is(MessageCommand::Chat, ChatSubcommand::GlobalHistory)) {
        refreshGlobalChat();
    }
}

// The list.

void RoomListLayer::awaitList() {
    refreshButton_->setVisible(false);
    waitAnimation_->setVisible(true);
    // Asks at once, since the timer started next sends its first request only after a full delay.
    autoLoadroom();
    pollEvery(kRetrySeconds);
}

void RoomListLayer::showList() {
    // The order matters: reloadRooms filters what takeOffer has just stored.
    takeOffer();
    reloadRooms(true);
    refreshButton_->setVisible(true);
    waitAnimation_->setVisible(false);
    pollEvery(kRefreshSeconds);
}

void RoomListLayer::pollEvery(float seconds) {
    // Drops the former timer; without this, each call would add another polling loop beside the
    // old ones. It stops any other action running on this layer as well.
    stopAllActions();
    runAction(act::forever(act::after(seconds, [this] { autoLoadroom(); })));
}

// The hall's rooms are another list's once a later request is answered, so the list keeps its own.
void RoomListLayer::takeOffer() {
    offered_.clear();
    QNGameHallManager* hall = QNGameHallManager::getInstance();
    for (const auto& channel : hall->getChannelList()) {
        std::ranges::move(hall->getRoomList(channel->groupId, channel->channelId), std::back_inserter(offered_));
    }
}

// Filters the stored offer without asking the server. Rooms with a race in progress stay whatever
// their stake, since they can be watched. A caller that passes false must reload the grid itself,
// because its cells refer to indexes in rooms_.
void RoomListLayer::reloadRooms(bool reloadGrid) {
    rooms_.clear();
    for (const auto& room : offered_) {
        QNLog::writeLog("checking room %d : %d vs %d", room->roomId, room->betMoney, stake_);
        if (room->playing || reachesStake(*room)) rooms_.push_back(room);
    }
    emptyWarning_->setVisible(rooms_.empty());
    if (reloadGrid) grid_->reloadData();
}

int RoomListLayer::numberOfCells(TableView& table) {
    return table.getTag() == kGridTag ? static_cast<int>(rooms_.size()) : 0;
}

Size RoomListLayer::cellSize(TableView& table, int /*index*/) {
    return table.getTag() == kGridTag ? KVSelectRoomItem::size() : Size{100, 100};
}

Ref<TableViewCell> RoomListLayer::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::place(makeRoomRow()).tag(kRowTag));
    }
    // Set for new and reused cells alike. The row is handed a bare pointer, while rooms_ holds the
    // reference.
    cell->getChildByTag<RoomRow>(kRowTag)->setRoom(rooms_[index].get());
    return cell;
}

// A subclass may return another kind of row, but cellSize still gives the size of
// KVSelectRoomItem, so the row has to fit that.
Ref<RoomRow> RoomListLayer::makeRoomRow() const {
    return makeRef<KVSelectRoomItem>();
}

// Getting into a room. The scene takes the server's answer.

void RoomListLayer::tableCellTouched(TableView& table, TableViewCell& cell) {
    const int index = cell.getIdx();
    // A touch from a table with another tag ends here too, as numberOfCells gives 0 for it.
    if (index < 0 || index >= numberOfCells(table)) return;
    ui::playButtonSound();
    QNLog::writeLog("cell touched at index: %i", index);
    enterRoom(rooms_[index]);
}

// Checks the price first, then the password, so a player who cannot pay is not asked for one.
// Having exactly the price is enough: with a price of 500, 500 KEN passes and 499 opens the popup.
void RoomListLayer::enterRoom(const Ref<GameRoom>& room) {
    // A running race is only watched, which costs nothing.
    if (!room->playing && myKen() < priceOfEntry(*room)) {
        notEnoughKenPopup();
    } else if (!room->password.empty()) {
        addChild(makeRef<JoinRoom>(), 5)->setRoom(room);
    } else {
        sendRequest(GameRoomMessageFactory::joinRoomMessage(room->groupId, room->channelId, room->roomId, ""));
        showWaiting();
        hint_.finish();
    }
}

void RoomListLayer::joinTouchUpInsideAction() {
    ui::playButtonSound();
    // A second tap restarts the 0.6-second bounce instead of running two at once; the sequence
    // ends at scale 1.
    quickJoinButton_->stopAllActions();
    quickJoinButton_->runAction(act::sequence(act::scaleTo(0.3F, 1.1F), act::scaleTo(0.3F, 1)));
    showWaiting();
    sendRequest(GameRoomMessageFactory::quickJoinMessage(0));
    hint_.finish();
}

void RoomListLayer::createRoomTouchUpInsideAction() {
    ui::playButtonSound();
    // The dialog is added before setKen, which needs the slider made in its onEnter. It takes over
    // this list's position, range and cap; the casts drop fractions, so a position of 3.7 is
    // passed as 3.
    addChild(makeCreateDialog(), ui::kDialogZ)
        ->setKen(static_cast<int>(slider_->getValue()), static_cast<int>(slider_->getMaximumValue()), highestStake_);
}

// KEN and stakes.

void RoomListLayer::kenSliderValueChangedAction() {
    stake_ = rooms::stakeOf(*slider_, highestStake_);
    showStake();
}

void RoomListLayer::onKenChanged() {
    QNSetting::getInstance()->playEffectKEN();
    showKen();
    // The new cap comes before the slider's changes, since a change event computes the stake from
    // it.
    highestStake_ = highestStake();
    const int lastStep = calculatorMaxSlider(highestStake_);
    slider_->setMaximumValue(static_cast<float>(lastStep));
    // Keeps the range from collapsing: a last step of 1 gives 0 to 1, while a last step of 5 gives
    // 1 to 5.
    slider_->setMinimumValue(lastStep <= 1 ? 0 : 1);
    // The player's earlier choice is given up, as the same step may mean another stake under the
    // new cap.
    slider_->setValue(1);
    reloadRooms(true);
}

void RoomListLayer::showKen() {
    kenLabel_->setString(kenText(myKen()));
    quickJoinButton_->setVisible(myKen() >= kKenToQuickJoin);
}

void RoomListLayer::notEnoughKenPopup() {
    Popup::createMessage(*this, TAG_POPUP_NOT_ENOUGH_KEN, ui::text("notenoughken"))->addButtonYesAndNo([this] {
        notEnoughKenYesTouchUpInsideAction();
    });
}

void RoomListLayer::notEnoughKenYesTouchUpInsideAction() {
    routes::openTopUp(*this);
}

// Chat.

int RoomListLayer::newestChatLine() const {
    return static_cast<int>(QNChatManager::getInstance()->getGlobalChatMessages(gameId()).size()) - 1;
}

void RoomListLayer::refreshGlobalChat() {
    globalChat_->updateChatList();
    // The exchange stores the new index and hands back the old one in a single step. Going from 4
    // to 5 starts the pulse; a second event that still finds 5 does not.
    if (const int newest = newestChatLine(); std::exchange(lastChatSeen_, newest) != newest) newChat();
}

void RoomListLayer::onOpen() {
    MainLayer::onOpen();
    chatButton_->setVisible(false);
}

void RoomListLayer::onClose() {
    MainLayer::onClose();
    chatButton_->setVisible(true);
}

// Opening the chat counts as reading it, so the pulse ends here.
void RoomListLayer::chatboxTouchUpInsideAction() {
    globalChat_->showChat();
    chatButton_->setVisible(false);
    stopNewChat();
}

// The other buttons.

void RoomListLayer::refreshTouchUpInsideAction() {
    ui::playButtonSound();
    awaitList();
}

void RoomListLayer::inviteTouchUpInsideAction() {
    routes::openInvitePlay(*this);
}

void RoomListLayer::inventTouchUpInsideAction() {
    ui::playButtonSound();
    routes::openInventory(*this);
}

void RoomListLayer::kenTouchUpInsideAction() {
    ui::playButtonSound();
    routes::openTopUp(*this);
}

void RoomListLayer::helpTouchUpInsideAction() {
    ui::playButtonSound();
    // The rules are opened on the parent instead of this layer, so nothing opens when the layer
    // has none.
    if (getParent()) routes::openRules(*getParent(), gameId(), 100);
}

void RoomListLayer::closeTouchUpInsideAction() {
    ui::playButtonSound();
    routes::showMainMenu();
}

}  // namespace tovin
