/*
 * Opens, lists and discards the rooms of all games, and finds one for a player who names none.
 * `addGame` comes first for each game and sets aside a run of ids for its listed rooms; `roomsOf`
 * then sets up whichever of these is missing. Closed rooms stay in the map until `sweep`, which
 * runs before rooms are listed or opened. Quick join picks a stake by the user's purse, searches
 * the list, and opens a room only when nothing fits.
 */
#include "LocalServer/Rooms/RoomDirectory.h"

#include <algorithm>

namespace tovin::server {
namespace {

constexpr int kComfortableEntries = 20;

}  // namespace

void RoomDirectory::addGame(GameKind kind) {
    // Both values are read before `kind` is moved from. If the first game lists three rooms, they
    // get ids 1 to 3 and the next game starts at 4.
    const int gameId = kind.gameId;
    const auto listed = static_cast<int>(kind.listings.size());
    games_.emplace(gameId, Game{std::move(kind), nextId_});
    nextId_ += listed;
}

const GameKind* RoomDirectory::findGame(int gameId) const {
    const auto found = games_.find(gameId);
    return found == games_.end() ? nullptr : &found->second.kind;
}

std::vector<Room*> RoomDirectory::roomsOf(const GameKind& kind) {
    sweep();
    int roomId = games_.at(kind.gameId).firstListedId;
    for (const Listing& listing : kind.listings) {
        if (!rooms_.contains(roomId)) setUp(kind, roomId, listing);
        ++roomId;
    }

    std::vector<Room*> found;
    for (const auto& [id, room] : rooms_) {
        // Compared by address, so `kind` must be the object that `findGame` returns; a copy would
        // match no room.
        if (&room->kind() == &kind) found.push_back(room.get());
    }
    // The rooms that people are in come first.
    std::ranges::stable_partition(found, [](const Room* room) { return room->seatedPeople() > 0; });
    return found;
}

Room& RoomDirectory::open(const GameKind& kind, RoomSettings settings) {
    sweep();
    return create(kind, nextId_++, std::move(settings));
}

Room* RoomDirectory::findQuickRoom(const GameKind& kind, int userId) {
    const int stake = suitableStake(kind, userId);
    if (hub_.bank.balance(userId) < kind.entryKen(stake)) return nullptr;

    for (Room* room : roomsOf(kind)) {
        const RoomSettings& settings = room->settings();
        if (!room->hasSeatForPerson() || !settings.password.empty() || settings.stake > stake) continue;
        const bool isUsual = settings.stake == stake && settings.seats == kind.mostSeats && settings.board == 0;
        // A room with people will do at a lower stake too, but one with only computer players must
        // have the usual stake, seats and map.
        if (room->seatedPeople() > 0 || isUsual) return room;
    }
    Room& room = open(kind, {"", kind.mostSeats, stake});
    room.computers().seatOne();
    return &room;
}

Room* RoomDirectory::roomOf(int userId) const {
    // A computer player may sit in several rooms, so there is no single answer.
    if (hub_.isComputer(userId)) return nullptr;
    for (const auto& [id, room] : rooms_) {
        if (room->find(userId)) return room.get();
    }
    return nullptr;
}

int RoomDirectory::suitableStake(const GameKind& kind, int userId) const {
    const Ken balance = hub_.bank.balance(userId);
    int best =
        std::ranges::min(kind.listings, {}, [](const Listing& each) { return each.settings.stake; }).settings.stake;
    for (const Listing& listing : kind.listings) {
        const int stake = listing.settings.stake;
        // If entry costs 10 stakes, a stake of 100 takes 1,000 to enter and is comfortable from
        // 20,000 upwards.
        if (kComfortableEntries * kind.entryKen(stake) <= balance) best = std::max(best, stake);
    }
    return best;
}

void RoomDirectory::sweep() {
    std::erase_if(rooms_, [](const auto& entry) { return entry.second->isClosed(); });
}

Room& RoomDirectory::create(const GameKind& kind, int roomId, RoomSettings settings) {
    if (settings.name.empty()) settings.name = "#" + std::to_string(roomId);
    return *(rooms_[roomId] = kind.open({hub_, kind, roomId, std::move(settings), random_.fork()}));
}

void RoomDirectory::setUp(const GameKind& kind, int roomId, const Listing& listing) {
    Room& room = create(kind, roomId, listing.settings);
    // `seatOne` needs a free seat, so a listing must not ask for more computer players than it has
    // seats.
    for (int seated = 0; seated < listing.computers; ++seated) room.computers().seatOne();
    if (listing.running) room.startUnseen();
}

}  // namespace tovin::server
