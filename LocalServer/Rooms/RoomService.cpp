/*
 * Answers the requests by which a client finds, opens, enters and leaves rooms, and hands the
 * remaining room requests to the room the asker is in. Joining, quick joining and accepting an
 * invitation meet in enter, which decides between coming back, watching and sitting down, while
 * create seats the owner itself. Open invitations are kept under the pair of host and guest:
 * invitations_ says that one was sent, computerAnswers_ holds the delayed replies of computer
 * guests, and invitedRooms_ holds the rooms that computer hosts meant. userLeft clears all three
 * of a user who goes.
 */
#include "LocalServer/Rooms/RoomService.h"

#include <algorithm>

#include "LocalServer/Records.h"
#include "LocalServer/Rooms/RoomRefusals.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

// Match money travels as an int.
constexpr Ken kMostMatchMoney = 1'000'000'000;
constexpr auto kComputerAnswer = 1500ms;
constexpr int kInviteLevel = 0;

// Only the "no" takes the waiting indicator off the screen.
void refuseEntry(const Client& client, const Text& reason) {
    client.refuse(reason, Command::Room, RoomCode::Join);
}

}  // namespace

// Leave and StopWatching share a handler because roomOf finds watchers as well as seated players.
// addRest takes the room requests that have no handler of their own here.
RoomService::RoomService(Hub& hub) : Service(hub), rooms_(hub), random_(hub.random.fork()) {
    hub.router.add(Command::Hall, HallCode::RoomList, this, &RoomService::sendList, Access::Anyone);
    hub.router.add(Command::Hall, HallCode::CreateRoom, this, &RoomService::create);
    hub.router.add(Command::Room, RoomCode::Join, this, &RoomService::join);
    hub.router.add(Command::Room, RoomCode::QuickJoin, this, &RoomService::quickJoin);
    hub.router.add(Command::Room, RoomCode::Leave, this, &RoomService::leave, Access::Anyone);
    hub.router.add(Command::Room, RoomCode::StopWatching, this, &RoomService::leave, Access::Anyone);
    hub.router.add(Command::Room, RoomCode::Invite, this, &RoomService::invite);
    hub.router.add(Command::Room, RoomCode::Invitation, this, &RoomService::answerInvitation);
    hub.router.addRest(Command::Room, [this](Client& client, Message& request) { passToRoom(client, request); });
}

// Entries go whether the user was host or guest, so an answer that arrives later finds no
// invitation. Only a logout gives up the place in the room; after any other departure the room is
// told of the lost line and decides for itself.
void RoomService::userLeft(int userId, Departure departure) {
    const auto involves = [&](const Invitation& each) { return each.first == userId || each.second == userId; };
    std::erase_if(invitations_, involves);
    std::erase_if(computerAnswers_, [&](const auto& entry) { return involves(entry.first); });
    std::erase_if(invitedRooms_, [&](const auto& entry) { return involves(entry.first); });

    if (departure == Departure::LoggedOut) return leaveRoom(userId);
    if (Room* room = rooms_.roomOf(userId)) room->lineLost(userId);
}

void RoomService::userReconnected(Client& client, bool resume) {
    Room* room = rooms_.roomOf(client.userId());
    // Without resume, a user who still has a room is taken out of it by leave below. A user who
    // has none just gets the Leave message, provided that the client names a known game.
    if (room && resume) return room->welcomeBack(client.userId());
    // The client may still show a room that ended while the line was down, or with a restart of the server.
    if (room || rooms_.findGame(client.gameId)) leave(client);
}

InterruptedGame RoomService::interruptedGame(int userId) const {
    const Room* room = rooms_.roomOf(userId);
    if (!room || !room->isPlaying()) return InterruptedGame::None;
    // Counts on find knowing each user for whom roomOf gives this room, since its result is used
    // untested.
    return room->find(userId)->isSeated() ? InterruptedGame::AsPlayer : InterruptedGame::AsWatcher;
}

void RoomService::sendList(Client& client) {
    const GameKind* kind = rooms_.findGame(client.gameId);
    Message reply(Command::Hall, HallCode::RoomList);
    // An unknown game gets an empty list, not a refusal.
    writeList(reply, kind ? rooms_.roomsOf(*kind) : std::vector<Room*>(),
              [&](Message& message, const Room* room) { room->writeListEntry(message, client.language); });
    client.send(reply);
}

void RoomService::create(Client& client, int /*group*/, int /*channel*/, const std::string& name,
                         const std::string& password, int seats, int stake) {
    const GameKind* kind = rooms_.findGame(client.gameId);
    if (!kind) return refuseEntry(client, refusal::kNotServed);
    // The tests run from left to right, so matchMoney never sees a negative stake. All of them
    // come before leaveRoom, so a malformed request does not cost the player the present room.
    if (seats < kFewestPlayers || seats > kind->mostSeats || stake < 0 || kind->matchMoney(stake) > kMostMatchMoney) {
        return refuseEntry(client, refusal::kBadRequest);
    }
    // Leaving comes before the account is read, so any KEN that leaving costs or returns counts in
    // the test below. A player refused there is already out of the old room.
    leaveRoom(client.userId());
    const Account owner = hub_.accounts.get(client.userId());
    if (owner.ken < kind->entryKen(stake)) return refuseEntry(client, refusal::kNotEnoughKen);

    const auto title = tidy(name, Room::kMaxName);
    rooms_.open(*kind, {title.empty() ? owner.name : title, seats, stake, password}).seat(owner.id);
}

void RoomService::join(Client& client, int /*group*/, int /*channel*/, int roomId, const std::string& password) {
    const GameKind* kind = rooms_.findGame(client.gameId);
    if (!kind) return refuseEntry(client, refusal::kNotServed);
    const auto rooms = rooms_.roomsOf(*kind);
    // Only rooms of the client's current game are searched, so the id of another game's room
    // counts as no such room.
    const auto found = std::ranges::find(rooms, roomId, &Room::id);
    if (found == rooms.end()) return refuseEntry(client, refusal::kNoSuchRoom);

    Room& room = **found;
    const std::string& expected = room.settings().password;
    // Someone already in the room needs no password, which lets a player come back to a locked
    // room.
    const bool mayEnter = expected.empty() || password == expected || room.find(client.userId());
    if (!mayEnter) return refuseEntry(client, refusal::kWrongPassword);
    enter(client, room);
}

void RoomService::quickJoin(Client& client) {
    const GameKind* kind = rooms_.findGame(client.gameId);
    if (!kind) return refuseEntry(client, refusal::kNotServed);
    // A second tap must not move the player on, nor forfeit a game that waits for them.
    Room* room = rooms_.roomOf(client.userId());
    // Only a player without a room, or with one of another game, is moved. Otherwise room stays as
    // it is and enter treats the player as a member.
    if (!room || &room->kind() != kind) {
        leaveRoom(client.userId());
        room = rooms_.findQuickRoom(*kind, client.userId());
    }
    if (!room) return refuseEntry(client, refusal::kNotEnoughKen);
    enter(client, *room);
}

// Members are handled first and never reach leaveRoom, which would take them out of the very room
// they ask for. A watcher gets a seat if the room lets watchers join between games; other members
// are welcomed back.
void RoomService::enter(Client& client, Room& room) {
    const int userId = client.userId();
    if (const Member* member = room.find(userId)) {
        if (!member->isSeated() && room.watchersJoinBetweenGames()) return room.takeSeat(client);
        return room.welcomeBack(userId);
    }
    // The old room is left before the new one is tested, so a refusal below leaves the player in
    // no room.
    leaveRoom(userId);
    // A running game takes newcomers as watchers before seats and KEN are looked at, so neither a
    // full table nor a small purse keeps them out.
    if (room.isPlaying()) return room.addWatcher(userId);
    if (!room.hasSeatForPerson()) return refuseEntry(client, refusal::kRoomFull);
    if (!room.canAfford(userId)) return refuseEntry(client, refusal::kNotEnoughKen);
    room.seat(userId);
}

// Always granted: the client waits for it to leave the screen, wherever the server thinks it is.
void RoomService::leave(Client& client) {
    leaveRoom(client.userId());
    client.send(Command::Room, RoomCode::Leave, true);
}

// Does nothing for a user without a room, so callers need not ask first.
void RoomService::leaveRoom(int userId) {
    if (Room* room = rooms_.roomOf(userId)) room->remove(userId);
}

void RoomService::passToRoom(Client& client, Message& request) {
    // Two numbers are read only to reach the room id behind them. The room reads on from there, so
    // handle must get the request with exactly these three taken.
    request.readInt();
    request.readInt();
    const int roomId = request.readInt();
    Room* room = rooms_.roomOf(client.userId());
    if (room && room->id() == roomId && !request.isCutOff()) return room->handle(client, request);

    // Screens send these two by themselves, with the ids of whichever room they saw last.
    const auto code = static_cast<RoomCode>(request.getSubcommand());
    if (code != RoomCode::Ken && code != RoomCode::RefreshPlayer) client.refuse(refusal::kNotInRoom);
}

void RoomService::invite(Client& client, int /*level*/, int guestId) {
    const int hostId = client.userId();
    const Room* room = rooms_.roomOf(hostId);
    // A host in a room invites to that room's game, whatever game the client names.
    const GameKind* kind = room ? &room->kind() : rooms_.findGame(client.gameId);
    if (!kind || guestId == hostId) return client.refuse(refusal::kBadRequest);
    if (!hub_.isOnline(guestId)) return client.refuse(refusal::kPlayerOffline);
    if (isBusy(guestId)) return client.refuse(refusal::kPlayerBusy);
    const int stake = room ? room->settings().stake : rooms_.suitableStake(*kind, hostId);
    // A host without a room will need one when the guest accepts, so the entry KEN is tested now.
    // hostRoom tests it again, as the balance can change in between.
    if (!room && hub_.bank.balance(hostId) < kind->entryKen(stake)) return client.refuse(refusal::kNotEnoughKen);

    if (hub_.isComputer(guestId)) return answerForComputer(hostId, guestId);
    sendInvitation(hostId, guestId, *kind, stake);
}

// Most computer players come; the others say no, as a person would.
void RoomService::answerForComputer(int hostId, int guestId) {
    // The choice is drawn now and carried into the timer. With the default of 4, one invitation in
    // four is declined on average; 0 skips the draw and the guest comes.
    const bool comes = computerRefusals_ == 0 || !random_.oneIn(computerRefusals_);
    // The callback keeps ids and looks the host up again, since the host's client may be gone when
    // it runs.
    computerAnswers_[{hostId, guestId}] = hub_.timers.after(kComputerAnswer, [this, hostId, guestId, comes] {
        if (!comes) {
            if (const Client* host = hub_.clients.find(hostId)) host->refuse(refusal::kInvitationDeclined);
        } else if (Room* hosted = hostRoom(hostId)) {
            hosted->computers().seatInvited(guestId);
        }
    });
}

void RoomService::sendInvitation(int hostId, int guestId, const GameKind& kind, int stake) {
    // Being a set, this holds one entry however often the same host invites the same guest, and
    // the first answer uses it up.
    invitations_.insert({hostId, guestId});
    const auto invitation = makeMessage(Command::Room, RoomCode::Invitation, kInviteLevel);
    writeBadge(*invitation, hub_.accounts.get(hostId));
    // For rooms from create, kMostMatchMoney keeps this cast within an int.
    invitation->write(stake, static_cast<int>(kind.matchMoney(stake)), kind.gameId);
    hub_.clients.send(guestId, *invitation);
}

bool RoomService::inviteByComputer(int guestId) {
    const Client* guest = hub_.clients.find(guestId);
    const GameKind* kind = guest ? rooms_.findGame(guest->gameId) : nullptr;
    if (!kind || isBusy(guestId)) return false;
    for (Room* room : rooms_.roomsOf(*kind)) {
        // The guest must be able to sit and pay here, or enter would refuse the invitation once
        // accepted.
        if (!room->hasSeatForPerson() || !room->canAfford(guestId)) continue;
        const auto players = room->players();
        const auto host = std::ranges::find_if(players, [](const Member* each) { return each->isComputer; });
        if (host == players.end()) continue;
        sendInvitation((*host)->userId, guestId, *kind, room->settings().stake);
        // A computer player may sit in several rooms.
        invitedRooms_[{(*host)->userId, guestId}] = {kind, room->id()};
        return true;
    }
    return false;
}

// An invitation stands in for the password.
void RoomService::answerInvitation(Client& client, int /*level*/, int hostId, bool accepted) {
    // The entry goes with either answer, so accepting twice finds nothing the second time and is
    // told that the invitation lapsed.
    const bool wasInvited = invitations_.erase({hostId, client.userId()}) > 0;
    if (!accepted) {
        invitedRooms_.erase({hostId, client.userId()});
        const Client* host = hub_.clients.find(hostId);
        // The host hears of a refusal only if an invitation was really open.
        if (wasInvited && host) host->refuse(refusal::kInvitationDeclined);
        return;
    }
    Room* room = wasInvited ? invitedRoom({hostId, client.userId()}) : nullptr;
    if (!room) return refuseEntry(client, refusal::kInvitationLapsed);
    // The client reads the join as a message of the game it was last told of.
    hub_.enterGame(client, room->kind().gameId);
    enter(client, *room);
}

// An entry in invitedRooms_ names the exact room. If computer player 7 sits in rooms 3 and 5 and
// invites to 5, asking for the room of 7 could give 3. Without an entry the host's own room is
// meant.
Room* RoomService::invitedRoom(const Invitation& invitation) {
    const auto found = invitedRooms_.find(invitation);
    if (found == invitedRooms_.end()) return hostRoom(invitation.first);
    // This copies the pair, so both values outlive the erase below. The room is searched by id
    // because it may have closed since, which gives null.
    const auto [kind, roomId] = found->second;
    invitedRooms_.erase(found);
    const auto rooms = rooms_.roomsOf(*kind);
    const auto room = std::ranges::find(rooms, roomId, &Room::id);
    return room == rooms.end() ? nullptr : *room;
}

// A host who invited from the list gets a room when the first guest accepts.
Room* RoomService::hostRoom(int hostId) {
    if (Room* room = rooms_.roomOf(hostId)) return room;
    if (!hub_.clients.find(hostId)) return nullptr;
    const GameKind* kind = rooms_.findGame(hub_.clients.find(hostId)->gameId);
    if (!kind) return nullptr;
    const Account host = hub_.accounts.get(hostId);
    const int stake = rooms_.suitableStake(*kind, hostId);
    if (host.ken < kind->entryKen(stake)) return nullptr;
    Room& room = rooms_.open(*kind, {host.name, kind->mostSeats, stake});
    // Seating the host at once lets the next guest who accepts find this room through roomOf
    // instead of opening another.
    room.seat(hostId);
    return &room;
}

}  // namespace tovin::server
