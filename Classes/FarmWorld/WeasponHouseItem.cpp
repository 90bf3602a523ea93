/*
 * Shows the finished tasks of a workshop as hopping icons and claims them when the owner taps one.
 * The icons in products_ are only a picture of the task list: addProductions drops them all and
 * builds them again, and loading, refreshing, a fitting download and removeProduct all go through
 * it. One hand, found by its tag, serves two hints, and a farm flag for each tells whether that
 * hint is still needed.
 */
#include "FarmWorld/WeasponHouseItem.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Action.h"
#include "FarmWorld/FreezeEffect.h"
#include "Network/Farm/Model/QNFarmItemRecipe.h"
#include "Network/Farm/Model/QNFarmProductionTask.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Ui.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kProductDepth = 6;
constexpr int kHintDepth = 10;
constexpr float kHop = 80;

}  // namespace

WeasponHouseItem::WeasponHouseItem(Ref<QNWeasponHouse> workshop) : HouseItem(std::move(workshop)) {}

void WeasponHouseItem::loadItem() {
    HouseItem::loadItem();
    addProductions();
}

void WeasponHouseItem::addProductions() {
    // Icons are children of this node as well as entries of the list, so they leave the parent
    // before the list forgets them.
    for (const auto& product : products_) product->removeFromParent();
    products_.clear();
    const auto now = QNSettingFarm::getInstance()->timenow();
    const float middle = getCellInfo().w * 75.0F;
    for (const auto& task : getWorkshop().tasks) {
        if (products_.size() >= kMostProducts) break;
        if (task->getTaskTime() > now) continue;
        const auto recipe = QNFarmManager::getInstance()->getItemRecipeMeta(task->getRecipeId());
        // A product whose package is not here yet takes no place; it comes when the package does.
        if (!recipe || !freeze_effect::isReady(*recipe)) continue;
        auto icon = Sprite::create(farmFolder() + recipe->getImage() + "_item.png");
        if (!icon) continue;
        const auto k = static_cast<float>(products_.size());
        // Places count the icons shown, so a skipped task leaves no gap. The first three climb to
        // the right, at middle + 30, + 90 and + 150 with heights 50, 100 and 150; the next three
        // climb to the left, at middle - 30, - 90 and - 150 with heights 35, 75 and 115.
        icon->setPosition(k <= 2 ? Point{middle + 60 * k + 30, 50 * (k + 1)}
                                 : Point{middle - 60 * k + 150, 40 * k - 85});
        // A random rest of about 0.2 to 1.2 seconds keeps the icons from hopping in step.
        const float rest = static_cast<float>(random_number(1, 150)) / 150 + 0.2F;
        icon->runAction(
            act::forever(act::sequence(act::moveBy(0.2F, {0, kHop}), act::moveBy(0.2F, {0, -kHop}), act::delay(rest))));
        products_.push_back(addChild(icon, kProductDepth));
    }
    if (!products_.empty() && !QNSettingFarm::getInstance()->isFlag(FarmFlag::ClaimProduction)) {
        addHint({middle, 30});
    }
}

void WeasponHouseItem::onFinishDownload(MessageDownload* download) {
    HouseItem::onFinishDownload(download);
    // The range test needs the product types to lie side by side in FarmMetaType, from Bomb to
    // Shield.
    if (download && download->type >= FarmMetaType::Bomb && download->type <= FarmMetaType::Shield) addProductions();
}

void WeasponHouseItem::setAttacked() {
    watchHP([this] { fall(); });
    hit();
}

void WeasponHouseItem::hit() {
    if (auto* figure = building()) figure->setAction("hit", true, true);
}

void WeasponHouseItem::fall() {
    if (auto* figure = building()) figure->setAction("fall", false);
    QNSetting::getInstance()->playEffect("farm/sound/mp3/barnfall.mp3");
}

void WeasponHouseItem::removeProduct(int recipeId, int count) {
    auto& tasks = getWorkshop().tasks;
    const auto now = QNSettingFarm::getInstance()->timenow();
    int left = std::max(count, 1);
    // Walks from the back, passing over other recipes and unfinished tasks. erase returns the
    // place after the erased task, so the next step back lands on the one before it: taking two of
    // A from A, B, A, A leaves A, B.
    for (auto task = tasks.end(); task != tasks.begin() && left > 0;) {
        --task;
        if ((*task)->getRecipeId() != recipeId || (*task)->getTaskTime() > now) continue;
        task = tasks.erase(task);
        --left;
    }
    addProductions();
}

void WeasponHouseItem::showtuto() {
    removeChildByTag(kHintTag);
    if (!QNSettingFarm::getInstance()->isFlag(FarmFlag::OpenTask)) {
        addHint({getCellInfo().w * 75.0F, getCellInfo().h * 100.0F});
    }
}

void WeasponHouseItem::animTouch() {
    bounce();
    auto* settings = QNSettingFarm::getInstance();
    if (settings->isFlag(FarmFlag::OpenTask)) return;
    removeChildByTag(kHintTag);
    settings->checkFlag(FarmFlag::OpenTask, true);
}

void WeasponHouseItem::addHint(Point at) {
    // The old hand goes first, so that the two hints never show together.
    removeChildByTag(kHintTag);
    add(ui::animation("farm/tuto/hand.json", "farm/tuto/hand.atlas")
            .looping("anim")
            .anchor(0.5F, 0.5F)
            .at(at)
            .tag(kHintTag)
            .z(kHintDepth));
}

bool WeasponHouseItem::collectAt(Point inGrid, bool ownFarm) {
    const Rect box = getBoundingBox();
    const Point at{inGrid.x - box.x, inGrid.y - box.y};
    const bool hit = std::ranges::any_of(products_, [&](const Ref<Node>& icon) {
        const Point p = icon->getPosition();
        // The touch box follows the icon through its hop. It starts 25 left of and below the
        // icon's position: an icon at (130, 50) takes taps from 105 to 225 across and from 25 to
        // 145 up.
        return Rect{p.x - 25, p.y - 25, 120, 120}.contains(at);
    });
    // On another's farm the tap still counts as a hit, but nothing is claimed.
    if (!hit || !ownFarm) return hit;
    auto* farm = QNFarmManager::getInstance();
    const int me = QNFarmManager::myUserId();
    const auto storage = farm->getFarmInvent(me);
    // All the icons must fit together: with a capacity of 50 and 46 in store, four products pass,
    // while five bring the toast and none is claimed. Without storage data the check is skipped.
    if (storage && storage->getCapacity() < static_cast<int>(products_.size()) + farm->getCurrentCapacityInvent(me)) {
        QNSetting::getInstance()->setContentToast(ui::text("inventoryfull"));
        QNSetting::getInstance()->setShowToast(true);
        return true;
    }
    farm->claimFarmProductList(getCellInfo().id);
    farm->pullFarmProductionTaskList(me);
    if (auto* settings = QNSettingFarm::getInstance(); !settings->isFlag(FarmFlag::ClaimProduction)) {
        removeChildByTag(kHintTag);
        settings->checkFlag(FarmFlag::ClaimProduction, true);
    }
    return true;
}

}  // namespace tovin
