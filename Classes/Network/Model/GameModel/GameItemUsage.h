// An item used by a player in a race room, filed under its two values.
#pragma once

#include <string>

#include "Network/Model/GameModel/GameItem.h"
#include "Network/Model/QNBaseModel.h"

namespace tovin {

class GameItemUsage : public Model<GameItemUsage> {
public:
    int spareValue1 = 0;
    int spareValue2 = 0;
    Owned<GameItem> item;
};

}  // namespace tovin
