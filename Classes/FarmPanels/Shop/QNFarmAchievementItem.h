// One achievement in the house: what it asks, how far the player is, what it pays, and the button that claims it.
#pragma once

#include "CustomControl/KVControlProgressBar.h"
#include "Engine/Controls/Button.h"
#include "FarmPanels/Shop/QNFarmInventItem.h"
#include "Network/Farm/Model/QNFarmQuest.h"

namespace tovin {

class QNFarmAchievementItem final : public Control {
public:
    static constexpr Size kSize{480, 118};
    static constexpr int kRewardIcons = 4;

    QNFarmAchievementItem();

    // The quest is the panel's copy: a claim marks it, so that a refilled row keeps its button hidden.
    void setItem(const Ref<QNFarmQuest>& quest);
    void doneTouchUpInsideAction();
    Button& getClaimButton() const { return *doneButton_; }
    const QNFarmInventItem& getRewardIcon(int index) const { return *rewards_.at(index); }

private:
    std::array<Ref<QNFarmInventItem>, kRewardIcons> rewards_;
    Ref<BitmapLabel> nameLabel_;
    Ref<Button> doneButton_;
    Ref<Label> descriptionLabel_;
    Ref<QNFarmQuest> quest_;
    Ref<BitmapLabel> progressLabel_;
    Ref<KVControlProgressBar> progress_;
};

}  // namespace tovin
