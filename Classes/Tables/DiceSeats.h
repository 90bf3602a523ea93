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
    // The middle of a bet plate, beside the own chips, under the top seat's and above the side seats' piles, clear of
    // the seat's name and KEN, of the bowl and of its sum.
    Point bet;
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
