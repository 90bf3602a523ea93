// A tile map as its TMX file describes it, turned into design units with y up.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Geometry.h"
#include "Engine/Services/Plist.h"

namespace tovin {

struct Tmx {
    // The top bits of a layer's cell mirror its tile; the rest is the tile's id, and 0 is no tile.
    static constexpr std::uint32_t kFlippedX = 1U << 31;
    static constexpr std::uint32_t kFlippedY = 1U << 30;
    static constexpr std::uint32_t kTransposed = 1U << 29;
    static constexpr std::uint32_t kGidMask = kTransposed - 1;

    // One picture cut into tiles, or a picture for each tile. Its measures are pixels.
    struct TileSet {
        std::string sheet;
        int tileWidth = 0;
        int tileHeight = 0;
        int margin = 0;
        int spacing = 0;
        std::map<std::uint32_t, std::string> pictures;

        // From the sheet's top left; nothing for a tile beyond the sheet.
        std::optional<Rect> sourceOf(std::uint32_t tile, Size sheetSize) const;
    };
    struct Layer {
        // columns times rows, from the top left, row by row.
        std::vector<std::uint32_t> cells;
        float opacity = 1;
    };

    // `scale` is the file's pixels per design unit.
    static std::optional<Tmx> parse(std::string_view xml, std::string& problem, float scale = 1);

    Size getSize() const;
    // The lower left corner of the cell's box.
    Point cellOrigin(int column, int row) const;

    float scale = 1;
    bool isometric = false;
    int columns = 0;
    int rows = 0;
    Size tileSize;
    // By the id of their first tile.
    std::map<std::uint32_t, TileSet> tileSets;
    // The visible ones, the lowest first.
    std::vector<Layer> layers;
    std::map<std::string, std::vector<Dictionary>> objectGroups;
};

}  // namespace tovin
