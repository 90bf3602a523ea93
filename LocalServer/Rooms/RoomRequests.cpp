// What members ask of their room, and the checks that each request must pass.
#include "LocalServer/Rooms/Room.h"
#include "LocalServer/Rooms/RoomRefusals.h"

namespace tovin::server {
namespace {

constexpr std::size_t kMaxChatLine = 160;

}  // namespace

// The sender must be a member, because several answers look them up with `member`, which does not
// check.
void Room::handle(Client& client, Message& request) {
    // The field is read as the argument, before the body runs, so the check sees whether that read
    // ran past the end. A request cut short is refused and changes nothing.
    const auto with = [&](auto answer, const auto& field) {
        if (request.isCutOff()) return client.refuse(refusal::kBadRequest);
        (this->*answer)(client, field);
    };
    const int userId = client.userId();
    // Asked before the switch, so that a game can claim a number that the shared codes use as
    // well.
    if (ownsCode(request.getSubcommand())) {
        if (!handleGameRequest(client, request)) client.refuse(refusal::kNotServed);
        return;
    }
    switch (static_cast<RoomCode>(request.getSubcommand())) {
        case RoomCode::PlayerReady: return askReady(client);
        case RoomCode::Start: return askStart(client);
        case RoomCode::Kick: return with(&Room::askKick, request.readInt());
        case RoomCode::Chat: return with(&Room::askChat, request.readStringUTF());
        case RoomCode::Password: return with(&Room::askPassword, request.readStringUTF());
        case RoomCode::Name: return with(&Room::askName, request.readStringUTF());
        case RoomCode::Stake: return with(&Room::askStake, request.readInt());
        case RoomCode::SeatOffer: return with(&Room::answerSeatOffer, request.readBool());
        case RoomCode::NotEnoughKen: return with(&Room::answerNotEnoughKen, request.readBool());
        case RoomCode::Ken: return announceKen(userId);
        case RoomCode::RefreshPlayer: return askRefresh(client);
        default:
            if (!handleGameRequest(client, request)) client.refuse(refusal::kNotServed);
    }
}

// Sends the refusal itself, so a caller only has to return. A running game is the reason given
// first, even to somebody who is not the owner.
bool Room::checkOwner(Client& client) const {
    if (client.userId() == ownerId_ && !playing_) return true;
    client.refuse(playing_ ? refusal::kGameRunning : refusal::kOwnerOnly);
    return false;
}

bool Room::checkKen(Client& client) const {
    if (canAfford(client.userId())) return true;
    warnNotEnoughKen(client);
    return false;
}

void Room::warnNotEnoughKen(Client& client) const {
    send(client.userId(), RoomCode::NotEnoughKen, client.userId(), hub_.bank.balance(client.userId()));
}

// The client hides its button when it asks, and only word of the room's readiness brings it back.
void Room::askReady(Client& client) {
    if (playing_) return client.refuse(refusal::kGameRunning);
    if (!member(client.userId()).isSeated()) return client.refuse(refusal::kBadRequest);
    if (!checkKen(client)) return send(client.userId(), RoomCode::RoomReady, isReadyToStart());
    markReady(client.userId());
}

void Room::askStart(Client& client) {
    if (!checkOwner(client)) return;
    if (!isReadyToStart()) {
        client.refuse(refusal::kNotAllReady);
    } else if (checkKen(client)) {
        return start();
    }
    // Reached when somebody is not ready or the owner's purse is too small; the owner's button
    // comes back either way.
    send(client.userId(), RoomCode::RoomReady, isReadyToStart());
}

void Room::askKick(Client& client, int victimId) {
    if (!checkOwner(client)) return;
    // `expel` ends in `remove`, which needs a member, so an unknown id has to stop here. Owners
    // cannot kick themselves.
    if (!find(victimId) || victimId == ownerId_) return client.refuse(refusal::kNoSuchPlayer);
    expel(victimId, RoomCode::Kick);
}

void Room::askChat(Client& client, const std::string& typed) {
    const auto line = tidy(typed, kMaxChatLine);
    // Lines with nothing left after tidying are dropped without a refusal.
    if (!line.empty() && !isKeepAlive(line)) say(client.userId(), line);
}

void Room::askPassword(Client& client, const std::string& password) {
    if (!checkOwner(client)) return;
    settings_.password = password;
    // Sent one by one, because the owner reads the real password and the others only the mark. An
    // empty password opens the room to all.
    for (const Member& each : members_) send(each.userId, RoomCode::Password, true, passwordFor(each.userId));
}

void Room::askName(Client& client, const std::string& typed) {
    if (!checkOwner(client)) return;
    auto name = tidy(typed, kMaxName);
    if (name.empty()) return client.refuse(refusal::kBadRequest);
    settings_.name = std::move(name);
    // `nameIn` prefers the translated names, so a listed room would go on showing its old name if
    // they stayed.
    settings_.names = nullptr;
    broadcast(RoomCode::Name, true, settings_.name);
}

// The owner may play for any stake that the owner's own purse could lose, up to the tables' highest bet.
void Room::askStake(Client& client, int stake) {
    if (!checkOwner(client)) return;
    // An owner holding 50,000 may set 50,000 but not 50,001, and one holding a million stops at
    // 200,000.
    if (stake <= 0 || stake > kMostStake || stake > hub_.bank.balance(client.userId())) {
        send(client.userId(), RoomCode::Stake, false);
        return client.refuse(refusal::kBadRequest);
    }
    settings_.stake = stake;
    broadcast(RoomCode::Stake, true, stake);
}

// An update makes a client set the player's pieces up afresh, so in a game only the asker gets it, and then the game.
void Room::askRefresh(Client& client) {
    const Member& asker = member(client.userId());
    if (!asker.isSeated()) return;
    Message update(Command::Room, RoomCode::PlayerUpdated);
    writeMember(update, asker);
    writeUpdateExtras(update, asker);
    // Between games the update goes to the whole room, the asker included.
    if (!playing_) return broadcast(update);
    send(asker.userId, update);
    catchUp(asker.userId);
}

void Room::answerSeatOffer(Client& client, bool accepted) {
    // A late yes from somebody who already sits is ignored.
    if (!accepted || member(client.userId()).isSeated()) return;
    // Several watchers may hold an offer for the same seat, and purses change, so both conditions
    // are checked again on the answer.
    if (!hasSeatForPerson()) return client.refuse(refusal::kRoomFull);
    if (!canAfford(client.userId())) return client.refuse(refusal::kNotEnoughKen);
    takeSeat(client);
}

void Room::takeSeat(Client& client) {
    const int userId = client.userId();
    if (!hasSeatForPerson()) return client.refuse(refusal::kRoomFull, Command::Room, RoomCode::Join);
    if (!canAfford(userId)) return client.refuse(refusal::kNotEnoughKen, Command::Room, RoomCode::Join);

    // The view turns to the new seat, so the others are taken off the watcher's table and come back with the welcome.
    for (const Member* each : players()) send(userId, RoomCode::PlayerRemoved, each->userId);
    // Erased here and not through `remove`, which would close the room if this watcher were the
    // only person in it.
    members_.remove_if([&](const Member& each) { return each.userId == userId; });
    broadcast(RoomCode::WatcherRemoved, userId);
    // If the table is full, this makes a computer player give way. The room stays open even though
    // no person may be in it at that moment, since only a person's removal closes it.
    seat(userId);
}

void Room::answerNotEnoughKen(Client& client, bool staying) {
    if (staying || playing_) return;
    // Sent before the removal, after which `send` would no longer reach the player.
    send(client.userId(), RoomCode::Leave, true);
    remove(client.userId());
}

}  // namespace tovin::server
