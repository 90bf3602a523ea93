// Builds a TMX map with its pictures. Positions are design units from the map's upper left corner.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Content/Toolkit/Output.h"

namespace tovin::content {

class TileMap {
public:
    using Properties = std::map<std::string, std::string>;
    struct Object {
        std::string name;
        // An object that shows a tile may leave its size 0. Its y is its bottom edge; any other's is its top.
        Box box;
        int tile = 0;
        std::string type;
        Properties properties;
    };

    // Both sides of a cell must be even, to be whole pixels in every size class.
    TileMap(int columns, int rows, Size cell) : columns_(columns), rows_(rows), cell_(cell) {}

    // A tile with a picture of its own, which is written beside the map. Returns the tile's id. Drawings run in
    // write().
    int tile(const std::string& file, Size size, Drawing drawing);
    // One picture cut into cells. Returns the first id; the others follow row by row.
    int tileSet(const std::string& file, int columns, int rows, Drawing drawing);
    // Tile ids row by row from the top, 0 for none.
    void layer(const std::string& name, std::vector<int> tiles, Properties properties = {});
    // A layer that is one picture as large as the map.
    void backdrop(const std::string& layerName, const std::string& file, Drawing drawing);
    void object(const std::string& group, Object object);
    void property(const std::string& name, const std::string& value) { properties_[name] = value; }

    // `name` ends in ".tmx".
    void write(const Output& output, const std::string& name) const;

private:
    friend class TileMapWriter;
    struct TileSet {
        std::string file;
        int firstId;
        int columns;
        int rows;
        Size tile;
        Drawing drawing;
    };
    // Holds either tiles or objects.
    struct Layer {
        std::string name;
        std::vector<int> tiles;
        Properties properties;
        std::vector<Object> objects;
    };

    int add(TileSet set);

    int columns_;
    int rows_;
    Size cell_;
    int nextId_ = 1;
    std::vector<TileSet> sets_;
    std::vector<Layer> layers_;
    Properties properties_;
};

}  // namespace tovin::content
