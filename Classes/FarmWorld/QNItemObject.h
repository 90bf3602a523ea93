// An icon of the option bar as the grid sees it: what kind of tool or goods it is, how many the player holds, and of
// which meta.
#pragma once

#include <string>

namespace tovin {

// The kinds of icon. Seeds and crops take their farm types.
namespace ItemObjectType {
inline constexpr int Seed = 6;
inline constexpr int Crop = 7;
inline constexpr int Hammer = 21;
inline constexpr int Sickle = 23;
inline constexpr int Rotate = 24;
inline constexpr int PutBack = 25;
inline constexpr int OpenPanel = 26;
inline constexpr int Info = 27;
inline constexpr int Shovel = 28;
inline constexpr int Axe = 29;
inline constexpr int Dumbbell = 30;
inline constexpr int ExpandLand = 40;
inline constexpr int StationDefender = 41;
inline constexpr int RemoveDefender = 42;
inline constexpr int RemoveItem = 44;
// The grid makes this one itself, to fly the experience a tool earned.
inline constexpr int Experience = 45;
}  // namespace ItemObjectType

struct QNItemObject {
    int type = 0;
    // Below 1 means none; -1 shows no count. For land, its price in KEN.
    int count = 0;
    // For land, its id.
    int metaId = 0;
    // The meta's picture; empty for the tools' own icons.
    std::string image;
    // A button, which acts when tapped; the others are dragged onto the farm.
    bool tapOnly = false;
};

}  // namespace tovin
