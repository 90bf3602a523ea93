// A TMX map: it draws its tile layers, and hands out its object groups and tiles.
#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Formats/Tmx.h"
#include "Engine/Graphics/Sprite.h"

namespace tovin {

// An object is a dictionary of its attributes ("name", "type", "gid", "x", "y", "width", "height") and properties.
// "x" and "y" are those of its lower left corner, in design units with y up.
using MapObjects = std::vector<Dictionary>;

// Anchored at its lower left corner, and as large as the map.
class TileMap : public Node {
public:
    // Null, and one log line, when the map is missing or malformed.
    static Ref<TileMap> create(const std::string& file);

    // The map's pictures lie in `folder`.
    TileMap(Tmx map, std::string folder);

    bool hasObjectGroup(const std::string& name) const { return map_.objectGroups.contains(name); }
    // Empty when there is no such group.
    const MapObjects& getObjects(const std::string& group) const;

    // Null for an id that no tile set holds.
    Ref<Sprite> createTileSprite(int gid) const;
    // A plain node with one sprite for each tile object of the group, its lower left corner at the object's place.
    Ref<Node> createGroupNode(const std::string& group) const;

    // In design units.
    Size getTileSize() const { return map_.tileSize; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Tile {
        Texture* texture = nullptr;
        // In pixels, from the texture's top left.
        Rect source;
    };
    struct PlacedTile {
        Texture* texture = nullptr;
        Quad quad;
    };

    // Without a texture when there is no such tile or its picture cannot be loaded.
    Tile findTile(std::uint32_t gid) const;
    void placeLayer(const Tmx::Layer& layer);

    Tmx map_;
    std::string folder_;
    // Null for a picture that failed, so that it is tried once.
    mutable std::map<std::string, Ref<Texture>> textures_;
    std::vector<PlacedTile> placed_;
};

}  // namespace tovin
