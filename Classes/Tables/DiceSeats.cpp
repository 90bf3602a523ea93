#include "Tables/DiceSeats.h"

#include "Screen/Ui.h"
#include "Tables/QNLabelBG.h"

namespace tovin::dice {
namespace {

using ui::kHeight;
using ui::kWidth;

constexpr float kW = kWidth;
constexpr float kH = kHeight;

struct Chip {
    const char* picture;
    const char* value;
    float x;
    int amount;
};

constexpr Chip kChips[] = {
    {"minigame/K1.png", "100", 40, 100},  {"minigame/K2.png", "500", 120, 500},   {"minigame/K3.png", "1K", 200, 1000},
    {"minigame/K4.png", "5K", 280, 5000}, {"minigame/K5.png", "10K", 360, 10000},
};
constexpr float kChipRow = 70;
constexpr float kValueRow = 15;
// A value sits on a short plate under its chip, clear of the chip itself.
constexpr Size kValueSize{45, 24};

}  // namespace

const std::array<SeatPlace, kSeats>& seatPlaces() {
    static const std::array<SeatPlace, kSeats> places{{
        {.anchor = {0.5F, 0},
         .at = {0.55F * kW, 35},
         .side = 0,
         .diceAnchor = {0.5F, 0},
         .dice = {0.45F * kW, 120},
         // Over the own bowl and its sum, beside the own chips: lower down, the KEN change that rises from the seat
         // would end under it.
         .bet = {530, 246},
         .chips = {322, 244},
         .buzzAnchor = {0.5F, 0},
         .buzz = {0.55F * kW, 90},
         .buzzMirrored = false},
        {.anchor = {0.5F, 1},
         .at = {0.5F * kW, kH - 30},
         .side = 2,
         .diceAnchor = {0.5F, 1},
         .dice = {0.45F * kW, kH - 220},
         // Over the name beside the avatar: below it the KEN runs right towards the plate, and further right the
         // plate would stand nearer to the next seat's bowl.
         .bet = {571, kH - 31},
         .chips = {245, kH - 170},
         .buzzAnchor = {0.5F, 1},
         .buzz = {0.5F * kW, kH - 150},
         .buzzMirrored = true},
        {.anchor = {1, 0.5F},
         .at = {kW - 50, 0.75F * kH},
         .side = 1,
         .diceAnchor = {1, 0.5F},
         .dice = {kW - 253, 0.6F * kH},
         // Left of the figure that rises from the seat when its KEN changes.
         .bet = {kW - 190, 0.75F * kH + 62},
         .chips = {kW - 280, 0.75F * kH},
         .buzzAnchor = {1, 0.5F},
         .buzz = {kW - 90, 0.75F * kH},
         .buzzMirrored = false},
        {.anchor = {0, 0.5F},
         .at = {50, 0.75F * kH},
         .side = 3,
         .diceAnchor = {0, 0.5F},
         .dice = {150, 0.6F * kH},
         .bet = {283, 0.75F * kH + 62},
         .chips = {90, 0.75F * kH + 30},
         .buzzAnchor = {0, 0.5F},
         .buzz = {90, 0.75F * kH},
         .buzzMirrored = true},
        {.anchor = {1, 0.5F},
         .at = {kW - 50, 0.25F * kH},
         .side = 1,
         .diceAnchor = {1, 0.5F},
         .dice = {kW - 253, 0.19F * kH},
         .bet = {kW - 190, 0.35F * kH + 62},
         .chips = {kW - 280, 0.35F * kH},
         .buzzAnchor = {1, 0.5F},
         .buzz = {kW - 90, 0.25F * kH},
         .buzzMirrored = false},
        {.anchor = {0, 0.5F},
         .at = {50, 0.25F * kH},
         .side = 3,
         .diceAnchor = {0, 0.5F},
         .dice = {150, 0.19F * kH},
         .bet = {283, 0.35F * kH + 62},
         .chips = {90, 0.35F * kH + 21},
         .buzzAnchor = {0, 0.5F},
         .buzz = {90, 0.25F * kH},
         .buzzMirrored = true},
    }};
    return places;
}

std::vector<Ref<Node>> addChipBar(Node& layer, int z, const std::function<void(int amount)>& onChip) {
    std::vector<Ref<Node>> bar;
    for (const Chip& chip : kChips) {
        bar.push_back(
            layer.add(ui::button(chip.picture).at(chip.x, kChipRow).z(z).onTap([onChip, amount = chip.amount] {
                ui::playButtonSound();
                onChip(amount);
            })));
        auto value = layer.add(ui::place(QNLabelBG::create(kAmountPlate)).anchor(0.5, 0.5).at(chip.x, kValueRow).z(z));
        value->setSize(kValueSize);
        value->setTextColor(kAmountColor);
        value->show(chip.value);
        bar.push_back(value);
    }
    return bar;
}

}  // namespace tovin::dice
