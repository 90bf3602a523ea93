/*
 * Builds a flying icon with an optional count and starts its flight in the constructor, so adding
 * the node to the scene is all that a caller does. The picture follows from the item's type: a
 * fixed image, or a cached thumbnail for seeds and crops. Without a thumbnail the node still
 * flies, with just its count.
 */
#include "FarmWorld/ActionItem.h"

#include "Engine/Scene/Action.h"
#include "FarmWorld/FarmItem.h"
#include "Screen/Ui.h"
#include "Support/QNFileCacheManager.h"

namespace tovin {
namespace {

constexpr int kDepth = 5000;
constexpr float kFlight = 150;

}  // namespace

std::string ActionItem::pictureOf(const QNItemObject& icon) {
    using namespace ItemObjectType;
    const std::string thumbs = FarmItem::farmFolder() + "thumb/";
    switch (icon.type) {
        case 2:
        case 9:
        case PutBack: return "farm/iconinvent.png";
        case Seed:
        case Crop: {
            // For the image "rice", a seed looks for ricemini.png and a crop for rice_harvest.png.
            const std::string file = thumbs + icon.image + (icon.type == Seed ? "mini.png" : "_harvest.png");
            return QNFileCacheManager::isCached(file) ? file : "";
        }
        case Hammer: return "farm/hammer.png";
        case Sickle: return "farm/scythe.png";
        case Rotate: return "farm/rotation.png";
        case OpenPanel: return "farm/btnUpgrade.png";
        case Info: return "farm/info.png";
        case Shovel: return "farm/shovel.png";
        case Axe: return "farm/ax.png";
        case Dumbbell: return "farm/excersice.png";
        case Experience: return "farm/horseexp.png";
        default: return "farm/goldcircle.png";
    }
}

ActionItem::ActionItem(const QNItemObject& icon, float x, float y, int count) {
    setZOrder(kDepth);
    if (const std::string picture = pictureOf(icon); !picture.empty()) add(ui::picture(picture));
    if (count != 0) add(ui::bitmapLabel(std::to_string(count), "fonts/bluefont.fnt", 100).anchor(1, 0).at(0, 10));
    const bool rises = icon.type == ItemObjectType::Experience;
    // With y at 300, experience rises from 300 to 450 in 2 seconds, and anything else drops from
    // 450 to 300 in 1.
    setPosition({x, rises ? y : y + kFlight});
    const Point end{x, rises ? y + kFlight : y};
    runAction(act::sequence(act::moveTo(rises ? 2 : 1, end), act::removeSelf()));
}

}  // namespace tovin
