/*
 * Runs one attacking horse as a small state machine driven by a one-second tick, updateAttack().
 * At most one of moving_, attacking_ and kicking_ is set; with none of them the horse is idle,
 * held or waiting for a target. A target comes in through addTarget(), whose walk ends in
 * finishMove(), and from there the tick takes strikes and kicks off the target cell's HP. Walks
 * and the thaw timer are both actions on this node, so addTarget(), chase(), setIce() and hit()
 * call stopAllActions() before they start their own.
 */
#include "FarmWorld/HorseAttack.h"

#include <cmath>

#include "CustomControl/KVControlProgressBar.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Action.h"
#include "FarmWorld/DefenderBase.h"
#include "FarmWorld/FarmItem.h"
#include "FarmWorld/FreezeEffect.h"
#include "FarmWorld/ReduceHP.h"
#include "Network/Farm/Layout/CellKinds.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNHorseManager.h"
#include "Screen/Ui.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kHorseSkeleton = 1000;
constexpr int kIceDownload = 102;
constexpr int kMarkerTag = 100;
constexpr float kDepthBase = 1920;
constexpr float kBarScale = 0.3F;
// Seconds to cross 100 map units for a horse that cannot move at all: it stays where it is.
constexpr float kStandingStill = 1e6F;

ActionPtr pulseForever() {
    return act::forever(act::sequence(act::scaleTo(0.2F, 1.2F), act::scaleTo(0.2F, 1), act::delay(1)));
}

}  // namespace

// A speed of 50 gives 2 seconds per 100 units, so walkSeconds() makes a 250-unit leg last 5
// seconds. Zero and negative speeds share the standing-still value.
float battle_pace::secondsPer100(int moveSpeed) {
    return moveSpeed > 0 ? 100.0F / static_cast<float>(moveSpeed) : kStandingStill;
}

float battle_pace::walkSeconds(float distance, float secondsPer100) {
    return distance / 100 * secondsPer100;
}

// The speed is tested first, so the remainder is never taken by zero. With a speed of 3 the counts
// 0, 3 and 6 strike.
bool battle_pace::strikesAt(int counter, int attackSpeed) {
    return attackSpeed > 0 && counter % attackSpeed == 0;
}

HorseAttack::HorseAttack(Ref<GameHorseProfile> profile, AttackListener* listener, Point point)
    : profile_(std::move(profile)), listener_(listener) {
    schedule("updateAttack", 1, [this](float dt) { updateAttack(dt); });

    const auto meta = QNHorseManager::getInstance()->getHorseMeta(getHorseMetaID());
    if (meta) {
        secondsPer100_ = battle_pace::secondsPer100(meta->getMoveSpeed());
        attackSpeed_ = meta->getAttackSpeed();
        range_ = meta->getRange();
        damage_ = meta->getDamage();
        skillDmg_ = meta->getSkillDmg();
        skillCoolDown_ = meta->getSkillCoolDown();
        maxHp_ = meta->getDefHP();
    } else {
        // Left at its initial 0, this would make every walk last no time, and a horse without a
        // meta would jump to its target.
        secondsPer100_ = battle_pace::secondsPer100(0);
    }
    hp_ = profile_ ? profile_->getHP() : 0;
    horseEXP_ = profile_ ? static_cast<int>(profile_->exp) : 0;
    attackEXP_ = fullAttackEXP_ = QNSettingFarm::getMaxEXP(profile_ ? profile_->level : 0);

    auto circle = ui::picture("farm/circle_range.png").anchor(0.5F, 0.5F).at(0, 0).z(-1).scale(0);
    // The floor of 1 keeps the division valid for a picture without width. A range of 300 over a
    // picture 200 wide gives a reach of 1.5, and 0.975 upwards, which flattens the circle onto the
    // ground.
    const float width = std::max(1.0F, circle.node()->getContentSize().width);
    const float reach = static_cast<float>(range_) / width;
    circle.node()->runAction(act::sequence(act::scaleTo(0.2F, 1.2F, 1), act::scaleTo(0.1F, 1, 0.8F),
                                           act::scaleTo(0.2F, reach, reach * 0.65F), act::delay(1),
                                           act::fadeOut(0.2F)));
    add(circle);

    horseNode_ =
        addChild(QNAnimationNode::createWithData(QNFileCacheManager::getInstance()->getHorse(getHorseMetaID())));
    horseNode_->setIdle(true);
    add(ui::picture("farm/manaicon.png").anchor(1, 0).at(-80, 150).z(2));
    hpBar_ = KVControlProgressBar::create("farm/timebase.png", "farm/timeblue.png");
    hpBar_->setAnchorPoint({0.5F, 0});
    hpBar_->setPosition({5, 150});
    // The bar's pictures are those of the status bubble: a third of their width suits a horse.
    hpBar_->setScaleX(kBarScale);
    hpBar_->setScaleY(kBarScale * 1.3F);
    hpBar_->setValue(1);
    addChild(hpBar_, 1);

    setPosition(point);
    // The lower a horse stands on the map, the further in front it is drawn: y 500 gives depth
    // 1420, y 300 gives 1620.
    setZOrder(static_cast<int>(kDepthBase - point.y));
    endPos_ = point;
}

HorseAttack::~HorseAttack() {
    unschedule("updateAttack");
}

bool HorseAttack::targetIsDefender() const {
    return targetCell_ && targetCell_->type == FarmMetaType::Defender;
}

Point HorseAttack::targetPoint() const {
    return targetItem_ ? targetItem_->getPosBattle() : getPosition();
}

// Chains one turn and one move per point. Each leg is timed from the point before it, not from
// where the horse stands now, so the speed stays even along the path. Null points are skipped, and
// an empty path leaves just the call to finishMove().
void HorseAttack::addTarget(const std::vector<Ref<QNPoint>>& path, Ref<QNCell> cell, Ref<FarmItem> item) {
    targetCell_ = std::move(cell);
    targetItem_ = std::move(item);
    std::vector<ActionPtr> steps;
    Point from = getPosition();
    for (const auto& point : path) {
        if (!point) continue;
        const Point to{static_cast<float>(point->x), static_cast<float>(point->y)};
        const float facing = from.x < to.x ? -1.0F : 1.0F;
        steps.push_back(act::call([this, facing] {
            setScaleX(facing);
            setScaleY(1);
        }));
        steps.push_back(act::moveTo(battle_pace::walkSeconds(from.distanceTo(to), secondsPer100_), to));
        from = to;
        endPos_ = to;
    }
    steps.push_back(act::call([this] { finishMove(); }));
    // The old walk has to go first: its own finishMove() would otherwise still fire and start the
    // attack halfway along the new path.
    stopAllActions();
    runAction(act::sequence(std::move(steps)));
    horseNode_->setMove(true);
    moving_ = true;
    attacking_ = kicking_ = false;
}

void HorseAttack::finishMove() {
    stopAllActions();
    horseNode_->setAttack(true);
    moving_ = false;
    attacking_ = true;
    kicking_ = false;
    endPos_ = getPosition();
    if (targetItem_) targetItem_->setAttacked();
    faceTarget();
}

void HorseAttack::faceTarget() {
    if (targetItem_) setScaleX(targetPoint().x > getPosition().x ? -1.0F : 1.0F);
}

void HorseAttack::dropTarget() {
    targetCell_ = nullptr;
    targetItem_ = nullptr;
}

void HorseAttack::updateAttack(float dt) {
    // Done ahead of the frozen check, so the bar follows the HP of a horse that is held as well.
    if (maxHp_ > 0) hpBar_->setValue(static_cast<float>(hp_) / static_cast<float>(maxHp_));
    // Nothing below runs while the horse is held: the counter stands still, and the battle's
    // result and the horse's death are handled on the first tick after finishIce().
    if (frozen_) return freeze_effect::countDown(iceLabel_.get(), iceTime_, dt);
    // Counts on while the horse walks or waits, so after a long walk the kick can be ready on
    // arrival.
    counter_ = static_cast<int>(static_cast<float>(counter_) + dt);
    if (win_ != -1) {
        stopAllActions();
        unschedule("updateAttack");
        if (win_ == 1) {
            horseNode_->setCheers(true);
        } else {
            horseNode_->setLose(false);
        }
        return;
    }
    if (hp_ < 1) {
        stopAllActions();
        unschedule("updateAttack");
        dropTarget();
        fall();
        QNFarmManager::getInstance()->removeAttackHorse(getHorseID());
        return;
    }
    setZOrder(static_cast<int>(kDepthBase - getPosition().y + 100));
    // The flags are cleared before the listener is asked, because an addTarget() made from within
    // that call sets moving_, and clearing afterwards would wipe it out. A horse that gets no
    // target asks again on the next tick.
    if (!targetItem_ || !targetCell_ || targetCell_->hp <= 0) {
        stopAllActions();
        horseNode_->setIdle(true);
        dropTarget();
        endPos_ = getPosition();
        moving_ = attacking_ = kicking_ = false;
        if (listener_) listener_->onGetTarget(*this);
        return;
    }
    const Point aim = targetPoint();
    const float distance = getPosition().distanceTo(aim);
    if (moving_) return;
    // Just a guard is followed when it is out of range; against any other target the horse strikes
    // from where its path ended.
    if (distance > static_cast<float>(range_) && targetIsDefender()) return chase(aim, distance);
    if (attacking_) {
        if (!targetIsDefender()) setZOrder(targetItem_->getZOrder() + 1);
        // The kick is tested before the normal strike and wins when both are due. With an attack
        // speed of 2 and a cooldown of 7, strikes fall at 2, 4 and 6, and at 7 the kick begins and
        // the count restarts.
        if (counter_ >= skillCoolDown_) {
            attacking_ = false;
            kicking_ = true;
            QNSetting::getInstance()->playEffectHorseKick(getHorseMetaID());
            horseNode_->setKick(false);
            if (auto* guard = dynamic_cast<DefenderBase*>(targetItem_.get())) guard->setHorseHit();
            counter_ = 0;
            faceTarget();
        } else if (battle_pace::strikesAt(counter_, attackSpeed_)) {
            strike(damage_, false);
        }
        return;
    }
    // The skill's damage lands here, on the first tick that finds the kick played out, not when it
    // begins. A new target, a freeze or a stun in between clears kicking_, and that damage is
    // never dealt.
    if (kicking_ && horseNode_->isFinished()) {
        attacking_ = true;
        kicking_ = false;
        horseNode_->setAttack(true);
        strike(skillDmg_, true);
        faceTarget();
    }
}

// Heads straight for the spot where the guard stood at this tick. If it has moved on by the time
// the horse arrives, the next tick measures the distance again and starts another chase.
void HorseAttack::chase(Point goal, float distance) {
    stopAllActions();
    runAction(act::sequence(act::moveTo(battle_pace::walkSeconds(distance, secondsPer100_), goal),
                            act::call([this] { finishMove(); })));
    horseNode_->setMove(true);
    moving_ = true;
    attacking_ = kicking_ = false;
}

void HorseAttack::strike(int amount, bool skill) {
    if (!targetCell_) return;
    targetCell_->hp -= amount;
    auto* sound = QNSetting::getInstance();
    if (!skill) sound->playEffect("farm/sound/mp3/attack.mp3");
    if (skill && targetIsDefender()) sound->playEffect("farm/sound/mp3/hit.mp3");
    // The guard loses what it has left; the attacker gains the strike's whole worth.
    if (auto* defender = dynamic_cast<QNDefender*>(targetCell_.get())) {
        const int worth = QNSettingFarm::getReduceEXP(amount);
        defender->battleExp = std::max(0, defender->battleExp - worth);
        attackEXP_ += worth;
    }
    // The number is added to the parent, not to the horse, whose mirroring through setScaleX()
    // would turn the digits round.
    if (targetCell_->type == FarmMetaType::Plot || !getParent()) return;
    const Point aim = targetPoint();
    const float rise = targetIsDefender() ? 150.0F : static_cast<float>(targetCell_->h * 100);
    getParent()->add(ui::place(ReduceHP::create(-amount)).at(aim.x, aim.y + rise));
}

void HorseAttack::fall() {
    if (horseNode_) horseNode_->setBombed(false);
    QNSetting::getInstance()->playEffect("sound/sapham.ogg");
    horseNode_->runAction(act::sequence(act::delay(1), act::scaleTo(0.2F, 0.6F)));
}

// The reverse of strike(): the horse's battle experience stops at 0 while the guard gains the full
// worth, so 20 left against a worth of 50 ends at 0 and gives 50. The guard credited is the
// horse's current target; without one, no experience changes hands.
void HorseAttack::reducedHP(int amount) {
    hp_ -= amount;
    if (hp_ < 1) fall();
    if (auto* defender = dynamic_cast<QNDefender*>(targetCell_.get())) {
        const int worth = QNSettingFarm::getReduceEXP(amount);
        attackEXP_ = std::max(0, attackEXP_ - worth);
        defender->battleExp += worth;
    }
    if (getParent()) {
        getParent()->add(ui::place(ReduceHP::create(-amount)).at(getPosition().x + 50, getPosition().y + 150));
    }
}

void HorseAttack::addHP(int amount) {
    // A fallen horse cannot be healed back to life, which agrees with isFullHP() counting it as
    // full.
    if (hp_ <= 0) return;
    hp_ += amount;
    if (getParent()) {
        getParent()->add(ui::place(ReduceHP::create(amount)).at(getPosition().x + 50, getPosition().y + 150));
    }
}

void HorseAttack::setHitAction() {
    // updateAttack() waits for the kick's animation to finish before it deals the skill's damage,
    // so a hit does not replace a kick under way.
    if (!kicking_) horseNode_->setHitAndAttack();
}

// Holds the horse even when the recipe or its package is not there yet; the figure can follow
// through onFinishDownload(). The target is dropped, so the thawed horse asks for a new one.
void HorseAttack::setIce(int recipeId, int /*weaponType*/, float seconds) {
    horseNode_->setIdle(true);
    moving_ = attacking_ = kicking_ = false;
    stopAllActions();
    dropTarget();
    frozen_ = true;
    iceRecipeId_ = recipeId;
    iceTime_ = seconds;
    // Must come after stopAllActions(), which would cancel the thaw and leave the horse frozen. A
    // second freeze thus restarts the time instead of adding to it.
    runAction(act::after(seconds, [this] { finishIce(); }));
    const auto recipe = QNFarmManager::getInstance()->getItemRecipeMeta(recipeId);
    if (recipe && freeze_effect::isReady(*recipe)) buildIce(recipe->getImage(), false);
}

void HorseAttack::buildIce(const std::string& image, bool loop) {
    if (iceAnim_) iceAnim_->removeFromParent();
    iceAnim_ = freeze_effect::build(*this, image, this, loop, iceLabel_);
}

// A stun uses the same frozen_ flag and the same finishIce() as ice, and it replaces a freeze
// still running: the old timer is stopped and the ice figure and its label are let go.
void HorseAttack::hit(float seconds) {
    horseNode_->setLose(false);
    horseNode_->setBombed(static_cast<int>(seconds - 1), false);
    moving_ = attacking_ = kicking_ = false;
    stopAllActions();
    dropTarget();
    frozen_ = true;
    if (iceAnim_) iceAnim_->removeFromParent();
    iceAnim_ = nullptr;
    iceLabel_ = nullptr;
    runAction(act::after(seconds, [this] { finishIce(); }));
}

void HorseAttack::finishIce() {
    frozen_ = false;
    iceTime_ = 0;
    if (iceAnim_) iceAnim_->setAction("hide", false);
}

void HorseAttack::onFinished(const std::string& name) {
    if (name == "show" && iceAnim_) iceAnim_->setAction("stand", true);
}

void HorseAttack::onFinishDownload(MessageDownload* download) {
    if (!download) return;
    if (download->type == kHorseSkeleton && download->id == getHorseMetaID()) {
        if (horseNode_) horseNode_->removeFromParent();
        horseNode_ =
            addChild(QNAnimationNode::createWithData(QNFileCacheManager::getInstance()->getHorse(getHorseMetaID())));
        // The new figure knows nothing of the old one's state, so the flags choose its animation
        // again. A kick starts over, and its damage waits for the new animation's end.
        if (moving_) {
            horseNode_->setMove(true);
        } else if (attacking_) {
            horseNode_->setAttack(true);
        } else if (kicking_) {
            horseNode_->setKick(false);
        } else {
            horseNode_->setIdle(true);
        }
        return;
    }
    // A package that arrives after the thaw, or for a recipe other than the latest one, builds
    // nothing.
    if (download->type == kIceDownload && iceRecipeId_ > 0 && download->id == iceRecipeId_ && frozen_) {
        if (const auto recipe = QNFarmManager::getInstance()->getItemRecipeMeta(iceRecipeId_)) {
            buildIce(recipe->getImage(), true);
        }
    }
}

void HorseAttack::addCirle() {
    addChild(ui::picture("farm/weamana.png").anchor(0.5F, 0.5F).at(0, 50).node(), 0, kMarkerTag)
        ->runAction(pulseForever());
}

void HorseAttack::removeCirle() {
    removeChildByTag(kMarkerTag);
}

}  // namespace tovin
