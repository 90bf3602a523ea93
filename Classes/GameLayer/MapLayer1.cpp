/*
 * Loads the room's tile map when the board enters the scene and builds the scenery in layers
 * around the players' content. The map also gives the board its size and the places of its cells,
 * so cells_ has no positions from it before onEnter.
 */
#include "GameLayer/MapLayer1.h"

#include "Animation/MapObjects.h"
#include "Network/Race/QNGameRoomManager.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kGroundZ = -1;
constexpr int kForegroundZ = 5;
constexpr int kPackagedMap = 0;

// A background set for the room goes before the player's own choice of map.
std::string pathOfRoomMap() {
    auto* cache = QNFileCacheManager::getInstance();
    const int background = QNGameRoomManager::getInstance()->getBackground();
    return background > 0 ? cache->getPathMapTMXFromID(background)
                          : cache->getPathMapTMXFromID(QNSetting::getInstance()->getMapID());
}

}  // namespace

void MapLayer1::onEnter() {
    MapLayerBase::onEnter();
    initMap();
    camera_.zoomTo(Movement::kOverviewZoom, ui::kCenter);
}

void MapLayer1::initMap() {
    std::string path = pathOfRoomMap();
    auto map = TileMap::create(path);
    if (!map) {
        // A download may be broken, and there is no race without a board.
        path = QNFileCacheManager::getInstance()->getPathMapTMXFromID(kPackagedMap);
        map = TileMap::create(path);
    }
    // Without even the packaged map the board stays empty and its cells are not located.
    if (!map) return;

    setContentSize(map->getContentSize());
    worldNode_->setContentSize(map->getContentSize());
    contentNode_->setContentSize(map->getContentSize());

    // The three ground parts share one z, so the order of adding decides which covers which.
    worldNode_->addChild(map, kGroundZ);
    worldNode_->addChild(makeDecoration(*map, "decoration1", path), kGroundZ);
    worldNode_->addChild(map->createGroupNode("path_image"), kGroundZ);
    cells_.locate(*map);
    addContent(*map, path);
    worldNode_->addChild(makeDecoration(*map, "decoration2", path), kForegroundZ);
}

void MapLayer1::addContent(const TileMap& map, const std::string& mapPath) {
    for (const Dictionary& object : map.getObjects("content")) {
        // Objects without a tile number go to addObjectAction; the others become still pictures,
        // placed by their lower left corner.
        const int gid = object.getInt("gid");
        if (gid < 1) {
            addObjectAction(object, *contentNode_, mapPath);
        } else if (const auto sprite = map.createTileSprite(gid)) {
            const Point corner{static_cast<float>(object.getInt("x")), static_cast<float>(object.getInt("y"))};
            contentNode_->add(ui::place(sprite).anchor(0, 0).at(corner));
        }
    }
}

}  // namespace tovin
