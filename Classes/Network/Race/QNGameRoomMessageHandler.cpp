/*
 * Turns each reply for the race room into a change of the room or board and a model for the scene.
 * The subcommand picks a reader, which takes the fields in wire order, so reads must not be
 * swapped or skipped. The event is posted after the reader returns, so a scene that reacts to it
 * finds the new state in place. A null model means that the event has no data of its own.
 */
#include "Network/Race/QNGameRoomMessageHandler.h"

#include <algorithm>
#include <limits>

#include "Network/Manager/QNProfileManager.h"
#include "Network/Model/GameModel/GameMiniResult.h"
#include "Network/QNSceneCallback.h"
#include "Network/Race/BoardUpdates.h"
#include "Network/Race/RaceMembership.h"
#include "Network/Room/RoomReplies.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

Ref<QNBaseModel> processAdvanceTurn(Message& message, GameBoard& board) {
    board.setTurn(message.readInt());
    board.setState(GameBoard::kWaitingForDice);
    return makeRef<QNInteger>(board.getTurn());
}

Ref<QNBaseModel> processWaitToThrow(Message& message, QNGameRoomManager& room) {
    const int userId = message.readInt();
    room.setTimeOut(message.readInt());
    // The turn waits for the first board snapshot, but the time-out and the result for the scene
    // do not.
    if (room.getGameBoardSynced()) room.getGameBoard()->setTurn(userId);
    return makeRef<QNInteger>(userId);
}

Ref<QNBaseModel> processDiceResult(Message& message, GameBoard& board) {
    const int dice1 = message.readInt();
    const int dice2 = message.readInt();
    board.setState(GameBoard::kDiceThrown);
    board.setDice(dice1, dice2);
    // Dice 3 and 5 become 3 * 256 + 5 = 773. The product is formed in 64 bits, so odd input cannot
    // overflow it.
    return makeRef<QNInteger>(static_cast<int>(std::int64_t{dice1} * kFirstDieFactor + dice2));
}

Ref<QNBaseModel> processPreview(Message& message, QNGameRoomManager& room) {
    QNLog::writeLog("receive preview\n");
    room.parsePreviews(message);
    // The scene gets no model; the moves on offer are read from the room's previews.
    return nullptr;
}

Ref<QNBaseModel> processAction(Message& message, QNGameRoomManager& room) {
    room.parseActionPath(message);
    const auto path = room.getActionPath();
    // Before a snapshot has arrived there are no known positions to change, so only the KEN
    // settled by parseActionPath takes effect.
    if (room.getGameBoardSynced()) applyActionPath(*path, room);
    QNLog::writeLog("Layer log:handle_ACTION, action count: %d\n", static_cast<int>(path->getActions().size()));
    return path;
}

Ref<QNBaseModel> processGift(Message& message, QNGameRoomManager& room) {
    const auto gift = GameGift::parseGift(message);
    // The user id is a filler, since setGift files the gift under its own id.
    room.setGift(0, gift);
    return makeRef<QNInteger>(gift->giftId);
}

Ref<QNBaseModel> processKenWinInMatch(Message& message) {
    const int userId = message.readInt();
    // The field must be read as a long to keep the reads in step, though the result carries an
    // int.
    const auto amount = static_cast<int>(message.readLong());
    QNLog::writeLog("update ken win in match %d --> %d\n", userId, amount);
    return ResultList::of(userId, amount);
}

Ref<QNBaseModel> processSyncBoard(Message& message, QNGameRoomManager& room) {
    readBoardSnapshot(message, *room.getGameBoard());
    // Set after the snapshot is read; from here on, actions and turn notices change the board.
    room.setGameBoardSynced(true);
    QNLog::writeLog("mess sync");
    return nullptr;
}

struct SideBet {
    int userId;
    bool big;
    int money;
};

SideBet readSideBet(Message& message) {
    const int userId = message.readInt();
    const int big = message.readInt();
    // Read to get past the field and for the log; it is not part of the result.
    const int spare = message.readInt();
    const int money = message.readInt();
    QNLog::writeLog("tcr : %d, %d, %d, %d", userId, big, spare, money);
    return {userId, big != 0, money};
}

// Adds without passing the largest Ken value: 10 below the limit, a win of 30 ends exactly at the
// limit. The amount must be positive, or the subtraction itself could overflow.
void payOut(GamePlayerProfile& winner, int money) {
    winner.setKen(std::min(winner.getKen(), std::numeric_limits<Ken>::max() - money) + money);
}

Ref<QNBaseModel> processMiniResult(Message& message, QNGameRoomManager& room) {
    auto result = makeRef<GameMiniResult>();
    result->setTime(message.readInt());
    result->setDice1(message.readInt());
    result->setDice2(message.readInt());
    result->setDice3(message.readInt());
    // Every seated winner is paid in the local copy, but only the own bets go into the result. A
    // bet without a win leaves the balance as it is.
    readEach(message, readSideBet, [&](const SideBet& bet) {
        const auto player = room.getPlayerProfile(bet.userId);
        if (!player || player->observer) return;
        const bool won = bet.money > 0;
        if (won) payOut(*player, bet.money);
        if (!QNProfileManager::getInstance()->isMe(bet.userId)) return;
        result->setMoney(bet.money);
        result->setBig(bet.big);
        // Never set back to false, so one win among several own bets is enough, while the money
        // and side are those of the last one.
        if (won) result->setWin(true);
    });
    return result;
}

Ref<QNBaseModel> processMiniKen(Message& message) {
    const int available = message.readInt();
    QNLog::writeLog("mini available = %d\n", available);
    return makeRef<QNInteger>(available);
}

// Boxes each long in a model, because a ResultList holds models.
Ref<ResultList> readBoxedLongs(Message& message) {
    return makeRef<ResultList>(readList(message, [](Message& from) { return makeRef<QNInteger64>(from.readLong()); }));
}

Ref<ResultList> readPlayerValues(Message& message) {
    auto values = makeRef<ResultList>();
    values->add(message.readInt());
    values->add(message.readInt());
    values->add(readBoxedLongs(message));
    values->add(readBoxedLongs(message));
    return values;
}

Ref<QNBaseModel> processReply(Message& message, QNGameRoomManager& room) {
    using enum HorseRaceSubcommand;
    // Casting a number that has no enumerator is allowed, and such a value ends in the default
    // branch.
    switch (static_cast<HorseRaceSubcommand>(message.getSubcommand())) {
        case ADVANCE_TURN: return processAdvanceTurn(message, *room.getGameBoard());
        case WAIT_TO_THROW_DICE: return processWaitToThrow(message, room);
        case GET_DICE_RESULT: return processDiceResult(message, *room.getGameBoard());
        case PREVIEW: return processPreview(message, room);
        case ACTION: return processAction(message, room);
        case GIFT: return processGift(message, room);
        case UPDATE_KEN:
        case NOT_ENOUGH_KEN:
        case NOT_ENOUGH_MINI_KEN: return processKen(message, room);
        case KEN_WIN_IN_MATCH: return processKenWinInMatch(message);
        case SYNC_BOARD: return processSyncBoard(message, room);
        case MINI_START: return makeRef<QNInteger>(message.readInt());
        case MINI_RESULT: return processMiniResult(message, room);
        case MINI_BET: return processSideBetAnswer(message);
        case MINI_KEN: return processMiniKen(message);
        case PLAYER_VALUE_LISTS: return makeRef<ResultList>(readList(message, readPlayerValues));
        // Whatever is not a game event is left to the membership replies, so a new subcommand
        // needs its own case above.
        default: return processRaceMembershipReply(message, room);
    }
}

}  // namespace

void QNGameRoomMessageHandler::handleMessage(Message& message) {
    postSceneEvent(message.getCommand(), message.getSubcommand(),
                   processReply(message, *QNGameRoomManager::getInstance()));
}

}  // namespace tovin
