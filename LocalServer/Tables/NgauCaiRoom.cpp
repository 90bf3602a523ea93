/*
 * Lets players bet against the room's owner on a throw of dice. Bets are kept by user id in bets_
 * and can change only between games. beforeThrow fixes who holds the bank and sets the computer
 * players' bets; rank then marks winners and losers, and settle moves the KEN and reads those
 * ranks, so it has to come after rank.
 */
#include "LocalServer/Tables/NgauCaiRoom.h"

#include "LocalServer/Rooms/RoomRefusals.h"

namespace tovin::server {
namespace {

constexpr Text kBadBet{"A bet is from the room's stake up to 200,000 KEN, and never more than you hold.",
                       "Mức cược từ mức cược của phòng đến 200.000 KEN, và không quá số KEN bạn có.",
                       "下注金额须在房间底注到200,000 KEN之间，且不能超过你持有的KEN。",
                       "Ein Einsatz reicht vom Einsatz des Raums bis 200.000 KEN und nie über dein Guthaben."};
constexpr Text kOwnerBetsNot{
    "The owner plays against every bet and places none.", "Chủ phòng chơi với mọi cửa cược và không tự đặt cược.",
    "房主与所有下注对赌，自己不下注。", "Der Besitzer hält gegen alle Einsätze und setzt selbst nichts."};
// A computer player bets a few stakes.
constexpr int kMostComputerStakes = 4;

}  // namespace

NgauCaiRoom::NgauCaiRoom(RoomSetup setup) : DiceRoom(std::move(setup)) {}

Ken NgauCaiRoom::betOf(int userId) const {
    const auto found = bets_.find(userId);
    // Somebody without an entry counts as betting the room's stake.
    return found == bets_.end() ? settings().stake : found->second;
}

void NgauCaiRoom::writeStake(Message& message, int userId) const {
    message.write(static_cast<int>(betOf(userId)));
}

// A newcomer bets the stake, and everybody's screen shows the table's bets.
void NgauCaiRoom::screenOpened(int userId) {
    // try_emplace leaves an earlier bet alone, so opening the screen again does not reset it.
    bets_.try_emplace(userId, settings().stake);
    broadcastBoard();
}

bool NgauCaiRoom::handleDiceRequest(Client& client, Message& request) {
    // False leaves any other subcommand to the caller.
    if (request.getSubcommand() != static_cast<int>(DiceCode::SetBet)) return false;
    const int bet = request.readInt();
    if (request.isCutOff()) {
        client.refuse(refusal::kBadRequest);
    } else {
        askBet(client, bet);
    }
    return true;
}

void NgauCaiRoom::askBet(Client& client, int bet) {
    const int userId = client.userId();
    const Member* member = find(userId);
    if (isPlaying()) return client.refuse(refusal::kGameRunning);
    if (userId == ownerId()) return client.refuse(kOwnerBetsNot);
    // All three limits hold at the moment of betting. The balance may change afterwards, so settle
    // does not count on the full bet being paid.
    const bool allowed = bet >= settings().stake && bet <= dice::kMostBet && bet <= hub_.bank.balance(userId);
    if (!member || !member->isSeated() || !allowed) {
        return client.refuse(kBadBet);
    }
    bets_[userId] = bet;
    broadcast(DiceCode::SetBet, userId, bet);
}

void NgauCaiRoom::beforeThrow() {
    // The owner is noted once for the whole throw, so rank and settle agree on the banker even if
    // the room changes hands in between.
    banker_ = ownerId();
    for (const Member* player : players()) {
        const int userId = player->userId;
        if (!player->isComputer || userId == banker_) continue;
        const Ken purse = hub_.bank.balance(userId);
        const Ken wish = Ken{settings().stake} * random_.between(1, kMostComputerStakes);
        // With a stake of 1,000, a wish of 4,000 and a purse of 2,500, the bet is 2,500.
        // std::clamp needs a stake no higher than kMostBet.
        bets_[userId] = static_cast<int>(std::clamp<Ken>(std::min(wish, purse), settings().stake, dice::kMostBet));
    }
}

// Winners get rank 1 and losers 2. The owner's rank follows the sum of the bets: 3,000 won against
// 2,500 lost leaves 500, so rank 1, as does breaking even. Without the banker's hand the ranks
// stay untouched.
void NgauCaiRoom::rank(std::map<int, Hand>& hands) const {
    const auto owner = hands.find(banker_);
    if (owner == hands.end()) return;
    Ken ownerGain = 0;
    for (auto& [userId, hand] : hands) {
        if (userId == banker_) continue;
        const bool wins = dice::beatsOwner(hand.dice, owner->second.dice);
        hand.rank = wins ? 1 : 2;
        ownerGain += wins ? -betOf(userId) : betOf(userId);
    }
    owner->second.rank = ownerGain >= 0 ? 1 : 2;
}

// The losers pay the owner first, so that the owner's purse holds their bets when the winners are paid.
std::vector<Room::Result> NgauCaiRoom::settle(const std::map<int, Hand>& hands) {
    std::map<int, Ken> gains;
    const auto owner = hands.find(banker_);
    for (const bool payingWinners : {false, true}) {
        for (const auto& [userId, hand] : hands) {
            // If the banker has no hand, nothing is paid and every gain comes out as 0.
            if (owner == hands.end() || userId == banker_) continue;
            const bool wins = dice::beatsOwner(hand.dice, owner->second.dice);
            if (wins != payingWinners) continue;
            const int payer = wins ? banker_ : userId;
            const int payee = wins ? userId : banker_;
            const Ken paid = hub_.bank.transferUpTo(payer, payee, betOf(userId), "ngau cai");
            // Books the sum that was moved and not the bet, so the gains of all hands add up to
            // zero.
            gains[payee] += paid;
            gains[payer] -= paid;
        }
    }
    std::vector<Result> results;
    for (const auto& [userId, hand] : hands) results.push_back({userId, hand.rank, gains[userId]});
    return results;
}

}  // namespace tovin::server
