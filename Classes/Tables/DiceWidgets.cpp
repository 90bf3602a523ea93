#include "Tables/DiceWidgets.h"

namespace tovin {
namespace {

struct Denomination {
    int value;
    const char* picture;
};

constexpr Denomination kDenominations[] = {
    {10000, "minigame/K5.png"}, {5000, "minigame/K4.png"}, {1000, "minigame/K3.png"},
    {500, "minigame/K2.png"},   {100, "minigame/K1.png"},
};

constexpr int kLowest = 100;
constexpr int kWidestUnit = 100000;
constexpr int kChipsInPile = 9;
constexpr int kChipRise = 4;
constexpr int kPileGap = 55;
constexpr int kPileRise = 60;
constexpr float kChipScale = 0.8F;

}  // namespace

void QNBetKEN::setKEN(int amount) {
    removeAllChildren();
    chips_ = 0;
    if (amount < kLowest) return;
    if (amount > kWidestUnit) amount -= amount % kWidestUnit;
    for (const Denomination& each : kDenominations) {
        if (amount < each.value) continue;
        addKEN(amount / each.value, each.picture);
        amount %= each.value;
    }
}

void QNBetKEN::addKEN(int n, const std::string& picture) {
    for (int chip = 0; chip < n; ++chip) {
        ++chips_;
        const int pile = chips_ / kChipsInPile;
        const int level = chips_ % kChipsInPile;
        if (!ver_) {
            y_ = kChipRise * level;
            x_ = out_ ? kPileGap * pile : 2 * kPileGap - kPileGap * pile;
        } else {
            x_ = 0;
            y_ = out_ ? kChipRise * level - kPileRise * pile : kChipRise * level + kPileRise * pile - 2 * kPileRise;
        }
        add(ui::picture(picture)
                .scale(kChipScale)
                .at(static_cast<float>(x_), static_cast<float>(y_))
                .z(out_ ? pile : 3 - pile));
    }
}

}  // namespace tovin
