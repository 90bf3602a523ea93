// What the farm pays out on a claimed achievement and on products collected from a workshop, shown as it flies to
// its counters and into the storehouse.
#include "FarmPanels/FarmUI.h"
#include "FarmWorld/MapFarm.h"
#include "Network/Farm/Model/QNFarmItem.h"
#include "Network/Farm/Model/QNFarmQuestMeta.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Model/ValueBoxes.h"

namespace tovin {
namespace {

// An achievement's reward flies from the middle of the house panel, KEN and experience first, then the items in a row.
constexpr Point kRewardKen{700, 320};
constexpr Point kRewardExp{650, 320};
constexpr float kRewardItemsFrom = 600;
constexpr float kRewardToolsFrom = 550;
constexpr float kRewardItemStep = 30;
// The kinds of consumables an achievement pays, whose pictures its catalogue entry names.
constexpr int kConsumables[] = {22, 28, 29, 30};

// The picture that the item of an achievement's reward is drawn with, by its kind; none for a kind without one.
std::string rewardPicture(const QNFarmVegeItem& item) {
    auto* farm = QNFarmManager::getInstance();
    const int type = item.getMetaType();
    const auto imageOf = [](const auto& meta) { return meta ? meta->getImage() : std::string(); };
    if (type == FarmMetaType::Crop) return imageOf(farm->getHarvestMeta(item.getMetaId()));
    if (type == FarmMetaType::Seed) return imageOf(farm->getSeedMeta(item.getMetaId()));
    if (std::ranges::find(kConsumables, type) != std::end(kConsumables)) {
        return imageOf(farm->getConsumableItemMeta(item.getMetaId()));
    }
    if (type >= FarmMetaType::Bomb && type <= FarmMetaType::Shield) {
        return imageOf(farm->getItemRecipeMeta(item.getMetaId()));
    }
    return "";
}

}  // namespace

// The house panel drops the claimed row at once: the manager holds the achievement as claimed by now.
void MapFarm::showQuestReward(const ResultList& reply) {
    if (!farmUI_) return;
    const auto meta =
        reply.valueAt<QNBool>(2) ? QNFarmManager::getInstance()->getQuestMeta(reply.valueAt<QNInteger>(1)) : nullptr;
    if (meta) {
        farmUI_->animAddKEN(meta->getKen(), kRewardKen.x, kRewardKen.y);
        farmUI_->animAddEXP(meta->getExp(), kRewardExp.x, kRewardExp.y);
        float x = kRewardItemsFrom;
        for (const auto& item : meta->getVItems()) {
            farmUI_->showAnimItemToInvent(x, kRewardKen.y, item->getNum(), rewardPicture(*item), item->getMetaType());
            x += kRewardItemStep;
        }
        x = kRewardToolsFrom;
        for (const auto& tool : meta->getCItems()) {
            farmUI_->showAnimItemToInvent(x, kRewardKen.y, tool->getNum(), "", tool->getMetaType());
            x += kRewardItemStep;
        }
    }
    farmUI_->reloadDataHouse();
}

// The reply holds the workshop, then the products collected, then the experience they earned.
void MapFarm::showProductsCollected(const ResultList& reply) {
    if (reply.size() < 2) return;
    auto* farm = QNFarmManager::getInstance();
    const auto workshop = farm->getFarmItem(userId_, reply.valueAt<QNInteger64>(0));
    Point at{1, 1};
    for (std::size_t i = 1; i + 1 < reply.size(); ++i) {
        const auto* product = reply.at<QNFarmItemProduct>(i);
        if (!product) continue;
        if (workshop) at = grid_->updateItem(*workshop);
        const auto recipe = farm->getItemRecipeMeta(product->getMetaId());
        if (farmUI_) {
            farmUI_->showAnimItemToInvent(at.x, at.y, product->getNum(), recipe ? recipe->getImage() : "",
                                          FarmMetaType::Workshop);
        }
    }
    if (farmUI_) farmUI_->animAddEXP(reply.valueAt<QNInteger>(reply.size() - 1), at.x, at.y);
}

}  // namespace tovin
