// A defender building and the horse that guards it. In a battle the guard chases an attacker that comes within reach,
// strikes it at its own pace, kicks when its skill is ready, and walks home once the attacker is gone. The guard walks
// in the grid's layer, so that it can cross the whole farm.
#pragma once

#include "Animation/QNAnimationNode.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Sprite.h"
#include "FarmWorld/FarmItem.h"
#include "Network/Farm/Layout/CellKinds.h"

namespace tovin {

class HorseAttack;
class KVControlProgressBar;
class QNFarmItem;

class DefenderBase final : public FarmItem, public AnimFinishDelegateProtocol {
public:
    DefenderBase(Ref<QNDefender> cell, Node* parentLayer);
    ~DefenderBase() override;
    static Ref<DefenderBase> create(Ref<QNDefender> cell, Node* parentLayer) {
        return makeRef<DefenderBase>(std::move(cell), parentLayer);
    }

    QNDefender& getDefender() const { return static_cast<QNDefender&>(getCellInfo()); }
    void addDefen(int horseId, int horseMetaId);
    void removeDefen();
    void remove();
    bool isInRange(Point point, bool strict) const;
    void setAttacked(HorseAttack& horse);
    void reducedHP(int amount);
    void hit(float seconds);
    void setIce(int recipeId, int weaponType, float seconds);
    void setHorseHit();
    void setwin(bool won) { win_ = won ? 1 : 0; }
    int getWin() const { return win_; }
    void addCirle();
    void removeCirle();
    Point getPosHorse() const;
    Point getPosBattle() const override;
    void animTouch() override;
    void setSelect(bool selected) override;
    void updatePos(Point point, int pos) override;
    // The upgrade that the server began at the item's upgrade time: a building site until the next level is reported.
    void upgrade(const QNFarmItem& item);
    void upgrade();
    bool isUpgrading() const { return siteAnim_ != nullptr; }
    ParticleSystem* getLevelUp() const { return levelUp_.get(); }

    bool hasGuard() const { return horseNode_ != nullptr; }
    bool hasHpBar() const { return hpBar_ != nullptr; }
    bool hasIce() const { return iceAnim_ != nullptr || iceLabel_ != nullptr; }
    bool isFrozen() const { return frozen_; }
    HorseAttack* getTarget() const { return target_.get(); }
    int getCounter() const { return counter_; }

    void updateAttack(float dt);
    void onFinished(const std::string& name) override;
    void onFinishDownload(MessageDownload* download) override;

protected:
    void loadItem() override;

private:
    void addGuard(Point at);
    void dropGuard();
    void takeBattleValues(bool withExp);
    void addHpBar(float y);
    bool hasFinished();
    void fight(HorseAttack& attacker);
    void chase();
    void goHome();
    void faceTarget(bool towardsEnd);
    void finishIce();
    void buildIce(const std::string& image, bool loop);
    Point home() const;
    float reach() const;
    void waitForNextLevel();

    Ref<QNAnimationNode> horseNode_;
    Ref<KVControlProgressBar> hpBar_;
    Ref<Sprite> buildingSprite_;
    Ref<Sprite> rangeSprite_;
    Ref<QNAnimationBase> iceAnim_;
    Ref<QNAnimationBase> siteAnim_;
    Ref<BitmapLabel> iceLabel_;
    // The burst of a level reached; it waits stopped and hidden.
    Ref<ParticleSystem> levelUp_;
    float iceTime_ = 0;
    float secondsPer100_ = 0;
    int attackSpeed_ = 0;
    int range_ = 0;
    int startHp_ = 0;
    int maxHp_ = 0;
    int shownHp_ = 0;
    int damage_ = 0;
    int skillDmg_ = 0;
    int skillCoolDown_ = 0;
    int counter_ = 15;
    bool moving_ = false;
    bool attacking_ = false;
    bool kicking_ = false;
    int win_ = -1;
    WeakRef<Node> parentLayer_;
    int iceRecipeId_ = 0;
    bool frozen_ = false;
    WeakRef<HorseAttack> target_;
};

}  // namespace tovin
