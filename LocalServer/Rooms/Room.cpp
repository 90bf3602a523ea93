/*
 * Holds a room's members and leads them through gathering, playing and gathering again. Newcomers
 * enter through `admit`, which welcomes a person before the others hear of them. `remove` erases
 * the member first and then settles what follows: a new owner, word to the running game, and
 * closing or fresh news of readiness. `start` and `finish` bracket a game with `playing_`; while
 * it is set, `rosterChanged` stays silent and a lost line keeps its place. Once `closed_` is set,
 * the room only waits to be swept out of its directory.
 */
#include "LocalServer/Rooms/Room.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

constexpr auto kPlaceKeptFor = 3min;
constexpr int kExperiencePerPlace = 20;

}  // namespace

Room::Room(RoomSetup setup)
    : hub_(setup.hub),
      random_(setup.random),
      kind_(setup.kind),
      id_(setup.id),
      settings_(std::move(setup.settings)),
      computers_(hub_, *this, random_.fork()) {}

const Member* Room::find(int userId) const {
    const auto found = std::ranges::find(members_, userId, &Member::userId);
    return found == members_.end() ? nullptr : &*found;
}

// The user must be in the room, since the search result is used unchecked; `find` is for doubtful
// cases.
Member& Room::member(int userId) {
    return *std::ranges::find(members_, userId, &Member::userId);
}

std::vector<const Member*> Room::players() const {
    std::vector<const Member*> seated;
    for (const Member& each : members_) {
        if (each.isSeated()) seated.push_back(&each);
    }
    std::ranges::sort(seated, {}, &Member::seat);
    return seated;
}

int Room::seatedPeople() const {
    return static_cast<int>(std::ranges::count(players(), false, &Member::isComputer));
}

// The owner need not report ready: an owner with one ready player is enough, an owner alone is
// not.
bool Room::isReadyToStart() const {
    const auto seated = players();
    return !playing_ && std::ssize(seated) >= kFewestPlayers &&
           std::ranges::all_of(seated, [&](const Member* each) { return each->ready || each->userId == ownerId_; });
}

int Room::board() const {
    return settings_.board != 0 ? settings_.board : hub_.items.boardOf(ownerId_);
}

// Two players sit opposite each other.
int Room::freeSeat() const {
    // In a game of up to four, a room for two uses seats 0 and 2. The search has no upper end, so
    // a seat must be free.
    const int stride = settings_.seats == kFewestPlayers ? kind_.mostSeats / kFewestPlayers : 1;
    int seat = 0;
    while (std::ranges::find(members_, seat, &Member::seat) != members_.end()) seat += stride;
    return seat;
}

// False sorts before true, so an uninvited computer player goes first, then an invited one.
// Without computer players a person would go, so ask `hasSeatForPerson` beforehand.
void Room::makeWay() {
    const auto claim = [&](const Member* each) {
        return std::tuple(!each->isComputer, each->invited, each->userId == ownerId_);
    };
    remove(std::ranges::min(players(), {}, claim)->userId);
}

void Room::seat(int userId, bool invited) {
    if (!hasFreeSeat()) makeWay();
    // Settled before `admit`, which tells everybody who the owner is.
    if (ownerId_ == 0) ownerId_ = userId;
    const bool isComputer = hub_.isComputer(userId);
    admit({.userId = userId,
           .seat = freeSeat(),
           .isComputer = isComputer,
           .ready = isComputer && userId != ownerId_,
           .invited = invited});
    rosterChanged();
}

void Room::addWatcher(int userId) {
    admit({.userId = userId});
}

void Room::admit(Member newcomer) {
    Member& added = members_.emplace_back(std::move(newcomer));
    if (!added.isComputer) welcome(added);

    const auto code = added.isSeated() ? RoomCode::PlayersAdded : RoomCode::WatchersAdded;
    const auto news = makeMessage(Command::Room, code, /*count*/ 1);
    writeMember(*news, added);
    broadcast(*news, added.userId);
}

void Room::remove(int userId) {
    const int seat = member(userId).seat;
    const bool wasPerson = !member(userId).isComputer;
    members_.remove_if([&](const Member& each) { return each.userId == userId; });
    // `broadcast` passes over those who are away, so `welcomeBack` tells them later.
    for (Member& each : members_) {
        if (each.away) each.leftWhileAway.push_back(userId);
    }
    broadcast(seat == kNoSeat ? RoomCode::WatcherRemoved : RoomCode::PlayerRemoved, userId);

    if (userId == ownerId_) passOwnership();
    if (playing_ && seat != kNoSeat) playerLeft(userId, seat);
    // Only a person's departure closes the room; one that holds nothing but computer players stays
    // open when one of them makes way.
    if (wasPerson && std::ranges::all_of(members_, &Member::isComputer)) return close();
    if (seat != kNoSeat) rosterChanged();
}

// People come before computer players.
void Room::passOwnership() {
    const auto seated = players();
    // Among equals the lowest seat wins: with a computer player in seat 0 and people in 1 and 2,
    // seat 1 takes over. Watchers do not count.
    ownerId_ = seated.empty() ? 0 : std::ranges::min(seated, {}, &Member::isComputer)->userId;
    if (ownerId_ != 0) broadcast(RoomCode::Owner, ownerId_, hub_.accounts.get(ownerId_).name);
}

void Room::close() {
    if (playing_) abandonGame();
    playing_ = false;
    closed_ = true;
    computers_.stop();
}

void Room::rosterChanged() {
    if (playing_ || closed_) return;
    broadcast(RoomCode::RoomReady, isReadyToStart());
    computers_.roomChanged();
}

void Room::lineLost(int userId) {
    if (!playing_) return remove(userId);
    Member& absent = member(userId);
    absent.away = true;
    absent.timer = hub_.timers.after(kPlaceKeptFor, [this, userId] { remove(userId); });
}

void Room::welcomeBack(int userId) {
    Member& returning = member(userId);
    // Must come before the messages, which `send` would otherwise drop.
    returning.away = false;
    for (const int goneId : std::exchange(returning.leftWhileAway, {})) send(userId, RoomCode::PlayerRemoved, goneId);
    welcome(returning);
}

void Room::markReady(int userId) {
    member(userId).ready = true;
    broadcast(RoomCode::PlayerReady, true, userId);
    rosterChanged();
}

void Room::start() {
    computers_.gameStarts();
    playing_ = true;
    beginGame();
}

void Room::startUnseen() {
    playing_ = true;
    beginUnseenGame();
}

void Room::finish(const std::vector<Result>& results) {
    // Cleared first, so that the removals below count as departures between games and do not reach
    // `playerLeft`.
    playing_ = false;
    Message stop(Command::Room, RoomCode::Stop);
    // The gain travels as an int, so 3,000,000,000 goes out as 2,147,483,647. It is only reported:
    // no KEN moves here.
    writeList(stop, results, [](Message& message, const Result& result) {
        constexpr Ken kWidest = std::numeric_limits<int>::max();
        const auto gain = static_cast<int>(std::clamp(result.gain, -kWidest, kWidest));
        message.write(result.userId, kSpareInt, result.rank, gain, kSpareInt, kSpareInt, /*pairs*/ 0);
    });
    broadcast(stop);

    for (const Result& result : results) {
        hub_.accounts.countResult(result.userId, result.rank == 1);
        hub_.results.record(kind().gameId, result.userId, result.rank == 1, wallTimeIn<std::chrono::seconds>());
        // With four results, first place earns 20 * (4 + 1 - 1) = 80 and fourth place 20.
        hub_.accounts.addExperience(result.userId, kExperiencePerPlace * (std::ssize(results) + 1 - result.rank));
        hub_.sendGameProfile(result.userId);
        announceKen(result.userId);
    }

    // Collected first, because `remove` erases from the list being walked.
    std::vector<int> absent;
    for (Member& each : members_) {
        each.ready = false;
        if (each.away) absent.push_back(each.userId);
    }
    broadcast(RoomCode::RoomReady, false);
    for (const int userId : absent) remove(userId);
    // The last person may have been among the absent.
    if (closed_) return;
    offerSeats();
    computers_.gameEnded();
}

void Room::offerSeats() {
    // With two people and two computer players on four seats nothing is free, yet a game that lets
    // watchers join still makes the offer.
    if (!hasFreeSeat() && !(watchersJoinBetweenGames() && hasSeatForPerson())) return;
    for (const Member& each : members_) {
        if (!each.isSeated() && canAfford(each.userId)) send(each.userId, RoomCode::SeatOffer);
    }
}

}  // namespace tovin::server
