/*
 * Fills a room with computer players, gets them ready and starts the game if one of them owns the
 * room. roomChanged and gameEnded set next_, and act then does one thing at a time, planning the
 * next step until it has nothing to do or starts a game. Two more timers run beside it: emoticon_
 * for a delayed reaction, and patience_ for people who hold up the others.
 */
#include "LocalServer/Rooms/ComputerGuests.h"

#include <algorithm>
#include <array>

#include "LocalServer/Rooms/Room.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

// Longer than a newcomer's screen takes to open.
constexpr auto kFirstStep = 1300ms;
constexpr auto kNextStep = 600ms;
constexpr auto kResultShown = 4s;
constexpr auto kPatience = 60s;

constexpr Ken kLeastPurse = 100'000;
constexpr int kEntriesInPurse = 5;

constexpr int kEmoticonOdds = 3;
// By mood.
constexpr std::array<std::string_view, 3> kEmoticons[] = {
    {":)", "(music)", "(y)"}, {":D", ":))", "$.$"}, {"T.T", ">.<", "x_x"}};

// An owner is waited for only once the room could start; anyone else, for as long as they are not
// ready.
bool keepsOthersWaiting(const Room& room, const Member& player) {
    const bool isOwner = player.userId == room.ownerId();
    return !player.isComputer && (isOwner ? room.isReadyToStart() : !player.ready);
}

}  // namespace

void ComputerGuests::seatOne() {
    auto candidates = hub_.computerPlayers;
    // Two rivals on the same breed would be hard to tell apart.
    const auto breedOf = [&](int userId) { return hub_.horses.team(userId).front().breed; };
    // This also drops the computer players already in the room, since each matches its own breed.
    std::erase_if(candidates, [&](int userId) {
        return std::ranges::any_of(room_.members(), [&](const Member& member) {
            return member.isComputer && breedOf(member.userId) == breedOf(userId);
        });
    });
    const int userId = random_.pick(candidates);
    topUp(userId);
    room_.seat(userId);
}

void ComputerGuests::seatInvited(int userId) {
    const auto givesWay = [](const Member* each) { return each->isComputer && !each->invited; };
    if (room_.find(userId) || room_.isPlaying()) return;
    // A full room is no obstacle if a computer player who was not invited sits in it.
    if (!room_.hasFreeSeat() && std::ranges::none_of(room_.players(), givesWay)) return;
    topUp(userId);
    room_.seat(userId, /*invited*/ true);
}

void ComputerGuests::react(int userId, Mood mood, Clock::Duration delay) {
    // While one emoticon is pending, further reactions are dropped rather than queued.
    if (!hub_.isComputer(userId) || emoticon_.isPending() || !random_.oneIn(kEmoticonOdds)) return;
    emoticon_ = hub_.timers.after(delay, [this, userId, mood] {
        // The player may have left during the delay. Mood's values index kEmoticons, so the two
        // must keep the same order.
        if (room_.find(userId)) room_.say(userId, random_.pick(kEmoticons[static_cast<int>(mood)]));
    });
}

void ComputerGuests::roomChanged() {
    if (std::ranges::all_of(room_.members(), &Member::isComputer)) return;
    // A pending step is left alone, so a run of changes does not keep putting it off. The idlers'
    // timer, by contrast, starts afresh with each change.
    if (!next_.isPending()) plan(kFirstStep);
    watchForIdlers();
}

void ComputerGuests::gameStarts() {
    stop();
    for (const Member* player : room_.players()) {
        if (player->isComputer) topUp(player->userId);
    }
    // Must follow stop, which cancels emoticon_. The pick can fall on a person, and then nobody
    // greets.
    react(random_.pick(room_.players())->userId, Mood::Greeting, kFirstStep);
}

void ComputerGuests::gameEnded() {
    plan(kResultShown);
}

void ComputerGuests::stop() {
    next_.cancel();
    emoticon_.cancel();
    patience_.cancel();
}

void ComputerGuests::plan(Clock::Duration delay) {
    next_ = hub_.timers.after(delay, [this] { act(); });
}

// One thing at a time, so that the room is seen to fill.
void ComputerGuests::act() {
    const auto players = room_.players();
    const auto unready = std::ranges::find_if(players, [&](const Member* each) {
        return each->isComputer && !each->ready && each->userId != room_.ownerId();
    });
    if (unready != players.end()) {
        // Planned before the room changes, so that a roomChanged during the change finds next_
        // pending and keeps this pace.
        plan(kNextStep);
        room_.markReady((*unready)->userId);
    } else if (room_.hasFreeSeat()) {
        plan(kNextStep);
        seatOne();
    } else if (hub_.isComputer(room_.ownerId()) && room_.isReadyToStart()) {
        // Nothing is planned here or when no branch applies; roomChanged or gameEnded sets the
        // steps going again.
        room_.start();
    }
}

// Alone among computer players, a person may take all the time in the world.
void ComputerGuests::watchForIdlers() {
    patience_ = hub_.timers.after(kPatience, [this] {
        const auto players = room_.players();
        const auto idles = [&](const Member* each) { return keepsOthersWaiting(room_, *each); };
        const auto idlers = std::ranges::count_if(players, idles);
        // If all the seated people idle, nobody is expelled. With two idlers among three people,
        // only the first in the players' order goes.
        if (idlers == 0 || idlers == room_.seatedPeople()) return;
        room_.expel((*std::ranges::find_if(players, idles))->userId, RoomCode::KickIdle);
    });
}

void ComputerGuests::topUp(int userId) {
    const Ken purse = std::max(kLeastPurse, kEntriesInPurse * room_.entryKen());
    const Ken balance = hub_.bank.balance(userId);
    // Fills up to twice the purse, so that it is not needed after every loss. An entry of 50,000
    // makes a purse of 250,000, and a balance of 100,000 then gets 400,000 to reach 500,000.
    if (balance < purse) hub_.bank.transfer(kHouse, userId, 2 * purse - balance, "top-up");
}

}  // namespace tovin::server
