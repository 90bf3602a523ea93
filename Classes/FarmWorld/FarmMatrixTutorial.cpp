// What the grid shows for the tutorial: a hand that points at the object of a step, and the points that the tutorial
// and the panels' hints aim at.
#include "Animation/QNAnimationBase.h"
#include "FarmPanels/FarmUI.h"
#include "FarmWorld/FarmMatrix.h"
#include "FarmWorld/HouseItem.h"
#include "FarmWorld/MapFarm.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Support/QNFileCacheManager.h"

namespace tovin {
namespace {

constexpr int kHandDepth = 3000;
constexpr float kOverBuilding = 250;
constexpr float kOverField = 50;
// The barn step, the storehouse step, the defender step, the two field steps and the drop step.
constexpr int kBarnStep = 2;
constexpr int kFirstFieldStep = 3;
constexpr int kSecondFieldStep = 4;
constexpr int kStorageStep = 7;
constexpr int kDropStep = 8;
constexpr int kDefenderStep = 12;
constexpr Point kDropPoint{900, 500};
// The hand of a first use of a weapon or horse.
constexpr int kHintTag = 99;
constexpr int kHintDepth = 5000;
constexpr int kHorseKind = 1;
constexpr Point kCloudHint{900, 800};

}  // namespace

const FarmItem* FarmMatrix::firstOfType(int type) const {
    const auto found = std::ranges::find_if(items_, [&](const auto& item) { return item->getCellInfo().type == type; });
    return found == items_.end() ? nullptr : found->get();
}

void FarmMatrix::onTuto(int step) {
    if (!tutoHand_) {
        const auto data = QNFileCacheManager::getInstance()->getAnimData("farm/tuto/hand.json", "farm/tuto/hand.atlas");
        if (!data) return;
        tutoHand_ = addChild(QNAnimationBase::createWithData(data), kHandDepth);
        tutoHand_->setAnchorPoint({0.5F, 0.5F});
        tutoHand_->setAction("anim", true);
        tutoHand_->setVisible(false);
    }
    const auto pointAt = [&](int type, float raise) {
        const FarmItem* item = firstOfType(type);
        if (item) tutoHand_->setPosition(item->getPosition() + Point{0, raise});
        return item != nullptr;
    };
    bool found = false;
    switch (step) {
        case kBarnStep: found = pointAt(FarmMetaType::Barn, kOverBuilding); break;
        case kStorageStep: found = pointAt(FarmMetaType::Storage, kOverBuilding); break;
        case kDefenderStep: found = pointAt(FarmMetaType::Defender, kOverBuilding); break;
        case kFirstFieldStep:
        case kSecondFieldStep: found = pointAt(FarmMetaType::Plot, kOverField); break;
        case kDropStep:
            tutoHand_->setPosition(kDropPoint);
            found = true;
            break;
        default: break;
    }
    if (!found) return;
    tutoHand_->setVisible(true);
    // The guide's bubble is fixed on the screen while the farm moves under it: the map brings what the lesson points
    // at, and the hand, out from under it.
    const FarmItem* item = step == kBarnStep ? firstOfType(FarmMetaType::Barn) : firstOfType(FarmMetaType::Plot);
    auto* map = getParent() ? dynamic_cast<MapFarm*>(getParent()->getParent()) : nullptr;
    if (!item || !map || !farmUI_ || step == kDropStep) return;
    const Point hand = convertToWorldSpace(tutoHand_->getPosition());
    const Rect target = item->getWorldBox().united({hand.x, hand.y, 1, 1});
    map->keepClearOf(target, farmUI_->guideBubble());
}

void FarmMatrix::onFinishTuto(int /*step*/) {
    if (tutoHand_) tutoHand_->setVisible(false);
}

// A horse of the attack bar or a weapon of the tray is picked; the first time, a hand shows where it goes.
void FarmMatrix::onEvent(long long id, int kind) {
    weaponId_ = id;
    weaponKind_ = kind;
    if (kind == kHorseKind) {
        if (farmUI_) farmUI_->closeRecips();
        if (tutoHand_) tutoHand_->setVisible(false);
    } else if (kind == 0) {
        return;
    } else {
        if (farmUI_) farmUI_->unSelectHorseAttack();
        if (kind < 0) return;
    }
    auto* settings = QNSettingFarm::getInstance();
    auto* farm = QNFarmManager::getInstance();
    Point at;
    if (attacker_) {
        if (settings->isFlag(FarmFlag::UseAttack) || farm->getCountWeaponAttack() < 1) return;
        at = kind == FarmMetaType::Healing ? getPosTuto(-1)
             : kind == FarmMetaType::Ice   ? getPosTuto(FarmMetaType::Defender)
                                           : getPosTuto(FarmMetaType::Barn);
    } else {
        if (settings->isFlag(FarmFlag::PutDefence) || farm->getCountWeaponDefen() < 1) return;
        at = kind == FarmMetaType::Cloud    ? kCloudHint
             : kind == FarmMetaType::Shield ? getPosTuto(FarmMetaType::Barn)
                                            : getPosTuto(0);
    }
    removeChildByTag(kHintTag);
    const auto data = QNFileCacheManager::getInstance()->getAnimData("farm/tuto/hand.json", "farm/tuto/hand.atlas");
    if (!data) return;
    auto hand = addChild(QNAnimationBase::createWithData(data), kHintDepth, kHintTag);
    hand->setAnchorPoint({0.5F, 0.5F});
    hand->setAction("anim", true);
    hand->setPosition(at);
}

// Kind 0 a free cell near the front of the farm, -1 the first attacking horse, else the first object of that type.
Point FarmMatrix::getPosTuto(int kind) const {
    if (kind == 0) {
        Point found{-1, -1};
        for (int x = 15; x <= 19; ++x) {
            for (int y = kSide - 1; y >= 21; --y) {
                const int index = getPosFormCellXY(x, y);
                if (layout_->matrix[index] != farm_grid::kFree) continue;
                found = getXYFormPos(index);
                break;
            }
        }
        return found;
    }
    if (kind == -1) return attackHorses_.empty() ? Point{-1, -1} : attackHorses_.front()->getPosition();
    const FarmItem* item = firstOfType(kind);
    return item ? item->getPosition() + Point{0, 100} : Point{-1, -1};
}

// The house shows its badge while a quest waits for its reward.
void FarmMatrix::notifyAchievement() {
    const bool done = QNFarmManager::getInstance()->checkDoneQuests(userId_);
    for (const auto& item : items_) {
        if (auto* house = dynamic_cast<HouseItem*>(item.get());
            house && item->getCellInfo().type == FarmMetaType::House) {
            house->showNotify(done);
        }
    }
}

}  // namespace tovin
