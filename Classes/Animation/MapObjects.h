// The moving decorations of the lobby and board maps.
#pragma once

#include "Engine/Graphics/TileMap.h"

namespace tovin {

// Adds the skeletal animation ("type" 1) or particle effect ("type" 2) that a map object without a tile describes.
// Its files lie beside the map; an object that names one elsewhere is left out.
void addObjectAction(const Dictionary& object, Node& parent, const std::string& mapPath);

// A node with the group's tiles, animations and effects.
Ref<Node> makeDecoration(const TileMap& map, const std::string& group, const std::string& mapPath);

}  // namespace tovin
