// The lucky wheel as the server last defined it, and the free spins that the player has left.
#pragma once

#include "Network/LuckySpin/LSReward.h"
#include "Network/Manager/Manager.h"

namespace tovin {

class LSSpin : public Manager<LSSpin>, public SpinTexts {
public:
    static constexpr int kWheelFields = 12;

    // Reads all that follows the spin id. False, changing nothing, when it is cut off.
    bool readDefinition(int spinId, Message& message);
    const List<LSReward>& getRewardList() const { return rewards_; }
    // The reward's field on the wheel; -1 when it has none, or when the rewards do not fill the wheel.
    int getIndex(int rewardId) const;

    int getSpinId() const { return spinId_; }
    void setSpinId(int value) { spinId_ = value; }
    int getCost() const { return cost_; }
    void setCost(int value) { cost_ = value; }
    int getNewFreeSpin() const { return newFreeSpin_; }
    void setNewFreeSpin(int value) { newFreeSpin_ = value; }
    int getFreeSpin() const { return freeSpin_; }
    void setFreeSpin(int value) { freeSpin_ = value; }
    const std::string& getImageUrl() const { return imageUrl_; }
    void setImageUrl(std::string text) { imageUrl_ = std::move(text); }
    const std::string& getLink() const { return link_; }
    void setLink(std::string text) { link_ = std::move(text); }

private:
    int spinId_ = 0;
    int cost_ = 0;
    int newFreeSpin_ = 0;
    int freeSpin_ = 0;
    std::string imageUrl_;
    std::string link_;
    List<LSReward> rewards_;
};

}  // namespace tovin
