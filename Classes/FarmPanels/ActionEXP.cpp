/*
 * Builds the nodes that carry a payout across the farm's display, and finds or fetches the
 * thumbnails they show. Both constructors do all the work: they add a picture with its count,
 * place the node, then run one sequence of waiting, flying, playing a sound and removing the node.
 * Nothing has to be called afterwards. A thumbnail that is not cached is only requested, so that
 * flight goes without a picture and a later one can show it.
 */
#include "FarmPanels/ActionEXP.h"

#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Scene/Action.h"
#include "FarmWorld/FarmItem.h"
#include "FarmWorld/QNItemObject.h"
#include "Network/Farm/Model/FarmMetaType.h"
#include "Network/Farm/PictureName.h"
#include "Screen/Ui.h"
#include "Support/Endpoints.h"
#include "Support/KenText.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr float kFadeIn = 0.3F;
constexpr float kWait = 1;
constexpr float kFlight = 1;
constexpr Point kKenButton{350, 640};
constexpr Point kLevelBadge{550, 630};

// A picture with its "+count" under it; both fade in.
void addPictureWithCount(Node& node, const std::string& picture, const std::string& count, float scale) {
    auto sprite = node.add(ui::picture(picture).scale(scale).z(2).opacity(0));
    const Size size = sprite->getContentSize();
    // The label is a child of the picture, so the scales multiply: 0.7 inside a picture at 0.8
    // shows at 0.56. Its top edge sits 10 units above the picture's lower edge, so the text hangs
    // below. Both start at opacity 0, and each gets its own fade.
    auto label = sprite->add(
        ui::bitmapLabel(count, "fonts/bluefont.fnt").anchor(0.5F, 1).at(size.width / 2, 10).scale(0.7F).opacity(0));
    sprite->runAction(act::fadeIn(kFadeIn));
    label->runAction(act::fadeIn(kFadeIn));
}

// Out along the row first, then up or down to the target.
ActionPtr flight(Point from, Point to) {
    // From (100, 200) to (550, 630) the middle point is (325, 200): half the way across, still at
    // the starting height.
    return act::cardinalSplineTo(kFlight, {from, {from.x + (to.x - from.x) / 2, from.y}, to}, 0);
}

std::string countText(double count) {
    // The cast drops the fraction, so 2.7 shows as "+2".
    return "+" + std::to_string(static_cast<long long>(count));
}

}  // namespace

bool fetchFarmThumb(const std::string& path) {
    if (QNFileCacheManager::isCached(path)) return true;
    // Takes what follows the last slash; without a slash, rfind gives npos, which wraps to 0, and
    // the whole path is the name. The file is stored in the farm's thumb folder whatever folder
    // the path names, so callers must pass a path in that folder or it will never be found cached.
    const std::string file = path.substr(path.rfind('/') + 1);
    auto* cache = QNFileCacheManager::getInstance();
    const std::string url = cache->getURLWithSize(resourceURL("/resource/tovin/farm/thumb/")) + file;
    cache->downloadControler->download(MessageDownload::file(url, FarmItem::farmFolder() + "thumb/", file, 0));
    return false;
}

ActionEXP::ActionEXP(long long amount, float x, float y, int kind) {
    const bool ken = kind == kKen;
    const Point target = ken ? kKenButton : kLevelBadge;
    addPictureWithCount(*this, ken ? "UI/ken1.png" : "UI/playerlvl_big.png",
                        "+" + (ken ? kenText(amount) : std::to_string(amount)), 0.8F);
    setPosition({x, y});
    // The flight starts at the same point as setPosition(), so the node does not jump when the
    // wait ends. It lands after two seconds. removeSelf() comes last because nothing in the
    // sequence can follow it.
    runAction(act::sequence(act::delay(kWait), flight({x, y}, target),
                            act::call([] { QNSetting::getInstance()->playEffect("farm/sound/mp3/exp.mp3"); }),
                            act::removeSelf()));
}

std::string ActionItemAnim::pictureOf(const std::string& image, int type) {
    // Tools are settled before the image is looked at, so they have a picture even when the image
    // is empty. For the rest the type picks the ending: an image "corn" gives "cornmini.png" as a
    // seed and "corn_harvest.png" as a crop.
    switch (type) {
        case ItemObjectType::Hammer: return "farm/hammer.png";
        case ItemObjectType::Shovel: return "farm/shovel.png";
        case ItemObjectType::Axe: return "farm/ax.png";
        case ItemObjectType::Dumbbell: return "farm/excersice.png";
        default: break;
    }
    const std::string name = plainPictureName(image);
    if (name.empty()) return "";
    const std::string thumbs = FarmItem::farmFolder() + "thumb/";
    switch (type) {
        case FarmMetaType::Seed: return thumbs + name + "mini.png";
        case FarmMetaType::Crop: return thumbs + name + "_harvest.png";
        case FarmMetaType::Workshop: return thumbs + name + "_thumb.png";
        default: return thumbs + name + "thumb.png";
    }
}

// Tools, horses, seeds, crops and products go to the storehouse; anything else, a decoration, back to the shop.
ActionItemAnim::ActionItemAnim(float count, float x, float y, const std::string& image, int type) {
    const bool toStorehouse = type == ItemObjectType::Hammer || type == ItemObjectType::Shovel ||
                              type == ItemObjectType::Axe || type == ItemObjectType::Dumbbell ||
                              type == FarmMetaType::Horse || type == FarmMetaType::Seed || type == FarmMetaType::Crop ||
                              type == FarmMetaType::Workshop;
    const std::string picture = pictureOf(image, type);
    const bool packaged = picture.starts_with("farm/");
    // The "farm/" prefix marks a packaged picture, which needs no cache; the || then skips the
    // fetch. Without a picture there is no count either, but the empty node still flies and plays
    // its sound.
    if (!picture.empty() && (packaged || fetchFarmThumb(picture)))
        addPictureWithCount(*this, picture, countText(count), 1);
    setPosition({x, y});
    const Point target = toStorehouse ? kStorehouse : Point{0, 0};
    auto path = flight({x, y}, target);
    // The shrinking takes as long as the flight, so a decoration vanishes just as it arrives.
    ActionPtr move = toStorehouse ? std::move(path) : act::parallel(std::move(path), act::scaleTo(kFlight, 0));
    runAction(act::sequence(act::delay(kWait), std::move(move), act::call([] {
                                QNSetting::getInstance()->playEffect("farm/sound/mp3/crop_into_silo.mp3");
                            }),
                            act::removeSelf()));
}

}  // namespace tovin
