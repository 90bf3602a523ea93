/*
 * Reads a TMX map's XML into a Tmx and works out where its tiles lie, on the sheet and on the map.
 * Tmx::parse runs readMap, which fills the grid first because readObject needs the scale and the
 * map's height to turn y upwards. Tile sets, visible layers and object groups follow, with limits
 * checked as they are read. Layer cells keep the file's order from the top and their mirror bits;
 * objects are converted to design units at once, while tile sets stay in pixels for sourceOf.
 */
#include "Engine/Graphics/Formats/Tmx.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "Engine/Graphics/Formats/Parsing.h"
#include "Engine/Services/Codec.h"

namespace tovin {
namespace {

using namespace parsing;
using Element = pugi::xml_node;

constexpr std::size_t kMaxBytes = 8 << 20;
constexpr int kMaxSide = 8192;
// Shared by the visible layers: a map of 256 by 256 has 65536 cells, so four layers fit and a
// fifth is refused.
constexpr std::size_t kMaxCellsInAllLayers = 1 << 18;
constexpr std::size_t kMaxTileSets = 1024;
constexpr std::size_t kMaxObjects = 20000;

float readNumber(Element element, const char* name, float fallback = 0) {
    const pugi::xml_attribute attribute = element.attribute(name);
    // The fallback stands in only for a missing attribute; one that is present but empty still
    // goes to toNumber.
    return attribute ? boundedNumber(toNumber(attribute.value())) : fallback;
}

int readCount(Element element, const char* name, int least) {
    // The fraction is cut off before the check, so 31.9 counts as 31. A missing attribute reads as
    // 0, which passes only where `least` allows it.
    const auto count = static_cast<int>(readNumber(element, name));
    require(count >= least && count <= kMaxSide, "a size is out of range");
    return count;
}

std::uint32_t toId(std::string_view text) {
    // A double holds every 32-bit value exactly, which a float does not. Mirrored cells need that:
    // tile 1 with kFlippedX is 2147483649.
    const double id = toNumber(text);
    require(id >= 0 && id <= UINT32_MAX, "a tile id is out of range");
    return static_cast<std::uint32_t>(id);
}

std::uint32_t readId(Element element, const char* name) {
    return toId(element.attribute(name).as_string("0"));
}

Tmx::TileSet readTileSet(Element element) {
    require(!element.attribute("source"), "a tile set lies in another file");
    Tmx::TileSet set;
    if (const Element sheet = element.child("image")) {
        set.sheet = pictureName(sheet.attribute("source").value());
        // At least 1, because sourceOf divides by the tile's side plus the spacing.
        set.tileWidth = readCount(element, "tilewidth", 1);
        set.tileHeight = readCount(element, "tileheight", 1);
        set.margin = readCount(element, "margin", 0);
        set.spacing = readCount(element, "spacing", 0);
    }
    for (const Element tile : element.children("tile")) {
        if (const Element image = tile.child("image")) {
            // Keyed by the id within this set, not by the map-wide id that starts at "firstgid".
            set.pictures[readId(tile, "id")] = pictureName(image.attribute("source").value());
        }
    }
    return set;
}

std::vector<std::uint32_t> readCsvCells(std::string_view text, std::size_t count) {
    std::vector<std::uint32_t> cells;
    // Reads at most one cell more than `count`: enough for readLayer to see that the list is too
    // long, without storing the rest.
    for (text = trim(text); !text.empty() && cells.size() <= count;) cells.push_back(toId(takeUntil(text, ',')));
    return cells;
}

std::vector<std::uint32_t> readBase64Cells(std::string_view text, bool compressed, std::size_t count) {
    constexpr std::size_t kCellBytes = 4;
    auto bytes = codec::fromBase64(text);
    if (bytes && compressed) bytes = codec::inflate(*bytes, count * kCellBytes);
    // The loop below indexes `cells` by the byte's position, so the size must match exactly before
    // it starts.
    require(bytes && bytes->size() == count * kCellBytes, "a layer's data is damaged");
    std::vector<std::uint32_t> cells(count);
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        // The lowest byte comes first: 05 00 00 80 becomes 0x80000005, which is tile 5 with
        // kFlippedX. The cast keeps bytes above 127 from turning negative.
        cells[i / kCellBytes] |= std::uint32_t{static_cast<unsigned char>((*bytes)[i])} << (i % kCellBytes * 8);
    }
    return cells;
}

Tmx::Layer readLayer(Element element, std::size_t count) {
    const Element data = element.child("data");
    const std::string_view encoding = data.attribute("encoding").value();
    require(encoding == "csv" || encoding == "base64", "a layer's encoding is unknown");
    // Any non-empty value sends base64 data through codec::inflate, whatever method it names; CSV
    // data ignores it.
    const bool compressed = *data.attribute("compression").value() != '\0';
    Tmx::Layer layer{encoding == "csv" ? readCsvCells(data.text().get(), count)
                                       : readBase64Cells(data.text().get(), compressed, count),
                     std::clamp(readNumber(element, "opacity", 1), 0.0f, 1.0f)};
    require(layer.cells.size() == count, "a layer does not fit the map");
    return layer;
}

// Rounded, so that no value is written with an exponent.
std::string toText(double value) {
    // Adding 0.0 turns a negative zero into a plain one, so -0.001 is not written with a minus
    // sign. 12.3456 becomes 12.35.
    return fmt::format("{}", std::round(value * 100) / 100 + 0.0);
}

// Needs a map whose grid is already read. The measures are set after the custom properties, so for
// a property named "x" the object's own position is written last.
Dictionary readObject(Element element, const Tmx& map) {
    Dictionary object;
    for (const char* key : {"name", "type"}) object.set(key, element.attribute(key).value());
    for (const Element property : element.child("properties").children("property")) {
        // A property without a "value" attribute gives the text inside its element instead.
        object.set(property.attribute("name").value(), property.attribute("value").as_string(property.text().get()));
    }

    const auto length = [&](Element from, const char* name) { return readNumber(from, name) / map.scale; };
    // The mirror bits are dropped here, so an object does not tell whether its tile was flipped.
    const std::uint32_t gid = readId(element, "gid") & Tmx::kGidMask;
    // The file gives a tile object's bottom edge, but the top edge of any other.
    const float bottom = length(element, "y") + (gid == 0 ? length(element, "height") : 0);
    object.set("gid", std::to_string(gid));
    object.set("x", toText(length(element, "x")));
    // Turns y upwards. With a map 160 units high and a scale of 2, a rectangle at y 64 and 32 high
    // has its bottom at 48 and gets 112; a tile object at y 64 gets 128.
    object.set("y", toText(map.getSize().height - bottom));
    for (const char* key : {"width", "height"}) object.set(key, toText(length(element, key)));
    return object;
}

Tmx readGrid(Element root, float scale) {
    const std::string_view orientation = root.attribute("orientation").as_string("orthogonal");
    require(orientation == "orthogonal" || orientation == "isometric", "the orientation is unknown");
    Tmx map{.scale = scale, .isometric = orientation == "isometric"};
    map.columns = readCount(root, "width", 1);
    map.rows = readCount(root, "height", 1);
    // The grid is in design units from here on, unlike the measures of the tile sets.
    map.tileSize = {static_cast<float>(readCount(root, "tilewidth", 1)) / scale,
                    static_cast<float>(readCount(root, "tileheight", 1)) / scale};
    return map;
}

Tmx readMap(std::string_view xml, float scale) {
    require(xml.size() <= kMaxBytes, "the file is too large");
    pugi::xml_document document;
    require(document.load_buffer(xml.data(), xml.size()) && document.child("map"), "not a map");
    const Element root = document.child("map");
    Tmx map = readGrid(root, scale);

    for (const Element set : root.children("tileset")) {
        require(map.tileSets.size() < kMaxTileSets, "too many tile sets");
        // A second set with the same first id replaces the earlier one.
        map.tileSets[readId(set, "firstgid")] = readTileSet(set);
    }
    const auto cells = static_cast<std::size_t>(map.columns) * map.rows;
    for (const Element layer : root.children("layer")) {
        // Hidden layers are skipped before the check, so they neither use up the cell limit nor
        // have their data decoded.
        if (!layer.attribute("visible").as_bool(true)) continue;
        require((map.layers.size() + 1) * cells <= kMaxCellsInAllLayers, "too many cells");
        map.layers.push_back(readLayer(layer, cells));
    }
    std::size_t objectCount = 0;
    for (const Element group : root.children("objectgroup")) {
        // Groups of the same name share one list, and a group without objects still gets an entry.
        auto& objects = map.objectGroups[group.attribute("name").value()];
        for (const Element object : group.children("object")) {
            require(++objectCount <= kMaxObjects, "too many objects");
            objects.push_back(readObject(object, map));
        }
    }
    return map;
}

}  // namespace

// Expects `sheetSize` in pixels and a tile number that counts from 0 within the set.
std::optional<Rect> Tmx::TileSet::sourceOf(std::uint32_t tile, Size sheetSize) const {
    const auto tilesAlong = [this](float side, int tileSide) {
        // The last tile has no spacing after it, so one spacing is added back: with margin 1,
        // spacing 2 and tiles of 32, a side of 101 holds (101 - 1 + 2) / 34 = 3. A margin wider
        // than the sheet gives 0 instead of a negative number that would wrap round.
        return static_cast<std::uint32_t>(
            std::max(0, (static_cast<int>(side) - margin + spacing) / (tileSide + spacing)));
    };
    const auto startOf = [this](std::uint32_t index, int tileSide) {
        return static_cast<float>(margin + static_cast<int>(index) * (tileSide + spacing));
    };
    const std::uint32_t perRow = tilesAlong(sheetSize.width, tileWidth);
    // The test for 0 must come first, as the row is found by dividing by `perRow`.
    if (perRow == 0 || tile / perRow >= tilesAlong(sheetSize.height, tileHeight)) return std::nullopt;
    return Rect{startOf(tile % perRow, tileWidth), startOf(tile / perRow, tileHeight), static_cast<float>(tileWidth),
                static_cast<float>(tileHeight)};
}

// `scale` divides the lengths, so it must not be 0. `xml` is only a view, and its bytes must last
// until the call returns.
std::optional<Tmx> Tmx::parse(std::string_view xml, std::string& problem, float scale) {
    return attempt(problem, [=] { return readMap(xml, scale); });
}

Size Tmx::getSize() const {
    // The diamond spans half a tile for each column and each row: 10 by 6 tiles of 64 by 32 take
    // 512 by 256.
    if (isometric) return tileSize * (static_cast<float>(columns + rows) / 2);
    return {tileSize.width * static_cast<float>(columns), tileSize.height * static_cast<float>(rows)};
}

Point Tmx::cellOrigin(int column, int row) const {
    const auto times = [](Size step, int across, int up) {
        return Point{step.width * static_cast<float>(across), step.height * static_cast<float>(up)};
    };
    // A step along a column goes half a tile right and down, a step along a row half a tile left
    // and down. In a 2 by 2 map of 64 by 32 tiles, cell (0, 0) lies at (32, 32) and cell (1, 1) at
    // (32, 0).
    if (isometric) return times(tileSize * 0.5f, rows - 1 + column - row, columns + rows - 2 - column - row);
    // Rows count from the top but y from the bottom, so the last row lies at 0.
    return times(tileSize, column, rows - 1 - row);
}

}  // namespace tovin
