/*
 * Plays queued farm notices one at a time through a single node that floats up the screen.
 * setNotifyItem drops repeats and calls shownotify, which takes the front notice, dresses the
 * bubble for its kind and starts the flight; callback ends the flight and either starts the next
 * or hides the node. A thumbnail that is not cached is downloaded meanwhile and added by
 * onFinishDownload, with thumbnailUrl_ tying the answer to the notice on show. A touch released
 * inside the node opens the farm.
 */
#include "FarmWorld/QNNotifyFarm.h"

#include "Engine/Scene/Action.h"
#include "FarmWorld/FarmItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "Screen/Routes.h"
#include "Screen/Ui.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr const char* kFont = "fonts/bluefont.fnt";
constexpr float kLabelScale = 0.7F;
constexpr int kKindRipe = 1;
constexpr int kKindHungry = 2;
constexpr int kKindUpgraded = 5;
constexpr int kKindProduced = 6;
constexpr int kTypeHorse = 1;
constexpr int kTypeSeed = 6;
constexpr int kTypeCrop = 7;

// A missing meta and a meta without a picture both give an empty string, which thumbnailName
// passes on as "no thumbnail".
std::string imageOf(const auto& meta) {
    return meta ? meta->getImage() : std::string();
}

}  // namespace

QNNotifyFarm::QNNotifyFarm() {
    setTag(kTag);
    setContentSize({100, 150});
    setTouchMode(TouchMode::Single);
    countLabel_ = add(ui::bitmapLabel("", kFont, 300).scale(kLabelScale).anchor(0.5F, 0).at(50, 60).z(1));
    add(ui::bitmapLabel(QNLanguageManager::getInstance()->getString("notifyfarm"), kFont, 300)
            .scale(kLabelScale)
            .anchor(0.5F, 0)
            .at(50, 120)
            .z(1));
    setVisible(false);
}

const std::string& QNNotifyFarm::getCount() const {
    return countLabel_->getString();
}

std::string QNNotifyFarm::getBubblePicture() const {
    return showing_ && bubble_ ? bubble_->shownPicture() : std::string();
}

// The notice on show counts as well: the same news twice in a row floats up once.
void QNNotifyFarm::setNotifyItem(int kind, int type, int metaId, const std::string& text) {
    if (type <= 0) return;
    QNItemNotify notice{kind, type, metaId, text};
    // current_ keeps its last value after the flight ends, so it counts only while showing_ is
    // set; otherwise the latest news could not be announced again later. The text is not compared:
    // a notice differing only in its text is dropped.
    const bool known = (showing_ && current_.sameAs(notice)) ||
                       std::ranges::any_of(notices_, [&](const QNItemNotify& queued) { return queued.sameAs(notice); });
    if (!known) notices_.push_back(std::move(notice));
    shownotify();
}

// Builds the file name from the meta's picture and an ending chosen by type: a crop whose picture
// is "corn" gives "corn_harvest.png", a seed "cornmini.png". Seeds are looked up among the harvest
// metas, as crops are. Any other type except a horse gets a thumbnail only when the notice is of
// the upgraded kind.
std::string QNNotifyFarm::thumbnailName(const QNItemNotify& notice) {
    const auto* farm = QNFarmManager::getInstance();
    std::string image;
    switch (notice.type) {
        case kTypeCrop:
            image = imageOf(farm->getHarvestMeta(notice.metaId));
            return image.empty() ? image : image + "_harvest.png";
        case kTypeSeed:
            image = imageOf(farm->getHarvestMeta(notice.metaId));
            return image.empty() ? image : image + "mini.png";
        case kTypeHorse:
            image = imageOf(farm->getHorseMeta(notice.metaId));
            return image.empty() ? image : image + "thumb.png";
        default:
            if (notice.kind != kKindUpgraded) return {};
            image = imageOf(farm->getItemMeta(notice.metaId));
            return image.empty() ? image : image + "thumb.png";
    }
}

void QNNotifyFarm::shownotify() {
    if (notices_.empty() || showing_) return;
    showing_ = true;
    setVisible(true);
    countLabel_->setString("");
    current_ = notices_.front();
    notices_.erase(notices_.begin());
    if (thumbnail_) thumbnail_->removeFromParent();
    if (bubble_) bubble_->removeFromParent();
    // Forgetting the old address as well makes onFinishDownload ignore a late answer for the
    // previous notice.
    thumbnail_ = nullptr;
    thumbnailUrl_.clear();

    std::string picture = "farm/bongbong1.png";
    if (current_.kind == kKindRipe) {
        picture = "farm/bongbong2.png";
        countLabel_->setString("100%");
    } else if (current_.kind == kKindHungry) {
        picture = "farm/bongbong3.png";
        countLabel_->setString(QNLanguageManager::getInstance()->getString("horsehungry"));
    }
    bubble_ = add(ui::picture(picture).anchor(0.5F, 0).at(50, 0).z(-1));
    if (current_.kind == kKindUpgraded || current_.kind == kKindProduced) countLabel_->setString("100%");

    const std::string name = thumbnailName(current_);
    if (!name.empty()) {
        const std::string local = FarmItem::farmFolder() + "thumb/" + name;
        if (QNFileCacheManager::isCached(local)) {
            thumbnail_ = add(ui::picture(local).anchor(0.5F, 0.5F).at(50, 0));
        } else {
            auto* cache = QNFileCacheManager::getInstance();
            // The address is stored before the download starts, since onFinishDownload compares
            // the answer with it.
            thumbnailUrl_ = cache->getURLWithSize(resourceURL("/resource/tovin/farm/thumb/")) + name;
            cache->downloadControler->download(
                MessageDownload::file(thumbnailUrl_, FarmItem::farmFolder() + "thumb/", name, current_.kind));
        }
    }

    // With x0 = 300 and x1 = 600 the bubble passes (300, -200), (450, -200) and (600, 500) in 7
    // seconds, rests for 2, then rises to 700 in 2 more. The next notice therefore starts about 11
    // seconds after this one.
    const auto x0 = static_cast<float>(random_number(200, 700));
    const auto x1 = static_cast<float>(random_number(200, 700));
    setPosition({x0, -200});
    stopAllActions();
    runAction(act::sequence(act::cardinalSplineTo(7, {{x0, -200}, {x0 + (x1 - x0) / 2, -200}, {x1, 500}}, 0),
                            act::delay(2), act::moveTo(2, {x1, 700}), act::call([this] { callback(); })));
}

void QNNotifyFarm::onFinishDownload(MessageDownload* download) {
    if (!download || thumbnailUrl_.empty() || download->url != thumbnailUrl_) return;
    // The name can be rebuilt from current_ because shownotify clears the address whenever it
    // takes a new notice, so a matching address means the same notice.
    const std::string local = FarmItem::farmFolder() + "thumb/" + thumbnailName(current_);
    thumbnailUrl_.clear();
    // If the flight ended during the download, the picture is left out; the node is hidden by
    // then.
    if (showing_) thumbnail_ = add(ui::picture(local).anchor(0.5F, 0.5F).at(50, 0));
}

void QNNotifyFarm::callback() {
    showing_ = false;
    if (!notices_.empty()) {
        shownotify();
    } else {
        setVisible(false);
    }
}

void QNNotifyFarm::goTouchUpInsideAction() {
    QNSetting::getInstance()->playEffectButton();
    routes::showFarm();
}

// Tested in the node's own space, so it follows the bubble as it moves. The left and lower edges
// count as inside, the right and upper ones do not: x runs from 0 to just under 100.
bool QNNotifyFarm::contains(const Touch& touch) const {
    const Point inside = convertToNodeSpace(touch.getLocation());
    const Size size = getContentSize();
    return inside.x >= 0 && inside.y >= 0 && inside.x < size.width && inside.y < size.height;
}

bool QNNotifyFarm::onTouchBegan(Touch& touch) {
    // A node's own flag stays true under a hidden parent, so the whole chain is checked before the
    // touch is taken.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return contains(touch);
}

void QNNotifyFarm::onTouchEnded(Touch& touch) {
    // Checked again at release: sliding off the bubble cancels the tap, as does the bubble
    // floating away from under a resting finger.
    if (contains(touch)) goTouchUpInsideAction();
}

}  // namespace tovin
