// The replies that every table shares, and what they do to its seats.
#include "CustomControl/QNKEN.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/Model/GameModel/GameChatMessage.h"
#include "Network/Model/GameModel/GamePlayerKick.h"
#include "Network/Model/GameModel/QNErrorMessage.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/FriendMessageFactory.h"
#include "Network/Request/GameRoomMessageFactory.h"
#include "Network/RoomSubcommand.h"
#include "Network/Subcommands.h"
#include "Screen/Routes.h"
#include "Support/KenText.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"
#include "Tables/TableLayer.h"

namespace tovin {
namespace {

// What a giver must keep, in stakes.
constexpr int kStakesKept = 10;

}  // namespace

// Room events go to the game first, and onRoomEvent sees just those for which onGameEvent returned
// false. A table can therefore replace a shared reply by handling it and returning true.
void TableLayer::onProcessReceive(const SceneEvent& event) {
    if (event.is(MessageCommand::GameRoom)) {
        if (!onGameEvent(event)) onRoomEvent(event);
    } else if (event.is(MessageCommand::System, SystemSubcommand::Error)) {
        if (const auto* error = event.getObject<QNErrorMessage>()) {
            showToast(langeString(error->getMessageVi(), error->getMessageEn()));
        }
    } else if (event.is(MessageCommand::Profile, ProfileSubcommand::KenChanged)) {
        // The own KEN changed outside a game's result, so both the cached amount and the bottom
        // seat are renewed.
        renewOwnKen();
        seats_[0]->reload();
    } else if (event.is(MessageCommand::Chat, ChatSubcommand::UserMessage)) {
        onPrivateMessage();
    }
}

// Turns each shared reply into calls on the seats and the controls. The handlers take most of
// their facts from the room state rather than from the event, so the room has to be up to date
// before the event gets here.
void TableLayer::onRoomEvent(const SceneEvent& event) {
    const auto userIdIn = [&] {
        const auto* box = event.getObject<QNInteger>();
        // 0 stands for no user and matches no seat, so an event without an id changes none.
        return box ? box->getValue() : 0;
    };
    const auto accepted = [&] {
        const auto* box = event.getObject<QNBool>();
        // A missing value counts as a refusal.
        return box && box->getValue();
    };
    switch (static_cast<RoomSubcommand>(event.getSubcommand())) {
        case RoomSubcommand::JOIN_ROOM:
            // After a refusal the player goes on watching and the screen stays as it is.
            if (accepted()) showWhetherWatching();
            break;
        case RoomSubcommand::LEAVE_ROOM:
        case RoomSubcommand::LEAVE_ROOM_NOTICE:
            if (accepted()) backToRoomList();
            break;
        case RoomSubcommand::PLAYER_KICK:
            if (const auto* kick = event.getObject<GamePlayerKick>()) onKicked(*kick, "kickinfo");
            break;
        case RoomSubcommand::PLAYER_KICK_IDLE:
            if (const auto* kick = event.getObject<GamePlayerKick>()) onKicked(*kick, "kickinfoidle");
            break;
        case RoomSubcommand::PLAYER_READY:
            ready(userIdIn());
            setReadyBtn();
            break;
        case RoomSubcommand::START_GAME:
            // False, because this is a fresh start: there is no board to catch up with, so
            // syncBoard is skipped.
            startGame(false);
            // Set here as well as in holdCards, so that leaving asks from the first moment of the
            // game, before a hand is held.
            freeLeave_ = false;
            break;
        case RoomSubcommand::STOP_GAME:
            stopGame();
            // Comes after stopGame, so the own seat already carries its rank when it shows again,
            // and leaving is free once more.
            holdCards(false);
            break;
        case RoomSubcommand::CHAT_ROOM:
            if (const auto* line = event.getObject<GameChatMessage>()) chatPlayer(line->getUserID(), line->content);
            break;
        case RoomSubcommand::ADD_PLAYERS_IN_ROOM:
            if (const auto* players = event.getObject<ResultList>()) onPlayersAdded(*players);
            break;
        case RoomSubcommand::UPDATE_PLAYER_IN_ROOM:
            if (const auto* player = event.getObject<GamePlayerProfile>()) {
                updatePlayer(player->getUserId());
                QNLog::writeLog("UPDATE_PLAYER_IN_ROOM %d", player->getUserId());
            }
            break;
        case RoomSubcommand::DELETE_PLAYER_IN_ROOM:
            removePlayer(userIdIn());
            QNLog::writeLog("DELETE_PLAYER_IN_ROOM %d", userIdIn());
            break;
        case RoomSubcommand::ROOM_READY: setReadyBtn(); break;
        case RoomSubcommand::CHANGE_ROOM_OWNER:
            // The owner's mark, the stake tool and the big button's label depend on who owns the
            // room, so the three are renewed together.
            updateAllPlayer();
            setBetTool();
            setReadyBtn();
            break;
        case RoomSubcommand::JOIN_ROOM_OBSERVER: showToast(ui::text("isviewer")); break;
        case RoomSubcommand::LEAVE_ROOM_OBSERVER: backToRoomList(); break;
        case RoomSubcommand::CANCEL_ALLOW_JOIN_ROOM_FOR_OBSERVER:
            joinAllowed_ = false;
            setReadyBtn();
            break;
        case RoomSubcommand::ALLOW_JOIN_ROOM_FOR_OBSERVER:
            joinAllowed_ = true;
            setReadyBtn();
            break;
        case RoomSubcommand::SET_ROOM_BET_MONEY:
            // Overwrites what setBet showed in advance with the room's value. The label is null at
            // a table without the stake tool.
            if (stakeLabel_) stakeLabel_->setString(kenText(stake()));
            break;
        default: break;
    }
}

// The list may hold the own player and watchers. Neither is seated here: the own seat is the work
// of showWhetherWatching, and a watcher has none.
void TableLayer::onPlayersAdded(const ResultList& players) {
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto* profile = players.at<GamePlayerProfile>(i);
        if (!profile) continue;
        QNLog::writeLog("Layer log:handle_ADD_PLAYERS_IN_ROOM, seatNumber %d, uid %d", profile->getSeatNumber(),
                        profile->getUserId());
        if (profile->observer || QNProfileManager::getInstance()->isMe(profile->getUserId())) continue;
        QNSetting::getInstance()->playEffect("sound/join.mp3");
        addPlayer(profile->getUserId(), profile->getSeatNumber());
    }
}

// Told about every kick, but acts on the own one. The message goes through postToast rather than
// this layer's showToast, since the layer is left right after.
void TableLayer::onKicked(const GamePlayerKick& kick, const std::string& key) {
    if (!QNProfileManager::getInstance()->isMe(kick.getUserID())) return;
    QNSetting::getInstance()->postToast(ui::text(key));
    backToRoomList();
}

// Seats.

int TableLayer::getSeatWithUserID(int userId) const {
    const auto profile = room_.getCopyPlayerProfile(userId);
    if (!profile || profile->observer) return -1;
    const int drawn = drawnSeatFor(userId, profile->getSeatNumber());
    QNLog::writeLog("getSeatWithUserID seat %d %d", profile->getSeatNumber(), drawn);
    return drawn;
}

// Turns the table so that seats are counted from the own player's. One who watches, or is not in
// the room yet, looks from seat 0. A result outside the drawn seats becomes -1.
int TableLayer::drawnSeatFor(int /*userId*/, int seatNumber) const {
    const auto own = room_.getPlayerProfile(me()->getUserId());
    const int ownSeat = own && !own->observer ? own->getSeatNumber() : 0;
    const int drawn = realSeatNumber(ownSeat, seatNumber, static_cast<int>(seats_.size()));
    return drawn >= 0 && drawn < std::ssize(seats_) ? drawn : -1;
}

TableLayer::Seat* TableLayer::seatOf(int userId) const {
    // Empty seats also hold 0, so without this a search for nobody would return the first empty
    // seat.
    if (userId == 0) return nullptr;
    for (const Ref<Seat>& seat : seats_) {
        if (seat->getuserId() == userId) return seat.get();
    }
    return nullptr;
}

void TableLayer::addPlayer(int userId, int seatNumber) {
    // Frees the old seat first; a player who moved would otherwise be drawn twice. When the new
    // place is -1, the player is simply taken off the table.
    existUser(userId);
    const int drawn = drawnSeatFor(userId, seatNumber);
    // Tested again although drawnSeatFor limits its result, because a table may override it.
    if (drawn >= 0 && drawn < std::ssize(seats_)) {
        seats_[drawn]->setUserId(userId, true);
        // The rank of whoever sat here in the last game must not stick to the newcomer.
        seats_[drawn]->clearRank();
    }
    reloadPlayerList();
    setReadyBtn();
}

// Does more than its name says: it empties the seat that shows this user. It returns false in
// either case, so the result tells nothing about whether the user was found.
bool TableLayer::existUser(int userId) {
    if (Seat* seat = seatOf(userId)) seat->setUserId(nullptr);
    return false;
}

void TableLayer::removePlayer(int userId) {
    existUser(userId);
    reloadPlayerList();
    setReadyBtn();
}

void TableLayer::updatePlayer(int userId) {
    // Starts at 1, so the bottom seat is left alone here; it is renewed by showWhetherWatching and
    // the KEN replies.
    for (std::size_t drawn = 1; drawn < seats_.size(); ++drawn) {
        if (seats_[drawn]->getuserId() != userId) continue;
        seats_[drawn]->setUserId(userId, true);
        break;
    }
    reloadPlayerList();
    setReadyBtn();
}

void TableLayer::updateAllPlayer() {
    for (const Ref<Seat>& seat : seats_) {
        if (seat->getuserId() != 0) seat->reload();
    }
    reloadPlayerList();
}

void TableLayer::ready(int userId) {
    if (Seat* seat = seatOf(userId)) seat->reload();
}

void TableLayer::setKen(int userId) {
    if (Seat* seat = seatOf(userId)) {
        seat->setUpdateKen();
        seat->reload();
    }
}

// Shows the occupied seats and hides the rest. Call it after any change of a seat's user, as
// setting the id is not relied on to do so.
void TableLayer::reloadPlayerList() {
    for (const Ref<Seat>& seat : seats_) seat->setVisiblePlayer(seat->getuserId() != 0);
}

// The course of a game.

void TableLayer::startGame(bool synced) {
    for (const Ref<Seat>& seat : seats_) {
        if (seat->getuserId() != 0) seat->setUpdateKen();
        seat->setStartGame(true);
    }
    if (synced) syncBoard();
    setReadyBtn();
    // The stake is fixed for this game; stopGame brings the owner's tool back through setBetTool.
    showBetKEN(false);
}

void TableLayer::syncBoard() {
    // Clears before dealing, so that a second sync does not lay new cards over old ones. A watcher
    // gets the cleared area and no hand.
    clearGameArea();
    if (isPlaying() && !me()->observer && dealFromBoard(false)) holdCards(true);
    setReadyBtn();
}

// Shows the result and leaves the table standing until the player taps "new", which runs newGame.
void TableLayer::stopGame() {
    for (const Ref<Seat>& seat : seats_) {
        seat->setUpdateKen();
        seat->setStartGame(false);
        if (seat->getuserId() == 0) continue;
        if (!showsRanks()) {
            seat->reload();
        } else if (const auto profile = room_.getPlayerProfile(seat->getuserId())) {
            // A player who has already left the room has no profile, and the seat then keeps what
            // it shows.
            seat->setRank(profile->matchRank);
        }
    }
    onStopGame();
    // Must be set before setReadyBtn below, which offers "new" because of it.
    gameOver_ = true;
    requestKen();
    setReadyBtn();
    setBetTool();
}

// Clears the last result on this screen alone; the server is not told.
void TableLayer::newGame() {
    for (const Ref<Seat>& seat : seats_) {
        if (seat->getuserId() != 0) seat->clearRank();
    }
    onNewGame();
    clearGameArea();
}

// The seat is renewed for any player, but the cached KEN and the stake slider just for the own
// one.
void TableLayer::onKenUpdate(int userId) {
    QNLog::writeLog("UPDATE_KEN seat %d", getSeatWithUserID(userId));
    setKen(userId);
    if (QNProfileManager::getInstance()->isMe(userId)) renewOwnKen();
}

// Books the balances first and then lets the coins fly. The result carries each side's KEN after
// the payment, so the values are set, not added, and handling one twice changes nothing more.
void TableLayer::showAnimKen(const TLMNKenResult* result) {
    if (!result) return;
    const auto winner = room_.getPlayerProfile(result->getWinnerId());
    const auto loser = room_.getPlayerProfile(result->getLoserId());
    if (winner) {
        winner->setKen(result->getWinnerAKen());
        if (loser) loser->setKen(result->getLoserAKen());
    }
    const bool iWon = QNProfileManager::getInstance()->isMe(result->getWinnerId());
    if (iWon || QNProfileManager::getInstance()->isMe(result->getLoserId())) {
        const int after = iWon ? result->getWinnerAKen() : result->getLoserAKen();
        // The own balance is held by the profile manager and in ownKen_ besides the room's
        // profile, and limits such as the gift's are worked out from ownKen_.
        me()->setKen(after);
        ownKen_ = after;
        ownKenLabel_->setString(kenText(after));
    }
    Seat* winning = seatOf(result->getWinnerId());
    Seat* losing = seatOf(result->getLoserId());
    // Without both seats there is no path for the coins, but the balances above are already
    // booked.
    if (!winning || !losing) return;
    const auto coins = QNKEN::createWithSkeletonData(
        QNFileCacheManager::getInstance()->getAnimData("GameAnimation/ken.json", "GameAnimation/kenpop.atlas"));
    // The animation is chosen by how far the loss goes beyond the stake: a loss of 500 at stake
    // 100 passes 400 and 100. abs makes the sign of the loss irrelevant.
    coins->setAnimIndex(getAnimExpAndKENIndex(std::abs(result->getLoserKen()) - stake(), stake()));
    coins->setAnimationKEN(*this, winning, losing, winning->getPostionKEN(), losing->getPostionKEN());
}

// What the seats ask for.

void TableLayer::sendGift(int userId) {
    const auto receiver = room_.getPlayerProfile(userId);
    if (!receiver) return;
    const int kept = kStakesKept * stake();
    routes::openGift(*this, userId, receiver->getFullname(), ownKen_ > kept ? ownKen_ - kept : 0);
}

void TableLayer::kickPlayer(int userId) {
    if (const auto room = room_.getGameRoom()) {
        sendRequest(GameRoomMessageFactory::kickPlayerMessage(room->groupId, room->channelId, room->roomId, userId));
    }
}

void TableLayer::addFriend(int userId) {
    sendRequest(FriendMessageFactory::inviteFriendDirectMessage(userId));
}

// The id is ignored and the request names no user, so it speaks for the own player. The seat
// changes when PLAYER_READY comes back.
void TableLayer::playerReady(int /*userId*/) {
    if (const auto room = room_.getGameRoom()) {
        sendRequest(GameRoomMessageFactory::readyMessage(room->groupId, room->channelId, room->roomId));
    }
}

// Shares its name with the overload for bool, and the argument's type alone decides: this one asks
// the server, the other starts the game on screen once the reply arrives.
void TableLayer::startGame(int /*userId*/) {
    if (const auto room = room_.getGameRoom()) {
        sendRequest(GameRoomMessageFactory::startGameRoomMessage(room->groupId, room->channelId, room->roomId));
    }
}

void TableLayer::addKen(int /*userId*/) {
    ui::playButtonSound();
    routes::openTopUp(*this);
}

}  // namespace tovin
