// A horse that an attacker has set down on another farm. It asks the battle for a target, walks its path there, strikes
// at its own pace, kicks when its skill is ready, takes the defenders' battle experience, can be frozen or stunned,
// and falls when its HP run out.
#pragma once

#include "Animation/QNAnimationNode.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Scene/Node.h"
#include "FarmWorld/FarmListeners.h"
#include "Network/Farm/Layout/QNCell.h"
#include "Network/Model/GameModel/GameHorseProfile.h"
#include "Support/MessageDownload.h"

namespace tovin {

class FarmItem;
class KVControlProgressBar;

// The arithmetic of a fighting unit, kept apart so that a meta with zeros in it cannot divide by them.
namespace battle_pace {
// Seconds to walk 100 map units; a unit that cannot move takes a very long time.
float secondsPer100(int moveSpeed);
float walkSeconds(float distance, float secondsPer100);
// A normal strike falls on every multiple of the attack speed; none without one.
bool strikesAt(int counter, int attackSpeed);
}  // namespace battle_pace

class HorseAttack final : public Node, public MessageDownloadListener, public AnimFinishDelegateProtocol {
public:
    HorseAttack(Ref<GameHorseProfile> profile, AttackListener* listener, Point point);
    ~HorseAttack() override;
    static Ref<HorseAttack> create(Ref<GameHorseProfile> profile, AttackListener* listener, Point point) {
        return makeRef<HorseAttack>(std::move(profile), listener, point);
    }

    void addTarget(const std::vector<Ref<QNPoint>>& path, Ref<QNCell> cell, Ref<FarmItem> item);
    void setIce(int recipeId, int weaponType, float seconds);
    void hit(float seconds);
    void reducedHP(int amount);
    void addHP(int amount);
    bool isFullHP() const { return hp_ <= 0 || hp_ >= maxHp_; }
    void setHitAction();
    void setwin(bool won) { win_ = won ? 1 : 0; }
    // -1 while the battle runs, then 1 won and 0 lost.
    int getWin() const { return win_; }
    void addCirle();
    void removeCirle();

    int getHorseMetaID() const { return profile_ ? profile_->metaId : -1; }
    int getHorseID() const { return profile_ ? static_cast<int>(profile_->horseId) : -1; }
    const Ref<GameHorseProfile>& getProfile() const { return profile_; }
    Point getPosHorse() const { return getPosition(); }
    Point getEndPos() const { return endPos_; }
    int getHP() const { return hp_; }
    void setHP(int hp) { hp_ = hp; }
    int getMaxHP() const { return maxHp_; }
    bool isFrozen() const { return frozen_; }
    bool hasTarget() const { return targetCell_ != nullptr; }
    const Ref<QNCell>& getTargetCell() const { return targetCell_; }

    int getHorseEXP() const { return horseEXP_; }
    void setHorseEXP(int exp) { horseEXP_ = exp; }
    int getAttackEXP() const { return attackEXP_; }
    void setAttackEXP(int exp) { attackEXP_ = exp; }
    int getFullAttackEXP() const { return fullAttackEXP_; }
    void setFullAttackEXP(int exp) { fullAttackEXP_ = exp; }
    // Reported to the server already: set down, and dead.
    bool reportedAdd = false;
    bool reportedDie = false;

    void updateAttack(float dt);
    void onFinished(const std::string& name) override;
    void onFinishDownload(MessageDownload* download) override;
    void onProcess(float /*received*/, float /*total*/, MessageDownload* /*download*/) override {}

private:
    void finishMove();
    void finishIce();
    void dropTarget();
    void faceTarget();
    void strike(int amount, bool skill);
    void fall();
    void chase(Point goal, float distance);
    void buildIce(const std::string& image, bool loop);
    bool targetIsDefender() const;
    Point targetPoint() const;

    int hp_ = 0;
    Ref<KVControlProgressBar> hpBar_;
    Ref<QNAnimationNode> horseNode_;
    Ref<QNAnimationBase> iceAnim_;
    Ref<BitmapLabel> iceLabel_;
    float iceTime_ = 0;
    // Held: the choice of horses may be replaced while the horse still fights.
    Ref<GameHorseProfile> profile_;
    Ref<QNCell> targetCell_;
    Ref<FarmItem> targetItem_;
    Point endPos_;
    float secondsPer100_ = 0;
    int attackSpeed_ = 0;
    int range_ = 0;
    int maxHp_ = 0;
    int damage_ = 0;
    int skillDmg_ = 0;
    int skillCoolDown_ = 0;
    int counter_ = 0;
    bool moving_ = false;
    int iceRecipeId_ = 0;
    bool frozen_ = false;
    bool attacking_ = false;
    bool kicking_ = false;
    int win_ = -1;
    AttackListener* listener_;
    int horseEXP_ = 0;
    int attackEXP_ = 0;
    int fullAttackEXP_ = 0;
    callbackMessageDownload downloads_{this};
};

}  // namespace tovin
