/*
 * Draws a horse with its level and hit points, heals it by the time that has passed, and groups
 * such cells into the bar of attack slots. fill() does the common work; setHorse() adds a tick
 * each second for a row, while setHorseAttack() stops the tick and shows the button that takes the
 * horse off. Hit points and the time they were reckoned at are written back into the shared horse
 * profile, so other cells with the same horse go on from there. Emptying a slot reports to a
 * listener, which can free the horse's row.
 */
#include "FarmPanels/Battle/QNHorseHero.h"

#include <algorithm>

#include "Engine/Scene/Action.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNHorseManager.h"
#include "Screen/Ui.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr Color kGrey{88, 88, 88};
constexpr Color kFree{255, 255, 255};
constexpr Size kSize{200, 210};
constexpr int kBadgeTag = 5;

std::int64_t now() {
    return QNSettingFarm::getInstance()->timenow();
}

// Hit points regained over that many seconds; a second a point while the server has given no rate.
std::int64_t healedIn(std::int64_t seconds) {
    const auto* settings = QNSettingFarm::getInstance();
    const std::int64_t rate = settings->getHpExchangeRate();
    const std::int64_t period = settings->getHpTimeExchangeRate();
    if (rate == 0 || period == 0) return seconds;
    // Whole division: with a rate of 2 and a period of 10, 60 seconds give 12 points and 4 seconds
    // give none.
    return seconds * rate / period;
}

}  // namespace

QNHorseHero::QNHorseHero() {
    setContentSize(kSize);
    setTouchEnabled(false);
    add(ui::picture("market/plank.png").anchor(0.5F, 0).at(100, 20));
    levelBadge_ = add(ui::picture("UI/horselvl.png").anchor(1, 1).at(200, 210).z(2).tag(kBadgeTag).hidden());
    levelLabel_ = add(ui::bitmapLabel("", "fonts/minidigit").anchor(0.5F, 0.5F).at(178, 190).z(3).hidden());
    hpLabel_ = add(ui::bitmapLabel("", "fonts/bluefont.fnt").anchor(0.5F, 0.5F).at(110, 10).scale(0.7F).z(3));
    hpBar_ = add(ui::place(KVControlProgressBar::create("farm/timebase.png", "farm/timeblue.png"))
                     .anchor(0, 0.5F)
                     .at(35, 38)
                     .scale(0.4F)
                     .z(2)
                     .hidden());
    hpBar_->add(ui::picture("farm/manaicon.png").anchor(1, 0.5F).at(0, hpBar_->getContentSize().height / 2));
    deleteButton_ = add(ui::button("farm/trans.png")
                            .anchor(0, 0)
                            .at(0, 0)
                            .z(4)
                            .noZoom()
                            .hidden()
                            .onTap(this, &QNHorseHero::delTouchUpInsideAction));
}

void QNHorseHero::showAnimation(Point at) {
    // The old animation goes first, so that a refill or a finished download does not leave two in
    // the cell.
    if (anim_) anim_->removeFromParent();
    anim_ = nullptr;
    if (!horse_) return;
    anim_ = add(ui::make<QNAnimationBase>(QNFileCacheManager::getInstance()->getHorse(horse_->metaId))
                    .anchor(0.5F, 0)
                    .at(at)
                    .z(1)
                    .looping("idle"));
}

void QNHorseHero::fill(const Ref<GameHorseProfile>& horse) {
    empty_ = false;
    hpBar_->setVisible(true);
    horse_ = horse;
    // Filling drops the lock of a chosen horse, so lock() has to come after the horse is set.
    chosenLock_ = false;
    showAnimation({kSize.width / 2, 60});
    const auto meta = QNHorseManager::getInstance()->getHorseMeta(horse->metaId);
    levelLabel_->setString(std::to_string(meta ? meta->getLevel() : horse->level));
    const int full = meta ? meta->getDefHP() : horse->getFullHP();
    const std::int64_t time = now();
    if (horse->getHP() < full) {
        const std::int64_t gained = healedIn(time - horse->getLastBattleTime());
        // The sum is capped in 64 bits before it is narrowed, so a long absence cannot overflow.
        // With 100 of 500 and 120 gained the horse has 220.
        horse->setHP(static_cast<int>(std::min<std::int64_t>(horse->getHP() + gained, full)));
    }
    horse->setFullHP(full);
    // The points up to this moment are in the HP now; with the old time left in place, the next
    // fill would count them again.
    horse->setLastBattleTime(time);
    // heal() reckons from this fixed pair, not from the last tick. At one point in ten seconds,
    // single ticks would each round down to 0 and the horse would never heal.
    healedFromHP_ = horse->getHP();
    healedFromTime_ = time;
    showHP();
    // Below a tenth of the full HP the horse is locked: of 500, 49 locks and 50 does not. One with
    // a defence position of 1 or more is locked at any HP.
    lock_ = horse->getHP() < full / 10 || horse->getDefPos() >= 1;
    tint();
}

void QNHorseHero::setHorse(const Ref<GameHorseProfile>& horse) {
    if (!horse) return;
    fill(horse);
    levelBadge_->setVisible(true);
    levelLabel_->setVisible(true);
    deleteButton_->setVisible(false);
    schedule("updateLock", 1.0F, [this](float dt) { updateLock(dt); });
}

void QNHorseHero::setHorseAttack(const Ref<GameHorseProfile>& horse) {
    if (!horse) return;
    // A slot has no tick, so it keeps showing the HP that fill() reckoned.
    unschedule("updateLock");
    fill(horse);
    levelBadge_->setVisible(false);
    levelLabel_->setVisible(false);
    deleteButton_->setVisible(true);
    if (anim_) {
        anim_->setPosition({kSize.width / 2, 260});
        anim_->setScale(0.3F);
        anim_->runAction(act::parallel(act::moveTo(0.2F, {kSize.width / 2, 60}), act::scaleTo(0.2F, 1)));
    }
}

void QNHorseHero::heal() {
    // Needs a horse; updateLock() checks for one before it calls this.
    const int full = horse_->getFullHP();
    const std::int64_t gained = healedIn(now() - healedFromTime_);
    horse_->setHP(static_cast<int>(std::min<std::int64_t>(healedFromHP_ + gained, full)));
}

void QNHorseHero::showHP() {
    // At least 1, to avoid dividing by zero; the label still shows the real figure.
    const int full = std::max(horse_->getFullHP(), 1);
    hpBar_->setValue(std::clamp(static_cast<float>(horse_->getHP()) / static_cast<float>(full), 0.0F, 1.0F));
    hpLabel_->setString(std::to_string(horse_->getHP()) + "/" + std::to_string(horse_->getFullHP()));
}

void QNHorseHero::tint() {
    if (anim_) anim_->setTint(isLock() ? kGrey : kFree);
}

void QNHorseHero::updateLock(float /*dt*/) {
    if (!horse_) return unschedule("updateLock");
    if (horse_->getHP() < horse_->getFullHP()) heal();
    lock_ = horse_->getHP() < horse_->getFullHP() / 10 || horse_->getDefPos() > 0;
    tint();
    showHP();
    // Moves on together with the HP, so that another fill() of this horse does not heal the same
    // seconds twice.
    horse_->setLastBattleTime(now());
    if (horse_->getHP() >= horse_->getFullHP()) unschedule("updateLock");
}

void QNHorseHero::resetEmpty() {
    empty_ = true;
    horse_ = nullptr;
    unschedule("updateLock");
    // The horse is already forgotten while its picture flies out for 0.3 second; the next
    // showAnimation() removes that picture.
    if (anim_) {
        anim_->runAction(act::sequence(act::moveTo(0.2F, {kSize.width / 2, 400}), act::fadeOut(0.1F)));
    }
    levelLabel_->setVisible(false);
    hpBar_->setVisible(false);
    levelBadge_->setVisible(false);
    deleteButton_->setVisible(false);
    hpLabel_->setString("");
}

void QNHorseHero::lock() {
    // Kept apart from lock_, which updateLock() works out anew at each tick and would otherwise
    // clear.
    chosenLock_ = true;
    tint();
}

void QNHorseHero::lockForID(long long horseId) {
    if (!horse_ || horse_->horseId != horseId) return;
    resetEmpty();
    setVisible(false);
}

void QNHorseHero::select() {
    if (anim_) anim_->runAction(act::scaleTo(0.2F, 1.0F));
}

void QNHorseHero::unselect() {
    if (anim_) anim_->runAction(act::scaleTo(0.2F, 0.9F));
}

void QNHorseHero::setAnimForOtherID(long long horseId) {
    if (horse_ && horse_->horseId != horseId && anim_) anim_->setAction("idle", true);
}

void QNHorseHero::delTouchUpInsideAction() {
    if (!horse_) return;
    QNSetting::getInstance()->playEffect("farm/sound/mp3/pick_item.mp3");
    // Id and lock are read first, because resetEmpty() drops the horse they come from.
    const long long horseId = horse_->horseId;
    const bool locked = isLock();
    // With isAttack_ set, a tap makes the horse cheer and it stays; otherwise it leaves both the
    // farm's list and the slot.
    if (isAttack_) {
        if (anim_) anim_->setAction("cheers", true);
    } else {
        QNFarmManager::getInstance()->removeAttackHorse(horseId);
        resetEmpty();
    }
    // Told last, since QNAddAttack::onEvent() redraws its rows by the farm's list, which must have
    // lost this horse by then.
    if (listenerReset_ && !locked) listenerReset_->onEvent(horseId, 1);
}

void QNHorseHero::onFinishDownload(MessageDownload* download) {
    if (!download || !horse_ || download->type != file_type::kHorse || download->id != horse_->metaId) return;
    showAnimation({kSize.width / 2, 60});
    // The new animation does not carry the old one's tint, so a locked horse has to be greyed
    // again.
    tint();
}

namespace {

constexpr float kSlotRise = 25;

}  // namespace

QNAttackHorses::QNAttackHorses() {
    setContentSize({480, 200});
    setTouchEnabled(false);
    // Raised a little in the bar, so that the HP under each horse still shows where the raid puts the bar, partly
    // below the screen's edge.
    for (int i = 0; i < kSlots; ++i) {
        // A slot is 200 * 0.7 = 140 wide but the step is 120, so neighbours overlap by 20.
        slots_.push_back(add(
            ui::make<QNHorseHero>().anchor(0, 0).at(120.0F * static_cast<float>(i), kSlotRise).scale(0.7F).tag(i + 1)));
        slots_.back()->resetEmpty();
    }
}

// A list that comes again names the horses on the bar again: each keeps its one slot.
void QNAttackHorses::addHorse(const Ref<GameHorseProfile>& horse) {
    const auto onBar = [&](const auto& slot) {
        return !slot->getEmpty() && slot->getHorse() && slot->getHorse()->horseId == horse->horseId;
    };
    // The null test comes first, because onBar reads the horse's id.
    if (!horse || std::ranges::any_of(slots_, onBar)) return;
    const auto free = std::ranges::find_if(slots_, [](const auto& slot) { return slot->getEmpty(); });
    // With no slot free, the horse is left off the bar without notice.
    if (free != slots_.end()) (*free)->setHorseAttack(horse);
}

void QNAttackHorses::setListenerReset(EventListener* listener) {
    for (const auto& slot : slots_) slot->setListenerReset(listener);
}

void QNAttackHorses::setIsAttack() {
    for (const auto& slot : slots_) slot->setIsAttack(true);
}

void QNAttackHorses::lock(long long horseId) {
    // The slot that holds this horse is emptied and hidden; the others ignore the id.
    for (const auto& slot : slots_) slot->lockForID(horseId);
}

void QNAttackHorses::animOtherID(long long horseId) {
    for (const auto& slot : slots_) slot->setAnimForOtherID(horseId);
}

void QNAttackHorses::hideEmpty() {
    for (const auto& slot : slots_) {
        if (slot->getEmpty()) slot->setVisible(false);
    }
}

bool QNAttackHorses::isAllEmpty() const {
    // Slots emptied by lock() count too, so this turns true once the last horse is gone.
    return std::ranges::all_of(slots_, [](const auto& slot) { return slot->getEmpty(); });
}

}  // namespace tovin
