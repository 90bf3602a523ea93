#include "FarmPanels/FarmUI.h"

#include "CustomControl/KVControlProgressBar.h"
#include "Engine/Scene/Action.h"
#include "FarmPanels/Battle/QNAddAttack.h"
#include "FarmPanels/Battle/QNAddDefender.h"
#include "FarmPanels/Battle/QNFarmBattleResult.h"
#include "FarmPanels/Battle/QNFarmHistoryAttacker.h"
#include "FarmPanels/MapFarmScene.h"
#include "FarmPanels/Work/QNProductionTask.h"
#include "FarmPanels/Work/QNSelectConsume.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNProfileManager.h"
#include "Screen/Routes.h"
#include "Screen/Ui.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr const char* kDigits = "fonts/bluefont.fnt";
constexpr float kFlightSeconds = 0.8F;

Ref<QNFarmProfile> myFarm() {
    return QNFarmManager::getInstance()->getMyFarmProfile();
}

}  // namespace

FarmUI::FarmUI(int userId, bool attacker, bool revenge) : userId_(userId), attacker_(attacker), revenge_(revenge) {
    setTag(kTag);
    option_ = makeRef<QNFarmControl>();
    option_->setPosition({300, 200});
    option_->setUserID(userId);
    addChild(option_, 5);
    status_ = makeRef<QNFarmControlStatus>();
    status_->setPosition({300, 200});
    status_->setUserID(userId);
    addChild(status_, 5);
}

void FarmUI::setControlStatusListener(ControlStatusListener* listener) {
    statusListener_ = listener;
    status_->setListener(listener);
    status_->setUserID(userId_);
}

void FarmUI::setControlOptionListener(ControlOptionListener* listener) {
    optionListener_ = listener;
    option_->setListener(listener);
    option_->setUserID(userId_);
}

void FarmUI::onEnter() {
    MainLayer::onEnter();
    addEdgeButtons();
    if (!attacker_) addTopBar();
    if (const auto profile = myFarm()) lastLevel_ = profile->getFarmLevel();
    if (!attacker_) {
        const auto* settings = QNSettingFarm::getInstance();
        settings->playMusicMap(std::to_string(settings->getSoundID()));
    }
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
    if (!isOwnFarm())
        add(ui::button("farm/home.png").anchor(0, 0).at(0, 0).tag(300).onTap(this, &FarmUI::homeTouchUpInsideAction));
}

void FarmUI::addTopBar() {
    kenButton_ = add(
        ui::button("UI/Ken_add.png").anchor(0.5F, 1).at(350, ui::kHeight).onTap(this, &FarmUI::kenTouchUpInsideAction));
    const Size kenSize = kenButton_->getContentSize();
    kenLabel_ = add(ui::bitmapLabel("", kDigits).anchor(0, 1).at(350 + kenSize.width / 2 + 5, ui::kHeight - 6).z(2));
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
    add(ui::picture("farm/star.png").anchor(0.5F, 1).at(200, 635).scale(0.6F).z(2));
    fameLabel_ = add(ui::bitmapLabel("", kDigits).anchor(0, 1).at(230, 620).z(2));
    showTopBarValues();
}

void FarmUI::showTopBarValues() {
    if (const auto me = QNProfileManager::getInstance()->getMyProfile()) {
        kenLabel_->setString(std::to_string(me->getKen()));
        fameLabel_->setString(std::to_string(me->getFamePoint()));
    }
    if (const auto profile = myFarm()) {
        const double span = profile->getFarmNextExp() - profile->getFarmLastExp();
        const double into = profile->getFarmExp() - profile->getFarmLastExp();
        expBar_->setValue(span > 0 ? static_cast<float>(into / span) : 0);
        expLabel_->setString(std::to_string(profile->getFarmExp()));
        levelLabel_->setString(std::to_string(profile->getFarmLevel()));
    }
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

void FarmUI::flyLabel(const std::string& text, Point from, Node* target) {
    auto label = add(ui::bitmapLabel(text, kDigits).anchor(0.5F, 0.5F).at(from).z(100));
    const Point to = target ? target->getPosition() : Point{from.x, from.y + 80};
    label->runAction(act::sequence(act::moveTo(kFlightSeconds, to), act::removeSelf()));
    if (target) target->runAction(act::sequence(act::scaleTo(0.1F, 1.2F), act::scaleTo(0.1F, 1)));
}

void FarmUI::animAddEXP(long long amount, float x, float y) {
    if (amount > 0) flyLabel("+" + std::to_string(amount), {x, y}, levelBadge_.get());
}

void FarmUI::animAddKEN(long long amount, float x, float y) {
    if (amount > 0) flyLabel("+" + std::to_string(amount), {x, y}, kenButton_.get());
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

// The option bar, the status bubble and the panels open through their routes.

void FarmUI::showControlStatus(const Ref<QNCell>& cell, float x, float y) {
    status_->show(cell, x, y);
}

void FarmUI::hideControlStatus() {
    status_->hide();
}

void FarmUI::showControlOption(const QNCell& cell, float x, float y) {
    option_->show(cell, x, y);
}

void FarmUI::showLongClick(const QNCell& cell, float x, float y) {
    option_->showLongClick(cell, x, y);
}

void FarmUI::showControlExpand(float x, float y, int landId, int price) {
    option_->showExpand(x, y, landId, price);
}

void FarmUI::hideControlOption() {
    option_->hide();
}

void FarmUI::moveControl(float /*x*/, float /*y*/) {}

void FarmUI::showShop() {
    if (isOwnFarm()) routes::openFarmPanel(*this, "QNFarmShop");
}

void FarmUI::showInvent(const QNCell& /*cell*/) {
    if (isOwnFarm()) routes::openFarmPanel(*this, "QNFarmInvent");
}

void FarmUI::showHouse(const QNCell& /*cell*/) {
    if (isOwnFarm()) routes::openFarmPanel(*this, "QNFarmHouse");
}

void FarmUI::showBarn(const QNCell& cell) {
    if (isOwnFarm())
        routes::openFarmPanel(*this, cell.type == FarmMetaType::Defender ? "QNFarmDefender" : "QNFarmBarn");
}

void FarmUI::showProductionTask(const QNFarmItem& item) {
    if (isOwnFarm()) addChild(makeRef<QNProductionTask>(item), 1000);
}

void FarmUI::showAddDefender(const QNCell& cell) {
    auto dialog = makeRef<QNAddDefender>();
    addChild(dialog, 2);
    dialog->show(makeRef<QNCell>(cell));
}

void FarmUI::showAddAttack(int targetId, long long battleId) {
    auto dialog = makeRef<QNAddAttack>();
    addChild(dialog, ui::kDialogZ);
    dialog->show();
    dialog->setTargetId(targetId);
    dialog->setBattleID(static_cast<int>(battleId));
    if (!isOwnFarm()) dialog->setIsFriend(true);
}

void FarmUI::showConsume() {
    addChild(makeRef<QNSelectConsume>(), 1000);
}

void FarmUI::showRank() {
    routes::openFarmRankings(*this);
}

void FarmUI::openMarket() {
    ui::playButtonSound();
    routes::openMarket(*this);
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
void FarmUI::reloadShop() {}
void FarmUI::reloadDataHouse() {}
void FarmUI::reloadRecips() {}
void FarmUI::closeRecips() {}
void FarmUI::reduceRecips(long long /*metaId*/, int /*type*/) {}
void FarmUI::setKENSearch() {}

void FarmUI::removeItem(int itemId) {
    removeItemId_ = itemId;
    routes::openFarmPanel(*this, "confirmremoveitem");
}

void FarmUI::notConsum(const std::string& text, int /*type*/) {
    if (isOwnFarm()) showToast(text);
}

void FarmUI::notVege(const std::string& text, int /*seedMetaId*/) {
    if (isOwnFarm()) showToast(text);
}

void FarmUI::showWarningAddBarn() {
    routes::openFarmPanel(*this, "warningaddbarn");
}

void FarmUI::showWarningFullInvent() {
    routes::openFarmPanel(*this, "warningfullinvent");
}

void FarmUI::setWarningBattle(long long battleId, int targetUserId) {
    warningBattleId_ = battleId;
    warningTargetId_ = targetUserId;
}

void FarmUI::startBattle() {
    startBattle_ = true;
}

void FarmUI::setBattle() {}
void FarmUI::configattack() {
    attacker_ = true;
}
void FarmUI::addAttacker(long long /*horseId*/) {}
void FarmUI::unSelectHorseAttack() {}

bool FarmUI::isAddedAllHorse() const {
    return false;
}

void FarmUI::updateMyHorse_EXP(long long /*horseId*/, int /*metaId*/, int /*exp*/) {}
void FarmUI::updateDefenHorse_EXP(long long /*horseId*/, int /*metaId*/, int /*exp*/) {}
void FarmUI::addReward(Point /*point*/, int /*type*/, int /*metaId*/, long long /*id*/, int /*amount*/) {}
void FarmUI::setcountdown(int /*seconds*/) {}

void FarmUI::showAnimItemToInvent(float /*x*/, float /*y*/, int /*count*/, const std::string& /*picture*/,
                                  int /*type*/) {}
void FarmUI::showAnimItemToInventTovin(float /*x*/, float /*y*/, int /*count*/, const std::string& /*picture*/,
                                       int /*type*/) {}
void FarmUI::showAnimItemToShop(float /*x*/, float /*y*/, float /*count*/, const std::string& /*picture*/,
                                int /*type*/) {}

void FarmUI::finishTuto(int step) {
    QNLog::writeLog("finishTuto %d", step);
}

void FarmUI::checkAndShowTuto() {}

void FarmUI::onEvent(long long id, int kind) {
    if (attackerListener_) attackerListener_->onEvent(id, kind);
}

void FarmUI::onEventWeaspon(long long metaId, int metaType, Touch& touch) {
    if (recipsListener_) recipsListener_->onEventWeaspon(metaId, metaType, touch);
}

void FarmUI::onSelectWea(long long metaId, int metaType, bool selected) {
    if (recipsListener_) recipsListener_->onSelectWea(metaId, metaType, selected);
}

}  // namespace tovin
