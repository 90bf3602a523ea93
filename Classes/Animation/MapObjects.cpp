/*
 * Turns a map's object group into live nodes. makeDecoration starts from the node that the map
 * builds for the group and hands each object without a tile to addObjectAction, which checks the
 * file names, joins them to the map's own folder and adds the result to that same node.
 */
#include "Animation/MapObjects.h"

#include "Animation/QNAnimationBase.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Services/Files.h"
#include "Support/QNFileCacheManager.h"

namespace tovin {
namespace {

constexpr int kAnimationType = 1;
constexpr int kParticleType = 2;

// Maps are downloaded, so the names in them are not ours.
bool staysInFolder(const std::string& name) {
    // Refuses ".." anywhere, so "a..b" fails as well as "../a", while "sub/tree" and an empty name
    // pass.
    return !name.starts_with('/') && name.find("..") == std::string::npos;
}

}  // namespace

void addObjectAction(const Dictionary& object, Node& parent, const std::string& mapPath) {
    const std::string& name = object.getString("name");
    const std::string& atlas = object.getString("atlas");
    if (!staysInFolder(name) || !staysInFolder(atlas)) return;

    const std::string folder = Files::folderOf(mapPath);
    const Point position{static_cast<float>(object.getInt("x")), static_cast<float>(object.getInt("y"))};
    const int type = object.getInt("type");
    // An object of another type adds nothing and raises no error.
    if (type == kAnimationType) {
        parent.add(ui::animation(folder + name + ".json", folder + atlas + ".atlas").at(position))
            ->setAction(object.getString("action"), object.getBool("loop"));
    } else if (type == kParticleType) {
        const auto& description = QNFileCacheManager::getInstance()->getAnimData(folder + name + ".plist");
        parent.add(ui::make<ParticleSystem>(description, folder).at(position));
    }
}

Ref<Node> makeDecoration(const TileMap& map, const std::string& group, const std::string& mapPath) {
    Ref<Node> node = map.createGroupNode(group);
    for (const Dictionary& object : map.getObjects(group)) {
        // A gid of 1 or more means a tile.
        if (object.getInt("gid") < 1) addObjectAction(object, *node, mapPath);
    }
    return node;
}

}  // namespace tovin
