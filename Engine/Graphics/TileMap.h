// A TMX map: it draws its tile layers, and hands out its object groups and tiles.
#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Services/Plist.h"

namespace tovin {

// An object is a dictionary of its attributes ("name", "type", "gid", "x", "y", "width", "height") and properties.
// "x" and "y" are those of its lower left corner, in design units with y up.
using MapObjects = std::vector<Dictionary>;

// Anchored at its lower left corner, and as large as the map.
class TileMap : public Node {
public:
    // Null, and one log line, when the map is missing or malformed.
    static Ref<TileMap> create(const std::string& file);

    bool hasObjectGroup(const std::string& name) const;
    // Empty when there is no such group.
    const MapObjects& getObjects(const std::string& group) const;

    // Null for an id that no tile set holds.
    Ref<Sprite> createTileSprite(int gid) const;
    // A plain node with one sprite for each tile object of the group, its lower left corner at the object's place.
    Ref<Node> createGroupNode(const std::string& group) const;
};

}  // namespace tovin
