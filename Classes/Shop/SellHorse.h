// Asks whether to sell a horse to the house for its least price, and sells it.
#pragma once

#include "Network/Market/MarketHorses.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class SellHorse final : public DialogLayer {
public:
    // Adds the dialog to the parent.
    static Ref<SellHorse> create(Node& parent, Ref<HorseForSale> horse, Ken price);
    SellHorse(Ref<HorseForSale> horse, Ken price);

    void onEnter() override;
    void okTouchUpInsideAction();
    void cancelTouchUpInsideAction() { removeFromParent(); }

private:
    Ref<HorseForSale> horse_;
    Ken price_;
};

}  // namespace tovin
