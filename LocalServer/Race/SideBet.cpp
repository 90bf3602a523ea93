/*
 * Runs rounds of betting in which each step sets the timer for the next: announce, open, close,
 * reveal, and announce again. place takes a stake only while open_ is set, and bets_ holds it
 * until reveal pays out or refund gives it back. All steps share next_, so stop can break the
 * cycle at any stage.
 */
#include "LocalServer/Race/SideBet.h"

#include <algorithm>
#include <utility>

#include "LocalServer/Race/RaceProtocol.h"
#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

// After this first wait, a round takes 1 + 20 + 1 + 8 = 30 seconds from one announcement to the
// next.
constexpr auto kFirstRound = 3s;
constexpr auto kAnnounced = 1s;
constexpr auto kOpen = 20s;
constexpr auto kClosed = 1s;
constexpr auto kResultShown = 8s;
constexpr Ken kHighestBet = 1'000'000;
constexpr int kHighestSmallSum = 10;
// A round's stakes are held for the room until the dice are shown, so that a restart pays back a round it cut off.
constexpr std::string_view kStakes = "side bet";

constexpr Text kBetsClosed{"No more bets this round.", "Lượt này đã hết nhận cược.", "本轮已停止下注。",
                           "In dieser Runde geht nichts mehr."};
constexpr Text kOverLimit{"That is more than you can bet.", "Số KEN này vượt quá mức bạn được cược.",
                          "超出了你的下注上限。", "So viel kannst du nicht setzen."};

}  // namespace

bool SideBet::wins(bool big, const Dice& dice) {
    const bool isTriple = dice[0] == dice[1] && dice[1] == dice[2];
    return !isTriple && big == (dice[0] + dice[1] + dice[2] > kHighestSmallSum);
}

void SideBet::start() {
    // People are looked for only here; once begun, the rounds go on until stop.
    if (room_.seatedPeople() > 0) then(kFirstRound, &SideBet::announce);
}

// The timer goes first, so that no step follows the refunds. Each refund takes its bet out of
// bets_, which is what ends the loop.
void SideBet::stop() {
    next_.cancel();
    open_ = false;
    while (!bets_.empty()) refund(bets_.begin()->first);
}

void SideBet::refund(int userId) {
    // Taking the bet out before paying means that a second call for the same user finds nothing
    // and pays nothing.
    const auto bet = bets_.extract(userId);
    if (!bet) return;
    hub_.database.atomically([&] {
        hub_.bank.transfer(kHouse, userId, bet.mapped().stake, "side bet back");
        hub_.stakes.release(kStakes, room_.id(), userId);
    });
}

void SideBet::place(Client& client, bool big, int stake) {
    const int userId = client.userId();
    const auto refuse = [&](const Text& reason) { client.refuse(reason, Command::Room, RaceCode::SideBet); };
    // One bet a round for each player, and it cannot be changed. The user must be a member of the
    // room, as the result of find is used at once.
    if (!open_ || bets_.contains(userId) || !room_.find(userId)->isSeated()) return refuse(kBetsClosed);
    if (stake < 1 || stake > limitOf(userId)) return refuse(kOverLimit);

    // The bet is noted only once its stake has been taken, so refund and reveal never pay for a
    // stake that was not.
    if (!hub_.stakes.take(userId, kStakes, room_.id(), stake, "side bet")) return refuse(kOverLimit);
    bets_[userId] = {big, stake};
    room_.send(userId, RaceCode::SideBet, true, big, stake);
    room_.announceKen(userId);
}

// The match money stays out of it, so that a loser can pay.
int SideBet::limitOf(int userId) const {
    // A balance of 1,500,000 with match money of 200,000 leaves 1,300,000, cut to 1,000,000, which
    // also fits an int. A balance below the match money gives 0, and then every stake is refused.
    return static_cast<int>(std::clamp(hub_.bank.balance(userId) - room_.matchMoney(), Ken{0}, kHighestBet));
}

void SideBet::announce() {
    for (const Member* player : room_.players()) {
        if (!player->isComputer) room_.send(player->userId, RaceCode::SideBetLimit, limitOf(player->userId));
    }
    room_.broadcast(RaceCode::SideBetReady);
    then(kAnnounced, &SideBet::open);
}

void SideBet::open() {
    open_ = true;
    room_.broadcast(RaceCode::SideBetOpen, static_cast<int>(kOpen.count()));
    then(kOpen, &SideBet::close);
}

void SideBet::close() {
    // The bets stay in bets_ until the dice are thrown, so a stop in between still refunds them.
    open_ = false;
    room_.broadcast(RaceCode::SideBetClosed);
    then(kClosed, &SideBet::reveal);
}

void SideBet::reveal() {
    then(kResultShown, &SideBet::announce);
    const Dice dice = throwDice();
    // The payout includes the stake: a bet of 500 that wins brings 1000, a gain of 500.
    const auto payout = [&](const Bet& bet) { return wins(bet.big, dice) ? 2 * bet.stake : 0; };
    // Emptied before anything is paid, so that a later stop or refund cannot give back a stake
    // that this round has settled.
    const auto bets = std::exchange(bets_, {});

    const auto result = makeMessage(Command::Room, RaceCode::SideBetResult, static_cast<int>(kResultShown.count()),
                                    dice[0], dice[1], dice[2]);
    writeList(*result, bets, [&](Message& message, const auto& entry) {
        const auto& [userId, bet] = entry;
        message.write(userId, bet.big ? 1 : 0, bet.stake, payout(bet));
    });
    // The client adds the payout to the balance it knows, so the new balance must come second.
    room_.broadcast(*result);
    hub_.database.atomically([&] {
        for (const auto& [userId, bet] : bets) hub_.bank.transfer(kHouse, userId, payout(bet), "side bet won");
        hub_.stakes.release(kStakes, room_.id());
    });
    for (const auto& [userId, bet] : bets) room_.announceKen(userId);
}

void SideBet::then(Clock::Duration delay, void (SideBet::*step)()) {
    next_ = hub_.timers.after(delay, [this, step] { (this->*step)(); });
}

SideBet::Dice SideBet::throwDice() {
    // Scripted dice are used up first, one set a round, in the order they were added.
    if (scripted_.empty()) return {random_.between(1, 6), random_.between(1, 6), random_.between(1, 6)};
    const Dice dice = scripted_.front();
    scripted_.pop_front();
    return dice;
}

}  // namespace tovin::server
