/*
 * Brings a GameBoard up to date from the server's data. A snapshot is read field by field in wire
 * order, and each horse is found by its owner's user id and its index. A resolved move is replayed
 * action by action: kicks, kind changes and best goals are carried out here, the rest through the
 * action's own callback.
 */
#include "Network/Race/BoardUpdates.h"

#include "Support/QNLog.h"

namespace tovin {
namespace {

struct HorseEntry {
    int userId;
    int index;
    std::int64_t horseId;
    int position;
};

HorseEntry readHorsePosition(Message& message) {
    HorseEntry entry{};
    entry.userId = message.readInt();
    entry.index = message.readInt();
    entry.position = message.readInt();
    QNLog::writeLog("sync %d,%d,%d\n", entry.userId, entry.index, entry.position);
    return entry;
}

HorseEntry readHorseMapping(Message& message) {
    HorseEntry entry{};
    entry.userId = message.readInt();
    entry.index = message.readInt();
    entry.horseId = message.readLong();
    entry.position = message.readInt();
    QNLog::writeLog("sync mapping %d,%d,%lld,%d\n", entry.userId, entry.index, static_cast<long long>(entry.horseId),
                    entry.position);
    return entry;
}

void applyKick(const GameKickAction& kick, GameBoard& board) {
    const auto target = board.getPlayerHorse(kick.getTargetPlayer(), kick.getTargetHorse());
    if (!target) return;
    // The kicker takes over the target's cell, so this has to come before the target's position is
    // changed by its return to the stable.
    if (const auto kicker = board.getPlayerHorse(kick.getPlayer(), kick.getHorse()))
        kicker->position = target->position;
    target->moveToStable();
}

void applyNewKind(const GameHorseChangeAction& change, QNGameRoomManager& room) {
    const auto horse = room.getUserHorse(change.getTargetPlayer(), change.getTargetHorse());
    if (horse) horse->metaId = change.toValue;
}

}  // namespace

void readBoardSnapshot(Message& message, GameBoard& board) {
    // A leading false means that no board follows, and the present one stays as it is.
    if (!message.readBool()) return;
    // Read only to step over the field; without it the turn would get the wrong value.
    message.readInt();
    board.setTurn(message.readInt());
    // Read into variables first, because C++ doesn't fix the order in which arguments are
    // evaluated and the dice could swap.
    const int dice1 = message.readInt();
    const int dice2 = message.readInt();
    board.setDice(dice1, dice2);
    if (message.readBool()) {
        board.setBestPlayer(message.readInt());
        board.setBestHorse(message.readInt());
    }
    readEach(message, readHorsePosition, [&](const HorseEntry& entry) {
        board.placeHorse(board.getPlayerHorse(entry.userId, entry.index), entry.position);
    });
    // Comes after the plain positions, so a horse in both lists ends where this one puts it.
    readEach(message, readHorseMapping, [&](const HorseEntry& entry) {
        const auto horse = board.getPlayerHorse(entry.userId, entry.index);
        if (horse) horse->setHorseID(entry.horseId);
        board.placeHorse(horse, entry.position);
    });
}

void applyActionPath(const GameActionPath& path, QNGameRoomManager& room) {
    const auto board = room.getGameBoard();
    for (const auto& action : path.getActions()) {
        switch (action->getType()) {
            case GameActionType::Kick: applyKick(*refCast<GameKickAction>(action), *board); break;
            case GameActionType::HorseEvo:
            case GameActionType::HorseDevo: applyNewKind(*refCast<GameHorseChangeAction>(action), room); break;
            case GameActionType::BestGoal:
                // The best player is taken from the board's turn, not from the action's own
                // player.
                board->setBestPlayer(board->getTurn());
                board->setBestHorse(action->getHorse());
                break;
            default: action->performCallback(board.get());
        }
    }
}

}  // namespace tovin
