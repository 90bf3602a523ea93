#include "FarmPanels/FarmUI.h"

#include "Animation/QNAnimationBase.h"
#include "CustomControl/KVControlProgressBar.h"
#include "CustomControl/QNAvatarFriend.h"
#include "Engine/Scene/Action.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/UserDefault.h"
#include "FarmPanels/ActionEXP.h"
#include "FarmPanels/ActionInvent.h"
#include "FarmPanels/Battle/BattleIcons.h"
#include "FarmPanels/Battle/QNAddAttack.h"
#include "FarmPanels/Battle/QNAddDefender.h"
#include "FarmPanels/Battle/QNFarmBattleResult.h"
#include "FarmPanels/Battle/QNFarmHistoryAttacker.h"
#include "FarmPanels/Battle/QNUseRecips.h"
#include "FarmPanels/MapFarmScene.h"
#include "FarmPanels/Shop/FarmShopPanels.h"
#include "FarmPanels/Shop/QNFarmShop.h"
#include "FarmPanels/Social/QNFarmSocial.h"
#include "FarmPanels/Tutorial/QNFarmScareCrow.h"
#include "FarmPanels/Tutorial/QNFarmTuto.h"
#include "FarmPanels/Work/QNProductionTask.h"
#include "FarmPanels/Work/QNSelectConsume.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNFarmMessageFactory.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNFriendManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/QNSystemManager.h"
#include "Screen/Routes.h"
#include "Screen/Ui.h"
#include "Support/KenText.h"
#include "Support/PlatformHelper.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr const char* kDigits = "fonts/bluefont.fnt";
constexpr const char* kMiniDigits = "fonts/minidigit";
constexpr int kHomeTag = 300;
constexpr int kAttackTag = 200;
// The fame that attacking a friend's farm costs, shown on its attack button.
constexpr int kFriendAttackFame = 10;
// The attack bar's event for a horse picked in it.
constexpr int kPickedHorse = 1;
constexpr int kNameLength = 15;
// The "sharelogin" of a player who came in through the social network.
constexpr int kShareToFacebook = 2;
// Over the panels.
constexpr int kFlightDepth = 10;
// The storehouse's badge stands where the scarecrow speaks: it is drawn below the scarecrow, whose words come first.
constexpr int kBadgeDepth = 0;
// The timer of the battle's countdown.
constexpr std::string_view kBattleClock = "updatetimer";

Ref<QNFarmProfile> myFarm() {
    return QNFarmManager::getInstance()->getMyFarmProfile();
}

constexpr float kAttackTrayY = 172;
// The coin drawn on the price pictures, from its middle to its rim.
constexpr float kCoinRadius = 17;

}  // namespace

FarmUI::FarmUI(int userId, bool attacker, bool revenge) : userId_(userId), attacker_(attacker), revenge_(revenge) {
    setTag(kTag);
    setBackKeyEnabled(true);
    optionBar_ = makeRef<QNFarmControl>();
    optionBar_->setPosition({300, 200});
    optionBar_->setUserID(userId);
    addChild(optionBar_, 5);
    status_ = makeRef<QNFarmControlStatus>();
    status_->setPosition({300, 200});
    status_->setUserID(userId);
    addChild(status_, 5);
    // The tray's button peeks out at the left edge; an open chat there draws over it. In an attack it stands above the
    // heads of the horses that wait to be set down.
    recips_ = add(ui::make<QNUseRecips>(attacker).at(-300, attacker ? kAttackTrayY : 150).z(1));
    recips_->setListenerRecips(this);
    social_ = add(ui::make<QNFarmSocial>().at(0, 300).z(1));
}

void FarmUI::setControlStatusListener(ControlStatusListener* listener) {
    statusListener_ = listener;
    status_->setListener(listener);
    status_->setUserID(userId_);
}

void FarmUI::setControlOptionListener(ControlOptionListener* listener) {
    optionListener_ = listener;
    optionBar_->setListener(listener);
    optionBar_->setUserID(userId_);
}

void FarmUI::onEnter() {
    MainLayer::onEnter();
    releaseWhatWentBefore();
    addEdgeButtons();
    if (!attacker_) addTopBar();
    addFame();
    addOwnerAvatar();
    if (const auto profile = myFarm()) lastLevel_ = profile->getFarmLevel();
    if (isOwnFarm() && !attacker_) farm_panels::addShop(*this, optionListener_);
    playMusic();
    showWeaponWorkshopHint();
    startTutorial();
}

// A farm is built when its panels come: what the lobby or the farm before showed, and this one does not, leaves the
// cache once this farm is on the screen. The farm's own pictures stay cached in the lobby, so that the way back in
// finds them. A battle, which holds the most, also lets go of the skeletons that nothing shows; the lobby's would cost
// each way back to it more than they hold on the own farm.
void FarmUI::releaseWhatWentBefore() {
    if (attacker_) QNFileCacheManager::getInstance()->removeUnusedAnimData();
    Stage::getInstance()->removeUnusedTextures();
}

void FarmUI::playMusic() const {
    if (attacker_) return QNSetting::getInstance()->playMusic("farm/sound/mp3/bg_beforce_battle.mp3", true);
    const auto* settings = QNSettingFarm::getInstance();
    settings->playMusicMap(std::to_string(settings->getSoundID()));
}

// A farm past its first level with no weapon workshop yet is shown where to buy one; only the owner can.
void FarmUI::showWeaponWorkshopHint() {
    const auto profile = myFarm();
    if (attacker_ || !isOwnFarm() || !profile || profile->getFarmLevel() <= 1) return;
    if (QNFarmManager::getInstance()->getCountWeaponHouse() >= 1) return;
    showShopTab(QNFarmShop::kItemTab);
    if (auto* shop = getChildByTag<QNFarmShop>(QNFarmShop::kTag)) shop->showTutoWeapon();
}

void FarmUI::showShopTab(int tab) {
    if (!isOwnFarm()) return;
    showShop();
    farm_panels::addShop(*this, optionListener_).setTab(tab);
}

void FarmUI::stopClocks() {
    unschedule(kBattleClock);
}

bool FarmUI::isOwnFarm() const {
    return userId_ == QNFarmManager::myUserId();
}

void FarmUI::addEdgeButtons() {
    if (!attacker_)
        add(ui::button("farm/exit.png")
                .anchor(1, 1)
                .at(ui::kWidth, ui::kHeight)
                .onTap(this, &FarmUI::exitTouchUpInsideAction));
    if (isOwnFarm()) {
        add(ui::button("farm/reportattackericon.png")
                .anchor(1, 0)
                .at(ui::kWidth, 150)
                .onTap(this, &FarmUI::historybattletutoTouchUpInsideAction));
    } else {
        add(ui::button("farm/home.png")
                .anchor(0, 0)
                .at(0, 0)
                .tag(kHomeTag)
                .onTap(this, &FarmUI::homeTouchUpInsideAction));
    }
    if (!attacker_) addAttackButton();
    const Point shotAt = attacker_ ? Point{880, 220} : Point{700, ui::kHeight};
    add(ui::button("UI/SS.png").anchor(0, 1).at(shotAt).onTap(this, &FarmUI::tackphotoTouchUpInsideAction));
}

// The own farm's attack searches for a target at a KEN price; a visited farm's raids its owner for fame.
void FarmUI::addAttackButton() {
    auto attack = add(ui::button("farm/attack.png")
                          .anchor(1, 0)
                          .at(ui::kWidth, 0)
                          .tag(kAttackTag)
                          .onTap(this, &FarmUI::attackTouchUpInsideAction));
    const Size size = attack->getContentSize();
    const bool own = isOwnFarm();
    const std::string price = std::to_string(own ? QNFarmManager::getInstance()->getKENSearch() : kFriendAttackFame);
    if (own) {
        // The price ends where the coin begins, so that neither hides the other.
        const float coinX = size.width / 2 + 13;
        auto priceLabel = attack->add(
            ui::bitmapLabel(price, kMiniDigits).anchor(1, 0).at(coinX - kCoinRadius - 1, size.height - 3).z(2));
        priceLabel->setScaleX(0.8F);
        searchPriceLabel_ = priceLabel;
        auto coin = attack->add(ui::picture("farm/skipbyken.png").anchor(0.5F, 0).at(coinX, size.height - 5).z(1));
        coin->setScaleX(-1);
    } else {
        // Just left of the middle, with the star peeking out from under its left end.
        auto priceLabel = attack->add(
            ui::bitmapLabel(price, kMiniDigits).anchor(0.5F, 0).at(size.width / 2 - 5, size.height - 3).z(2));
        priceLabel->setScaleX(0.8F);
        attack->add(
            ui::picture("farm/star.png").anchor(0.5F, 0).at(size.width / 2 - 20, size.height - 5).scale(0.5F).z(1));
    }
}

// The owner of a visited farm: a friend as the friend list has them, a target as the search named it.
void FarmUI::addOwnerAvatar() {
    if (isOwnFarm()) return;
    const auto friendProfile = QNFriendManager::getInstance()->getFriend(userId_);
    if (!friendProfile && !attacker_) return;
    ownerAvatar_ = add(ui::make<QNAvatarFriend>().at(430, 10).z(2));
    if (friendProfile) {
        ownerAvatar_->setUserInfo(friendProfile->getAvatar(), subString(friendProfile->getUserName(), kNameLength));
        ownerAvatar_->setIsOnline(friendProfile->getOnline());
    } else {
        const auto& farm = *QNFarmManager::getInstance();
        ownerAvatar_->setUserInfo(farm.getAvatarTarger(), subString(farm.getNameTarger(), kNameLength));
    }
}

// Fame counts in battle too, so it stays; attacking, it moves to the right of the screen.
void FarmUI::addFame() {
    const Point starAt = attacker_ ? Point{800, 635} : Point{200, 635};
    star_ = add(ui::picture("farm/star.png").anchor(0.5F, 1).at(starAt).scale(0.6F).z(2));
    fameLabel_ = add(ui::bitmapLabel("", kDigits).anchor(attacker_ ? 1 : 0, 1).at(attacker_ ? 750 : 230, 620).z(2));
    showTopBarValues();
}

void FarmUI::addTopBar() {
    kenButton_ = add(
        ui::button("UI/Ken_add.png").anchor(0.5F, 1).at(350, ui::kHeight).onTap(this, &FarmUI::kenTouchUpInsideAction));
    const Size kenSize = kenButton_->getContentSize();
    kenLabel_ =
        add(ui::bitmapLabel("", kMiniDigits).anchor(0, 1).at(350 + kenSize.width / 2 + 5, ui::kHeight - 6).z(2));
    levelBadge_ = add(ui::picture("UI/playerlvl_big.png").anchor(0.5F, 1).at(550, ui::kHeight).z(2));
    const Size badge = levelBadge_->getContentSize();
    levelLabel_ = levelBadge_->add(ui::label("", 30).anchor(0.5F, 0.5F).at(badge.width / 2, badge.height / 2));
    expBar_ = KVControlProgressBar::create("UI/expBar.png", "UI/expBarmeter.png");
    expBar_->setPosition({550 + badge.width / 2 - 10, 603});
    addChild(expBar_, 1);
    const Size bar = expBar_->getContentSize();
    expLabel_ = add(ui::bitmapLabel("", kDigits)
                        .anchor(0.6F, 0)
                        .at(expBar_->getPosition().x + bar.width / 2, 603)
                        .scale(0.5F)
                        .z(2));
}

// Each widget exists in some modes only: attacking there is no KEN, level or experience.
void FarmUI::showTopBarValues() {
    if (const auto me = QNProfileManager::getInstance()->getMyProfile()) {
        if (kenLabel_) kenLabel_->setString(kenText(me->getKen()));
        if (fameLabel_) fameLabel_->setString(std::to_string(me->getFamePoint()));
    }
    const auto profile = myFarm();
    if (!profile || !expBar_) return;
    const double span = profile->getFarmNextExp() - profile->getFarmLastExp();
    const double into = profile->getFarmExp() - profile->getFarmLastExp();
    expBar_->setValue(span > 0 ? static_cast<float>(into / span) : 0);
    expLabel_->setString(std::to_string(profile->getFarmExp()));
    levelLabel_->setString(std::to_string(profile->getFarmLevel()));
}

void FarmUI::updateKEN() {
    if (!kenLabel_) return;
    QNSetting::getInstance()->playEffectKEN();
    showTopBarValues();
}

void FarmUI::updateFamePoint() {
    if (!fameLabel_) return;
    QNSetting::getInstance()->playEffect("farm/sound/mp3/exp.mp3");
    showTopBarValues();
}

void FarmUI::updateEXP() {
    if (!expBar_) return;
    showTopBarValues();
    QNSetting::getInstance()->playEffect("farm/sound/mp3/exp.mp3");
    const auto profile = myFarm();
    if (!profile) return;
    if (profile->getFarmLevel() > lastLevel_) reloadShop();
    lastLevel_ = profile->getFarmLevel();
}

// The counter that the badge flies to gives a squash as it lands.
void FarmUI::squash(Node* counter) {
    if (!counter) return;
    counter->runAction(act::sequence(act::delay(2), act::scaleTo(0.1F, 0.9F, 1.1F), act::scaleTo(0.1F, 1.1F, 0.9F),
                                     act::scaleTo(0.1F, 1, 1)));
}

void FarmUI::animAddKEN(long long amount, float x, float y) {
    if (amount < 1) return;
    squash(kenButton_.get());
    add(ui::make<ActionEXP>(amount, x, y, ActionEXP::kKen).z(kFlightDepth));
    QNSetting::getInstance()->playEffectKEN();
}

void FarmUI::animAddEXP(long long amount, float x, float y) {
    if (amount < 1) return;
    squash(levelBadge_.get());
    add(ui::make<ActionEXP>(amount, x, y, ActionEXP::kExperience).z(kFlightDepth));
}

// The badge tells how full the storehouse now is, and the item flies to it from where it was, kept on the screen.
void FarmUI::showAnimItemToInvent(float x, float y, int count, const std::string& picture, int type) {
    auto* farm = QNFarmManager::getInstance();
    const auto storehouse = farm->getFarmInvent(userId_);
    if (!storehouse) return;
    if (!inventBadge_) {
        inventBadge_ =
            add(ui::make<ActionInvent>(storehouse->getImage()).at(ActionItemAnim::kStorehouse).z(kBadgeDepth));
    }
    inventBadge_->show(farm->getCurrentCapacityInvent(userId_), storehouse->getCapacity());
    flyItem(x, y, static_cast<float>(count), picture, type);
}

void FarmUI::showAnimItemToInventTovin(float x, float y, int count, const std::string& picture, int type) {
    if (!horseBadge_) horseBadge_ = add(ui::make<ActionInvent>("").at(ActionItemAnim::kStorehouse).z(kBadgeDepth));
    horseBadge_->show(0, 0);
    flyItem(x, y, static_cast<float>(count), picture, type);
}

void FarmUI::flyItem(float x, float y, float count, const std::string& picture, int type) {
    x = std::clamp(x, 100.0F, 860.0F);
    y = std::clamp(y, 100.0F, 540.0F);
    add(ui::make<ActionItemAnim>(count, x, y, picture, type).z(kFlightDepth));
}

// A decoration put away flies back into the shop's corner, wherever it was, and the shop's button bounces for it.
void FarmUI::showAnimItemToShop(float x, float y, float count, const std::string& picture, int type) {
    if (auto* shop = getChildByTag<QNFarmShop>(QNFarmShop::kTag)) {
        shop->hide();
        shop->animShop();
    }
    add(ui::make<ActionItemAnim>(count, x, y, picture, type).z(kFlightDepth));
}

void FarmUI::exitTouchUpInsideAction() {
    ui::playButtonSound();
    routes::showMainMenu();
}

void FarmUI::homeTouchUpInsideAction() {
    ui::playButtonSound();
    if (auto* scene = dynamic_cast<MapFarmScene*>(MainScene::running())) scene->goFriend(QNFarmManager::myUserId());
}

void FarmUI::kenTouchUpInsideAction() {
    ui::playButtonSound();
    routes::openTopUp(*this);
}

void FarmUI::historybattletutoTouchUpInsideAction() {
    showHistoryBattle();
}

// The picture of the farm goes to the platform's sharing, and the server hears that it was shared.
void FarmUI::tackphotoTouchUpInsideAction() {
    QNSetting::getInstance()->playEffect("farm/sound/mp3/take_photo.mp3");
    const std::string path = QNFileCacheManager::getInstance()->saveScreenshot();
    const bool toFacebook = UserDefault::getInt("sharelogin") == kShareToFacebook;
    PlatformHelper::getInstance()->shareSS(path, toFacebook);
    sendRequest(QNFarmMessageFactory::sendSocialShareEvent());
}

// The option bar, the status bubble and the panels open through their routes.

void FarmUI::showControlStatus(const Ref<QNCell>& cell, float x, float y) {
    status_->show(cell, x, y);
}

void FarmUI::hideControlStatus() {
    status_->hide();
}

void FarmUI::showControlOption(const QNCell& cell, float x, float y) {
    optionBar_->show(cell, x, y);
}

void FarmUI::showLongClick(const QNCell& cell, float x, float y) {
    optionBar_->showLongClick(cell, x, y);
}

void FarmUI::showControlExpand(float x, float y, int landId, int price) {
    optionBar_->showExpand(x, y, landId, price);
}

void FarmUI::hideControlOption() {
    optionBar_->hide();
}

void FarmUI::moveControl(float x, float y) {
    optionBar_->moveControl(x, y);
}

// A panel of the own farm takes the place of the weapon tray.
void FarmUI::showShop() {
    if (!isOwnFarm()) return;
    farm_panels::openShop(*this, optionListener_);
    closeRecips();
}

void FarmUI::showInvent(const QNCell& cell) {
    if (!isOwnFarm()) return;
    farm_panels::openInvent(*this, cell, statusListener_);
    closeRecips();
}

void FarmUI::showHouse(const QNCell& cell) {
    if (!isOwnFarm()) return;
    farm_panels::openHouse(*this, cell, statusListener_);
    closeRecips();
}

void FarmUI::showBarn(const QNCell& cell) {
    if (!isOwnFarm()) return;
    farm_panels::openBarn(*this, cell, statusListener_);
    closeRecips();
}

void FarmUI::showProductionTask(const QNFarmItem& item) {
    if (isOwnFarm()) addChild(makeRef<QNProductionTask>(item), 1000);
}

void FarmUI::showAddDefender(const QNCell& cell) {
    auto dialog = makeRef<QNAddDefender>();
    addDefender_ = dialog;
    addChild(dialog, 2);
    dialog->show(makeRef<QNCell>(cell));
}

// The dialog is the display's child only: closed, it goes, and tells the server the horses chosen as it goes.
Ref<QNAddAttack> FarmUI::openAddAttack(int targetId, long long battleId) {
    auto dialog = makeRef<QNAddAttack>();
    addAttack_ = dialog;
    addChild(dialog, ui::kDialogZ);
    dialog->show();
    dialog->setTargetId(targetId);
    dialog->setBattleID(static_cast<int>(battleId));
    // The dialog's own attack button stands where the display's does: one of them shows at a time.
    if (Node* attack = getChildByTag<Node>(kAttackTag)) {
        attack->setVisible(false);
        dialog->setOnClosed([button = WeakRef<Node>(attack)] {
            if (button) button->setVisible(true);
        });
    }
    return dialog;
}

void FarmUI::showAddAttack(int targetId, long long battleId) {
    openAddAttack(targetId, battleId);
}

void FarmUI::showAddAttackFriend(int targetId, long long battleId) {
    openAddAttack(targetId, battleId)->setIsFriend(true);
}

void FarmUI::showConsume() {
    addChild(makeRef<QNSelectConsume>(), 1000);
}

void FarmUI::showRank() {
    routes::openFarmRankings(*this);
}

// On a friend's farm the market opens at the friend's shop.
void FarmUI::openMarket() {
    ui::playButtonSound();
    routes::openMarket(*this, userId_);
}

void FarmUI::openMinigames() {
    ui::playButtonSound();
    routes::openTableGamePicker(*this);
}

void FarmUI::openHorseGame() {
    ui::playButtonSound();
    routes::openRaceModePicker(*this);
}

void FarmUI::goLuckyArena() {
    ui::playButtonSound();
    routes::openAuctionPrizes(*this);
}

void FarmUI::showBattleResult(const QNFarmBattle& battle) {
    // The result counts out the stars and the spoils itself; the display's own would show through its veil.
    for (const auto& child : getChildren()) {
        if (dynamic_cast<QNFarmRewardItem*>(child.get())) child->setVisible(false);
    }
    auto result = makeRef<QNFarmBattleResult>();
    addChild(result, 1000);
    result->setItem(copyOf(&battle));
}

void FarmUI::showHistoryBattle() {
    auto* report = getChildByTag<QNFarmHistoryAttacker>(QNFarmHistoryAttacker::kTag);
    if (!report) report = add(ui::make<QNFarmHistoryAttacker>().z(ui::kDialogZ)).get();
    report->show();
}

void FarmUI::hideHistoryBattle() {
    if (auto* report = getChildByTag<QNFarmHistoryAttacker>(QNFarmHistoryAttacker::kTag)) report->hide();
}

void FarmUI::reloadHistoryBattle() {
    if (auto* report = getChildByTag<QNFarmHistoryAttacker>(QNFarmHistoryAttacker::kTag)) report->reloaddata();
}
void FarmUI::reloadShop() {
    farm_panels::levelUp(*this, lastLevel_);
}
void FarmUI::buildingChanged(const QNCell& building) {
    farm_panels::refreshBuilding(*this, building);
}

void FarmUI::reloadDataHouse() {
    farm_panels::reloadHouse(*this);
}
void FarmUI::reloadRecips() {
    recips_->reload(attacker_);
}
void FarmUI::closeRecips() {
    recips_->close();
}
void FarmUI::reduceRecips(long long metaId, int type) {
    recips_->reduceRecips(metaId, type);
}

void FarmUI::setWarningBattle(long long battleId, int targetUserId) {
    revengeBattleId_ = battleId;
    revengeTargetId_ = targetUserId;
}

// A horse picked in the attack bar is the attack lesson's answer: the grid points where to send it.
void FarmUI::onEvent(long long id, int kind) {
    recips_->unselect();
    if (attackerListener_) attackerListener_->onEvent(id, kind);
    if (kind != kPickedHorse) return;
    if (attackBar_) attackBar_->animOtherID(static_cast<std::int32_t>(id));
    if (!attacker_) return;
    if (QNSettingFarm::getInstance()->peekIdTuto() != FarmTutorialStep::Attack) return;
    if (hand_) hand_->setVisible(false);
    if (tutoListener_) tutoListener_->onTuto(FarmTutorialStep::Attack);
}

void FarmUI::onEventWeaspon(long long metaId, int metaType, Touch& touch) {
    if (recipsListener_) recipsListener_->onEventWeaspon(metaId, metaType, touch);
}

void FarmUI::onSelectWea(long long metaId, int metaType, bool selected) {
    if (recipsListener_) recipsListener_->onSelectWea(metaId, metaType, selected);
}

}  // namespace tovin
