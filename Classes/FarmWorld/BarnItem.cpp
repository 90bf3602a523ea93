/*
 * Draws a barn, the horses in its yard and the friends who helped them. The building is a still
 * sprite with a back and a front figure, and the horses stand between these two by depth. The
 * horses belong to the barn's cell; drawHorse gives each a figure and keeps it in horse.node, at
 * once or after its package has arrived. From then on updateHorse picks its action and walks every
 * 3 seconds, and updateZorder sets its depth every second. Horses without a node are left out of
 * both, and of touches.
 */
#include "FarmWorld/BarnItem.h"

#include <cmath>

#include "CustomControl/QNAvatarFriend.h"
#include "Engine/Scene/Action.h"
#include "Network/Farm/Model/QNFarmItemRecipe.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNFriendManager.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kHorseDepth = 10;
constexpr int kBackDepth = 1000;
constexpr int kFrontDepth = 2002;
constexpr int kHorseDownload = 100;
constexpr float kHorseTick = 3;
// A horse walks this many points a second, and walks only to a slot at least this far.
constexpr float kWalkSpeed = 75;
constexpr float kShortestWalk = 150;

std::int64_t now() {
    return QNSettingFarm::getInstance()->timenow();
}

std::string horseFolder() {
    return FarmItem::farmFolder() + "horse/";
}

constexpr int kHelperDepth = 2010;
constexpr std::size_t kHelperNameLength = 15;

// The first letters of a name, cut between characters.
std::string firstLetters(const std::string& name, std::size_t letters) {
    std::size_t end = 0;
    for (std::size_t count = 0; end < name.size(); ++end) {
        // A UTF-8 byte whose top bits are 10 continues a character; any other byte starts one.
        // Cutting "éa" (C3 A9 61) to one letter counts C3, passes A9 and stops at 61, so both
        // bytes of é are kept. A shorter name comes back whole.
        const bool starts = (static_cast<unsigned char>(name[end]) & 0xC0) != 0x80;
        if (starts && count++ == letters) break;
    }
    return name.substr(0, end);
}

bool busy(const QNHorseBaby& horse, std::int64_t at) {
    // Each time is the first moment at which the horse is free again: with a digest of 100 and
    // nothing else running, it is busy at 99 and free at 100.
    return at < horse.digest || at < horse.finishSleepTime || at < horse.finishTrainTime;
}

}  // namespace

BarnItem::BarnItem(Ref<QNBarn> barn) : FarmItem(std::move(barn)) {
    const auto& info = getCellInfo();
    setContentSize({info.w * 150.0F, info.h * 100.0F});
    initItem();
    schedule("updateHorse", kHorseTick, [this](float dt) { updateHorse(dt); });
    schedule("updateZorder", 1, [this](float dt) { updateZorder(dt); });
    showHelpers();
}

// A friend who helped several horses appears once.
void BarnItem::showHelpers() {
    std::vector<int> ids;
    for (const auto& horse : getBarn().horses) {
        for (const int id : horse->helpers) {
            if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
        }
    }
    // The flag follows the ids, not the avatars drawn: helpers who aren't among the friends still
    // count, so clearHelpers clears their entries in the manager as well.
    helpersShown_ = !ids.empty();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto helper = ids[i] > 0 ? QNFriendManager::getInstance()->getFriend(ids[i]) : nullptr;
        if (!helper) continue;
        auto avatar = makeRef<QNAvatarFriend>();
        avatar->setUserInfo(helper->getAvatar(), firstLetters(helper->getUserName(), kHelperNameLength));
        // Skipped ids keep their place in the row: if the second of three isn't a friend, the
        // avatars stand at (250, 0) and (310, 60).
        const auto step = static_cast<float>(30 * i);
        avatar->setPosition({250 + step, step});
        addChild(avatar, kHelperDepth, kHelperTag);
    }
}

void BarnItem::setSelect(bool selected) {
    FarmItem::setSelect(selected);
    // Deselecting clears the helpers as well as selecting.
    clearHelpers();
}

void BarnItem::clearHelpers() {
    if (!helpersShown_) return;
    // Dropping the flag first makes each later call return at once, so the manager is asked only
    // once for a set of helpers.
    helpersShown_ = false;
    for (const auto& horse : getBarn().horses) QNFarmManager::getInstance()->clearFarmHorseHelperList(horse->horseId);
    const auto& children = getChildren();
    // Runs from the last child down, because removeFromParent shortens the list being walked; this
    // way only children already checked move up.
    for (auto child = children.size(); child-- > 0;) {
        if (children[child]->getTag() == kHelperTag) children[child]->removeFromParent();
    }
}

// The parts have their own json files but share the atlas named after the barn's image. Null means
// that the data isn't there, so users of a part must check it.
Ref<QNAnimationBase> BarnItem::makePart(const std::string& json, int depth) {
    const auto& info = getCellInfo();
    const auto data =
        QNFileCacheManager::getInstance()->getAnimData(farmFolder() + json, farmFolder() + info.image + ".atlas");
    if (!data) return nullptr;
    auto part = QNAnimationBase::createWithData(data);
    part->setPosition({info.w * 75.0F, info.h * 50.0F});
    return addChild(part, depth);
}

void BarnItem::loadItem() {
    const auto& info = getCellInfo();
    setContentSize({info.w * 150.0F, info.h * 100.0F});
    // On a reload the building's old parts go before new ones are made. The horses stay: further
    // down, only those without a node are drawn.
    for (Node* node : {static_cast<Node*>(barnSprite_.get()), static_cast<Node*>(backAnim_.get()),
                       static_cast<Node*>(frontAnim_.get())}) {
        if (node) node->removeFromParent();
    }
    barnSprite_ = Sprite::create(farmFolder() + info.image + "3.png");
    if (barnSprite_) {
        barnSprite_->setPosition({info.w * 75.0F, info.h * 50.0F});
        addChild(barnSprite_, 1);
    }
    backAnim_ = makePart(info.image + "2.json", kBackDepth);
    frontAnim_ = makePart(info.image + "1.json", kFrontDepth);
    // An upgrade begun at 1000 and lasting 600 is still running at 1599 and over at 1600.
    const bool upgrading = now() < static_cast<std::int64_t>(info.lastUpgrade + info.totalUpgrade);
    if (upgrading) {
        upgrade();
    } else {
        norm();
    }
    for (const auto& horse : getBarn().horses) {
        if (!horse->node) drawHorse(*horse, nullptr);
    }
    if (info.rotation) setScaleX(-1);
    refesh();
}

void BarnItem::setAttacked() {
    watchHP([this] { fall(); });
    hit();
}

void BarnItem::hit() {
    // Either part may be missing, and the other still plays the hit. Falling is stricter and needs
    // both.
    for (auto* part : {backAnim_.get(), frontAnim_.get()}) {
        if (part) part->setAction("hit", true, true);
    }
}

void BarnItem::fall() {
    QNSetting::getInstance()->playEffect("farm/sound/mp3/barnfall.mp3");
    if (!backAnim_ || !frontAnim_) return;
    for (auto* part : {backAnim_.get(), frontAnim_.get()}) part->setAction("fall", false);
    const auto& info = getCellInfo();
    const std::string stem = farmFolder() + info.image;
    fallAnim_ = QNAnimationBase::createWithFile(stem + "fall.json", stem + ".atlas");
    if (fallAnim_) {
        fallAnim_->setPosition({info.w * 75.0F, info.h * 50.0F});
        fallAnim_->setAction("fall", false);
        // At depth 2 the falling figure covers the still sprite at 1 and stays behind the back
        // part at 1000.
        addChild(fallAnim_, 2);
    }
    // The still picture is darkened and stays in place.
    if (barnSprite_) barnSprite_->setTint({100, 100, 100});
}

std::string BarnItem::horseUrl(const QNHorseBaby& horse) const {
    // This address is also how onFinishDownload recognises the horses that wait for a package, so
    // the request and the comparison must both build it here.
    return QNFileCacheManager::getInstance()->getURLWithSize(resourceURL("/resource/tovin/farm/")) + horse.image +
           ".zip";
}

// A horse whose package is here is drawn at once; the others wait for it.
void BarnItem::drawHorse(QNHorseBaby& horse, const char* firstAction) {
    // The caller may name the first action; with null, actionOf works it out from the horse's
    // times.
    const std::string stem = horseFolder() + horse.image;
    const auto data = QNFileCacheManager::getInstance()->getAnimData(stem + ".json", stem + ".atlas");
    if (!data) {
        const auto& horses = getBarn().horses;
        // The index only labels the request. Finished packages are matched by address, so it may
        // go stale when the list changes meanwhile.
        const auto index = std::ranges::find(horses, &horse, &Ref<QNHorseBaby>::get) - horses.begin();
        QNFileCacheManager::getInstance()->downloadControler->download(
            MessageDownload::package(horseUrl(horse), horseFolder(), kHorseDownload, static_cast<int>(index)));
        return;
    }
    // A position outside the slots, such as the -1 from addHorse, is exchanged for a free one; a
    // valid position is kept.
    if (horse.pos < 0 || horse.pos >= kSlots) horse.pos = ranPosForHorse();
    auto figure = QNAnimationBase::createWithData(data);
    figure->setPosition(slotPoint(horse.pos));
    addChild(figure, kHorseDepth);
    // The stored node marks the horse as drawn: loadItem and onFinishDownload pass over it from
    // now on.
    horse.node = figure.get();
    // Facing depends on the figure's position, so this has to follow setPosition.
    face(*figure, horse);
    figure->setAction(firstAction ? firstAction : actionOf(horse, now()), true, true);
}

const char* BarnItem::actionOf(const QNHorseBaby& horse, std::int64_t at) {
    // With a digest of 500, sleep until 300 and no training, the horse sleeps at 200, stands at
    // 400 and is hungry from 500. Sleep goes before training when both are running.
    if (!busy(horse, at)) return "hungry";
    if (at < horse.finishSleepTime) return "sleep";
    if (at < horse.finishTrainTime) return "workout";
    return "stand";
}

float BarnItem::sizeOf(const QNHorseBaby& horse) {
    if (horse.exp >= horse.fullEXP) return 1;
    // A foal grows from 0.5 to nearly 0.8 and then jumps to full size. With a fullEXP of 200, half
    // is 100: 100 points give 0.65, 199 give 0.7985, and 200 give 1. The check on half avoids
    // dividing by zero when fullEXP is 1.
    const int half = horse.fullEXP / 2;
    return half > 0 ? horse.exp * 0.15F / half + 0.5F : 0.5F;
}

void BarnItem::face(Node& node, const QNHorseBaby& horse) const {
    // A horse in the right half gets the negative sign, the same one that updateHorse gives to a
    // horse walking right.
    const float dir = node.getPosition().x > getContentSize().width / 2 ? -1 : 1;
    const float size = sizeOf(horse);
    node.setScaleY(size);
    node.setScaleX(size * dir);
}

int BarnItem::ranPosForHorse() const {
    std::vector<int> free;
    for (int slot = 0; slot < kSlots; ++slot) {
        // A horse's own slot counts as taken, so one that strolls is sent elsewhere while another
        // slot is free. With every slot taken the answer is 0, and horses then share it.
        if (std::ranges::none_of(getBarn().horses, [&](const auto& horse) { return horse->pos == slot; })) {
            free.push_back(slot);
        }
    }
    if (free.empty()) return 0;
    return free[static_cast<std::size_t>(random_number(0, static_cast<int>(free.size()) - 1))];
}

Point BarnItem::slotPoint(int slot) const {
    const auto& info = getCellInfo();
    // Slots run row by row, w to a row, over a diamond: a column moves the point 75 right and 50
    // down, a row 75 left and 50 down. In a 4 by 4 barn, 600 by 400 points, slot 5 is column 1 of
    // row 1 and lies at (300, 250). The clamps keep slots beyond the footprint in its last row.
    const int w = std::max(1, info.w);
    const int col = std::clamp(slot % w, 0, w - 1);
    const int row = std::clamp((slot - col) / w, 0, std::max(0, info.h - 1));
    const Size size = getContentSize();
    Point point{size.width / 2 - (row - col) * 75.0F, size.height - (row + col) * 50.0F - 50};
    // The outer columns and rows are shifted: in that same barn slot 3 goes from (525, 200) to
    // (425, 180), and slot 13 from (150, 150) to (150, 220).
    if (col >= 3) {
        point.x -= 100;
        if (row == 0) point.y -= 20;
    }
    if (row >= 3 && col > 0) point.y += 70;
    return point;
}

void BarnItem::updateHorse(float /*dt*/) {
    const std::int64_t at = now();
    for (const auto& horse : getBarn().horses) {
        auto* node = dynamic_cast<QNAnimationBase*>(horse->node.get());
        if (!node) continue;
        // A walk of more than 225 points outlasts the 3 seconds between ticks and is cut short
        // here. The choice below then starts from where the horse has got to.
        node->stopAllActions();
        if (!busy(*horse, at)) {
            node->setAction("hungry", true, true);
            if (horse->exp >= horse->fullEXP && horse->fullEXP > 0) {
                // A free horse with its full experience gets the badge and stands instead of
                // looking hungry. hasBadge keeps every later tick from adding another one.
                if (!horse->hasBadge) node->addChild(Sprite::create("farm/toInvent.png"))->setPosition({25, 130});
                horse->hasBadge = true;
                node->setAction("stand", true, true);
                node->setScaleY(1);
                continue;
            }
        } else if (at < horse->finishSleepTime) {
            node->setAction("sleep", true, true);
        } else if (at < horse->finishTrainTime) {
            node->setAction("workout", true, true);
        } else {
            // Digesting: it strolls about the yard now and then.
            horse->lastSleepTime = horse->finishSleepTime = 0;
            const Point from = node->getPosition();
            // Two of the three results send the horse to a free slot; the third keeps its own,
            // which lets a walk that was cut short go on if at least 150 points remain.
            const int slot = random_number(0, 2) != 0 ? ranPosForHorse() : horse->pos;
            const Point to = slotPoint(slot);
            if (from.distanceTo(to) >= kShortestWalk) {
                // The slot is claimed as the walk starts, so no other horse picks it while this
                // one is on its way.
                horse->pos = slot;
                // Only the sign changes, so the horse keeps its size while it turns towards its
                // goal.
                node->setScaleX(std::abs(node->getScaleX()) * (to.x > from.x ? -1 : 1));
                node->setAction("move", true);
                node->runAction(act::sequence(act::moveTo(from.distanceTo(to) / kWalkSpeed, to),
                                              act::call([node] { node->setAction("stand", true); })));
                // Skips face, which would turn the walking horse by where it is instead of where
                // it is going.
                continue;
            }
            node->setAction("stand", true);
        }
        face(*node, *horse);
    }
}

void BarnItem::updateZorder(float /*dt*/) {
    for (const auto& horse : getBarn().horses) {
        // Horses lower in the yard are drawn in front: y 300 gives 1970 and y 100 gives 1990, both
        // between the back part at 1000 and the front at 2002.
        if (auto* node = horse->node.get()) node->setZOrder(static_cast<int>(2000 - node->getPosition().y / 10));
    }
}

Ref<QNHorseBaby> BarnItem::getHorse(int key) const {
    const auto& horses = getBarn().horses;
    // A negative key is a negated index, as addHorse returns for a horse without an id: -2 is the
    // third horse. Such a key holds only while no horse before it is removed. Zero and above are
    // looked up as ids, and null means no match.
    if (key < 0) return -key < static_cast<int>(horses.size()) ? horses[static_cast<std::size_t>(-key)] : nullptr;
    const auto found = std::ranges::find(horses, key, &QNHorseBaby::id);
    return found == horses.end() ? nullptr : *found;
}

int BarnItem::addHorse(const Ref<QNHorseBaby>& horse) {
    auto& horses = getBarn().horses;
    // The horse joins the list before it is drawn, because drawHorse looks up its index there, and
    // -1 makes drawHorse choose a slot for it.
    horses.push_back(horse);
    horse->pos = -1;
    drawHorse(*horse, nullptr);
    // For the third horse without an id this gives 1 - 3 = -2, which getHorse turns back into
    // index 2.
    return horse->id != 0 ? horse->id : 1 - static_cast<int>(horses.size());
}

void BarnItem::removeHorse(const Ref<QNHorseBaby>& horse) {
    if (auto* node = horse->node.get()) node->removeFromParent();
    std::erase(getBarn().horses, horse);
}

std::vector<Ref<QNHorseBaby>> BarnItem::getHorsesInTouch(Point inGrid) const {
    const Rect box = getBoundingBox();
    // Horses are placed relative to the barn, so the grid point is moved into the barn's box
    // first. All horses hit are returned: one at (300, 250) is hit from x 265 to 335 and y 230 to
    // 330.
    const Point at{inGrid.x - box.x, inGrid.y - box.y};
    std::vector<Ref<QNHorseBaby>> found;
    for (const auto& horse : getBarn().horses) {
        const auto* node = horse->node.get();
        if (!node) continue;
        const Point p = node->getPosition();
        if (Rect{p.x - 35, p.y - 20, 70, 100}.contains(at)) found.push_back(horse);
    }
    return found;
}

Ref<QNHorseBaby> BarnItem::horseAt(Point inGrid, bool exportGrown) {
    const Rect box = getBoundingBox();
    const Point at{inGrid.x - box.x, inGrid.y - box.y};
    for (const auto& horse : getBarn().horses) {
        const auto* node = horse->node.get();
        if (!node) continue;
        const Point p = node->getPosition();
        // The first horse in list order whose box holds the point decides, even where another
        // overlaps it. A foal is returned; a grown horse gives null and, when exportGrown is set,
        // is handed to the manager for export.
        if (!Rect{p.x - 50, p.y, 100, 100}.contains(at)) continue;
        if (horse->exp < horse->fullEXP) return horse;
        if (exportGrown) QNFarmManager::getInstance()->exportFarmHorse(horse->id);
        return nullptr;
    }
    return nullptr;
}

bool BarnItem::isTouchInside(Point inGrid) {
    // With false, testing a touch never exports a horse. A touch that hits no foal clears the
    // selected cell, yet still counts as inside within the barn's box.
    setSelectCell(horseAt(inGrid, false));
    return getBoundingBox().contains(inGrid);
}

// A foal's package draws every horse of the barn that waited for it, by its address whoever asked for it: the
// queue keeps one request for an address, so a foal bought from the shop may wait for the request of its picture
// under the finger.
void BarnItem::onFinishDownload(MessageDownload* download) {
    FarmItem::onFinishDownload(download);
    if (!download) return;
    // The package of this barn's own shield calls for refesh alone; no horse waits for it.
    if (download->type == FarmMetaType::Shield && download->id == getBarn().protectionMetaId) return refesh();
    const std::int64_t at = now();
    for (const auto& horse : getBarn().horses) {
        if (horse->node || horseUrl(*horse) != download->url) continue;
        // This is just the opening action; the next updateHorse chooses again from the horse's
        // times.
        const char* first = at >= horse->digest           ? "hungry"
                            : at < horse->finishTrainTime ? "workout"
                            : at < horse->finishSleepTime ? "sleep"
                                                          : "stand";
        drawHorse(*horse, first);
    }
}

}  // namespace tovin
