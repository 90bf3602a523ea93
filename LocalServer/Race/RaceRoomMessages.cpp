// The race's longer messages: teams, the board and paths.
#include <algorithm>

#include "LocalServer/Race/RaceRoom.h"
#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

constexpr int kEmptyList = 0;

// A horse can be shown as another breed than it is; here none ever is.
void writeTrueBreeds(Message& message, const std::vector<Horse>& team) {
    writeList(message, team, [](Message& to, const Horse& horse) { to.write(horse.id, horse.breed); });
}

}  // namespace

std::vector<Horse> RaceRoom::teamOf(const Member& member) const {
    return isPlaying() && member.isSeated() ? riders_[member.seat].team : hub_.horses.team(member.userId);
}

void RaceRoom::writeJoinExtras(Message& message, const Member& member) const {
    const auto team = teamOf(member);
    writeList(message, team, writeHorse);
    message.write(board(), static_cast<int>(matchMoney()));
    if (member.isSeated()) writeTrueBreeds(message, team);
}

void RaceRoom::writePlayerExtras(Message& message, const Member& member) const {
    auto horses = teamOf(member);
    if (message.getSubcommand() == static_cast<int>(RoomCode::PlayerUpdated)) {
        // A client keeps every horse it has heard of, so one that has left the team must be told out of its slot.
        for (Horse spare : hub_.horses.ownedBy(member.userId)) {
            spare.slot = kNoSlot;
            if (std::ranges::find(horses, spare.id, &Horse::id) == horses.end()) horses.push_back(spare);
        }
    }
    writeList(message, horses, writeHorse);
}

void RaceRoom::writeUpdateExtras(Message& message, const Member& member) const {
    writeTrueBreeds(message, teamOf(member));
}

Message RaceRoom::startMessage() const {
    Message start(Command::Room, RoomCode::Start);
    start.write(true, kSpareInt, kEmptyList);
    writeList(start, players(), [&](Message& message, const Member* player) {
        message.write(player->userId);
        writePlayerExtras(message, *player);
    });
    writeBoard(start);
    writeList(start, players(), [&](Message& message, const Member* player) {
        message.write(player->userId);
        writeUpdateExtras(message, *player);
    });
    return start;
}

Message RaceRoom::boardMessage() const {
    Message board(Command::Room, RaceCode::Board);
    writeBoard(board);
    return board;
}

void RaceRoom::writeBoard(Message& message) const {
    // A client hands the dice to whoever the board names, so it names nobody until the first turn.
    message.write(true, kSpareInt, phase_ == TurnPhase::Resting ? 0 : moverId(), dice_.first, dice_.second);
    message.write(race_.bestGoal.has_value());
    if (race_.bestGoal) message.write(riders_[race_.bestGoal->seat].userId, race_.bestGoal->horse);

    // The second list of positions says all that the first would, and names the horses too.
    const auto seats = race::standings(race_);
    message.write(kEmptyList, static_cast<int>(seats.size()) * race::kHorses);
    for (const int seat : seats) {
        const Rider& rider = riders_[seat];
        for (int horse = 0; horse < race::kHorses; ++horse) {
            message.write(rider.userId, horse, rider.team.at(horse).id, (*race_.seats[seat])[horse]);
        }
    }
}

void RaceRoom::sendPreviews() const {
    const auto previews = makeMessage(Command::Room, RaceCode::Previews, moverId());
    writeList(*previews, race::legalMoves(race_, dice_), [&](Message& message, const race::Move& move) {
        RacePath path(race_.turn, move.horse, dice_);
        path.addLeg(move.from, move.to);
        path.writeTo(message);
    });
    send(moverId(), *previews);
}

void RaceRoom::announce(const RacePath& path) const {
    const auto message = makeMessage(Command::Room, RaceCode::Move, moverId());
    path.writeTo(*message);
    broadcast(*message);
}

}  // namespace tovin::server
