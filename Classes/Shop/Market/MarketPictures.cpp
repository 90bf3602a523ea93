/*
 * Turns a farm good's type and id into a picture: metaOf finds the entry, thumbName derives a file
 * name from it, and cachedThumb loads that file or queues its download. A null entry gives an
 * empty name, and an empty name gives a null sprite, so the three can be chained without checks in
 * between.
 */
#include "Shop/Market/MarketPictures.h"

#include "Network/Farm/PictureName.h"
#include "Network/Farm/QNFarmManager.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"

namespace tovin::market_goods {
namespace {

constexpr const char* kThumbFolder = "farm/thumb/";
constexpr const char* kThumbAddress = "/resource/tovin/farm/thumb/";

}  // namespace

Ref<QNFarmMeta> metaOf(int metaType, int metaId) {
    const auto* farm = QNFarmManager::getInstance();
    if (metaType == kSeed) return farm->getSeedMeta(metaId);
    if (metaType == kCrop) return farm->getHarvestMeta(metaId);
    if (isWeapon(metaType)) return farm->getItemRecipeMeta(metaId);
    return nullptr;
}

std::string thumbName(int metaType, const QNFarmMeta* meta) {
    if (!meta) return "";
    const std::string image = plainPictureName(meta->getImage());
    if (image.empty()) return "";
    // An image named "corn" gives "cornmini.png" for a seed; the other two suffixes begin with an
    // underscore.
    if (metaType == kSeed) return image + "mini.png";
    if (metaType == kCrop) return image + "_harvest.png";
    return image + "_thumb.png";
}

Ref<Sprite> cachedThumb(const std::string& name, int metaType, int downloadId, std::string& pendingUrl) {
    // Cleared before any return, so a non-empty address tells the caller that a download was
    // queued by this call.
    pendingUrl.clear();
    if (name.empty()) return nullptr;
    auto* cache = QNFileCacheManager::getInstance();
    const std::string folder = cache->getPathRoot() + kThumbFolder;
    if (QNFileCacheManager::isCached(folder + name)) return Sprite::create(folder + name);
    const std::string base = resourceURL(kThumbAddress);
    pendingUrl = cache->getURLWithSize(base) + name;
    cache->downloadControler->download(MessageDownload::file(pendingUrl, folder, name, metaType, downloadId));
    return nullptr;
}

void fitGoods(Node& picture, float side) {
    const Size size = picture.getContentSize();
    const float longest = std::max(size.width, size.height);
    // The longer side decides and the proportions stay: 200 by 100 with a side of 50 is scaled by
    // 0.25 to 50 by 25. A picture without size keeps its scale.
    if (longest > 0) picture.setScale(side / longest);
}

float levelProgress(const GameHorseProfile& horse) {
    if (horse.expLevelRange <= 0) return 0;
    // With exp 150, a level start of 100 and a range of 200 this is 50 / 200 = 0.25. Values
    // outside the level are clamped to its ends.
    const double done = static_cast<double>(horse.exp - horse.expLevelStart) / static_cast<double>(horse.expLevelRange);
    return static_cast<float>(std::clamp(done, 0.0, 1.0));
}

}  // namespace tovin::market_goods
