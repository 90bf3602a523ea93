/*
 * Handles the room subcommands that belong to no single game. processTableReply picks a handler by
 * subcommand; the handler reads the body in wire order, changes the table's state and returns a
 * model, or null where there is nothing to hand on. Subcommands without a case here go on to
 * processCommonRoomReply. postTableReply is the last step and sends that result to the screens
 * under the message's command and subcommand. Handlers take what differs between tables from
 * TableOptions, so a new difference belongs there and not in a test for a certain game.
 */
#include "Network/MiniGames/TableReplies.h"

#include "Network/Manager/QNProfileManager.h"
#include "Network/QNSceneCallback.h"
#include "Network/Room/PlayerRecord.h"
#include "Network/RoomSubcommand.h"

namespace tovin {
namespace {

// A refused join has nothing to read after its flag: the table is left as it was and the result is
// a false QNBool. A cut-off join returns before applyOwnJoin, so half a body never reaches the
// table.
Ref<QNBaseModel> processJoin(Message& message, TableRoomState& table, JoinAs role) {
    const bool joined = message.readBool();
    const OwnJoin own = joined ? readOwnJoin(message) : OwnJoin{};
    if (message.isCutOff()) return nullptr;
    if (joined) {
        applyOwnJoin(own, table, role);
        // A watcher may have come in the middle of a game.
        table.setGameBoardSynced(role == JoinAs::Player);
    }
    return makeRef<QNBool>(joined);
}

Ref<QNBaseModel> processLeave(Message& message) {
    QNLog::writeLog("leave room \n");
    return makeRef<QNBool>(message.readBool());
}

// The result is null for a refused start and for an accepted one, so a caller can't tell them
// apart by it; an accepted start shows in the table's background and playing state.
Ref<QNBaseModel> processStartGame(Message& message, TableRoomState& table, const TableOptions& options) {
    QNLog::writeLog("startGame\n");
    if (!message.readBool()) return nullptr;
    table.setBackground(message.readInt());
    // The rest follows the background in the same message, so this has to come after that read.
    // The test is needed because calling an empty std::function throws.
    if (options.readRestOfStart) options.readRestOfStart(message);
    setRoomPlaying(table, true);
    return nullptr;
}

Ref<QNBaseModel> processStopGame(Message& message, TableRoomState& table) {
    const auto ranked = processGameResults(message, table);
    for (const auto& player : ranked) {
        // A rank of 0 counts as first place: ranks 0, 2, 3 go out as 1, 2, 3. The list holds
        // references, so this changes the player objects themselves.
        if (player->matchRank == 0) player->matchRank = 1;
    }
    return makeRef<ResultList>(ranked);
}

// The table gets a copy while the caller hands on the object it read, so a later change to the
// stored profile, such as new ken, does not alter a result already posted.
void storePlayer(const Ref<GamePlayerProfile>& player, TableRoomState& table, const TableOptions& options) {
    if (options.ownSeatFollows) noteOwnSeat(player->getUserId(), player->getSeatNumber());
    table.setPlayerProfile(copyOf(player));
}

Ref<QNBaseModel> processAddPlayers(Message& message, TableRoomState& table, const TableOptions& options) {
    QNLog::writeLog("add player in room\n");
    const auto players = readList(message, readRoomPlayer);
    for (const auto& player : players) storePlayer(player, table, options);
    return makeRef<ResultList>(players);
}

Ref<QNBaseModel> processUpdatePlayer(Message& message, TableRoomState& table, const TableOptions& options) {
    QNLog::writeLog("update player in room\n");
    const auto player = readRoomPlayer(message);
    // Storing replaces the user's earlier profile, so an entry that was only half read must not
    // get that far.
    if (message.isCutOff()) return nullptr;
    storePlayer(player, table, options);
    return player;
}

// The id is returned even when the table keeps the profile, as it does for a watcher.
Ref<QNBaseModel> processDeletePlayer(Message& message, TableRoomState& table, const TableOptions& options) {
    const int userId = message.readInt();
    if (options.logsDeletes) QNLog::writeLog("delete player in room %d\n", userId);
    table.removePlayerProfile(userId);
    return makeRef<QNInteger>(userId);
}

Ref<QNBaseModel> processSetOwner(Message& message, TableRoomState& table) {
    const auto owner = processOwnerChange(message, table);
    // The stored profile may be a copy by now, and the screens ask the own one.
    const auto* profiles = QNProfileManager::getInstance();
    // Written for every change of owner and not just when the own player gains the room, so that
    // losing it clears the flag again.
    profiles->getMyProfile()->setAuthor(profiles->isMe(owner->getValue()));
    return owner;
}

}  // namespace

Ref<QNBaseModel> processTableReply(Message& message, TableRoomState& table, const TableOptions& options) {
    using enum RoomSubcommand;
    // The enum has a fixed underlying type, so a number without an enumerator is still a valid
    // value and ends up in the default case.
    switch (static_cast<RoomSubcommand>(message.getSubcommand())) {
        case JOIN_ROOM: return processJoin(message, table, JoinAs::Player);
        case JOIN_ROOM_OBSERVER: return processJoin(message, table, JoinAs::Watcher);
        case LEAVE_ROOM:
        case LEAVE_ROOM_OBSERVER: return processLeave(message);
        case START_GAME: return processStartGame(message, table, options);
        case STOP_GAME: return processStopGame(message, table);
        case ADD_PLAYERS_IN_ROOM:
        case ADD_OBSERVERS_IN_ROOM: return processAddPlayers(message, table, options);
        case UPDATE_PLAYER_IN_ROOM:
        case UPDATE_OBSERVER_IN_ROOM: return processUpdatePlayer(message, table, options);
        case DELETE_PLAYER_IN_ROOM:
        case DELETE_OBSERVER_IN_ROOM: return processDeletePlayer(message, table, options);
        case SET_OWNER: return processSetOwner(message, table);
        case CHANGE_SEAT_NUMBER: return processSeatChange(message, table, options.ownSeatFollows);
        case PLAYER_INFO:
            // The same subcommand has two body layouts. Only a table that sets the option reads
            // the invitation; the others fall through to the common reader.
            if (options.playerInfoIsInvitation) return processInvitation(message);
            [[fallthrough]];
        default: return processCommonRoomReply(message, table);
    }
}

// The event goes out for a cut-off message too, with a null result, so listeners have to cope with
// null.
void postTableReply(const Message& message, const Ref<QNBaseModel>& result) {
    postSceneEvent(message.getCommand(), message.getSubcommand(), message.isCutOff() ? nullptr : result);
}

// Both fields are read before anything is stored. A user without a profile at this table changes
// nothing, not even the own profile, yet the id is still returned; null means only that the
// message was cut off.
Ref<QNInteger> processUpdateKen(Message& message, TableRoomState& table, OwnKen ownKen) {
    const int userId = message.readInt();
    const Ken ken = message.readLong();
    if (message.isCutOff()) return nullptr;
    QNLog::writeLog("UPDATE KEN %d --> %lld\n", userId, static_cast<long long>(ken));
    if (const auto profile = table.getPlayerProfile(userId)) {
        profile->setKen(ken);
        const auto* profiles = QNProfileManager::getInstance();
        if (ownKen == OwnKen::Follows && profiles->isMe(userId)) profiles->getMyProfile()->setKen(ken);
    }
    return makeRef<QNInteger>(userId);
}

// A count of zero or less reads nothing and gives an empty list, not null.
Ref<ResultList> readIntList(Message& message, int count) {
    auto list = makeRef<ResultList>();
    for (int read = 0; read < count; ++read) list->add(message.readInt());
    return list;
}

}  // namespace tovin
