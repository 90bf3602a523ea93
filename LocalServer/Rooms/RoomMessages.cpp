// What a room tells its members about itself and about one another.
#include "LocalServer/Records.h"
#include "LocalServer/Rooms/Room.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

// A client opens the room's screen on its next tick, and loses the events that come before.
constexpr auto kScreenOpens = 1200ms;
// Tells a reader that there is a password without giving it away.
constexpr std::string_view kHiddenPassword = "*";
constexpr Text kExpelled{"You were removed from the room.", "Bạn đã bị mời ra khỏi phòng.", "你已被请出房间。",
                         "Du wurdest aus dem Raum entfernt."};

}  // namespace

// A client that has turned to another game would misread the message.
void Room::send(int userId, const Message& message) const {
    // Somebody who is not a member gets nothing, so any parting message has to go out before the
    // member is erased.
    const Member* reader = find(userId);
    const Client* client = hub_.clients.find(userId);
    if (reader && !reader->away && client && client->gameId == kind_.gameId) client->send(message);
}

void Room::broadcast(const Message& message, int exceptUserId) const {
    for (const Member& each : members_) {
        if (each.userId != exceptUserId) send(each.userId, message);
    }
}

void Room::say(int userId, std::string_view line) {
    broadcast(*makeMessage(Command::Room, RoomCode::Chat, userId, hub_.accounts.get(userId).name, line),
              echoesChat() ? 0 : userId);
}

// The notice goes first, while the victim can still be reached. Without a connected client only
// the removal happens.
void Room::expel(int userId, RoomCode notice) {
    if (const Client* client = hub_.clients.find(userId)) {
        send(userId, notice, true, userId, client->englishField(kExpelled), client->vietnameseField(kExpelled));
    }
    remove(userId);
}

void Room::welcome(Member& member) {
    const int userId = member.userId;
    Client* client = hub_.clients.find(userId);
    // Has to come before the join reply, since `send` drops messages to a client that is in
    // another game.
    if (client && client->gameId != kind_.gameId) hub_.enterGame(*client, kind_.gameId);

    sendJoinReply(member);
    sendOthers(member, /*seated*/ true);
    sendOthers(member, /*seated*/ false);
    send(userId, RoomCode::RoomReady, isReadyToStart());
    if (playing_) showGame(userId);
    // Readiness is sent again because the first message may have come before the screen opened.
    // `joinedMidGame` is fixed at the welcome, so a game that began since then brings no
    // `catchUp`; if the game has ended meanwhile, the newcomer is treated as one between games.
    // The timer also takes the place of the one from `lineLost`, which would remove a player who
    // has come back.
    member.timer = hub_.timers.after(kScreenOpens, [this, userId, joinedMidGame = playing_] {
        if (!playing_) {
            send(userId, RoomCode::RoomReady, isReadyToStart());
            return screenOpened(userId);
        }
        if (joinedMidGame) catchUp(userId);
    });
}

void Room::sendJoinReply(const Member& member) const {
    const auto reply = makeMessage(Command::Room, member.isSeated() ? RoomCode::Join : RoomCode::Watch, true);
    // Without a client the language does not matter, as `send` then delivers nothing.
    const Client* client = hub_.clients.find(member.userId);
    writeRoom(*reply, member.userId, client ? client->language : Language::English);
    reply->write(member.ready, member.userId == ownerId_, playing_, member.seat, hub_.bank.balance(member.userId));
    writeJoinExtras(*reply, member);
    send(member.userId, *reply);
}

void Room::sendOthers(const Member& reader, bool seated) const {
    std::vector<const Member*> others;
    for (const Member& each : members_) {
        // The reader is left out by address, so `reader` must be the element in `members_` and not
        // a copy.
        if (&each != &reader && each.isSeated() == seated) others.push_back(&each);
    }
    // An empty list of players is still sent; an empty list of watchers is not.
    if (others.empty() && !seated) return;
    Message list(Command::Room, seated ? RoomCode::PlayersAdded : RoomCode::WatchersAdded);
    writeList(list, others, [&](Message& message, const Member* each) { writeMember(message, *each); });
    send(reader.userId, list);
}

void Room::writeListEntry(Message& message, Language language) const {
    // With the house as reader, a password shows as hidden even when the list goes to the room's
    // owner.
    writeRoom(message, /*readerId*/ kHouse, language);
    message.write(static_cast<int>(matchMoney()));
}

// The room list and the join reply share this layout, so a change to the fields or their order
// alters both.
void Room::writeRoom(Message& message, int readerId, Language language) const {
    message.write(kGroupId, kChannelId, id_, settings_.seats, static_cast<int>(players().size()), kSpareInt, kSpareInt);
    message.write(settings_.stake, playing_, nameIn(language), passwordFor(readerId));
}

void Room::writeMember(Message& message, const Member& member) const {
    writeRoomPlayer(message, hub_.accounts.get(member.userId), {member.seat, member.ready, member.userId == ownerId_});
    writePlayerExtras(message, member);
}

// An open room gives everybody an empty string, and a locked one gives the owner the password and
// others the mark. The view may point into `settings_`, so it must be used before the password
// changes.
std::string_view Room::passwordFor(int readerId) const {
    const bool isOwner = readerId != kHouse && readerId == ownerId_;
    return isOwner || settings_.password.empty() ? settings_.password : kHiddenPassword;
}

}  // namespace tovin::server
