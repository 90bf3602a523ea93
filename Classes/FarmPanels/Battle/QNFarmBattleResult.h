// The end of a farm battle: the stars won, one after another, the battle exp, the attacking horses with the hit
// points they kept and the exp they earned, the weapons used, and the rewards counted out; home leads back to the own
// farm.
#pragma once

#include "Network/Farm/Model/QNFarmBattle.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class QNFarmBattleResult final : public DialogLayer {
public:
    static constexpr int kHomeTag = 300;

    QNFarmBattleResult();

    void setItem(const Ref<QNFarmBattle>& battle);
    void homeTouchUpInsideAction();
    // The farm beneath stays in sight; the dialog keeps no touch for itself.
    bool onTouchBegan(Touch& /*touch*/) override { return false; }
    void calbacksoundstar();
    void calbacksound();

    Node& getHorsesNode() const { return *horsesNode_; }
    Node& getRewardsNode() const { return *rewardsNode_; }
    Node& getBanner() const { return *banner_; }

private:
    void addStars(int stars);
    void addLostHorses(const std::string& text);
    void addLostWeapons(const std::string& text);
    // Tells whether there was one.
    bool addRewards(const std::string& text);

    Ref<Node> horsesNode_;
    Ref<Node> rewardsNode_;
    Ref<Node> spareNode_;
    Ref<Node> banner_;
};

}  // namespace tovin
