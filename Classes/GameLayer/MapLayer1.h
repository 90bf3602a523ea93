// The board whose scenery and cells come from the room's tile map.
#pragma once

#include "GameLayer/MapLayerBase.h"

namespace tovin {

class MapLayer1 : public MapLayerBase {
public:
    void onEnter() override;

private:
    void initMap();
    void addContent(const TileMap& map, const std::string& mapPath);
};

}  // namespace tovin
