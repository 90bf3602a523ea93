/*
 * Ranks the thrown hands, then has every hand below first place pay into a pot held by the house,
 * which is shared among the hands that tie for first. settle goes by the ranks that rank has
 * written.
 */
#include "LocalServer/Tables/NgauRuaRoom.h"

namespace tovin::server {
NgauRuaRoom::NgauRuaRoom(RoomSetup setup) : DiceRoom(std::move(setup)) {}

void NgauRuaRoom::rank(std::map<int, Hand>& hands) const {
    std::vector<dice::Dice> thrown;
    for (const auto& [userId, hand] : hands) thrown.push_back(hand.dice);
    // The places are handed back to the map in the order in which its dice were collected, so both
    // loops must walk it alike.
    const auto places = dice::ranks(thrown);
    auto place = places.begin();
    for (auto& [userId, hand] : hands) hand.rank = *place++;
}

// Everybody without the best hand pays the stake into the pot, which the best hands share.
std::vector<Room::Result> NgauRuaRoom::settle(const std::map<int, Hand>& hands) {
    std::map<int, Ken> gains;
    Ken pot = 0;
    std::vector<int> winners;
    for (const auto& [userId, hand] : hands) {
        if (hand.rank == 1) {
            winners.push_back(userId);
            continue;
        }
        // The pot grows by what was really paid, not by the stake, so a player short of KEN makes
        // it smaller.
        const Ken paid = hub_.bank.transferUpTo(userId, kHouse, settings().stake, "ngau rua stake");
        pot += paid;
        gains[userId] -= paid;
    }
    const auto split = dice::shares(pot, winners.size());
    for (std::size_t i = 0; i < winners.size(); ++i) {
        hub_.bank.transfer(kHouse, winners[i], split[i], "ngau rua pot");
        gains[winners[i]] += split[i];
    }
    std::vector<Result> results;
    for (const auto& [userId, hand] : hands) results.push_back({userId, hand.rank, gains[userId]});
    return results;
}

}  // namespace tovin::server
