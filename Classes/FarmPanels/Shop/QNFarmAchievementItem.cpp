#include "FarmPanels/Shop/QNFarmAchievementItem.h"

#include "Network/Farm/QNFarmManager.h"
#include "Screen/Ui.h"
#include "Support/QNLanguageManager.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr Color kInfoBrown{133, 70, 44};
constexpr int kKenReward = 46;
constexpr int kExpReward = 45;
// Top right corners. The rewards stand in a row at the upper right, clear of the bar, the text and the button.
constexpr Point kRewardPlaces[] = {{470, 108}, {420, 108}, {370, 108}, {320, 108}};

struct Reward {
    int metaId;
    int metaType;
    int count;
};

// KEN, experience, then the crops and seeds, then the tools; the workshop goods are not shown.
std::vector<Reward> rewardsOf(const QNFarmQuestMeta& meta) {
    std::vector<Reward> rewards;
    if (meta.getKen() > 0) rewards.push_back({0, kKenReward, meta.getKen()});
    if (meta.getExp() > 0) rewards.push_back({0, kExpReward, meta.getExp()});
    for (const auto& item : meta.getVItems())
        rewards.push_back({item->getMetaId(), item->getMetaType(), item->getNum()});
    for (const auto& item : meta.getCItems())
        rewards.push_back({item->getMetaId(), item->getMetaType(), item->getNum()});
    return rewards;
}

}  // namespace

QNFarmAchievementItem::QNFarmAchievementItem() {
    setContentSize(kSize);
    add(ui::picture("farm/bgachievementitem.png").anchor(0, 0).at(0, 0));
    add(ui::picture("farm/cup.png").anchor(0, 0).at(0, 20).z(1));
    // Icons are controls, which stand by their lower left corner: each is moved so its top right is at its place.
    for (std::size_t i = 0; i < rewards_.size(); ++i) {
        auto icon = add(ui::make<QNFarmInventItem>().scale(0.6F).z(2));
        rewards_[i] = icon;
    }
    nameLabel_ = add(ui::bitmapLabel("", "fonts/bluefont.fnt", 300).anchor(0, 1).at(80, 118).scale(0.7F).z(2));
    doneButton_ = add(ui::button("farm/done.png")
                          .anchor(0.5F, 0)
                          .at(418, 0)
                          .z(3)
                          .onTap(this, &QNFarmAchievementItem::doneTouchUpInsideAction));
    // One line in the strip under the name, from the cup to the rewards: a longer text is set smaller.
    descriptionLabel_ = add(ui::label("", 20).color(kInfoBrown).centeredIn(188, 30).anchor(0, 0).at(80, 62).z(2));
    progress_ = KVControlProgressBar::create("farm/timebase.png", "farm/timeblue.png");
    progress_->setAnchorPoint({0.5F, 0});
    progress_->setPosition({230, 15});
    progress_->setScale(0.45F);
    addChild(progress_, 1);
    progressLabel_ = add(ui::bitmapLabel("", "fonts/bluefont.fnt", 150).anchor(0.5F, 0).at(230, 15).scale(0.7F).z(2));
}

void QNFarmAchievementItem::setItem(const Ref<QNFarmQuest>& quest) {
    quest_ = quest;
    if (!quest_) return;
    const auto meta = QNFarmManager::getInstance()->getQuestMeta(quest_->getQuestMetaId());
    nameLabel_->setString(meta ? langeString(meta->getNameVI(), meta->getNameEN()) : "");
    descriptionLabel_->setString(meta ? langeString(meta->getDescVI(), meta->getDescEN()) : "");
    const int required = meta ? meta->getRequirement() : 0;
    // Nothing asked is as good as done.
    const double done = required > 0 ? static_cast<double>(quest_->getProgress()) / required : 1.0;
    progress_->setValue(static_cast<float>(std::min(done, 1.0)));
    progressLabel_->setString(std::to_string(quest_->getProgress()) + "/" + std::to_string(required));
    doneButton_->setVisible(quest_->getDoneTime() > 0 && quest_->getCheckedTime() == 0);

    const auto rewards = meta ? rewardsOf(*meta) : std::vector<Reward>{};
    for (std::size_t i = 0; i < rewards_.size(); ++i) {
        auto& icon = *rewards_[i];
        icon.setVisible(i < rewards.size());
        if (i >= rewards.size()) continue;
        const auto& reward = rewards[i];
        icon.setItem(reward.metaId, reward.metaType, reward.count);
        const bool money = reward.metaType == kKenReward || reward.metaType == kExpReward;
        icon.setScale(money ? 0.6F : 0.55F);
        const Size size = QNFarmInventItem::kSize * icon.getScaleX();
        icon.setPosition({kRewardPlaces[i].x - size.width, kRewardPlaces[i].y - size.height});
    }
}

void QNFarmAchievementItem::doneTouchUpInsideAction() {
    if (!quest_) return;
    doneButton_->setVisible(false);
    quest_->setCheckedTime(timeNow());
    QNFarmManager::getInstance()->claimFarmQuestReward(QNFarmManager::myUserId(), quest_->getQuestMetaId());
}

}  // namespace tovin
