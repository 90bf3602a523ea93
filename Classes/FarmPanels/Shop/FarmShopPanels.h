// The doors from the farm's heads-up display to the shop and building panels. Each panel is made once, on the
// display, the first time it is needed; opening one closes the others.
#pragma once

#include "FarmWorld/FarmListeners.h"
#include "Network/Farm/Layout/QNCell.h"

namespace tovin {

class FarmUI;
class QNFarmShop;

namespace farm_panels {

// Puts the hidden shop, with its button at the screen's edge, on the display of the own farm.
QNFarmShop& addShop(FarmUI& hud, ControlOptionListener* grid);
void openShop(FarmUI& hud, ControlOptionListener* grid);
// After a level-up: the shop's lists again.
void reloadShop(FarmUI& hud);

}  // namespace farm_panels
}  // namespace tovin
