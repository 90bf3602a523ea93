// A building that stands for itself: the house, the storehouse and the market stall. Its figure stands on the middle
// of its footprint and plays "stand". While an upgrade runs a building site covers it; when the server reports the
// next level, the old figure hides and the new one shows.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "FarmWorld/FarmItem.h"

namespace tovin {

class QNFarmItem;

class HouseItem : public FarmItem, public AnimFinishDelegateProtocol {
public:
    explicit HouseItem(Ref<QNCell> cell);
    void animTouch() override;

    void show();
    void hide();
    // The upgrade that the server began at the item's upgrade time.
    void upgrade(const QNFarmItem& item);
    void upgrade();
    bool isUpgrading() const { return site_ != nullptr; }
    ParticleSystem* getLevelUp() const { return levelUp_.get(); }
    // The badge that tells of a reward waiting.
    void showNotify(bool visible);
    void onFinished(const std::string& name) override;

protected:
    void loadItem() override;
    QNAnimationBase* building() const { return figure_.get(); }

private:
    void waitForNextLevel(float dt);

    Ref<QNAnimationBase> figure_;
    Ref<QNAnimationBase> site_;
    Ref<Node> notifyBadge_;
    // The burst of a level reached; it waits stopped and hidden.
    Ref<ParticleSystem> levelUp_;
};

}  // namespace tovin
