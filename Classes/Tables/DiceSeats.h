// Where the six seats of a dice table stand, with each seat's dice, bet and buzz, and the chip bar below the table.
// Both dice tables lay out their seats from this one table.
#pragma once

#include <array>
#include <functional>

#include "Engine/Scene/Node.h"

namespace tovin::dice {

inline constexpr int kSeats = 6;

// The dark plate under the amounts, the bets by the seats and the values under the chips, and their light letters.
inline constexpr const char* kAmountPlate = "minigame/dicegame/betplate.png";
inline constexpr Color kAmountColor{255, 246, 220};

struct SeatPlace {
    Point anchor;
    Point at;
    // Which side of the table the panel faces.
    int side;
    Point diceAnchor;
    Point dice;
    // The middle of a bet plate: by the seat's own bowl or panel (over the own bowl at the bottom, over the name at
    // the top), nearer to them than to any other seat's, clear of the names, KEN, bowls and sums and of the KEN change
    // that rises from the seat.
    Point bet;
    // Where a stack starts; its first pile stands two pile gaps to the right (over the own bowl at the bottom, under it
    // at the top, above it on the left), and further piles grow to the left.
    Point chips;
    Point buzzAnchor;
    Point buzz;
    bool buzzMirrored;
};

// By drawn seat, 0 being the own seat at the bottom.
const std::array<SeatPlace, kSeats>& seatPlaces();

// The five chips, 100 to 10K, each with its value under it; a tap hands the chip's amount to `onChip`. Returns every
// node of the bar, so that the table shows and hides them together.
std::vector<Ref<Node>> addChipBar(Node& layer, int z, const std::function<void(int amount)>& onChip);

}  // namespace tovin::dice
