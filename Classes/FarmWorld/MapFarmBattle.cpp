// The map layer in a battle: the zone where horses are set down, the battle clock that reports each event and sends
// the result, and the battle's replies.
#include "Engine/Graphics/NinePatch.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/MapFarmScene.h"
#include "FarmWorld/MapFarm.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/Layout/CellKinds.h"
#include "Network/Farm/Model/QNFarmItemProductUsage.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNFarmMessageFactory.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSystemManager.h"
#include "Screen/MainScene.h"
#include "Screen/Ui.h"
#include "Support/PlatformHelper.h"

namespace tovin {
namespace {

// What a report or a reply is about, as opposed to what it pays: kHorseKind and kHorseReward are
// both 1, but the first is a kind of object on the farm and the second a type of reward.
constexpr int kHorseKind = 1;
// Plots go by this number only in messages. updatemidle writes it for a plot, and showReward turns
// it back into FarmMetaType::Plot before it asks the grid.
constexpr int kPlotKind = 3;
constexpr int kStarReward = 43;
constexpr int kHorseReward = 1;
constexpr float kClockSeconds = 1;
// Where horses are set down, in the grid, and where the camera shows it: above and right of the bar of horses that
// wait along the bottom, so that a finger moving from the bar to the zone is not taken by the bar.
constexpr Point kDropZone{850, 600};
constexpr Point kZoneOnScreen{560, 170};

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

// These share the switch in onBattleEvent with the FarmMessageCode values, so none may equal a
// code handled there. The enum is unscoped so that its names serve directly as case labels for an
// int.
enum LocalEvent { kRevenge = -1, kNoBarnRoom = -2, kStorageFull = -3 };

}  // namespace

void MapFarm::addAttackZone() {
    grid_->add(ui::ninePatch("farm/rangesethorse.png").size({1800, 230}).anchor(0.5F, 0.5F).rotation(20).at(kDropZone));
    grid_->startAttack();
    // The attacker sees where the horses go down, and the farm beyond.
    const Point zone = grid_->getPosition() + kDropZone;
    const float zoom = getZoom();
    // A point p of the map shows at position + p * zoom, so the position is the wanted screen
    // point less the scaled zone. With the grid at the origin and a zoom of 0.5, the zone's 850,
    // 600 becomes 425, 300 and the map goes to 135, -130. The clamp follows because that position
    // may uncover an edge, and it may then shift the zone.
    mapNode_->setPosition(kZoneOnScreen - Point{zone.x * zoom, zone.y * zoom});
    clampMap();
}

void MapFarm::attackFriend() {
    attacker_ = true;
    addAttackZone();
    if (farmUI_) farmUI_->configattack();
    PlatformHelper::getInstance()->wakelock(true);
}

void MapFarm::startBattleClock() {
    // More than one reply can ask for the clock. A second start would set battleWait_ back to zero
    // and put off the result. updatetimer clears the flag once the result is sent, so a later
    // battle can start the clock again.
    if (battleClock_) return;
    battleClock_ = true;
    battleWait_ = 0;
    schedule("updatetimer", kClockSeconds, [this](float seconds) { updatetimer(seconds); });
}

bool MapFarm::onWeaponEvent(const SceneEvent& event) {
    using enum FarmMessageCode;
    const auto* list = event.getObject<ResultList>();
    switch (event.getSubcommand()) {
        case static_cast<int>(PUT_FARM_ITEM_PRODUCT_USAGE):
            // Field 3 tells whether the item was placed and field 5 holds the placement. A refused
            // or empty reply draws nothing, but the list of recipes is still reloaded.
            if (const auto* usage = list && list->valueAt<QNBool>(3) ? list->at<QNFarmItemProductUsage>(5) : nullptr) {
                grid_->addWeaspon(*usage);
            }
            if (farmUI_) farmUI_->reloadRecips();
            return true;
        case static_cast<int>(USE_FARM_ITEM_PRODUCT):
            if (farmUI_) farmUI_->reloadRecips();
            return true;
        case static_cast<int>(GET_FARM_ITEM_PRODUCT_USAGE_LIST):
            // It may come after the farm was drawn: the traps that it lacks are drawn now.
            if (list && list->valueAt<QNInteger>(0) == userId_) {
                for (const auto& usage : farm().getFarmProductUsages(userId_)) grid_->addWeaspon(*usage);
            }
            return true;
        default: return false;
    }
}

bool MapFarm::onBattleEvent(const SceneEvent& event) {
    // The weapon codes are tried first; for any other code onWeaponEvent returns false and the
    // switch below decides.
    if (onWeaponEvent(event)) return true;
    using enum FarmMessageCode;
    const auto* list = event.getObject<ResultList>();
    // A reply without a list counts as refused.
    const bool ok = list && list->valueAt<QNBool>(0);
    switch (event.getSubcommand()) {
        case static_cast<int>(START_FARM_BATTLE):
        case static_cast<int>(START_FARM_REVENGE_BATTLE):
            if (ok) startBattleClock();
            return true;
        case static_cast<int>(START_FARM_BATTLE_WITH_FAME):
            // Refused, the friend's farm stays a visit.
            if (!ok) return true;
            // For a player who is already the attacker the zone is not added again; only the clock
            // starts.
            if (!attacker_) attackFriend();
            startBattleClock();
            return true;
        case static_cast<int>(UPDATE_FARM_BATTLE_MIDDLE_RESULT):
            // showReward reads up to field 9, so a shorter list is dropped here.
            if (list && list->size() >= 10) showReward(*list);
            return true;
        case static_cast<int>(UPDATE_FARM_BATTLE_RESULT):
        case static_cast<int>(UPDATE_FARM_BATTLE_REVENGE_RESULT):
            if (const auto* battle = event.getObject<QNFarmBattle>()) {
                if (farmUI_) farmUI_->showBattleResult(*battle);
                // The result's win is the stars earned.
                grid_->setBattleWin(battle->getWin() > 0);
            }
            return true;
        case static_cast<int>(GET_FARM_BATTLE_HISTORY_NEW):
            if (farmUI_ && list && list->size() > 0) farmUI_->showHistoryBattle();
            return true;
        case static_cast<int>(GET_FARM_BATTLE_HISTORY):
            if (farmUI_) farmUI_->reloadHistoryBattle();
            return true;
        case static_cast<int>(GET_FARM_BATTLE_TARGET_LIST):
            if (farmUI_) {
                farmUI_->setKENSearch();
                farmUI_->reloadHistoryBattle();
            }
            return true;
        case kRevenge:
            if (const auto* battle = event.getObject<QNFarmBattle>()) askRevenge(*battle);
            return true;
        case kNoBarnRoom:
        case kStorageFull:
            // Field 0 is the battle and field 1 the attacker, the order setWarningBattle takes.
            // The warning is opened before it is told its battle, as in askRevenge.
            if (farmUI_ && list && list->size() >= 2) {
                if (event.getSubcommand() == kNoBarnRoom) {
                    farmUI_->showWarningAddBarn();
                } else {
                    farmUI_->showWarningFullInvent();
                }
                farmUI_->setWarningBattle(list->valueAt<QNInteger64>(0), list->valueAt<QNInteger>(1));
            }
            return true;
        default: return false;
    }
}

// Checks run in order, and the first that fails picks the panel: no attack horses, full storage,
// no room in the barn. Only a revenge that really sets off returns early; every other way out
// closes the battle history.
void MapFarm::askRevenge(const QNFarmBattle& battle) {
    if (!farmUI_) return;
    const auto horses = farm().getAttackHorses();
    const int attackerId = battle.getAttackerId();
    const auto battleId = battle.getBattleId();
    if (horses.empty()) {
        farmUI_->showAddAttack(attackerId, battleId);
    } else if (farm().isFullInvent()) {
        farmUI_->showWarningFullInvent();
        farmUI_->setWarningBattle(battleId, attackerId);
    } else if (!farm().hasCapacityOfBarn()) {
        farmUI_->showWarningAddBarn();
        farmUI_->setWarningBattle(battleId, attackerId);
    } else if (auto* scene = dynamic_cast<MapFarmScene*>(MainScene::running())) {
        // The horses are sent before the scene moves to the battle. The ids were copied above, so
        // nothing after goBattle reads the battle passed in.
        sendRequest(QNFarmMessageFactory::setAttackHorseList(horses));
        scene->goBattle(attackerId, static_cast<int>(battleId));
        farm().pullFarmBattleRevengeTarget(battleId, attackerId);
        return;
    }
    farmUI_->hideHistoryBattle();
}

// A reward flies from the object it was won on; a horse first leaves its barn and flies from there.
void MapFarm::showReward(const ResultList& event) {
    if (!farmUI_) return;
    const int kind = event.valueAt<QNInteger>(0);
    Point point =
        grid_->getPosUIItemReward(kind == kPlotKind ? FarmMetaType::Plot : kind, event.valueAt<QNInteger64>(2));
    const int type = event.valueAt<QNInteger>(5);
    const int metaId = event.valueAt<QNInteger>(6);
    const auto rewardId = event.valueAt<QNInteger64>(7);
    // Field 3 tells whether something was won besides the stars, which fly in either case. For a
    // horse they leave from the barn too, since point has moved by then.
    if (event.valueAt<QNBool>(3)) {
        if (type == kHorseReward) {
            const Point barn = grid_->exportHorse(rewardId);
            // A negative x means there is no barn to fly from, and the reward keeps the object's
            // own place.
            if (barn.x >= 0) point = barn;
        }
        farmUI_->addReward(point, type, metaId, rewardId, event.valueAt<QNInteger>(8));
    }
    farmUI_->addReward(point, kStarReward, metaId, rewardId, event.valueAt<QNInteger>(9));
}

// Each tick shows the horses' experience, reports what changed, then looks whether the battle is
// over. The reports go before the result, so losses of the last tick are told first.
void MapFarm::updatetimer(float seconds) {
    if (!farmUI_) return;
    for (const auto& horse : grid_->getAllAttackHorse()) {
        farmUI_->updateMyHorse_EXP(horse->getHorseID(), horse->getHorseMetaID(),
                                   horse->getHorseEXP() + horse->getAttackEXP());
    }
    for (const auto& guard : grid_->getAllDefenHorse()) {
        farmUI_->updateDefenHorse_EXP(guard->horseid, guard->horsemetaid, guard->battleExp);
    }
    updatemidle();
    const auto battleId = farm().getBattleID();
    const bool clockOut = farmUI_->getStartBattle() && (farmUI_->getEndBattle() || grid_->getEndBattle());
    // Fallen horses end the battle only once all have been set down; while some still wait in the
    // bar, the attack goes on.
    const bool allDown = farmUI_->isAddedAllHorse() && grid_->isAllHorseDie();
    if (battleId <= 0 || !(clockOut || allDown)) return;
    // The result waits for a second tick after the end is seen. With ticks of one second the count
    // goes from 0 to 1, which returns, then to 2, which sends.
    battleWait_ = static_cast<int>(static_cast<float>(battleWait_) + seconds);
    if (battleWait_ <= 1) return;
    const int me = QNFarmManager::myUserId();
    const auto attackerLost = grid_->getAttackLost();
    const auto defenderLost = grid_->getDefenlost();
    if (revenge_) {
        farm().updateFarmBattleRevengeResult(battleId, me, userId_, attackerLost, defenderLost, "",
                                             grid_->getAttackWeaLost(), grid_->getDefenWeaLost());
    } else {
        farm().updateFarmBattleResult(battleId, me, userId_, attackerLost, defenderLost, "", grid_->getAttackWeaLost(),
                                      grid_->getDefenWeaLost());
    }
    farmUI_->setEndBattle(true);
    unschedule("updatetimer");
    battleClock_ = false;
}

void MapFarm::updatemidle() {
    const auto battleId = farm().getBattleID();
    for (const auto& cell : grid_->getItemsDie()) {
        cell->reported = true;
        // A plot is reported by its dirtId under kPlotKind, anything else by its own type and id.
        // The last argument is true for a loss and false for a horse set down.
        const auto* plot = dynamic_cast<const QNDirt*>(cell.get());
        farm().updateFarmBattleMiddleResult(battleId, userId_, plot ? kPlotKind : cell->type, cell->metaid,
                                            plot ? plot->dirtId : cell->id, true);
    }
    // Arrivals go before deaths, so a horse set down and lost within one tick is reported in that
    // order. It has a flag for each, since it is reported twice.
    for (const auto& horse : grid_->getHorsesAdd()) {
        horse->reportedAdd = true;
        farm().updateFarmBattleMiddleResult(battleId, userId_, kHorseKind, horse->getHorseMetaID(), horse->getHorseID(),
                                            false);
    }
    for (const auto& horse : grid_->getHorsesDie()) {
        horse->reportedDie = true;
        farm().updateFarmBattleMiddleResult(battleId, userId_, kHorseKind, horse->getHorseMetaID(), horse->getHorseID(),
                                            true);
    }
}

}  // namespace tovin
