#include "FarmPanels/Battle/QNAddAttack.h"

#include <algorithm>

#include "Engine/Scene/Action.h"
#include "FarmPanels/MapFarmScene.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNFarmMessageFactory.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSceneCallback.h"
#include "Network/QNSystemManager.h"
#include "Screen/MainScene.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kRowTag = 1;

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

QNHorseHero* rowOf(const TableViewCell& cell) {
    return cell.getChildByTag<QNHorseHero>(kRowTag);
}

}  // namespace

QNAddAttack::~QNAddAttack() {
    sendRequest(QNFarmMessageFactory::setAttackHorseList(farm().getAttackHorses()));
}

void QNAddAttack::onEnter() {
    DialogLayer::onEnter();
    add(ui::ninePatch("farm/bgpopup.png").size({480, 300}).anchor(0.5F, 0.5F).at(480, 400));
    add(ui::bitmapLabel(ui::text("addhero"), "fonts/bluefont.fnt", 440).anchor(0.5F, 0.5F).at(480, 570));
    list_ = add(ui::place(KVGridView::create(this, {480, 300})).at(240, 250).tag(kListTag));
    list_->setDirection(ScrollDirection::Horizontal);
    list_->setIsZoonOnTouch(false);
    list_->setDelegate(this);
    horseInfo_ = add(ui::make<QNFarmHorseInfo>().z(10).hidden());
    attackBar_ = add(ui::make<QNAttackHorses>().at(20, 10).z(2));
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

void QNAddAttack::show() {
    setVisible(true);
    setScale(0);
    setPosition({0, 0});
    runAction(act::sequence(act::scaleTo(0.3F, 1.05F), act::scaleTo(0.1F, 1)));
    horses_.clear();
    if (list_) list_->reloadData();
}

void QNAddAttack::exitTouchUpInsideAction() {
    ui::playButtonSound();
    hide();
}

void QNAddAttack::sort(List<GameHorseProfile>& horses) {
    std::ranges::stable_sort(horses, std::greater{}, [](const auto& horse) { return horse->getHP(); });
}

void QNAddAttack::onProcessReceive(const SceneEvent& event) {
    if (!event.is(MessageCommand::GameHall, FarmMessageCode::GET_ATTACK_HORSE_LIST)) return;
    dismissWaiting();
    const auto* reply = event.getObject<ResultList>();
    if (!reply) return;
    horses_.clear();
    for (std::size_t i = 0; i < reply->size(); ++i) {
        if (auto* horse = reply->at<GameHorseProfile>(i)) horses_.push_back(copyOf(horse));
    }
    sort(horses_);
    list_->reloadData();
    for (const auto& horse : farm().getAttackHorses()) attackBar_->addHorse(horse);
}

Ref<TableViewCell> QNAddAttack::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell || !rowOf(*cell)) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<QNHorseHero>().tag(kRowTag).at(10, 45));
    }
    if (index < 0 || index >= std::ssize(horses_)) return cell;
    QNHorseHero& row = *rowOf(*cell);
    row.setHorse(horses_[index]);
    if (farm().getAttackHorse(horses_[index]->horseId)) row.lock();
    return cell;
}

void QNAddAttack::onEvent(long long /*id*/, int /*kind*/) {
    // The last index on screen is a row too.
    for (int index = list_->getStartIdx(); index <= list_->getEndIdx(); ++index) {
        if (index >= 0 && index < std::ssize(horses_)) list_->updateCellAtIndex(index);
    }
}

void QNAddAttack::tableCellTouched(TableView& /*table*/, TableViewCell& cell) {
    const int index = cell.getIdx();
    QNHorseHero* row = rowOf(cell);
    if (index < 0 || index >= std::ssize(horses_) || !row || row->isLock()) return;
    QNSetting::getInstance()->playEffect("farm/sound/mp3/pick_item.mp3");
    const auto& horse = horses_[index];
    const bool room = farm().getAttackHorses().size() < QNAttackHorses::kSlots;
    farm().addAttackHorse(horse);
    if (room) attackBar_->addHorse(horse);
    list_->updateCellAtIndex(index);
}

void QNAddAttack::tableCellHighlight(TableView& /*table*/, TableViewCell& cell) {
    QNHorseHero* row = rowOf(cell);
    if (!row || !row->getHorse()) return;
    row->select();
    const Rect box = row->getWorldBox();
    const Point at = convertToNodeSpace({box.x + box.width, box.y + box.height / 2});
    horseInfo_->setPosition({std::min(at.x, ui::kWidth - 190), at.y});
    horseInfo_->setInfo(*row->getHorse());
    horseInfo_->setVisible(true);
}

void QNAddAttack::tableCellUnhighlight(TableView& /*table*/, TableViewCell& cell) {
    if (QNHorseHero* row = rowOf(cell)) row->unselect();
    horseInfo_->setVisible(false);
}

void QNAddAttack::postWarning(int subcommand) {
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
    if (!farm().hasCapacityOfBarn()) return postWarning(static_cast<int>(FarmLocalEvent::NoBarnRoom));
    if (farm().isFullInvent()) return postWarning(static_cast<int>(FarmLocalEvent::StorageFull));
    sendRequest(QNFarmMessageFactory::setAttackHorseList(chosen));
    auto* scene = dynamic_cast<MapFarmScene*>(MainScene::running());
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
