/*
 * Works out throws, scores, places and pot shares from the values passed in, keeping no state.
 * Everything that compares hands goes through score(), so a change there moves both tables'
 * results.
 */
#include "LocalServer/Tables/DiceRules.h"

#include <algorithm>

namespace tovin::server::dice {
namespace {

// Above every sum of three dice.
constexpr int kTripleScore = 100;

}  // namespace

Dice throwDice(Random& random) {
    // Braces fix the order of the three draws, so a given random sequence always yields the same
    // dice.
    return {random.between(1, kFaces), random.between(1, kFaces), random.between(1, kFaces)};
}

bool isTriple(const Dice& dice) {
    return dice[0] == dice[1] && dice[1] == dice[2];
}

int score(const Dice& dice) {
    // Without a triple the best sum is 6+6+5 = 17, while 1-1-1 already scores 101 and 6-6-6 scores
    // 106.
    return isTriple(dice) ? kTripleScore + dice[0] : dice[0] + dice[1] + dice[2];
}

bool beatsOwner(const Dice& player, const Dice& owner) {
    return score(player) > score(owner);
}

std::vector<int> ranks(const std::vector<Dice>& hands) {
    std::vector<int> places;
    for (const Dice& hand : hands) {
        // Equal hands share a place and the next place is skipped: scores 15, 15 and 9 give 1, 1
        // and 3. The places keep the order of the hands passed in.
        const auto better = std::ranges::count_if(hands, [&](const Dice& other) { return score(other) > score(hand); });
        places.push_back(static_cast<int>(better) + 1);
    }
    return places;
}

std::vector<Ken> shares(Ken pot, std::size_t winners) {
    // Guards the division below.
    if (winners == 0) return {};
    std::vector<Ken> split(winners, pot / static_cast<Ken>(winners));
    // The shares add up to exactly the pot: 100 among three gives 34, 33 and 33.
    split.front() += pot % static_cast<Ken>(winners);
    return split;
}

}  // namespace tovin::server::dice
