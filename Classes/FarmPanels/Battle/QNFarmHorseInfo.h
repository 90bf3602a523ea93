// The card of a horse's fighting figures, shown beside a pressed horse: damage, skill, its wait, hit points, range and
// speed, as the horse's kind has them.
#pragma once

#include "Engine/Controls/Control.h"
#include "Engine/Graphics/Label.h"
#include "Network/Model/GameModel/GameHorseProfile.h"

namespace tovin {

class QNFarmHorseInfo final : public Control {
public:
    QNFarmHorseInfo();

    void setInfo(const GameHorseProfile& horse);

private:
    std::vector<Ref<Label>> values_;
};

}  // namespace tovin
