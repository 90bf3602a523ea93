/*
 * Decodes replies about a room and applies them to RoomState, its GameRoom and the player's own
 * profile. processCommonRoomReply chooses a handler by subcommand, while the functions after it
 * serve callers that deal with joins, seat changes, match results and balances. A message is read
 * front to back, so a field has to be read in its turn even when its value is dropped. Handlers
 * that look up a room or player do so after reading, and skip the update when none is found.
 */
#include "Network/Room/RoomReplies.h"

#include "Network/Manager/QNProfileManager.h"
#include "Network/Model/GameModel/GamePlayerKick.h"
#include "Network/RoomSubcommand.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

Ref<QNBaseModel> processLeaveNotice(Message& message) {
    const bool left = message.readBool();
    message.readInt();
    return makeRef<QNBool>(left);
}

Ref<QNBaseModel> processKick(Message& message) {
    auto kick = makeRef<GamePlayerKick>();
    // Has to be read to reach the user id, though its value is not kept.
    message.readBool();
    kick->setUserID(message.readInt());
    kick->setReason(message.readStringUTF());
    kick->setReasonVi(message.readStringUTF());
    return kick;
}

Ref<QNBaseModel> processPlayerReady(Message& message, RoomState& state) {
    const bool ready = message.readBool();
    const int userId = message.readInt();
    // An unknown player is skipped, yet the id is still returned below.
    if (const auto profile = state.getPlayerProfile(userId)) profile->ready = ready;
    QNLog::writeLog("player %d set ready to %d\n", userId, ready);
    return makeRef<QNInteger>(userId);
}

Ref<QNBaseModel> processRoomReady(Message& message, RoomState& state) {
    const bool ready = message.readBool();
    QNLog::writeLog("room status set ready to %d\n", ready);
    state.setRoomReady(ready);
    return makeRef<QNBool>(ready);
}

// The member pointer names the field to set, so password and name share this code. A false first
// flag gives null with no further reads. Otherwise the text is read before the room is looked up,
// and the result is true even when there is no room to store it in.
Ref<QNBaseModel> processTextSetting(Message& message, RoomState& state, std::string GameRoom::*setting) {
    if (!message.readBool()) return nullptr;
    const std::string text = message.readStringUTF();
    if (const auto room = state.getGameRoom()) (*room).*setting = text;
    return makeRef<QNBool>(true);
}

// Same flow as processTextSetting, but the result is the number itself, for example 4 when
// maxPlayers is set to 4.
Ref<QNBaseModel> processNumberSetting(Message& message, RoomState& state, int GameRoom::*setting) {
    if (!message.readBool()) return nullptr;
    const int number = message.readInt();
    if (const auto room = state.getGameRoom()) (*room).*setting = number;
    return makeRef<QNInteger>(number);
}

Ref<QNBaseModel> processChat(Message& message, RoomState& state) {
    auto line = makeRef<GameChatMessage>();
    line->setUserID(message.readInt());
    line->userName = message.readStringUTF();
    line->content = message.readStringUTF();
    state.addChatMessage(copyOf(line));
    return line;
}

Ref<GamePlayerProfile> readUserInfo(Message& message) {
    auto user = makeRef<GamePlayerProfile>();
    user->setInviteLevel(message.readInt());
    user->setUserId(message.readInt());
    user->setUsername(message.readStringUTF());
    user->setAvatar(message.readInt());
    return user;
}

// Holds one result until its player is found; processGameResults then moves value2 to inviteStake,
// value3 to matchResult3 and value4 to matchResult4.
struct GameResult {
    int userId;
    int rank;
    int value2;
    int value3;
    int value4;
};

GameResult readGameResult(Message& message) {
    GameResult result{};
    result.userId = message.readInt();
    message.readInt();
    result.rank = message.readInt();
    result.value2 = message.readInt();
    result.value3 = message.readInt();
    result.value4 = message.readInt();
    readLongs(message);  // pairs of ints that nothing shows
    return result;
}

}  // namespace

// Null has two meanings here: the subcommand is not one of these cases, with the body left unread,
// or a setting reply began with false. The result alone does not tell them apart.
Ref<QNBaseModel> processCommonRoomReply(Message& message, RoomState& state) {
    using enum RoomSubcommand;
    switch (static_cast<RoomSubcommand>(message.getSubcommand())) {
        case LEAVE_ROOM_NOTICE: return processLeaveNotice(message);
        case PLAYER_KICK:
        case PLAYER_KICK_IDLE: return processKick(message);
        case PLAYER_READY: return processPlayerReady(message, state);
        case ROOM_READY: return processRoomReady(message, state);
        case SET_ROOM_PASSWORD: return processTextSetting(message, state, &GameRoom::password);
        case SET_ROOM_NAME: return processTextSetting(message, state, &GameRoom::name);
        case SET_ROOM_MAX_PLAYERS: return processNumberSetting(message, state, &GameRoom::maxPlayers);
        case SET_ROOM_BET_MONEY: return processNumberSetting(message, state, &GameRoom::betMoney);
        case CHAT_ROOM: return processChat(message, state);
        case INVITED_GAME_WITH_USERNAME: return processInvitation(message);
        case ROOM_USER_INFO: return readUserInfo(message);
        default: return nullptr;
    }
}

OwnJoin readOwnJoin(Message& message) {
    OwnJoin join;
    join.room = GameRoom::parseRoomOld(message);
    join.ready = message.readBool();
    join.owner = message.readBool();
    // The playing flag follows ready and owner in the message, so it can only be stored once those
    // two have been read.
    join.room->playing = message.readBool();
    join.own = readOwnSeat(message);
    return join;
}

OwnSeat readOwnSeat(Message& message) {
    OwnSeat own;
    own.seat = message.readInt();
    own.ken = message.readLong();
    return own;
}

void applyOwnJoin(const OwnJoin& join, RoomState& state, JoinAs role) {
    const bool watching = role == JoinAs::Watcher;
    state.setGameRoom(join.room);
    if (!watching) QNLog::writeLog("room is playing %d\n", join.room->playing);

    const auto me = takeOwnSeat(join.own);
    // Must follow takeOwnSeat, which writes the seat from the reply: with seat 3 there, a watcher
    // ends with 0 and any other role keeps 3.
    if (watching) me->setSeatNumber(0);
    me->ready = join.ready;
    me->setAuthor(join.owner);
    me->observer = watching;
    state.setPlayerProfile(me);
    state.setObserverGame(watching);
}

// Writes straight into the profile that QNProfileManager holds, and returns it so that
// applyOwnJoin can add the rest.
Ref<GamePlayerProfile> takeOwnSeat(const OwnSeat& own) {
    auto me = QNProfileManager::getInstance()->getMyProfile();
    me->setSeatNumber(own.seat);
    me->setKen(own.ken);
    QNLog::writeLog("seat Number %d uid %d\n", me->getSeatNumber(), me->getUserId());
    QNLog::writeLog("my ken %lld uid %d\n", static_cast<long long>(me->getKen()), me->getUserId());
    return me;
}

void noteOwnSeat(int userId, int seat) {
    const auto* profiles = QNProfileManager::getInstance();
    if (profiles->isMe(userId)) profiles->getMyProfile()->setSeatNumber(seat);
}

// Does nothing without a room. The const covers the RoomState only; the GameRoom it refers to is
// still changed.
void setRoomPlaying(const RoomState& state, bool playing) {
    if (const auto room = state.getGameRoom()) room->playing = playing;
}

Ref<QNInteger> processOwnerChange(Message& message, RoomState& state) {
    const int userId = message.readInt();
    message.readStringUTF();
    state.setRoomOwner(userId);
    return makeRef<QNInteger>(userId);
}

// Returns null when the reply starts with false or when the state does not know the player.
Ref<QNInteger> processSeatChange(Message& message, RoomState& state, bool ownProfileFollows) {
    if (!message.readBool()) return nullptr;
    const int userId = message.readInt();
    const int seat = message.readInt();
    // Runs before the lookup, so the own profile gets its new seat even if the state has no such
    // player and the result is null.
    if (ownProfileFollows) noteOwnSeat(userId, seat);
    const auto profile = state.getPlayerProfile(userId);
    if (!profile) return nullptr;
    profile->setSeatNumber(seat);
    return makeRef<QNInteger>(userId);
}

Ref<GamePlayerProfile> processInvitation(Message& message) {
    // Takes the first four fields, level, id, name and avatar; stake, amount and game id have to
    // be read after it.
    auto host = readUserInfo(message);
    host->inviteStake = message.readInt();
    const int amount = message.readInt();
    host->inviteAmount = amount;
    host->setGameId(message.readInt());
    QNLog::writeLog("receive invite from %d : %d --> %d,  %d\n", host->getUserId(), host->getGameId(),
                    host->inviteStake, amount);
    return host;
}

// Returns the players in the order of the message, not sorted: results with ranks 2 and then 1
// give a list in that same order. The room stops playing even if no result matched a known player.
List<GamePlayerProfile> processGameResults(Message& message, RoomState& state) {
    List<GamePlayerProfile> ranked;
    readEach(message, readGameResult, [&](const GameResult& result) {
        const auto profile = state.getPlayerProfile(result.userId);
        // Leaves out this result only; readGameResult has already read its fields, so the next one
        // starts in the right place.
        if (!profile) return;
        profile->matchRank = result.rank;
        profile->inviteStake = result.value2;
        profile->matchResult3 = result.value3;
        profile->matchResult4 = result.value4;
        profile->ready = false;
        ranked.push_back(profile);
    });
    setRoomPlaying(state, false);
    return ranked;
}

Ref<QNInteger> processKen(Message& message, RoomState& state) {
    const int userId = message.readInt();
    const Ken ken = message.readLong();
    const auto profile = state.getPlayerProfile(userId);
    // A message that ended early leaves the old KEN in place, but the user id is returned either
    // way.
    if (profile && !message.isCutOff()) profile->setKen(ken);
    return makeRef<QNInteger>(userId);
}

// The two further fields are read only after true, and neither is kept.
Ref<QNBool> processSideBetAnswer(Message& message) {
    const bool accepted = message.readBool();
    if (accepted) {
        message.readBool();
        message.readInt();
    }
    return makeRef<QNBool>(accepted);
}

}  // namespace tovin
