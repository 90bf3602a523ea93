/*
 * Turns the race room's replies on membership, horses and the start of a race into changes to the
 * QNGameRoomManager and a result for the scene event. Joins and player entries are read into plain
 * structs and applied by separate functions, so that a join or an update can be checked before it
 * is stored. Horses have to be in the room before their real meta ids, because those are applied
 * by looking the horse up. The slots of the own player's horses are also copied to QNHorseManager.
 */
#include "Network/Race/RaceMembership.h"

#include "Network/Manager/QNHorseManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Race/BoardUpdates.h"
#include "Network/Room/RoomReplies.h"
#include "Network/RoomSubcommand.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

using Horses = List<GameHorseProfile>;

struct PlayerEntry {
    Ref<GamePlayerProfile> profile;
    Horses horses;
};

Horses readHorses(Message& message) {
    return readList(message, GameHorseProfile::parseProfile);
}

PlayerEntry readPlayerEntry(Message& message) {
    PlayerEntry entry;
    entry.profile = readRoomPlayer(message);
    entry.horses = readHorses(message);
    return entry;
}

// fixHorses comes once, after the last horse, and also runs for an empty list.
void storeHorses(int userId, const Horses& horses, QNGameRoomManager& room) {
    for (const auto& horse : horses) room.setUserHorse(userId, horse);
    room.fixHorses(userId);
}

// The own inventory shows the horses in the slots that the room gave them.
void equipOwnHorses(const Horses& horses) {
    // Only the slot is copied, and a horse missing from the inventory is skipped.
    for (const auto& horse : horses) {
        if (const auto own = QNHorseManager::getInstance()->getUserHorse(horse->horseId)) {
            own->equipIndex = horse->equipIndex;
        }
    }
}

void storePlayerEntry(const PlayerEntry& entry, QNGameRoomManager& room) {
    const int userId = entry.profile->getUserId();
    noteOwnSeat(userId, entry.profile->getSeatNumber());
    room.applyPlayerRecord(entry.profile, PlayerRecord::Full);
    storeHorses(userId, entry.horses, room);
}

std::pair<std::int64_t, int> readHorseIdAndNumber(Message& message) {
    const std::int64_t horseId = message.readLong();
    return {horseId, message.readInt()};
}

using RealMetaIds = std::vector<std::pair<std::int64_t, int>>;

// An id for a horse that the room does not hold for this user is logged and dropped, so
// storeHorses has to run first.
void applyRealMetaIds(const RealMetaIds& metaIds, int userId, QNGameRoomManager& room) {
    for (const auto& [horseId, metaId] : metaIds) {
        QNLog::writeLog("parse realMetaId %lld -> %d\n", static_cast<long long>(horseId), metaId);
        if (const auto horse = room.getUserHorse(userId, horseId)) horse->setRealMetaId(metaId);
    }
}

void readRealMetaIds(Message& message, int userId, QNGameRoomManager& room) {
    applyRealMetaIds(readList(message, readHorseIdAndNumber), userId, room);
}

struct Scenery {
    int background = 0;
    int matchMoney = 0;
};

Scenery readScenery(Message& message) {
    Scenery scenery;
    scenery.background = message.readInt();
    scenery.matchMoney = message.readInt();
    return scenery;
}

void applyScenery(const Scenery& scenery, QNGameRoomManager& room) {
    room.setBackground(scenery.background);
    // Without a current room the match money is only logged, while the background is set either
    // way.
    if (const auto current = room.getGameRoom()) current->setMatchMoney(scenery.matchMoney);
    QNLog::writeLog("game background = %d\n", room.getBackground());
    QNLog::writeLog("game match money = %d\n", scenery.matchMoney);
}

// All that a join reply says, held back until it is known to be complete. Parts that were not sent
// keep their defaults.
struct RaceJoin {
    bool joined = false;
    OwnJoin own;
    Horses horses;
    Scenery scenery;
    RealMetaIds realMetaIds;
};

// What follows the flag depends on the role. An accepted player is sent the own join data, horses,
// scenery and real meta ids; an accepted watcher the same without the meta ids; a refused watcher
// only the scenery; a refused player nothing more.
RaceJoin readJoin(Message& message, JoinAs role) {
    RaceJoin join;
    join.joined = message.readBool();
    if (join.joined) {
        join.own = readOwnJoin(message);
        join.horses = readHorses(message);
    }
    // A watcher is sent the scenery even when refused.
    if (join.joined || role == JoinAs::Watcher) join.scenery = readScenery(message);
    if (join.joined && role == JoinAs::Player) join.realMetaIds = readList(message, readHorseIdAndNumber);
    return join;
}

void enterRoom(const RaceJoin& join, QNGameRoomManager& room, JoinAs role) {
    const int myId = QNProfileManager::getInstance()->getMyProfile()->getUserId();
    applyOwnJoin(join.own, room, role);
    room.setGameBoardSynced(false);
    storeHorses(myId, join.horses, room);
    // processJoin applies a watcher's scenery itself, since that is also due after a refusal.
    if (role == JoinAs::Watcher) return;

    equipOwnHorses(join.horses);
    applyScenery(join.scenery, room);
    applyRealMetaIds(join.realMetaIds, myId, room);
}

Ref<QNBaseModel> processJoin(Message& message, QNGameRoomManager& room, JoinAs role) {
    QNLog::writeLog("join mess");
    const RaceJoin join = readJoin(message, role);
    if (message.isCutOff()) return nullptr;
    if (join.joined) enterRoom(join, room, role);
    if (role == JoinAs::Watcher) {
        applyScenery(join.scenery, room);
    } else {
        QNLog::writeLog("finish join room\n");
    }
    QNLog::writeLog("end join mess");
    return makeRef<QNBool>(join.joined);
}

Ref<QNBaseModel> processLeave(Message& message) {
    const bool left = message.readBool();
    QNLog::writeLog("leave room %d\n", left);
    return makeRef<QNBool>(left);
}

Ref<QNBaseModel> processAddPlayers(Message& message, QNGameRoomManager& room) {
    QNLog::writeLog("add player in room\n");
    auto added = makeRef<ResultList>();
    // Each entry is stored before the next one is read, and the room and the result list are
    // handed the same profile.
    readEach(message, readPlayerEntry, [&](const PlayerEntry& entry) {
        storePlayerEntry(entry, room);
        added->add(entry.profile);
    });
    return added;
}

Ref<QNBaseModel> processUpdatePlayer(Message& message, QNGameRoomManager& room) {
    QNLog::writeLog("update player in room\n");
    const auto entry = readPlayerEntry(message);
    // The entry is checked before it is stored. The real meta ids come after it in the message and
    // need the stored horses, so they are read last.
    if (message.isCutOff()) return nullptr;
    const int userId = entry.profile->getUserId();
    storePlayerEntry(entry, room);
    if (QNProfileManager::getInstance()->isMe(userId)) equipOwnHorses(entry.horses);
    readRealMetaIds(message, userId, room);
    return entry.profile;
}

Ref<QNBaseModel> processDeletePlayer(Message& message, QNGameRoomManager& room) {
    const int userId = message.readInt();
    room.removePlayerProfile(userId);
    QNLog::writeLog("delete player in room %d\n", userId);
    return makeRef<QNInteger>(userId);
}

// A count, then for each user the id and whatever `readRest(userId)` reads.
template <class ReadRest>
void readPerUser(Message& message, ReadRest readRest) {
    // readRest runs between two ids and takes from the same message, so it must read its block to
    // the end, or the next id would be read from the middle of it.
    readEach(
        message, [](Message& from) { return from.readInt(); }, readRest);
}

// The steps follow the order of the blocks in the message: skipped pairs, horses, board snapshot,
// real meta ids. Even a block whose values are dropped has to be read, because the later reads
// would otherwise start in the wrong place.
void startRace(Message& message, QNGameRoomManager& room) {
    // The block opens with a number and some lists that nothing shows.
    message.readInt();
    readPerUser(message, [&](int) { readList(message, readHorseIdAndNumber); });

    readPerUser(message, [&](int userId) { storeHorses(userId, readHorses(message), room); });
    room.startGameBoard();
    setRoomPlaying(room, true);
    readBoardSnapshot(message, *room.getGameBoard());
    readPerUser(message, [&](int userId) { readRealMetaIds(message, userId, room); });
}

// A false flag ends the reply: no race starts and the room stays as it is. Either way the event
// has no result.
Ref<QNBaseModel> processStartGame(Message& message, QNGameRoomManager& room) {
    QNLog::writeLog("startGame\n");
    if (message.readBool()) startRace(message, room);
    QNLog::writeLog("end startGame\n");
    return nullptr;
}

}  // namespace

// Only the join replies are handled differently for player and watcher; the other such pairs share
// a handler. A subcommand not listed here goes on to processCommonRoomReply.
Ref<QNBaseModel> processRaceMembershipReply(Message& message, QNGameRoomManager& room) {
    using enum RoomSubcommand;
    switch (static_cast<RoomSubcommand>(message.getSubcommand())) {
        case JOIN_ROOM: return processJoin(message, room, JoinAs::Player);
        case JOIN_ROOM_OBSERVER: return processJoin(message, room, JoinAs::Watcher);
        case LEAVE_ROOM:
        case LEAVE_ROOM_OBSERVER: return processLeave(message);
        case ADD_PLAYERS_IN_ROOM:
        case ADD_OBSERVERS_IN_ROOM: return processAddPlayers(message, room);
        case UPDATE_PLAYER_IN_ROOM:
        case UPDATE_OBSERVER_IN_ROOM: return processUpdatePlayer(message, room);
        case DELETE_PLAYER_IN_ROOM:
        case DELETE_OBSERVER_IN_ROOM: return processDeletePlayer(message, room);
        case CHANGE_ROOM_OWNER: return processOwnerChange(message, room);
        case CHANGE_SEAT_NUMBER: return processSeatChange(message, room, /*ownProfileFollows=*/true);
        case START_GAME: return processStartGame(message, room);
        case STOP_GAME: return makeRef<ResultList>(processGameResults(message, room));
        default: return processCommonRoomReply(message, room);
    }
}

}  // namespace tovin
