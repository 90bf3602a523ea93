/*
 * Turns the cells of a TMX map into textured quads once, in the constructor, so that drawing only
 * walks a finished list. Layers and tile sprites both go through findTile(), which maps a global
 * id to a texture and a pixel rectangle. The quads hold bare texture pointers, which stay valid
 * because textures_ keeps a reference to each picture and drops none while the map lives.
 */
#include "Engine/Graphics/TileMap.h"

#include "Engine/Graphics/Formats/LoadFile.h"
#include "Engine/Graphics/QuadMath.h"

namespace tovin {
namespace {

void mirror(std::array<Point, 4>& texels, std::uint32_t cell) {
    auto& [bottomLeft, bottomRight, topRight, topLeft] = texels;
    // The names refer to the array itself, so each step works on the result of the one before, and
    // the transposition must come first. Transposed and flipped in x, a tile shows its top left
    // corner at the top right: a quarter turn clockwise.
    if (cell & Tmx::kTransposed) std::swap(bottomLeft, topRight);
    if (cell & Tmx::kFlippedX) texels = {bottomRight, bottomLeft, topLeft, topRight};
    if (cell & Tmx::kFlippedY) texels = {topLeft, topRight, bottomRight, bottomLeft};
}

}  // namespace

Ref<TileMap> TileMap::create(const std::string& file) {
    const auto found = Files::find(file);
    auto map = loadFile<Tmx>(file, found ? found->scale : 1.0f);
    return map ? makeRef<TileMap>(std::move(*map), Files::folderOf(file)) : nullptr;
}

TileMap::TileMap(Tmx map, std::string folder) : map_(std::move(map)), folder_(std::move(folder)) {
    Node::setContentSize(map_.getSize());
    for (const Tmx::Layer& layer : map_.layers) placeLayer(layer);
}

const MapObjects& TileMap::getObjects(const std::string& group) const {
    static const MapObjects kNoObjects;
    const auto found = map_.objectGroups.find(group);
    return found == map_.objectGroups.end() ? kNoObjects : found->second;
}

Ref<Sprite> TileMap::createTileSprite(int gid) const {
    const auto [texture, source] = gid > 0 ? findTile(static_cast<std::uint32_t>(gid)) : Tile{};
    if (!texture) return nullptr;
    // Tiles are found in pixels but a sprite's rectangle is in design units: at scale 2, a tile 32
    // pixels wide becomes 16 units.
    const float unitsPerPixel = texture->getSize().width / texture->getPixelSize().width;
    return makeRef<Sprite>(texture, Rect::of(source.origin() * unitsPerPixel, source.size() * unitsPerPixel));
}

Ref<Node> TileMap::createGroupNode(const std::string& group) const {
    auto node = makeRef<Node>();
    for (const Dictionary& object : getObjects(group)) {
        if (const auto sprite = node->addChild(createTileSprite(object.getInt("gid")))) {
            // Objects are placed by their lower left corner, whereas a sprite is anchored at its
            // centre by default.
            sprite->setAnchorPoint({});
            sprite->setPosition({object.getFloat("x"), object.getFloat("y")});
        }
    }
    return node;
}

void TileMap::draw(DrawList& list, const DrawState& state) {
    for (const PlacedTile& tile : placed_) drawQuad(list, tile.texture, tile.quad, state);
}

TileMap::Tile TileMap::findTile(std::uint32_t gid) const {
    // The set that may hold the id is the last one starting at or below it. With sets starting at
    // 1 and 101, id 57 is number 56 of the first, and 150 is number 49 of the second.
    const auto after = map_.tileSets.upper_bound(gid);
    if (gid == 0 || after == map_.tileSets.begin()) return {};
    const auto& [firstGid, set] = *std::prev(after);
    const auto own = set.pictures.find(gid - firstGid);
    const bool onSheet = own == set.pictures.end();
    const std::string& file = onSheet ? set.sheet : own->second;
    if (file.empty()) return {};

    const auto [entry, isNew] = textures_.try_emplace(file);
    if (isNew) entry->second = TextureCache::getInstance()->load(folder_ + file);
    Texture* texture = entry->second.get();
    if (!texture) return {};
    const Size pixels = texture->getPixelSize();
    const auto source = onSheet ? set.sourceOf(gid - firstGid, pixels) : Rect::of({}, pixels);
    return source ? Tile{texture, *source} : Tile{};
}

void TileMap::placeLayer(const Tmx::Layer& layer) {
    const Color color = kWhite.withAlpha(static_cast<std::uint8_t>(layer.opacity * 255));
    for (int index = 0; index < std::ssize(layer.cells); ++index) {
        const std::uint32_t cell = layer.cells[index];
        const auto [texture, source] = findTile(cell & Tmx::kGidMask);
        if (!texture) continue;
        // Cells run row by row: with 10 columns, index 23 is column 3 of row 2.
        const Point origin = map_.cellOrigin(index % map_.columns, index / map_.columns);
        // Half a pixel is left off all round, or filtering would let the neighbours on the sheet show as seams.
        const Rect inner{source.x + 0.5f, source.y + 0.5f, source.width - 1, source.height - 1};
        Quad quad{cornersOf(Rect::of(origin, source.size() * (1 / map_.scale))),
                  texelsOf(inner, texture->getPixelSize()), color};
        // Only the texels are turned; the quad's corners stay where the cell put them.
        mirror(quad.texels, cell);
        placed_.push_back({texture, quad});
    }
}

}  // namespace tovin
