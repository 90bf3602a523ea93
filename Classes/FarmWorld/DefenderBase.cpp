/*
 * Runs a defence building and the horse that guards it, from drawing both to the guard's fight
 * with an attacker. The guard hangs on the parent layer, not under the building, so moves, removal
 * and destruction have to be passed on to it by hand. Battle values are taken from the building's
 * and the horse's meta once the guard is placed. An attacker comes in through setAttacked(), which
 * starts a walk; from then on the one-second updateAttack() tick chooses between fighting, going
 * home and finishing. Freezing and bombing suspend those choices until finishIce().
 */
#include "FarmWorld/DefenderBase.h"

#include "CustomControl/KVControlProgressBar.h"
#include "Engine/Scene/Action.h"
#include "FarmWorld/FreezeEffect.h"
#include "FarmWorld/HorseAttack.h"
#include "FarmWorld/ReduceHP.h"
#include "Network/Farm/FarmNumbers.h"
#include "Network/Farm/Layout/FarmGrid.h"
#include "Network/Farm/Model/QNFarmItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNHorseManager.h"
#include "Screen/Ui.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

// The two download types that onFinishDownload() tells apart: a guard's figure and the ice of a
// freeze.
constexpr int kHorseSkeleton = 1000;
constexpr int kIceDownload = 102;
constexpr int kMarkerTag = 100;
constexpr float kDepthBase = 1920;
// The skill counter starts part-filled, so a guard whose cooldown is 15 or less kicks on its first
// attacking tick, while one with a cooldown of 20 has about five more seconds to wait.
constexpr int kFirstCounter = 15;
constexpr float kBarScale = 0.3F;

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

// The lower a point lies on the layer, the further in front it is drawn: y 300 gives depth 1620, y
// 500 gives 1420.
int depthAt(Point point) {
    return static_cast<int>(kDepthBase - point.y);
}

}  // namespace

DefenderBase::DefenderBase(Ref<QNDefender> cell, Node* parentLayer)
    : FarmItem(std::move(cell)), parentLayer_(parentLayer) {
    initItem();
    const auto& info = getDefender();
    levelUp_ = makeRef<ParticleSystem>(QNFileCacheManager::getInstance()->getAnimData("farm/partical/lvlup.plist"));
    levelUp_->setPosition({info.w * 75.0F, info.h * 50.0F});
    // Stopped and hidden here, so that nothing bursts until waitForNextLevel() resets it.
    levelUp_->stopSystem();
    levelUp_->setVisible(false);
    addChild(levelUp_, 1);
}

// The parent layer holds the guard's node, so it would stay on the farm after its building was
// gone.
DefenderBase::~DefenderBase() {
    if (horseNode_) horseNode_->removeFromParent();
}

// The guard's resting place in the parent layer's coordinates, which is why the building's own
// position is added.
Point DefenderBase::home() const {
    return getPosition() + Point{100, 50};
}

// Can run again on a building already drawn: the building's picture is replaced, while the range
// circle, guard and HP bar are made only where they are lacking. The guard comes before
// takeBattleValues(), which sets HP only when there is a guard, and the bar comes last because it
// reads that HP.
void DefenderBase::loadItem() {
    auto& cell = getDefender();
    if (buildingSprite_) buildingSprite_->removeFromParent();
    buildingSprite_ = Sprite::create(farmFolder() + cell.image + ".png");
    setContentSize({cell.w * 150.0F, cell.h * 100.0F});
    if (buildingSprite_) {
        // The picture stands on its bottom edge, shifted by half of what the yard's height leaves
        // over. With h 2, a picture 260 high and z 20, that is (200 - 240) * 0.5, so it starts 20
        // below the cell's origin.
        const float height = buildingSprite_->getContentSize().height;
        add(ui::place(buildingSprite_)
                .anchor(0.5F, 0)
                .at(cell.w * 75.0F,
                    static_cast<float>(static_cast<int>((cell.h * 100.0F - (height - cell.z)) * 0.5F))));
    }
    if (!rangeSprite_) {
        rangeSprite_ =
            add(ui::picture("farm/circle_range.png").anchor(0.5F, 0.5F).at(cell.w * 75.0F, cell.h * 50.0F).z(-1));
    }
    // Capacity is the circle's scale; the height is flattened to 0.65 of it to lie on the slanted
    // ground. The circle shows for a moment and fades until the building is selected.
    rangeSprite_->setScaleX(static_cast<float>(cell.capacity));
    rangeSprite_->setScaleY(static_cast<float>(cell.capacity) * 0.65F);
    rangeSprite_->runAction(act::fadeOut(0.5F));
    if (cell.horseid > 0 && !horseNode_) addGuard(getPosition() + Point{50, 50});
    takeBattleValues(true);
    if (horseNode_ && !hpBar_) addHpBar(150);
    if (cell.rotation) setScaleX(-1);
    // An upgrade that was running when the building was loaded gets its site back, as long as its
    // end is still ahead of the farm's clock.
    const auto end = static_cast<std::int64_t>(cell.lastUpgrade + cell.totalUpgrade);
    if (QNSettingFarm::getInstance()->timenow() < end) upgrade();
    schedule("updateAttack", 1, [this](float dt) { updateAttack(dt); });
}

void DefenderBase::upgrade(const QNFarmItem& item) {
    getCellInfo().lastUpgrade = low32(item.getUpgradeTime());
    upgrade();
}

// Safe to repeat while a site stands, since the existing one is kept; the tick then polls the cell
// once a second for the next level.
void DefenderBase::upgrade() {
    if (!siteAnim_) siteAnim_ = addBuildingSite();
    schedule("upgrade", 1, [this](float) { waitForNextLevel(); });
}

// The server's report of the next level marks the cell; the site goes and the building of the new level bursts out.
void DefenderBase::waitForNextLevel() {
    auto& cell = getCellInfo();
    if (!cell.metaChanged) return;
    // Cleared at once so that one report gives one burst.
    cell.metaChanged = 0;
    // The poll stops and the site goes before initItem(), because loading can call upgrade() again
    // and would need both anew.
    unschedule("upgrade");
    QNSetting::getInstance()->playEffect("sound/mp3/levelup.mp3");
    if (siteAnim_) siteAnim_->removeFromParent();
    siteAnim_ = nullptr;
    initItem();
    levelUp_->setVisible(true);
    levelUp_->resetSystem();
}

// Without a parent layer no guard is made and horseNode_ stays null, which is why the other
// methods test it before use.
void DefenderBase::addGuard(Point at) {
    Node* layer = parentLayer_.get();
    if (!layer) return;
    horseNode_ = layer->addChild(
        QNAnimationNode::createWithData(QNFileCacheManager::getInstance()->getHorse(getDefender().horsemetaid)));
    horseNode_->setPosition(at);
    horseNode_->setZOrder(depthAt(at));
    horseNode_->setIdle(true);
}

// The guard goes, and whatever it carried with it.
void DefenderBase::dropGuard() {
    if (horseNode_) horseNode_->removeFromParent();
    horseNode_ = nullptr;
    hpBar_ = nullptr;
    iceAnim_ = nullptr;
    iceLabel_ = nullptr;
}

// A guard's HP is the building's share of its own: building HP times the horse's, over 100.
void DefenderBase::takeBattleValues(bool withExp) {
    auto& cell = getDefender();
    const auto itemMeta = farm().getItemMeta(cell.metaid);
    const auto horseMeta = QNHorseManager::getInstance()->getHorseMeta(cell.horsemetaid);
    const int defence = horseMeta ? horseMeta->getDefHP() : 0;
    secondsPer100_ = battle_pace::secondsPer100(horseMeta ? horseMeta->getMoveSpeed() : 0);
    attackSpeed_ = horseMeta ? horseMeta->getAttackSpeed() : 0;
    range_ = horseMeta ? horseMeta->getRange() : 0;
    damage_ = horseMeta ? horseMeta->getDamage() : 0;
    skillDmg_ = horseMeta ? horseMeta->getSkillDmg() : 0;
    skillCoolDown_ = horseMeta ? horseMeta->getSkillCoolDown() : 0;
    // Multiplied before dividing, to keep the integer share exact: building HP 150 and horse HP
    // 200 give 300.
    maxHp_ = (itemMeta ? itemMeta->getHP() : 0) * defence / 100;
    if (horseNode_) {
        // Damage the horse already had is carried over in full, not scaled. With a maximum of 300,
        // a horse at 180 of its own 200 starts at 180 + 300 - 200 = 280.
        startHp_ = shownHp_ = cell.hp = cell.horseHP + maxHp_ - defence;
        cell.maxHp = defence;
    }
    if (withExp) cell.battleExp = cell.startExp = QNSettingFarm::getMaxEXP(horseMeta ? horseMeta->getLevel() : 0);
    counter_ = kFirstCounter;
    win_ = -1;
    moving_ = attacking_ = kicking_ = false;
}

// The bar starts hidden, and updateAttack() shows it at the first loss of HP. A maximum of 0 gives
// an empty bar instead of a division by zero.
void DefenderBase::addHpBar(float y) {
    if (!horseNode_) return;
    hpBar_ = KVControlProgressBar::create("farm/timebase.png", "farm/timeyelow.png");
    hpBar_->setAnchorPoint({0.5F, 0});
    hpBar_->setPosition({0, y});
    hpBar_->setScaleX(kBarScale);
    hpBar_->setScaleY(kBarScale * 1.3F);
    hpBar_->setValue(maxHp_ > 0 ? static_cast<float>(getDefender().hp) / static_cast<float>(maxHp_) : 0);
    hpBar_->setVisible(false);
    horseNode_->addChild(hpBar_, 1);
}

// The horse that stood here is released from duty before its id is overwritten. The new guard must
// be placed before its battle values are taken, as HP is set only with a node; the experience
// already counted for the battle is left alone.
void DefenderBase::addDefen(int horseId, int horseMetaId) {
    auto& cell = getDefender();
    if (cell.horseid >= 1) farm().unsetDefendHorse(cell.horseid);
    cell.horseid = horseId;
    cell.horsemetaid = horseMetaId;
    if (horseId <= 0) return;
    dropGuard();
    addGuard(home());
    takeBattleValues(false);
}

void DefenderBase::removeDefen() {
    auto& cell = getDefender();
    if (cell.horseid > 0) {
        farm().unsetDefendHorse(cell.horseid);
        cell.horseid = cell.horsemetaid = 0;
        startHp_ = maxHp_ = shownHp_ = 0;
        dropGuard();
    }
    unschedule("updateAttack");
}

void DefenderBase::remove() {
    setRemoved();
    dropGuard();
    removeFromParent();
}

// The guard does not move with the building, so it is put back at home and its depth worked out
// for the new place.
void DefenderBase::updatePos(Point point, int pos) {
    FarmItem::updatePos(point, pos);
    if (!horseNode_) return;
    horseNode_->setPosition(home());
    horseNode_->setZOrder(depthAt(home()));
}

void DefenderBase::setSelect(bool selected) {
    if (!rangeSprite_) return;
    FarmItem::setSelect(selected);
    const auto capacity = static_cast<float>(getDefender().capacity);
    // A fade still running from the last change would work against the new one.
    rangeSprite_->stopAllActions();
    if (!selected) return rangeSprite_->runAction(act::fadeOut(0.5F));
    rangeSprite_->setScale(0);
    // The circle grows from nothing to a little over its size, then settles at the same
    // proportions loadItem() gives it.
    rangeSprite_->runAction(
        act::parallel(act::fadeIn(0.2F), act::sequence(act::scaleTo(0.3F, 1.2F * capacity, 0.75F * capacity),
                                                       act::scaleTo(0.1F, capacity, 0.65F * capacity))));
}

void DefenderBase::animTouch() {
    if (!buildingSprite_) return;
    buildingSprite_->runAction(
        act::sequence(act::scaleTo(0.2F, 0.9F), act::scaleTo(0.2F, 1.1F), act::scaleTo(0.2F, 1)));
}

Point DefenderBase::getPosHorse() const {
    return horseNode_ ? horseNode_->getPosition() : Point{};
}

// Falls back to the building's position when there is no guard, where getPosHorse() answers the
// origin.
Point DefenderBase::getPosBattle() const {
    return horseNode_ ? horseNode_->getPosition() : getPosition();
}

// The building's reach: its capacity times the circle's width, 0.35 of that either way.
float DefenderBase::reach() const {
    const float width = rangeSprite_ ? rangeSprite_->getContentSize().width : 0;
    return static_cast<float>(getDefender().capacity) * width * 0.7F * 0.5F;
}

// Within the building's reach, or else within the guard's own; the battle's scan skips a building that has nobody
// to send, or that already fights.
bool DefenderBase::isInRange(Point point, bool strict) const {
    if (!rangeSprite_) return false;
    const auto& cell = getDefender();
    if (strict && (cell.horseid < 1 || cell.hp < 1 || target_)) return false;
    const Point centre = getPosition() + Point{0, getContentSize().height * 0.5F};
    if (point.distanceTo(centre) <= reach()) return true;
    return horseNode_ && horseNode_->getPosition().distanceTo(point) <= static_cast<float>(range_);
}

// The latest attacker in range replaces an earlier target, and the guard sets off at once.
void DefenderBase::setAttacked(HorseAttack& horse) {
    if (!horseNode_ || !isInRange(horse.getEndPos(), false)) return;
    target_ = &horse;
    if (!hpBar_) addHpBar(160);
    chase();
}

// The guard heads for the attacker's end position and stops its own range short of it, on the same
// height. From x 500 with range 120, an end at 900 gives a goal of 780, and an end at 300 gives
// 420. A scale of -1 turns the figure to the right.
void DefenderBase::chase() {
    HorseAttack* target = target_.get();
    if (!target || !horseNode_) return;
    const Point end = target->getEndPos();
    moving_ = attacking_ = kicking_ = false;
    const int column = getDefender().pos % farm_grid::kSide;
    const Point at = horseNode_->getPosition();
    Point goal;
    if ((column <= 1 && at.x <= getPosition().x) || (column >= farm_grid::kSide - 1 && at.x >= getPosition().x)) {
        // At the farm's edge the guard keeps to the building's side.
        goal = {getPosition().x, end.y};
    } else if (end.x > at.x) {
        goal = {end.x - static_cast<float>(range_), end.y};
        horseNode_->setScaleX(-1);
    } else {
        goal = {end.x + static_cast<float>(range_), end.y};
        horseNode_->setScaleX(1);
    }
    horseNode_->stopAllActions();
    horseNode_->runAction(act::sequence(
        act::moveTo(battle_pace::walkSeconds(at.distanceTo(goal), secondsPer100_), goal), act::call([this] {
            if (horseNode_) horseNode_->setIdle(true);
        })));
    horseNode_->setMove(true);
    // Keeps fight() from starting the walk afresh on every tick.
    moving_ = true;
}

// Needs a guard, which updateAttack() has checked before calling. Dropping the target leaves the
// guard idle until setAttacked() gives it another.
void DefenderBase::goHome() {
    horseNode_->stopAllActions();
    horseNode_->setIdle(true);
    target_ = nullptr;
    moving_ = attacking_ = kicking_ = false;
    const Point at = horseNode_->getPosition();
    horseNode_->setScaleX(home().x > at.x ? -1.0F : 1.0F);
    horseNode_->runAction(act::sequence(
        act::moveTo(battle_pace::walkSeconds(at.distanceTo(home()), secondsPer100_), home()), act::call([this] {
            if (horseNode_) horseNode_->setIdle(true);
        })));
}

void DefenderBase::faceTarget(bool towardsEnd) {
    HorseAttack* target = target_.get();
    if (!target || !horseNode_) return;
    const float x = horseNode_->getPosition().x;
    if (towardsEnd) {
        horseNode_->setScaleX(target->getEndPos().x > x ? -1.0F : 1.0F);
    } else {
        horseNode_->setScaleX(x > target->getPosition().x ? 1.0F : -1.0F);
    }
}

// The bar is refreshed even while frozen, but the skill counter, the end check and the fight all
// wait. A guard brought below 1 HP in the ice therefore falls only after it thaws.
void DefenderBase::updateAttack(float dt) {
    auto& cell = getDefender();
    if (hpBar_ && maxHp_ > 0) hpBar_->setValue(static_cast<float>(cell.hp) / static_cast<float>(maxHp_));
    if (hpBar_ && shownHp_ > cell.hp) {
        hpBar_->setVisible(true);
        shownHp_ = cell.hp;
    }
    if (frozen_) return freeze_effect::countDown(iceLabel_.get(), iceTime_, dt);
    counter_ = static_cast<int>(static_cast<float>(counter_) + dt);
    if (!horseNode_ || hasFinished()) return;
    HorseAttack* target = target_.get();
    if (target && (target->getHP() <= 0 || !isInRange(target->getPosition(), false))) return goHome();
    if (target) fight(*target);
}

// The battle's end, or the guard's: it cheers, loses or falls, and its tick stops.
bool DefenderBase::hasFinished() {
    if (win_ == -1 && getDefender().hp >= 1) return false;
    horseNode_->stopAllActions();
    unschedule("updateAttack");
    if (win_ == 1) {
        horseNode_->setCheers(true);
    } else if (win_ != -1) {
        horseNode_->setLose(false);
    } else {
        horseNode_->setBombed(false);
        target_ = nullptr;
        QNSetting::getInstance()->playEffect("sound/sapham.ogg");
        horseNode_->runAction(act::sequence(act::delay(1), act::scaleTo(0.2F, 0.6F)));
    }
    return true;
}

// One step per tick through walking, attacking and kicking. Coming into range only takes up the
// attack stance; blows start on a later tick.
void DefenderBase::fight(HorseAttack& attacker) {
    HorseAttack* target = &attacker;
    const auto& cell = getDefender();
    horseNode_->setZOrder(depthAt(horseNode_->getPosition()) + 10);
    const float distance = horseNode_->getPosition().distanceTo(target->getPosition());
    const auto reachOfGuard = static_cast<float>(range_);
    if (!attacking_ && !kicking_ && distance <= reachOfGuard) {
        horseNode_->stopAllActions();
        faceTarget(false);
        horseNode_->setAttack(true);
        attacking_ = true;
        moving_ = kicking_ = false;
        return;
    }
    if (!moving_ && distance > reachOfGuard && isInRange(target->getEndPos(), false)) return chase();
    if (attacking_) {
        // A ready skill takes the place of the ordinary blow. The kick shows now, but its damage
        // waits for the animation to end, and the counter starts again from 0.
        if (counter_ >= skillCoolDown_) {
            attacking_ = false;
            kicking_ = true;
            QNSetting::getInstance()->playEffectHorseKick(cell.horsemetaid);
            horseNode_->setKick(false);
            target->setHitAction();
            counter_ = 0;
        } else if (battle_pace::strikesAt(counter_, attackSpeed_)) {
            target->reducedHP(damage_);
            QNSetting::getInstance()->playEffect("farm/sound/mp3/attack.mp3");
        }
        faceTarget(false);
        return;
    }
    // The kick lands here, after which the guard returns to ordinary blows.
    if (kicking_ && horseNode_->isFinished()) {
        QNSetting::getInstance()->playEffect("farm/sound/mp3/hit.mp3");
        attacking_ = true;
        kicking_ = false;
        horseNode_->setAttack(true);
        target->reducedHP(skillDmg_);
        faceTarget(true);
    }
}

// HP may drop below 0, so the checks for a fallen guard compare with 1 and not with 0. The
// floating number goes on the building's parent, in the same coordinates as the guard.
void DefenderBase::reducedHP(int amount) {
    getDefender().hp -= amount;
    if (horseNode_ && getParent()) {
        const Point at = horseNode_->getPosition();
        getParent()->add(ui::place(ReduceHP::create(-amount)).at(at.x + 50, at.y + 150));
    }
}

void DefenderBase::setHorseHit() {
    // A kick is left to play out, because fight() waits for that animation to finish before it
    // deals the damage.
    if (horseNode_ && !kicking_) horseNode_->setHitAndAttack();
}

// Freezing ends the current fight: the target is forgotten, so after the thaw the guard waits for
// a new setAttacked(). If the ice's package is not ready, the freeze still holds and
// onFinishDownload() adds the picture later.
void DefenderBase::setIce(int recipeId, int /*weaponType*/, float seconds) {
    if (horseNode_) {
        horseNode_->setIdle(true);
        horseNode_->stopAllActions();
    }
    moving_ = attacking_ = kicking_ = false;
    target_ = nullptr;
    iceTime_ = seconds;
    frozen_ = true;
    iceRecipeId_ = recipeId;
    // The timer runs on the building, so stopping the guard's actions cannot cancel the thaw.
    runAction(act::after(seconds, [this] { finishIce(); }));
    const auto recipe = farm().getItemRecipeMeta(recipeId);
    if (recipe && freeze_effect::isReady(*recipe) && horseNode_) buildIce(recipe->getImage(), false);
}

// The building is handed over as listener, and onFinished() moves the ice on from "show" to
// "stand".
void DefenderBase::buildIce(const std::string& image, bool loop) {
    if (iceAnim_) iceAnim_->removeFromParent();
    iceAnim_ = freeze_effect::build(*horseNode_, image, this, loop, iceLabel_);
}

// Stops the guard as a freeze does, but without ice, and shares finishIce() as its end. The bombed
// figure is given whole seconds, one less than the stun: 4.5 becomes 3.
void DefenderBase::hit(float seconds) {
    if (horseNode_) {
        horseNode_->stopAllActions();
        horseNode_->setLose(false);
        horseNode_->setBombed(static_cast<int>(seconds - 1), false);
    }
    moving_ = attacking_ = kicking_ = false;
    target_ = nullptr;
    frozen_ = true;
    if (iceAnim_) iceAnim_->removeFromParent();
    iceAnim_ = nullptr;
    iceLabel_ = nullptr;
    runAction(act::after(seconds, [this] { finishIce(); }));
}

void DefenderBase::finishIce() {
    if (horseNode_) horseNode_->setIdle(true);
    frozen_ = false;
    if (iceAnim_) iceAnim_->setAction("hide", false);
}

void DefenderBase::onFinished(const std::string& name) {
    if (name == "show" && iceAnim_) iceAnim_->setAction("stand", true);
}

void DefenderBase::onFinishDownload(MessageDownload* download) {
    FarmItem::onFinishDownload(download);
    if (!download) return;
    const auto& cell = getDefender();
    // The figure has arrived for the horse still on guard, so the node is rebuilt with it.
    // dropGuard() also clears the bar, hence the new one.
    if (download->type == kHorseSkeleton && download->id == cell.horsemetaid && cell.horseid > 0) {
        dropGuard();
        addGuard(home());
        addHpBar(160);
        return;
    }
    // Ice that arrives after the thaw, or for another recipe, is ignored.
    if (download->type == kIceDownload && iceRecipeId_ > 0 && download->id == iceRecipeId_ && frozen_ && horseNode_) {
        if (const auto recipe = farm().getItemRecipeMeta(iceRecipeId_)) buildIce(recipe->getImage(), true);
    }
}

// The marker pulses for 0.4 seconds and rests for one, without end; its tag is how removeCirle()
// finds it.
void DefenderBase::addCirle() {
    if (!horseNode_) return;
    horseNode_->addChild(ui::picture("farm/weaattack.png").anchor(0.5F, 0.5F).at(0, 50).node(), 0, kMarkerTag)
        ->runAction(act::forever(act::sequence(act::scaleTo(0.2F, 1.2F), act::scaleTo(0.2F, 1), act::delay(1))));
}

void DefenderBase::removeCirle() {
    if (horseNode_) horseNode_->removeChildByTag(kMarkerTag);
}

}  // namespace tovin
