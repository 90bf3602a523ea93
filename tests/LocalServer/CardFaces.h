// Cards written as on their faces, "3s", "10h" or "Ad", for the card games' tests. Each game orders the ranks its own
// way.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tovin::server {

using RankOrder = std::array<const char*, 13>;

inline constexpr RankOrder kTienLenRanks{"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
inline constexpr RankOrder kMauBinhRanks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

// Rank by the order, suit by spade, club, diamond and heart.
inline int cardOf(const std::string& face, const RankOrder& ranks) {
    const std::string rank = face.substr(0, face.size() - 1);
    const int suit = static_cast<int>(std::string("scdh").find(face.back()));
    const auto found = std::ranges::find_if(ranks, [&](const char* each) { return rank == each; });
    return static_cast<int>(found - ranks.begin()) * 4 + suit;
}

inline std::vector<int> cardsOf(std::initializer_list<const char*> faces, const RankOrder& ranks) {
    std::vector<int> result;
    for (const char* face : faces) result.push_back(cardOf(face, ranks));
    return result;
}

}  // namespace tovin::server
