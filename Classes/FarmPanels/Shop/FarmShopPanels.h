// The doors from the farm's heads-up display to the shop, the building panels and the level-up dialog. Each is made
// once on the display, the first time it is needed; opening one closes the others.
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
// `status` hears the panels' bubbles, which offer to end a running upgrade.
void openInvent(FarmUI& hud, const QNCell& storage, ControlStatusListener* status);
void openHouse(FarmUI& hud, const QNCell& house, ControlStatusListener* status);
// A barn, or a defence.
void openBarn(FarmUI& hud, const QNCell& building, ControlStatusListener* status);
// The building changed on the server (a level, a hurried or finished upgrade): its open panel shows it as it is.
void refreshBuilding(FarmUI& hud, const QNCell& building);
// After a claim: the house's lists again.
void reloadHouse(FarmUI& hud);
// The farm has left `oldLevel` behind: the shop's lists again, and what the new level unlocks, if anything.
void levelUp(FarmUI& hud, int oldLevel);

}  // namespace farm_panels
}  // namespace tovin
