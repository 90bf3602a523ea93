// A horse's level badge, power icon and experience bar, as the cells of the market and its chooser wear them.
#pragma once

#include "CustomControl/KVControlProgressBar.h"
#include "Network/Model/GameModel/GameHorseProfile.h"
#include "Screen/Ui.h"

namespace tovin {

class HorseLevelBadge {
public:
    // Badge and power icon on the cell's left, the bar across its lower part.
    void addTo(Node& cell);
    void show(const GameHorseProfile& horse);
    void setVisible(bool visible);

private:
    Ref<Sprite> badge_;
    Ref<Label> level_;
    Ref<Sprite> power_;
    Ref<KVControlProgressBar> bar_;
};

}  // namespace tovin
