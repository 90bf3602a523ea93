// What each event of the room does on the race screen.
#include <map>

#include "GameLayer/GameLayer.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Model/GameModel/GameMiniResult.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/Race/HorseRaceSubcommand.h"
#include "Network/Race/QNGameRoomManager.h"
#include "Network/RoomSubcommand.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

using enum HorseRaceSubcommand;
using enum RoomSubcommand;

// With this many events of one kind still waiting, replaying them would only keep the screen behind.
constexpr int kBacklog = 2;
// This works as a mask while kFirstDieFactor is a power of two. A factor of 16, for example, would
// give 15, which keeps the low four bits.
constexpr int kDieMask = kFirstDieFactor - 1;

QNGameRoomManager& room() {
    return *QNGameRoomManager::getInstance();
}

bool isMe(int uid) {
    return QNProfileManager::getInstance()->isMe(uid);
}

// 0, which is nobody's user id, when the event has no number.
int numberOf(const SceneEvent& event) {
    const auto* box = event.getObject<QNInteger>();
    return box ? box->getValue() : 0;
}

bool isTrue(const SceneEvent& event) {
    const auto* box = event.getObject<QNBool>();
    return box && box->getValue();
}

// Gives an empty list when the event carries none, and leaves out entries that come back null, so
// callers can dereference what they get.
List<GamePlayerProfile> profilesOf(const SceneEvent& event) {
    List<GamePlayerProfile> profiles;
    const auto* list = event.getObject<ResultList>();
    for (std::size_t index = 0; list && index < list->size(); ++index) {
        if (auto* profile = list->at<GamePlayerProfile>(index)) profiles.emplace_back(profile);
    }
    return profiles;
}

}  // namespace

// The table is built on the first call and kept. Codes of both enums become plain numbers here and
// share one key space, so their values must not overlap: of two entries with the same key,
// std::map keeps the first, and the second handler would not run.
GameLayer::Handler GameLayer::roomHandler(int subcommand) {
    const auto on = [](Code code, Handler handler) { return std::pair{code.value, handler}; };
    static const std::map<int, Handler> kHandlers{
        on(ADVANCE_TURN, &GameLayer::handle_ADVANCE_TURN),
        on(WAIT_TO_THROW_DICE, &GameLayer::handle_WAIT_TO_THROW_DICE),
        on(GET_DICE_RESULT, &GameLayer::handle_GET_DICE_RESULT),
        on(PREVIEW, &GameLayer::handle_PREVIEW),
        on(ACTION, &GameLayer::handle_ACTION),
        on(SYNC_BOARD, &GameLayer::handle_SYNC_BOARD),
        on(START_GAME, &GameLayer::handle_START_GAME),
        on(STOP_GAME, &GameLayer::handle_STOP_GAME),
        on(UPDATE_KEN, &GameLayer::handle_UPDATE_KEN),
        on(NOT_ENOUGH_KEN, &GameLayer::handle_NOT_ENOUGH_KEN),
        on(NOT_ENOUGH_MINI_KEN, &GameLayer::handle_NOT_ENOUGH_KEN),
        on(MINI_READY, &GameLayer::handle_MINI_READY),
        on(MINI_START, &GameLayer::handle_MINI_START),
        on(MINI_END, &GameLayer::handle_MINI_END),
        on(MINI_RESULT, &GameLayer::handle_MINI_RESULT),
        on(MINI_BET, &GameLayer::handle_MINI_BET),
        on(MINI_KEN, &GameLayer::handle_MINI_KEN),
        on(JOIN_ROOM, &GameLayer::handle_JOIN_ROOM),
        on(JOIN_ROOM_OBSERVER, &GameLayer::handle_JOIN_ROOM_OBSERVER),
        on(LEAVE_ROOM, &GameLayer::handle_LEAVE_ROOM),
        on(LEAVE_ROOM_OBSERVER, &GameLayer::handle_LEAVE_ROOM_OBSERVER),
        on(PLAYER_KICK, &GameLayer::handle_PLAYER_KICK),
        on(PLAYER_KICK_IDLE, &GameLayer::handle_PLAYER_KICK_IDLE),
        on(PLAYER_READY, &GameLayer::handle_PLAYER_READY),
        on(CHAT_ROOM, &GameLayer::handle_CHAT_ROOM),
        on(ADD_PLAYERS_IN_ROOM, &GameLayer::handle_ADD_PLAYERS_IN_ROOM),
        on(UPDATE_PLAYER_IN_ROOM, &GameLayer::handle_UPDATE_PLAYER_IN_ROOM),
        on(DELETE_PLAYER_IN_ROOM, &GameLayer::handle_DELETE_PLAYER_IN_ROOM),
        on(ROOM_READY, &GameLayer::handle_ROOM_READY),
        on(CHANGE_ROOM_OWNER, &GameLayer::handle_CHANGE_ROOM_OWNER),
        on(CHANGE_SEAT_NUMBER, &GameLayer::handle_CHANGE_SEAT_NUMBER),
        on(CANCEL_ALLOW_JOIN_ROOM_FOR_OBSERVER, &GameLayer::handle_CANCEL_ALLOW_JOIN_ROOM_FOR_OBSERVER),
        on(ALLOW_JOIN_ROOM_FOR_OBSERVER, &GameLayer::handle_ALLOW_JOIN_ROOM_FOR_OBSERVER),
        on(SET_ROOM_PASSWORD, &GameLayer::handle_SET_ROOM_PASSWORD),
        on(SET_ROOM_NAME, &GameLayer::handle_SET_ROOM_NAME),
        on(ASK_CHANGE_ROOM_OWNER, &GameLayer::handle_ASK_CHANGE_ROOM_OWNER),
    };
    const auto found = kHandlers.find(subcommand);
    return found != kHandlers.end() ? found->second : nullptr;
}

// The turn.

void GameLayer::handle_ADVANCE_TURN(const SceneEvent& event) {
    advanceTurn(numberOf(event));
}

// Shared by ADVANCE_TURN and redrawBoard(). An id that the game manager does not know, such as the
// 0 that numberOf() gives for an event without a number, leaves the turn as it was.
void GameLayer::advanceTurn(int uid) {
    const auto player = gameManager_->getPlayerByUid(uid);
    if (!player) return;
    gameManager_->setPlayerInTurn(player->getSeatNumber());
    map_->changeCircleMoveForAllPlayer(uid);
    // Coins that a cut move never flew are not waited for.
    if (!map_->isReplaying()) hud_->settleBalances();
}

void GameLayer::handle_WAIT_TO_THROW_DICE(const SceneEvent& event) {
    waitForThrow(numberOf(event));
}

// skipBacklog() goes first: when it returns true, its redraw has already called this method for
// the present turn if the board is synced, and this older event must not be applied on top. The
// inner call finds WAIT_TO_THROW_DICE cleared from the queue, so the recursion ends.
void GameLayer::waitForThrow(int uid) {
    if (skipBacklog(WAIT_TO_THROW_DICE) || !gameManager_->getPlayerByUid(uid)) return;
    const auto seconds = static_cast<float>(room().getTimeOut());
    gameManager_->setAllowDice(isMe(uid));
    hud_->changeDiceState(isMe(uid), seconds);
    if (isMe(uid)) {
        map_->countdownTurn(seconds);
    } else {
        map_->clearSelection();
    }
}

// Both dice travel in one number, the first multiplied by kFirstDieFactor. With a factor of 16,
// for example, 53 splits into 53 / 16 = 3 and 53 & 15 = 5.
void GameLayer::handle_GET_DICE_RESULT(const SceneEvent& event) {
    if (skipBacklog(GET_DICE_RESULT)) return;
    const int dice = numberOf(event);
    hud_->setDiceResult((dice / kFirstDieFactor) & kDieMask, dice & kDieMask);
}

// The event is just a signal: the paths are read from the room, which must hold them by the time
// this runs.
void GameLayer::handle_PREVIEW(const SceneEvent& /*event*/) {
    QNLog::writeLog("legal paths: %d", static_cast<int>(room().getPreviews().size()));
    map_->showSelectionFromServer(room().getPreviews());
}

// A move is dropped while the room has no synced board, as there is no agreed position to move
// from.
void GameLayer::handle_ACTION(const SceneEvent& event) {
    if (skipBacklog(ACTION) || !room().getGameBoardSynced()) return;
    const auto* path = event.getObject<GameActionPath>();
    if (!path) return;
    // The HUD has to know the payments before the board starts the move, because it shows each one
    // as its coins fly.
    hud_->expectPayments(*path);
    map_->performActionFromServer(*path);
}

void GameLayer::handle_SYNC_BOARD(const SceneEvent& /*event*/) {
    // The local board already holds the moves that are still waiting.
    removeMessages(MessageCommand::GameRoom, ACTION);
    // Of the waiting events just the moves are removed above. Turn events stay queued, unless the
    // redraw itself finds a backlog of them.
    redrawBoard();
}

void GameLayer::handle_START_GAME(const SceneEvent& /*event*/) {
    keepAliveStamp_ = getCurrentTimeMS();
    hud_->startGameCallBack();
}

void GameLayer::handle_STOP_GAME(const SceneEvent& event) {
    keepAliveStamp_ = 0;
    map_->stopgame();
    for (const auto& profile : profilesOf(event)) {
        QNLog::writeLog("STOP GAME seat number %d uid %d", profile->getSeatNumber(), profile->getUserId());
    }
    hud_->stopGameCallBack();
}

// With kBacklog at 2, one waiting event of the kind is still played in its turn, while two make
// this method clear the queue and redraw from the room's present state. On true the caller must
// drop its own event, which is older than what the screen now shows.
bool GameLayer::skipBacklog(Code subcommand) {
    if (countMessage(MessageCommand::GameRoom, subcommand) < kBacklog) return false;
    // START_GAME, STOP_GAME and the events about who is in the room are left in the queue, because
    // the redraw restores the turn, the horses and the balances but would not make up for those.
    for (const auto stale : {ACTION, ADVANCE_TURN, WAIT_TO_THROW_DICE, GET_DICE_RESULT, MINI_READY, THROW_DICE,
                             MINI_KEN, MINI_BET, MINI_END, MINI_RESULT, NOT_ENOUGH_KEN, NOT_ENOUGH_MINI_KEN}) {
        removeMessages(MessageCommand::GameRoom, stale);
    }
    removeMessages(MessageCommand::GameRoom, CHAT_ROOM);
    redrawBoard();
    return true;
}

void GameLayer::redrawBoard() {
    QNLog::writeLog("start Layer log:handle_SYNC_BOARD\n");
    // The stamp and the balances are renewed even when the board is not synced; it is the drawing
    // below that needs the board.
    keepAliveStamp_ = getCurrentTimeMS();
    hud_->settleBalances();
    if (!room().getGameBoardSynced()) return;

    for (const int uid : room().getProfileKeys()) {
        if (room().getPlayerProfile(uid)->observer) continue;
        if (room().getGameBoard()->getTurn() == uid) {
            // These calls do the work of ADVANCE_TURN and WAIT_TO_THROW_DICE, which skipBacklog()
            // may just have removed from the queue.
            advanceTurn(uid);
            waitForThrow(uid);
        }
        redrawHorses(uid);
    }
    QNLog::writeLog("chai oi Layer log:handle_SYNC_BOARD\n");
}

// Walks the horses by index until getPlayerHorse() returns null, so their number is not fixed
// here. The sign of the position picks the drawing: 0 is a horse that has not started, 12 would
// stand on the track, and -3 would be in the goal, handed on with its minus sign.
void GameLayer::redrawHorses(int uid) {
    const auto board = room().getGameBoard();
    for (int index = 0; const auto horse = board->getPlayerHorse(uid, index); ++index) {
        if (horse->position == 0) {
            map_->setHorseNotStart(uid, index);
        } else if (horse->position < 0) {
            map_->setHorseInGoal(uid, index, horse->position);
        } else {
            map_->setHorseMove(uid, index, horse->position);
        }
        // Both the player and the index must match: each player's horses count from 0, so the
        // index alone would mark one horse for every player.
        if (board->getBestPlayer() == uid && board->getBestHorse() == index) map_->setHorseThauMa(uid, index);
    }
}

// KEN and the side bet.

void GameLayer::handle_UPDATE_KEN(const SceneEvent& event) {
    const int uid = numberOf(event);
    if (!room().getPlayerProfile(uid)) return;
    hud_->updateKen(uid);
    hud_->updatePlayer(uid);
}

void GameLayer::handle_NOT_ENOUGH_KEN(const SceneEvent& event) {
    const auto profile = room().getPlayerProfile(numberOf(event));
    if (profile && isMe(profile->getUserId())) hud_->notEnoughKenPopup(saturate(profile->getKen()));
}

void GameLayer::handle_MINI_READY(const SceneEvent& /*event*/) {
    hud_->miniReady(0);
}

void GameLayer::handle_MINI_START(const SceneEvent& event) {
    hud_->miniStart(numberOf(event));
}

void GameLayer::handle_MINI_END(const SceneEvent& /*event*/) {
    hud_->miniEnd(0);
}

void GameLayer::handle_MINI_RESULT(const SceneEvent& event) {
    const auto* result = event.getObject<GameMiniResult>();
    if (!result) return;
    // The side goes to the HUD as a number: 1 when getBig() is true, otherwise -1.
    hud_->miniResult(result->getTime(), result->getDice1(), result->getDice2(), result->getDice3(),
                     result->getBig() ? 1 : -1, result->getWin(), result->getMoney());
}

void GameLayer::handle_MINI_BET(const SceneEvent& event) {
    hud_->miniBet(isTrue(event));
}

void GameLayer::handle_MINI_KEN(const SceneEvent& event) {
    hud_->miniKen(numberOf(event));
}

// Who is in the room.

void GameLayer::handle_JOIN_ROOM(const SceneEvent& /*event*/) {
    takeOwnSeat();
}

void GameLayer::handle_JOIN_ROOM_OBSERVER(const SceneEvent& /*event*/) {
    gameManager_->setSeatNumberOfCurrenLoginPlayer(0);
}

void GameLayer::handle_LEAVE_ROOM(const SceneEvent& event) {
    // On false, or when the event carries no answer, the player stays on the race screen.
    if (isTrue(event)) goSelectRoom();
}

void GameLayer::handle_LEAVE_ROOM_OBSERVER(const SceneEvent& /*event*/) {
    goSelectRoom();
}

void GameLayer::handle_PLAYER_KICK(const SceneEvent& event) {
    leaveWithNotice(event, "kickinfo");
}

void GameLayer::handle_PLAYER_KICK_IDLE(const SceneEvent& event) {
    leaveWithNotice(event, "kickinfoidle");
}

void GameLayer::handle_PLAYER_READY(const SceneEvent& event) {
    const auto profile = room().getPlayerProfile(numberOf(event));
    if (profile && !profile->observer) hud_->updatePlayer(profile->getUserId());
}

void GameLayer::handle_CHAT_ROOM(const SceneEvent& event) {
    if (const auto* line = event.getObject<GameChatMessage>()) {
        hud_->chatRoom(line->getUserID(), line->userName, line->content);
    }
}

void GameLayer::handle_ADD_PLAYERS_IN_ROOM(const SceneEvent& event) {
    for (const auto& profile : profilesOf(event)) seat(*profile);
    // Played once per event, however many players it brings.
    QNSetting::getInstance()->playEffect("sound/join.mp3");
}

void GameLayer::handle_UPDATE_PLAYER_IN_ROOM(const SceneEvent& event) {
    const auto* profile = event.getObject<GamePlayerProfile>();
    // From the end of a game until the player asks for a new one, the board is not touched by
    // profile updates.
    if (profile && !hud_->isReload()) map_->updatePlayer(profile->getUserId());
}

void GameLayer::handle_DELETE_PLAYER_IN_ROOM(const SceneEvent& event) {
    map_->removePlayer(numberOf(event));
    hud_->deletePlayer(numberOf(event));
}

void GameLayer::handle_ROOM_READY(const SceneEvent& event) {
    hud_->roomReady(isTrue(event));
}

void GameLayer::handle_CHANGE_ROOM_OWNER(const SceneEvent& /*event*/) {
    hud_->updateAllPlayer();
}

void GameLayer::handle_CHANGE_SEAT_NUMBER(const SceneEvent& event) {
    const int uid = numberOf(event);
    // A change for somebody who is no longer in the room is dropped here, before the board is
    // asked to redraw them.
    if (!room().getPlayerProfile(uid)) return;
    if (isMe(uid)) {
        map_->reloadAllPlayers();
    } else {
        map_->updatePlayer(uid);
    }
}

void GameLayer::handle_CANCEL_ALLOW_JOIN_ROOM_FOR_OBSERVER(const SceneEvent& /*event*/) {
    hud_->allowJoinRoomFromObserver(false);
}

void GameLayer::handle_ALLOW_JOIN_ROOM_FOR_OBSERVER(const SceneEvent& /*event*/) {
    hud_->allowJoinRoomFromObserver(true);
}

}  // namespace tovin
