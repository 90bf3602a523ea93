/*
 * Runs the list of horses for the dialogs derived from it. A reply fills horses_, which is sorted
 * before the list reloads; from then on a cell's index is an index into horses_, so the two must
 * change together. Touches on a cell lead to the card of figures or to choose(), which the derived
 * dialog supplies. addPanel() has to run before a reply or a touch arrives, because it creates the
 * list and the card they use.
 */
#include "FarmPanels/Battle/FarmHorseChooser.h"

#include <algorithm>

#include "Engine/Scene/Action.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kRowTag = 1;

QNHorseHero* rowOf(const TableViewCell& cell) {
    return cell.getChildByTag<QNHorseHero>(kRowTag);
}

}  // namespace

void FarmHorseChooser::addPanel(Point centre) {
    add(ui::ninePatch("farm/bgpopup.png").size({480, 300}).anchor(0.5F, 0.5F).at(centre));
    add(ui::bitmapLabel(ui::text("addhero"), "fonts/bluefont.fnt", 440)
            .anchor(0.5F, 0.5F)
            .at(centre.x, centre.y + 150)
            .z(3));
    // Half the panel's size is taken off the centre: for a centre of (400, 240) the list starts at
    // (160, 90).
    list_ = add(ui::place(KVGridView::create(this, {480, 300})).at(centre.x - 240, centre.y - 150).tag(kListTag));
    list_->setDirection(ScrollDirection::Horizontal);
    list_->setIsZoonOnTouch(false);
    list_->setDelegate(this);
    horseInfo_ = add(ui::make<QNFarmHorseInfo>().z(10).hidden());
}

void FarmHorseChooser::popIn() {
    setVisible(true);
    setScale(0);
    setPosition({0, 0});
    runAction(act::sequence(act::scaleTo(0.3F, 1.05F), act::scaleTo(0.1F, 1)));
}

void FarmHorseChooser::sort(List<GameHorseProfile>& horses) {
    // Horses with equal hit points keep the order of the reply, so the rows do not swap between
    // reloads of the same answer.
    std::ranges::stable_sort(horses, std::greater{}, [](const auto& horse) { return horse->getHP(); });
}

void FarmHorseChooser::onProcessReceive(const SceneEvent& event) {
    if (!event.is(MessageCommand::GameHall, FarmMessageCode::GET_ATTACK_HORSE_LIST)) return;
    // Comes before the reply is checked, so that an answer without a list still ends the waiting;
    // the horses shown before then stay.
    dismissWaiting();
    const auto* reply = event.getObject<ResultList>();
    if (!reply) return;
    horses_.clear();
    for (std::size_t i = 0; i < reply->size(); ++i) {
        if (auto* horse = reply->at<GameHorseProfile>(i)) horses_.push_back(copyOf(horse));
    }
    sort(horses_);
    list_->reloadData();
    // Called last, so an override finds the horses sorted and the list reloaded.
    horsesArrived();
}

Ref<TableViewCell> FarmHorseChooser::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    // A cell from the table is reused only if it carries a row.
    if (!cell || !rowOf(*cell)) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<QNHorseHero>().tag(kRowTag).at(10, 45));
    }
    if (index < 0 || index >= std::ssize(horses_)) return cell;
    QNHorseHero& row = *rowOf(*cell);
    row.setHorse(horses_[index]);
    // The row may have served another horse, so an override must set whatever it changes both
    // ways, not just switch it on.
    prepareRow(row);
    return cell;
}

void FarmHorseChooser::tableCellTouched(TableView& /*table*/, TableViewCell& cell) {
    const int index = cell.getIdx();
    QNHorseHero* row = rowOf(cell);
    // A locked row is ignored before the sound plays, so a tap on it stays silent.
    if (index < 0 || index >= std::ssize(horses_) || !row || row->isLock()) return;
    QNSetting::getInstance()->playEffect("farm/sound/mp3/pick_item.mp3");
    choose(horses_[index], index);
}

void FarmHorseChooser::tableCellHighlight(TableView& /*table*/, TableViewCell& cell) {
    QNHorseHero* row = rowOf(cell);
    if (!row || !row->getHorse()) return;
    row->select();
    const Rect box = row->getWorldBox();
    // The middle of the row's right edge, brought from world to dialog coordinates because the
    // card is the dialog's child. Near the right border x is held at kWidth - 190.
    const Point at = convertToNodeSpace({box.x + box.width, box.y + box.height / 2});
    horseInfo_->setPosition({std::min(at.x, ui::kWidth - 190), at.y});
    horseInfo_->setInfo(*row->getHorse());
    horseInfo_->setVisible(true);
}

void FarmHorseChooser::tableCellUnhighlight(TableView& /*table*/, TableViewCell& cell) {
    if (QNHorseHero* row = rowOf(cell)) row->unselect();
    horseInfo_->setVisible(false);
}

}  // namespace tovin
