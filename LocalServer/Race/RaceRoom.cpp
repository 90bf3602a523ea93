/*
 * Runs a race as a chain of timed steps: a turn waits for the throw, shows the dice, offers the
 * moves, replays the chosen one and passes on. Each step sets the phase and puts its successor in
 * next_; a request from the player in turn takes the step early, and the timer takes it for those
 * who do nothing. Computer players skip the choosing. The dice, the board and the phase are shared
 * by all steps, so requests are checked against the phase first. A race ends after a replay or
 * when too few players remain.
 */
#include "LocalServer/Race/RaceRoom.h"

#include <algorithm>
#include <utility>

#include "LocalServer/Race/RaceStrategy.h"
#include "LocalServer/Rooms/RoomRefusals.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

constexpr auto kLineUp = 1s;
constexpr auto kTurnTime = 15s;
constexpr auto kComputerThrow = 300ms;
// A client hears of the dice within 0.5 s and rolls them for 0.7 s.
constexpr auto kRoll = 1500ms;
constexpr auto kComputerRoll = 1100ms;

// Five minutes into a race, and every five after that, a client sends this emoticon by itself.
constexpr std::string_view kKeepAliveLine = "@:)";
// A second short of five minutes, so that a line which comes slightly early still counts.
constexpr auto kFirstKeepAlive = 299s;

constexpr int kFewestUnseenTurns = 40;
constexpr int kMostUnseenTurns = 160;

constexpr Text kIllegalMove{"That horse cannot move.", "Ngựa này không đi được.", "这匹马不能走。",
                            "Dieses Pferd kann nicht ziehen."};

}  // namespace

RaceRoom::RaceRoom(RoomSetup setup) : Room(std::move(setup)), sideBet_(hub_, *this, random_.fork()) {}

void RaceRoom::lineUp() {
    race_ = {.crazy = kind().gameId == static_cast<int>(RaceGame::Crazy)};
    riders_ = {};
    const auto seated = players();
    for (const Member* player : seated) {
        race_.seats[player->seat] = race::Positions{};
        riders_[player->seat] = {player->userId, hub_.horses.team(player->userId)};
    }
    // A person throws first.
    auto openers = seated;
    // With computer players alone nobody is struck out, so there is still somebody to pick.
    if (seatedPeople() > 0) std::erase_if(openers, [](const Member* each) { return each->isComputer; });
    race_.turn = random_.pick(openers)->seat;
    // A new purse for each race, so no forfeits carry over from the last.
    purse_.emplace(hub_.bank, settings().stake, matchMoney());
    startedAt_ = Clock::current().now();
}

void RaceRoom::beginGame() {
    lineUp();
    broadcast(startMessage());
    broadcast(boardMessage());
    sideBet_.start();
    then(kLineUp, &RaceRoom::beginTurn);
}

void RaceRoom::beginUnseenGame() {
    lineUp();
    for (int turns = random_.between(kFewestUnseenTurns, kMostUnseenTurns); turns > 0; --turns) {
        // Played on a copy: a turn that would end the race is dropped, so whoever comes in finds
        // it still running.
        auto ahead = race_;
        race::playTurn(ahead, random_);
        if (!race::isOver(ahead)) race_ = ahead;
    }
}

void RaceRoom::showGame(int userId) {
    send(userId, startMessage());
    send(userId, boardMessage());
}

void RaceRoom::catchUp(int userId) {
    send(userId, boardMessage());
    if (phase_ == TurnPhase::Resting) {
        // A race begun unseen has no timer, so its first turn is started here. A line-up already
        // under way is left alone.
        if (!next_.isPending()) then(kLineUp, &RaceRoom::beginTurn);
        return;
    }
    send(userId, RaceCode::Turn, moverId());
    // Rounded up, so 14.2 s left is told as 15 and a turn still open never shows zero.
    const auto secondsLeft = std::chrono::ceil<std::chrono::seconds>(turnTimeLeft()).count();
    send(userId, RaceCode::AwaitThrow, moverId(), static_cast<int>(secondsLeft));
    if (phase_ != TurnPhase::Throwing) send(userId, RaceCode::Dice, dice_.first, dice_.second);
    if (phase_ == TurnPhase::Choosing && userId == moverId()) sendPreviews();
}

void RaceRoom::beginTurn() {
    phase_ = TurnPhase::Throwing;
    // One limit for throwing and choosing together.
    turnEndsAt_ = Clock::current().now() + kTurnTime;
    broadcast(RaceCode::Turn, moverId());
    broadcast(RaceCode::AwaitThrow, moverId(), static_cast<int>(kTurnTime.count()));
    then(hub_.isComputer(moverId()) ? kComputerThrow : kTurnTime, &RaceRoom::roll);
}

void RaceRoom::roll() {
    phase_ = TurnPhase::Rolling;
    dice_ = nextDice();
    broadcast(RaceCode::Dice, dice_.first, dice_.second);
    then(hub_.isComputer(moverId()) ? kComputerRoll : kRoll, &RaceRoom::offerMoves);
}

void RaceRoom::offerMoves() {
    if (race::legalMoves(race_, dice_).empty()) return nextTurn();
    // A person who let the whole time pass before the throw has none left to choose in.
    if (hub_.isComputer(moverId()) || turnTimeLeft() == Clock::Duration::zero()) return moveForPlayer();
    phase_ = TurnPhase::Choosing;
    sendPreviews();
    // A throw after 4 s and a roll of 1.5 s leave 9.5 s.
    then(turnTimeLeft(), &RaceRoom::moveForPlayer);
}

void RaceRoom::moveForPlayer() {
    play(race::chooseMove(race_, race::legalMoves(race_, dice_)));
}

void RaceRoom::play(const race::Move& move) {
    phase_ = TurnPhase::Replaying;
    // Set before the kicks are handled, because addKick times the players' reactions by what is
    // left of this timer.
    then(replayTime(race_.turn, move), &RaceRoom::nextTurn);
    // Noted before the move changes it, to tell a best goal reached just now from an older one.
    const bool hadBestGoal = race_.bestGoal.has_value();
    race::makeMove(race_, move);

    // A client does not animate a plain leg in a path that holds a kick, so what follows the last kick goes apart.
    int reached = move.from;
    RacePath kicks(race_.turn, move.horse, dice_);
    for (const race::HorseAt& victim : move.kicks) {
        // The exchange yields the last stop and moves it on. From 10 to 20 with kicks at 14 and
        // 18, the legs are 10 to 14 and 14 to 18, and the rest is 18 to 20.
        kicks.addLeg(std::exchange(reached, victim.position), victim.position);
        addKick(kicks, move.horse, victim);
    }
    if (!move.kicks.empty()) announce(kicks);
    if (reached == move.to) return;

    RacePath rest(race_.turn, move.horse, dice_);
    rest.addLeg(reached, move.to);
    if (race_.bestGoal && !hadBestGoal) rest.add(PathCode::BestGoal);
    announce(rest);
}

void RaceRoom::addKick(RacePath& path, int horse, const race::HorseAt& victim) {
    const int kickerId = moverId();
    const int victimId = riders_[victim.seat].userId;
    path.add(PathCode::Kick, {victimId, victim.horse});

    Horse& kicker = riders_[race_.turn].team.at(horse);
    const int points = findBreed(kicker.breed)->experiencePerKick();
    hub_.horses.addExperience(kicker.id, points);
    hub_.horses.countKick(kicker.id, riders_[victim.seat].team.at(victim.horse).id);
    path.add(PathCode::Experience, {kickerId, horse, kicker.experience, points, kicker.experience + points});
    // The room's own copy must follow the store, or the horse's next kick would report an outdated
    // total.
    kicker.experience += points;

    // The victim may have less than the stake, so earlier balances are worked out from what was
    // paid. If 50 was paid and the kicker now has 250, the path tells 200, 50, 250.
    const Ken paid = purse_->payForKick(victimId, kickerId);
    const Ken gained = hub_.bank.balance(kickerId);
    const Ken left = hub_.bank.balance(victimId);
    path.add(PathCode::Ken, {kickerId, gained - paid, paid, gained, victimId, left + paid, -paid, left});
    // Announced only in nextTurn, so that the balances do not change on screen before the kick is
    // replayed.
    unannounced_.insert(unannounced_.end(), {kickerId, victimId});

    computers().react(victimId, Mood::Upset, next_.timeLeft());
    computers().react(kickerId, Mood::Pleased, next_.timeLeft());
}

void RaceRoom::nextTurn() {
    for (const int userId : std::exchange(unannounced_, {})) announceKen(userId);
    if (race::isOver(race_)) return endRace();
    race::endTurn(race_, dice_);
    beginTurn();
}

void RaceRoom::endRace() {
    phase_ = TurnPhase::Resting;
    // The race can also end because a player left, with a step still pending.
    next_.cancel();
    sideBet_.stop();

    std::vector<int> ranking;
    for (const int seat : race::standings(race_)) ranking.push_back(riders_[seat].userId);
    const auto gains = purse_->settle(ranking);
    std::vector<Result> results;
    // The place is one more than the number of results so far, so the first in the ranking gets 1.
    for (const int userId : ranking)
        results.push_back({userId, static_cast<int>(results.size()) + 1, gains.at(userId)});
    computers().react(ranking.front(), Mood::Pleased, kLineUp);
    finish(results);
}

void RaceRoom::playerLeft(int userId, int seat) {
    sideBet_.refund(userId);
    purse_->forfeit(userId);
    hub_.accounts.countResult(userId, /*won*/ false);
    hub_.sendGameProfile(userId);
    // Cleared before the standings are counted, so that the leaver no longer counts as a player.
    race_.seats[seat].reset();

    if (race::standings(race_).size() < kFewestPlayers) return endRace();
    // During a replay the pending nextTurn passes the turn on; doing it here too would skip a
    // player.
    if (seat != race_.turn || phase_ == TurnPhase::Replaying) return;
    race::endTurn(race_, dice_);
    // While resting, only the turn moves on; the line-up timer or catchUp begins it.
    if (phase_ != TurnPhase::Resting) beginTurn();
}

void RaceRoom::abandonGame() {
    next_.cancel();
    sideBet_.stop();
    // There is no winner, so the leader gets what the house holds.
    purse_->awardForfeits(riders_[race::standings(race_).front()].userId);
}

bool RaceRoom::handleGameRequest(Client& client, Message& request) {
    switch (static_cast<RaceCode>(request.getSubcommand())) {
        case RaceCode::Throw: askThrow(client); return true;
        case RaceCode::Move: {
            // Read in a statement of its own, because the order in which arguments are evaluated
            // is not fixed.
            const int horse = request.readInt();
            askMove(client, horse, request.readInt());
            return true;
        }
        case RaceCode::SideBet: {
            const bool big = request.readBool();
            sideBet_.place(client, big, request.readInt());
            return true;
        }
        default: return false;
    }
}

void RaceRoom::askThrow(Client& client) {
    if (phase_ != TurnPhase::Throwing || client.userId() != moverId()) return client.refuse(refusal::kNotYourTurn);
    roll();
}

void RaceRoom::askMove(Client& client, int horse, int steps) {
    if (phase_ != TurnPhase::Choosing || client.userId() != moverId()) return client.refuse(refusal::kNotYourTurn);
    const auto moves = race::legalMoves(race_, dice_);
    const auto chosen = std::ranges::find(moves, horse, &race::Move::horse);
    // The steps must match the throw: after a 3 and a 4 only 7 is accepted.
    if (chosen != moves.end() && steps == dice_.sum()) return play(*chosen);
    client.refuse(kIllegalMove);
    // The client took its marks off the board when it asked.
    sendPreviews();
}

bool RaceRoom::isKeepAlive(std::string_view line) const {
    return line == kKeepAliveLine && isPlaying() && Clock::current().now() - startedAt_ >= kFirstKeepAlive;
}

void RaceRoom::then(Clock::Duration delay, void (RaceRoom::*step)()) {
    next_ = hub_.timers.after(delay, [this, step] { (this->*step)(); });
}

Clock::Duration RaceRoom::turnTimeLeft() const {
    // Never negative, as offerMoves compares it with zero.
    return std::max(turnEndsAt_ - Clock::current().now(), Clock::Duration::zero());
}

race::Dice RaceRoom::nextDice() {
    // Scripted throws are used up in order, and then chance takes over again.
    auto& scripted = scriptedDice_[moverId()];
    if (scripted.empty()) return race::throwDice(random_);
    const race::Dice dice = scripted.front();
    scripted.pop_front();
    return dice;
}

}  // namespace tovin::server
