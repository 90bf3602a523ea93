// The heads-up display in a battle: the attack and search buttons and their checks, the switch into the attacker's
// view, the preparation and battle clocks, the start request, and the loot and stars that fill while it runs.
#include "Animation/QNAnimationBase.h"
#include "CustomControl/KVControlProgressBar.h"
#include "CustomControl/QNAvatarFriend.h"
#include "Dialog/Popup.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Action.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/MapFarmScene.h"
#include "FarmPanels/Shop/QNFarmShop.h"
#include "FarmPanels/Social/QNFarmSocial.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNFarmMessageFactory.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/QNSystemManager.h"
#include "Screen/MainScene.h"
#include "Screen/Routes.h"
#include "Screen/Ui.h"
#include "Support/KenText.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

// The search button is added under this tag, and startBattle and configattack take it away by the
// tag, so no pointer to the button has to be kept.
constexpr int kAttackButtonTag = 200;
constexpr int kHomeButtonTag = 300;
constexpr int kPreparationSeconds = 30;
constexpr int kStarReward = 43;
constexpr int kAttackStep = 8;
constexpr int kFriendAttackFame = 10;
constexpr int kFlyingDepth = 10;
// The coin drawn on the price pictures, from its middle to its rim.
constexpr float kCoinRadius = 17;
constexpr int kExpRowDepth = 6;
constexpr const char* kBattleMusic = "farm/sound/mp3/bg_battle.mp3";

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

// Null when no scene runs or the running one is of another type, so callers test it before
// changing farms.
MapFarmScene* farmScene() {
    return dynamic_cast<MapFarmScene*>(MainScene::running());
}

}  // namespace

// One handler for two situations. On a visited farm that is not yet under attack it starts a raid
// that needs fame. On the own farm, and from the search button of the attacker's view, it checks
// KEN against the search price and moves on to a farm to attack. Horses already chosen are used as
// they are; with none chosen the selection dialog opens instead and nothing is sent.
void FarmUI::attackTouchUpInsideAction() {
    ui::playButtonSound();
    const auto horses = farm().getAttackHorses();
    if (!isOwnFarm() && !attacker_) {
        const auto me = QNProfileManager::getInstance()->getMyProfile();
        // Exactly 10 fame points are enough; 9, or a profile that is not there, ends in the toast.
        if (!me || me->getFamePoint() < kFriendAttackFame) return showToast(ui::text("notfamepoint"));
        if (horses.empty()) return showAddAttackFriend(userId_, 0);
        sendRequest(QNFarmMessageFactory::setAttackHorseList(horses));
        startattackfriend();
        return;
    }
    const auto me = QNProfileManager::getInstance()->getMyProfile();
    // KEN equal to the price is enough. The price is widened to 64 bits for the comparison.
    if (!me || me->getKen() < std::int64_t{farm().getKENSearch()}) return routes::openTopUp(*this);
    if (hand_) hand_->setVisible(false);
    if (horses.empty()) return showAddAttack(0, 0);
    // Room for winnings is checked when setting out from the own farm; a further search from the
    // attacker's view skips both questions. The barn is asked about first, so one press opens at
    // most one warning.
    if (!attacker_) {
        if (!farm().hasCapacityOfBarn()) return showWarningAddBarn();
        if (farm().isFullInvent()) return showWarningFullInvent();
    }
    goAttack();
}

void FarmUI::goAttackTouchUpInsideAction() {
    ui::playButtonSound();
    goAttack();
}

// Sends the horse list, then asks for the target, then changes the scene. A positive
// revengeTargetId_ takes precedence over the farm that the search found. Without a farm scene the
// requests still go out and just the change of scene is left out.
void FarmUI::goAttack() {
    sendRequest(QNFarmMessageFactory::setAttackHorseList(farm().getAttackHorses()));
    auto* scene = farmScene();
    if (revengeTargetId_ > 0) {
        farm().pullFarmBattleRevengeTarget(revengeBattleId_, revengeTargetId_);
        if (scene) scene->goBattle(revengeTargetId_, static_cast<int>(revengeBattleId_));
        return;
    }
    const int target = farm().getTargetId();
    farm().pullFarmBattleTarget(target, farm().getCounterSearch());
    if (scene) scene->goBattle(target, 0);
}

void FarmUI::startattackfriend() {
    farm().startFarmBattleWithFame(farm().getAttackHorses(), userId_);
}

// The warnings before an attack: a horse won needs a free place in a barn, and crops won a place in the storehouse.
void FarmUI::showWarningAddBarn() {
    // The flag stands for both warnings: while it is set, neither opens a second question.
    if (warningShown_) return;
    warningShown_ = true;
    // Here it is "no" that attacks anyway, while in showWarningFullInvent it is "yes"; keep the
    // order of the two callbacks in step with the question's text.
    openQuestion(ui::text("warningaddbarn"))
        ->addButtonYesAndNo([this] { notVegeTouchUpInsideAction(); }, [this] { goAttackTouchUpInsideAction(); });
}

void FarmUI::showWarningFullInvent() {
    if (warningShown_) return;
    warningShown_ = true;
    openQuestion(ui::text("fullinvent"))
        ->addButtonYesAndNo([this] { goAttackTouchUpInsideAction(); }, [this] { noTouchUpInsideAction(); });
}

// Turns the display into the preparation view. The clock set here leads on by itself: when it
// reaches zero, updatetimer calls startBattle.
void FarmUI::setBattle() {
    setcountdown(kPreparationSeconds);
    if (auto* shop = getChildByTag<QNFarmShop>(QNFarmShop::kTag)) shop->hide();
    social_->setVisible(false);
    if (ownerAvatar_) ownerAvatar_->setPosition({20, 540});
    removeChildByTag(kHomeButtonTag);
    addAttackBar();
    addSearchButton();
}

// The horses chosen for the attack, along the bottom; a tap picks one to set down, and one set down leaves the bar.
void FarmUI::addAttackBar() {
    // A second setBattle keeps the bar as it is, with the horses already set down.
    if (attackBar_) return;
    attackBar_ = add(ui::make<QNAttackHorses>().at(0, -20));
    attackBar_->setListenerReset(this);
    attackBar_->setIsAttack();
    for (const auto& horse : farm().getAttackHorses()) attackBar_->addHorse(horse);
    attackBar_->hideEmpty();
}

void FarmUI::addSearchButton() {
    auto search = add(ui::button("farm/search.png")
                          .anchor(1, 0)
                          .at(ui::kWidth, 0)
                          .tag(kAttackButtonTag)
                          .onTap(this, &FarmUI::attackTouchUpInsideAction));
    const Size size = search->getContentSize();
    // The price ends where the coin begins, so that neither hides the other.
    const float coinX = size.width / 2 + 13;
    searchPriceLabel_ = search->add(ui::bitmapLabel(kenText(farm().getKENSearch()), "fonts/minidigit")
                                        .scale(0.8F)
                                        .anchor(1, 0)
                                        .at(coinX - kCoinRadius - 1, size.height - 3)
                                        .z(2));
    auto coin = search->add(ui::picture("farm/skipbyken.png").anchor(0.5F, 0).at(coinX, size.height - 5).z(1));
    // Mirrors the picture; as its anchor is in the middle, it stays in place.
    coin->setScaleX(-1);
}

void FarmUI::setKENSearch() {
    // There is no label until addSearchButton has made it; it starts out with the current price,
    // so an earlier call loses nothing.
    if (searchPriceLabel_) searchPriceLabel_->setString(kenText(farm().getKENSearch()));
}

// A friend's farm turns into the attacker's view at once, and the battle starts with it.
void FarmUI::configattack() {
    // The casts give the list one element type, which the loop over a braced list needs. Widgets
    // that were not built are passed over.
    for (Node* widget :
         {static_cast<Node*>(levelBadge_.get()), static_cast<Node*>(expBar_.get()), static_cast<Node*>(expLabel_.get()),
          static_cast<Node*>(kenLabel_.get()), static_cast<Node*>(kenButton_.get())}) {
        if (widget) widget->setVisible(false);
    }
    if (star_) star_->setPosition({800, 635});
    if (fameLabel_) {
        fameLabel_->setAnchorPoint({1, 1});
        fameLabel_->setPosition({750, 620});
    }
    if (ownerAvatar_) ownerAvatar_->setPosition({430, 10});
    attacker_ = true;
    reloadRecips();
    // setBattle must come before startBattle: it sets the 30 seconds of preparation and adds the
    // search button, and startBattle then puts in the battle time and removes the button.
    setBattle();
    startBattle();
    startBattle_ = true;
    // startBattle returns early if the battle was already marked as started, which would leave the
    // button that setBattle has just added.
    removeChildByTag(kAttackButtonTag);
}

void FarmUI::startBattle() {
    // The clock and configattack can both lead here; the flag lets the start request go out once.
    if (startBattle_) return;
    finishTuto(kAttackStep);
    QNSetting::getInstance()->playMusic(kBattleMusic, true);
    startBattle_ = true;
    removeChildByTag(kAttackButtonTag);
    setcountdown(farm().getTimeBattle());
    if (revenge_) {
        farm().startFarmRevengeBattle(farm().getAttackHorses(), revengeBattleId_);
    } else {
        farm().startFarmBattle(farm().getAttackHorses(), userId_);
    }
}

void FarmUI::setcountdown(int seconds) {
    // The stop button and the label are made together on the first call; later calls reuse them.
    if (!countdownLabel_) {
        add(ui::button("farm/stop.png")
                .anchor(1, 0.5F)
                .at(ui::kWidth, 320)
                .onTap(this, &FarmUI::endbattletutoTouchUpInsideAction));
        countdownLabel_ = add(ui::bitmapLabel("", "fonts/bluefont.fnt").anchor(0.5F, 0.5F).at(910, 250).z(2));
    }
    countdownLabel_->setString(std::to_string(seconds));
    // A count above zero is taken to mean that the tick is already running. If the battle starts
    // with 12 seconds of preparation left, just the number is replaced. The test must come before
    // countdown_ is overwritten.
    if (countdown_ <= 0) schedule("updatetimer", 1, [this](float dt) { updatetimer(dt); });
    countdown_ = seconds;
}

// One tick a second serves both phases. At 1 it counts down to 0 and goes on: if the battle has
// not begun, it starts with a fresh count; if it has, the battle is marked as ended and the tick
// stops. Once endBattle_ is set early, the count freezes where it stands.
void FarmUI::updatetimer(float /*seconds*/) {
    if (!attacker_) return unschedule("updatetimer");
    if (countdown_ > 0 && !endBattle_) {
        --countdown_;
        countdownLabel_->setString(std::to_string(countdown_));
    }
    if (countdown_ > 0) return;
    if (!startBattle_) {
        startBattle();
        countdown_ = farm().getTimeBattle();
        return;
    }
    setEndBattle(true);
    unschedule("updatetimer");
}

// During the battle this just marks the end; during preparation there is nothing to end, so the
// player goes back to the own farm.
void FarmUI::endbattletutoTouchUpInsideAction() {
    ui::playButtonSound();
    if (startBattle_) {
        endBattle_ = true;
    } else if (auto* scene = farmScene()) {
        scene->goFriend(QNFarmManager::myUserId());
    }
}

void FarmUI::addAttacker(long long horseId) {
    QNSetting::getInstance()->playEffect("farm/sound/mp3/pick_item.mp3");
    if (attackBar_) attackBar_->lock(horseId);
}

void FarmUI::unSelectHorseAttack() {
    if (attackBar_) attackBar_->animOtherID(0);
}

// Every horse of the bar is on the field.
bool FarmUI::isAddedAllHorse() const {
    // Without a bar the answer is false, so a display not yet in battle does not report its horses
    // as placed.
    return attackBar_ && attackBar_->isAllEmpty();
}

void FarmUI::updateMyHorse_EXP(long long horseId, int metaId, int exp) {
    updateExpRow(myHorseRows_, horseId, metaId, exp, true);
}

void FarmUI::updateDefenHorse_EXP(long long horseId, int metaId, int exp) {
    updateExpRow(defenderRows_, horseId, metaId, exp, false);
}

// The attacker's horses count their exp down the right edge, the guards down the left.
void FarmUI::updateExpRow(std::vector<Ref<QNBattle_Horse_EXP>>& rows, long long horseId, int metaId, int exp,
                          bool mine) {
    // Rows hold the id as an int, so it is narrowed before the search; comparing the full value
    // could miss a row made earlier and add a second one.
    const int id = static_cast<std::int32_t>(horseId);
    const auto row = std::ranges::find_if(rows, [&](const auto& each) { return each->getHorseId() == id; });
    if (row != rows.end()) return (*row)->updateExp(id, exp);
    // Rows stack downwards by 50 in order of arrival: the third on the attacker's side stands at
    // 520 - 100 = 420, the third guard at 380.
    const float below = 50.0F * static_cast<float>(rows.size());
    rows.push_back(add(ui::make<QNBattle_Horse_EXP>(id, metaId, exp, mine)
                           .at(mine ? 910.0F : 10.0F, (mine ? 520.0F : 480.0F) - below)
                           .z(kExpRowDepth)));
}

void FarmUI::addReward(Point point, int type, int metaId, long long /*id*/, int amount) {
    if (type != kStarReward) return addLoot(point, type, metaId, amount);
    // For stars the amount is the total reached, not an addition. With 1 shown and an amount of 3,
    // stars 2 and 3 fly to x 530 and 580; a repeated or lower total adds none.
    for (int star = starsShown_ + 1; star <= amount; ++star) {
        auto flying = add(ui::make<QNFarmRewardItem>().at(point).z(kFlyingDepth));
        flying->setItem(metaId, kStarReward, 0);
        flying->fly(point, {480.0F + 50.0F * static_cast<float>(star - 1), 580}, false);
    }
    starsShown_ = std::max(starsShown_, amount);
}

// One slot a kind along the bottom, counting up; a copy of the icon flies into a slot that is already there.
void FarmUI::addLoot(Point point, int type, int metaId, int count) {
    const auto same = std::ranges::find_if(
        rewards_, [&](const auto& item) { return item->getType() == type && item->getItemId() == metaId; });
    // For a new kind the search ends at the end of the list, so this is the next free slot: with
    // two kinds held, the third flies to x = 550 + 80 = 630.
    const float slot = static_cast<float>(same - rewards_.begin());
    auto flying = add(ui::make<QNFarmRewardItem>().at(point).z(kFlyingDepth));
    flying->setItem(metaId, type, count);
    flying->fly(point, {550.0F + 40.0F * slot, 10}, same != rewards_.end());
    // The slot's own item takes the sum, 3 and 2 giving 5, and the flying copy is not stored,
    // which keeps one entry a kind in rewards_.
    if (same != rewards_.end()) return (*same)->setNum((*same)->getCount() + count);
    rewards_.push_back(flying);
}

}  // namespace tovin
