/*
 * Builds the icons of battles and fills in their pictures as these arrive. Each icon first looks
 * in the file cache; if the picture is missing it asks for a download and stays without one.
 * onFinishDownload() then checks whether the finished file is its own and draws again from the
 * cache. Reward icons compare the address, while the two horse icons compare the file type and the
 * horse's meta id. The horse icons share showHorseHead(), which replaces the sprite they hold.
 */
#include "FarmPanels/Battle/BattleIcons.h"

#include "Engine/Scene/Action.h"
#include "Network/Farm/PictureName.h"
#include "Network/Farm/QNFarmManager.h"
#include "Screen/Ui.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kStar = 43;
constexpr float kTall = 80;

std::string thumbFolder() {
    return QNFileCacheManager::getInstance()->getPathRoot() + "farm/thumb/";
}

}  // namespace

std::string horseThumbnailOrFetch(int metaId) {
    auto* cache = QNFileCacheManager::getInstance();
    // The name has no ending: meta id 12 gives "thumbhorse12". The id also goes into the download,
    // where the icons' onFinishDownload() finds it.
    const std::string file = "thumbhorse" + std::to_string(metaId);
    const std::string folder = cache->getRootPath(file_type::kHorse);
    if (QNFileCacheManager::isCached(folder + file)) return folder + file;
    const std::string url = cache->getURLWithSize(resourceURL("/resource/tovin/horse/")) + file;
    cache->downloadControler->download(MessageDownload::file(url, folder, file, file_type::kHorse, metaId));
    return "";
}

void showHorseHead(Node& parent, Ref<Sprite>& head, int metaId, float cut, Point anchor, Point position, float scale) {
    // The old head goes before the cache is asked, so an icon given another horse never keeps the
    // former one's head. As head is the caller's own reference, the next call can remove what this
    // one added.
    if (head) head->removeFromParent();
    const std::string path = horseThumbnailOrFetch(metaId);
    head = path.empty() ? nullptr : Sprite::create(path);
    if (!head) return;
    const Size size = head->getContentSize();
    // With a cut of 1.8, a thumbnail 180 high keeps its upper 100.
    head->setTextureRect({0, 0, size.width, size.height / cut});
    head->setAnchorPoint(anchor);
    head->setPosition(position);
    head->setScale(scale);
    parent.addChild(head, 1);
}

QNFarmRewardItem::Picture QNFarmRewardItem::pictureOf(int type, int itemId) {
    auto* farm = QNFarmManager::getInstance();
    // Names from the catalogue are plain already; one that was not reads as "" and shows nothing.
    const auto named = [](const auto& meta, const char* ending) {
        // Missing metadata or an empty image gives an empty name, never a bare ending such as
        // "thumb.png", which would be taken for a file.
        return Picture{meta && !meta->getImage().empty() ? meta->getImage() + ending : "", true};
    };
    switch (type) {
        case FarmMetaType::Horse: return named(farm->getHorseMeta(itemId), "thumb.png");
        case FarmMetaType::Seed: return named(farm->getSeedMeta(itemId), "mini.png");
        case FarmMetaType::Crop: return named(farm->getHarvestMeta(itemId), "_harvest.png");
        case 21: return {"farm/hammer.png", false};
        case 29: return {"farm/ax.png", false};
        case 30: return {"farm/excersice.png", false};
        case kStar: return {"farm/star.png", false};
        // 45 and 46 are the kinds that ActionEXP calls kExperience and kKen.
        case 45: return {"UI/playerlvl.png", false};
        case 46: return {"UI/ken.png", false};
        default: break;
    }
    // Both ends of the range count. A type that neither the switch nor this range knows gets the
    // shovel.
    if (type >= FarmMetaType::Bomb && type <= FarmMetaType::Shield) {
        return named(farm->getItemRecipeMeta(itemId), "_thumb.png");
    }
    return {"farm/shovel.png", false};
}

QNFarmRewardItem::QNFarmRewardItem() {
    setContentSize({50, 50});
    setTouchEnabled(false);
    countLabel_ = add(ui::bitmapLabel("", "fonts/minidigit").anchor(0.5F, 0.5F).at(30, 30).scale(0.8F).z(2));
}

void QNFarmRewardItem::setItem(int itemId, int type, int count) {
    itemId_ = itemId;
    type_ = type;
    setNum(count);
    const Picture picture = pictureOf(type, itemId);
    // Clearing the address first matters for packaged pictures: a download still running for the
    // former item then no longer matches in onFinishDownload().
    url_.clear();
    path_ = picture.name;
    if (picture.downloaded) {
        const std::string name = plainPictureName(picture.name);
        path_ = name.empty() ? "" : thumbFolder() + name;
        url_ =
            name.empty()
                ? ""
                : QNFileCacheManager::getInstance()->getURLWithSize(resourceURL("/resource/tovin/farm/thumb/")) + name;
    }
    // Packaged pictures and cached thumbnails are drawn at once. Otherwise the former picture is
    // taken away, so that it does not stand beside the new item's count while the download runs.
    // An item without a name has no address and asks for nothing.
    if (!picture.downloaded || QNFileCacheManager::isCached(path_)) return load();
    if (picture_) picture_->removeFromParent();
    picture_ = nullptr;
    if (url_.empty()) return;
    QNFileCacheManager::getInstance()->downloadControler->download(
        MessageDownload::file(url_, thumbFolder(), plainPictureName(picture.name), type));
}

void QNFarmRewardItem::load() {
    if (picture_) picture_->removeFromParent();
    picture_ = path_.empty() ? nullptr : ui::picture(path_).node();
    if (!picture_) return;
    picture_->setAnchorPoint({0.5F, 0.5F});
    picture_->setPosition({25, 25});
    // A picture 100 high is halved to 50, the icon's own height; one of exactly 80 keeps its size.
    if (picture_->getContentSize().height > kTall) picture_->setScale(0.5F);
    addChild(picture_, 1);
}

void QNFarmRewardItem::setNum(int count) {
    count_ = count;
    countLabel_->setString(std::to_string(count));
    // Zero and negative counts are stored but not shown.
    countLabel_->setVisible(count >= 1);
}

void QNFarmRewardItem::fly(Point from, Point to, bool removeAtEnd) {
    const Point start = getPosition();
    // Only the difference between the two points is used, added to the icon's own position. An
    // icon at (25, 40) flying from (100, 100) to (300, 260) passes (25, 40), (125, 40) and (225,
    // 200).
    const Point path[] = {{0, 0}, {(to.x - from.x) / 2, 0}, {to.x - from.x, to.y - from.y}};
    std::vector<Point> points;
    for (const Point step : path) points.push_back(start + step);
    // The type chooses the sound when the flight is set up, so setItem() has to come before fly().
    // An icon that is not removed stays at the target at scale 1.2.
    const char* sound = type_ == kStar ? "farm/sound/mp3/star_ding1.mp3" : "farm/sound/mp3/pick_item.mp3";
    runAction(act::sequence(act::delay(1), act::cardinalSplineTo(1, points, 0), act::scaleTo(0.2F, 1.4F),
                            act::scaleTo(0.2F, 1.2F), act::call([this, sound, removeAtEnd] {
                                QNSetting::getInstance()->playEffect(sound);
                                if (removeAtEnd) removeFromParent();
                            })));
}

void QNFarmRewardItem::onFinishDownload(MessageDownload* download) {
    // Comparing the address drops files meant for other icons, and late ones for an item this icon
    // no longer shows.
    if (download && !url_.empty() && download->url == url_) load();
}

QNFarmBattleHorsesItem::QNFarmBattleHorsesItem() {
    setContentSize({100, 100});
    setTouchEnabled(false);
    bar_ = add(ui::place(KVControlProgressBar::create("farm/timebase.png", "farm/timeblue.png"))
                   .anchor(0.5F, 1)
                   .at(55, 0)
                   .scale(0.5F)
                   .z(2)
                   .hidden());
    // As a child of the bar, the small icon is shown and hidden with it and takes on its scale:
    // 1.5 times 0.5 is 0.75.
    bar_->add(ui::picture("farm/manaicon.png").anchor(1, 0.5F).at(0, bar_->getContentSize().height / 2).scale(1.5F));
}

void QNFarmBattleHorsesItem::setItem(int metaId, float hpRatio, bool showBar) {
    metaId_ = metaId;
    bar_->setVisible(showBar);
    // The bar gets a share from 0 to 1; a ratio of 1.2 fills it and no more.
    bar_->setValue(std::clamp(hpRatio, 0.0F, 1.0F));
    showThumbnail();
}

void QNFarmBattleHorsesItem::showThumbnail() {
    showHorseHead(*this, thumbnail_, metaId_, 1.8F, {0.5F, 0}, {50, 5});
}

void QNFarmBattleHorsesItem::onFinishDownload(MessageDownload* download) {
    if (download && download->type == file_type::kHorse && download->id == metaId_) showThumbnail();
}

QNBattle_Horse_EXP::QNBattle_Horse_EXP(int horseId, int metaId, int exp, bool rightSide)
    : horseId_(horseId), metaId_(metaId), exp_(exp) {
    setContentSize({50, 50});
    setTouchEnabled(false);
    // The sign mirrors the layout about the middle at 25. On the left side the badge stands at 70
    // and the counter at 90; on the right side they stand at -20 and -40. The counter's anchor
    // turns too, so longer numbers grow away from the badge.
    const float side = rightSide ? -1.0F : 1.0F;
    badge_ = add(ui::picture("UI/horsepower.png").anchor(0.5F, 0.5F).at(25 + side * 45, 25).scale(0.5F).z(2));
    counter_ = add(ui::bitmapLabel(std::to_string(exp), "fonts/minidigit")
                       .anchor(rightSide ? 1.0F : 0.0F, 0.5F)
                       .at(25 + side * 65, 25)
                       .scale(0.6F)
                       .z(2));
    showThumbnail();
}

void QNBattle_Horse_EXP::showThumbnail() {
    showHorseHead(*this, thumbnail_, metaId_, 1.8F, {0.5F, 0.5F}, {25, 25}, 0.4F);
}

void QNBattle_Horse_EXP::updateExp(int horseId, int exp) {
    if (horseId != horseId_) return;
    counter_->setString(std::to_string(exp));
    // Compared before exp_ is overwritten below, or the badge would never bounce. Only the height
    // changes, and the last step returns it to the resting 0.5.
    if (exp != exp_) {
        badge_->runAction(act::sequence(act::scaleTo(0.1F, 0.5F, 0.4F), act::scaleTo(0.1F, 0.5F, 0.65F),
                                        act::scaleTo(0.1F, 0.5F, 0.5F), act::scaleTo(0.1F, 0.5F, 0.6F),
                                        act::scaleTo(0.1F, 0.5F, 0.4F), act::scaleTo(0.1F, 0.5F, 0.65F),
                                        act::scaleTo(0.1F, 0.5F, 0.5F)));
    }
    exp_ = exp;
}

void QNBattle_Horse_EXP::onFinishDownload(MessageDownload* download) {
    if (download && download->type == file_type::kHorse && download->id == metaId_) showThumbnail();
}

}  // namespace tovin
