/*
 * Collects tile sets, layers and objects in memory, then writes them as a TMX map for each output
 * folder. One counter hands out tile ids across the sets, so a set has to be added before a layer
 * or object can use its ids. Layers are stored in the order they were added. Sizes stay in design
 * units until the XML is built, where the folder's scale turns them into pixels.
 */
#include "Content/Toolkit/TileMap.h"

#include <algorithm>
#include <numeric>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace tovin::content {

// Turns one map into XML at one scale. It refers to the map without copying it, so the map must
// outlive it; TileMap::write uses it as a temporary.
class TileMapWriter {
public:
    TileMapWriter(const TileMap& map, double scale) : map_(map), scale_(scale) {}

    std::string xml() const {
        pugi::xml_document document;
        auto root = document.append_child("map");
        root.append_attribute("version") = "1.0";
        root.append_attribute("orientation") = "orthogonal";
        addGrid(root);
        addTileSize(root, map_.cell_);
        addProperties(root, map_.properties_);
        for (const auto& set : map_.sets_) addTileSet(root.append_child("tileset"), set);
        for (const auto& layer : map_.layers_) {
            // Having no tiles is what marks an object group. TileMap::object adds to such layers
            // alone, so a layer with tiles has no objects to write.
            auto node = root.append_child(layer.tiles.empty() ? "objectgroup" : "layer");
            node.append_attribute("name") = layer.name.c_str();
            addProperties(node, layer.properties);
            if (!layer.tiles.empty()) addTiles(node, layer.tiles);
            for (const auto& object : layer.objects) addObject(node.append_child("object"), object);
        }
        std::ostringstream text;
        document.save(text, " ");
        return text.str();
    }

private:
    void addGrid(pugi::xml_node node) const {
        node.append_attribute("width") = map_.columns_;
        node.append_attribute("height") = map_.rows_;
    }

    void addTileSize(pugi::xml_node node, Size size) const {
        node.append_attribute("tilewidth") = pixels(size.width, scale_);
        node.append_attribute("tileheight") = pixels(size.height, scale_);
    }

    // The map is sorted by name, so the order in the file does not depend on the order in which
    // properties were set.
    static void addProperties(pugi::xml_node node, const TileMap::Properties& properties) {
        if (properties.empty()) return;
        auto list = node.append_child("properties");
        for (const auto& [name, value] : properties) {
            auto property = list.append_child("property");
            property.append_attribute("name") = name.c_str();
            property.append_attribute("value") = value.c_str();
        }
    }

    void addTileSet(pugi::xml_node node, const TileMap::TileSet& set) const {
        node.append_attribute("firstgid") = set.firstId;
        // "village.png" becomes "village"; a name without a dot is kept whole, as rfind then gives
        // npos.
        node.append_attribute("name") = set.file.substr(0, set.file.rfind('.')).c_str();
        addTileSize(node, set.tile);
        node.append_attribute("tilecount") = set.columns * set.rows;
        node.append_attribute("columns") = set.columns;
        auto image = node.append_child("image");
        image.append_attribute("source") = set.file.c_str();
        // The whole picture, as large as the one write() asks for: 4 columns of 64 at scale 1.5
        // make 384.
        image.append_attribute("width") = pixels(set.tile.width * set.columns, scale_);
        image.append_attribute("height") = pixels(set.tile.height * set.rows, scale_);
    }

    void addTiles(pugi::xml_node node, const std::vector<int>& tiles) const {
        addGrid(node);
        std::string csv;
        // The comma goes before each id but the first: 1, 0 and 5 give "1,0,5".
        for (const int tile : tiles) csv += (csv.empty() ? "" : ",") + std::to_string(tile);
        auto data = node.append_child("data");
        data.append_attribute("encoding") = "csv";
        data.text() = csv.c_str();
    }

    // Attributes left at 0 or empty are omitted, so a reader sees no tile or size where none was
    // given. The position is scaled without pixels() and may be a fraction: 10.5 at scale 1.5 is
    // 15.75.
    void addObject(pugi::xml_node node, const TileMap::Object& object) const {
        node.append_attribute("name") = object.name.c_str();
        if (!object.type.empty()) node.append_attribute("type") = object.type.c_str();
        if (object.tile != 0) node.append_attribute("gid") = object.tile;
        node.append_attribute("x") = object.box.x * scale_;
        node.append_attribute("y") = object.box.y * scale_;
        if (object.box.width > 0) node.append_attribute("width") = object.box.width * scale_;
        if (object.box.height > 0) node.append_attribute("height") = object.box.height * scale_;
        addProperties(node, object.properties);
    }

    const TileMap& map_;
    double scale_;
};

// The callers have already put the old nextId_ into the set, so the counter can move past its
// cells here. Starting from 1, a set of 4 by 3 takes ids 1 to 12 and the next begins at 13.
int TileMap::add(TileSet set) {
    nextId_ += set.columns * set.rows;
    return sets_.emplace_back(std::move(set)).firstId;
}

int TileMap::tile(const std::string& file, Size size, Drawing drawing) {
    return add({file, nextId_, 1, 1, size, std::move(drawing)});
}

// The cells are as large as the map's own, unlike in tile(), which takes a size.
int TileMap::tileSet(const std::string& file, int columns, int rows, Drawing drawing) {
    return add({file, nextId_, columns, rows, cell_, std::move(drawing)});
}

void TileMap::layer(const std::string& name, std::vector<int> tiles, Properties properties) {
    // On a map that has cells this also turns away an empty list, which would otherwise be taken
    // for an object group.
    if (std::ssize(tiles) != columns_ * rows_) throw std::runtime_error("layer " + name + " does not fill the map");
    layers_.push_back({name, std::move(tiles), std::move(properties)});
}

void TileMap::backdrop(const std::string& layerName, const std::string& file, Drawing drawing) {
    std::vector<int> tiles(columns_ * rows_);
    // Ids and cells both run row by row, so counting up puts the picture together again: on a map
    // of 3 by 2 with 13 as the first id, the cells get 13 to 18.
    std::iota(tiles.begin(), tiles.end(), tileSet(file, columns_, rows_, std::move(drawing)));
    layer(layerName, std::move(tiles));
}

void TileMap::object(const std::string& group, Object object) {
    // A tile layer of the same name does not count. Without a match a new group goes to the end,
    // so a group's place among the layers is set by its first object.
    const auto found =
        std::ranges::find_if(layers_, [&](const Layer& layer) { return layer.name == group && layer.tiles.empty(); });
    (found != layers_.end() ? *found : layers_.emplace_back(Layer{group})).objects.push_back(std::move(object));
}

void TileMap::write(const Output& output, const std::string& name) const {
    // The folder part of the name: "maps/village.tmx" leaves "maps/". The XML names pictures
    // without it, since they lie next to the map.
    const std::string beside = name.substr(0, name.size() - fileNameOf(name).size());
    for (const TileSet& set : sets_) {
        output.picture(beside + set.file, {set.tile.width * set.columns, set.tile.height * set.rows}, set.drawing);
    }
    // The XML is built anew for each folder, as its pixel sizes depend on the scale.
    for (const auto& folder : output.folders()) folder.write(name, TileMapWriter(*this, folder.scale).xml());
}

}  // namespace tovin::content
