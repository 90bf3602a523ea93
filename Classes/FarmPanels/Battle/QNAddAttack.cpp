/*
 * Lets the player pick horses for an attack, keeps the picks in the farm manager's attack list and
 * mirrors them on a bar of slots. onEnter() builds the bar before it asks for the stored list,
 * because horsesArrived() copies that list onto the bar. The target, battle id and friend flag
 * have to be set before the attack button is tapped, since its handler chooses between a friend
 * battle, a revenge and the searched target by them.
 */
#include "FarmPanels/Battle/QNAddAttack.h"

#include "FarmPanels/Battle/TutorialHand.h"
#include "FarmPanels/MapFarmScene.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNFarmMessageFactory.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSceneCallback.h"
#include "Network/QNSystemManager.h"
#include "Screen/MainScene.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

// The chosen horses wait along the bottom, right of the farm's cart button, which would show through them.
constexpr Point kBarAt{110, 10};

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

}  // namespace

QNAddAttack::~QNAddAttack() {
    // Sends the list as it stands at destruction, so a choice is stored even when the player
    // leaves by the exit button.
    sendRequest(QNFarmMessageFactory::setAttackHorseList(farm().getAttackHorses()));
}

void QNAddAttack::onEnter() {
    DialogLayer::onEnter();
    addPanel({480, 400});
    attackBar_ = add(ui::make<QNAttackHorses>().at(kBarAt).z(2));
    attackBar_->setListenerReset(this);
    add(ui::button("farm/exit.png")
            .anchor(0.5F, 0.5F)
            .at(705, 535)
            .scale(0.6F)
            .z(3)
            .onTap(this, &QNAddAttack::exitTouchUpInsideAction));
    add(ui::button("farm/attack.png")
            .anchor(0.5F, 0.5F)
            .at(880, 70)
            .z(3)
            .tag(kAttackButtonTag)
            .onTap(this, &QNAddAttack::attackTouchUpInsideAction));
    farm().pullAttackHorseList();
    showWaiting();
}

void QNAddAttack::onExit() {
    DialogLayer::onExit();
    // The member is emptied before the call, so the callback cannot run twice, even if it makes
    // the dialog exit again.
    if (auto closed = std::exchange(closed_, nullptr)) closed();
}

void QNAddAttack::show() {
    popIn();
    horses_.clear();
    if (list_) list_->reloadData();
    // The tutorial's attack lesson points at the first horse, then at the attack button.
    if (QNSettingFarm::getInstance()->peekIdTuto() == FarmTutorialStep::Attack)
        farm_hint::pointAt(*this, {350, 380}, 0.5F);
}

void QNAddAttack::exitTouchUpInsideAction() {
    ui::playButtonSound();
    hide();
}

void QNAddAttack::horsesArrived() {
    for (const auto& horse : farm().getAttackHorses()) attackBar_->addHorse(horse);
}

// A horse chosen already is greyed, so that it is not chosen twice.
void QNAddAttack::prepareRow(QNHorseHero& row) {
    if (row.getHorse() && farm().getAttackHorse(row.getHorse()->horseId)) row.lock();
}

void QNAddAttack::onEvent(long long /*id*/, int /*kind*/) {
    // The last index on screen is a row too.
    for (int index = list_->getStartIdx(); index <= list_->getEndIdx(); ++index) {
        // An index outside horses_ has no row to redraw: with three horses only 0, 1 and 2 pass.
        if (index >= 0 && index < std::ssize(horses_)) list_->updateCellAtIndex(index);
    }
}

void QNAddAttack::choose(const Ref<GameHorseProfile>& horse, int index) {
    // Read before addAttackHorse() can change the list; read afterwards, the horse for the last
    // slot could find no room.
    const bool room = farm().getAttackHorses().size() < QNAttackHorses::kSlots;
    farm().addAttackHorse(horse);
    if (room) attackBar_->addHorse(horse);
    list_->updateCellAtIndex(index);
    if (auto* hand = getChildByTag<Node>(farm_hint::kHandTag)) hand->setPosition({900, 50});
}

void QNAddAttack::postWarning(int subcommand) {
    // A negative target goes out as 0: -1 becomes 0, while 7 stays 7.
    auto ids = ResultList::of(static_cast<std::int64_t>(battleId_), targetId_ < 0 ? 0 : targetId_);
    postSceneEvent(MessageCommand::GameHall, subcommand, ids);
    hide();
}

void QNAddAttack::attackTouchUpInsideAction() {
    ui::playButtonSound();
    const auto chosen = farm().getAttackHorses();
    if (chosen.empty()) return;
    if (isFriend_) {
        sendRequest(QNFarmMessageFactory::setAttackHorseList(chosen));
        farm().startFarmBattleWithFame(chosen, targetId_);
        return hide();
    }
    // Barn before storage: if both are full, only the barn warning is posted. A friend battle has
    // returned by now and skips both checks.
    if (!farm().hasCapacityOfBarn()) return postWarning(static_cast<int>(FarmLocalEvent::NoBarnRoom));
    if (farm().isFullInvent()) return postWarning(static_cast<int>(FarmLocalEvent::StorageFull));
    sendRequest(QNFarmMessageFactory::setAttackHorseList(chosen));
    auto* scene = dynamic_cast<MapFarmScene*>(MainScene::running());
    // A target above 0 was set by the caller and is a revenge. The default 0 falls through to the
    // farm manager's own target, with battle id 0.
    if (targetId_ > 0) {
        if (scene) scene->goBattle(targetId_, battleId_);
        farm().pullFarmBattleRevengeTarget(battleId_, targetId_);
        return;
    }
    const int target = farm().getTargetId();
    if (scene) scene->goBattle(target, 0);
    farm().pullFarmBattleTarget(target, farm().getCounterSearch());
}

}  // namespace tovin
