// The rules of the two dice tables, as plain functions over plain values. docs/dice-rules.md tells them in words.
//
// Every player throws three dice. A triple beats any sum, a higher triple a lower one; otherwise the higher sum of the
// three dice wins.
#pragma once

#include <array>
#include <vector>

#include "LocalServer/Core/Random.h"
#include "LocalServer/Store/Accounts.h"

namespace tovin::server::dice {

constexpr int kFaces = 6;
// The highest bet at Ngau Cai and the highest stake at Ngau Rua.
constexpr int kMostBet = 200'000;

using Dice = std::array<int, 3>;

Dice throwDice(Random& random);
bool isTriple(const Dice& dice);
// Orders hands: a bigger score is a better hand.
int score(const Dice& dice);

// Ngau Cai: a player wins the bet from the owner with a better hand, and the owner takes ties.
bool beatsOwner(const Dice& player, const Dice& owner);

// Ngau Rua: each hand's place in the game, one more than the number of better hands; the hands in first place win.
std::vector<int> ranks(const std::vector<Dice>& hands);
// The pot split among the winners; what does not divide goes to the first.
std::vector<Ken> shares(Ken pot, std::size_t winners);

}  // namespace tovin::server::dice
