/*
 * Keeps two grids in the same place, one of horses and one of goods, and shows one of them
 * according to the chosen tab. Entering the stage fills both from the local managers and then asks
 * the server for horses; the answer rereads and reloads the horse grid alone. Both grids share
 * this object as data source and delegate, and the tag of the calling grid decides which list is
 * meant. A touched cell hands its entry to the delegate and ends the dialog.
 */
#include "Shop/Market/SelectToMarket.h"

#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Market/MarketSubcommand.h"
#include "Network/Market/QNMarketManager.h"
#include "Network/Market/QNMarketMessageFactory.h"
#include "Network/MessageCommand.h"
#include "Network/QNSystemManager.h"
#include "Shop/KVItemGift.h"
#include "Shop/Market/KVItemFarmSelect.h"
#include "Shop/Market/MarketPictures.h"

namespace tovin {
namespace {

constexpr int kCellTag = 1;
constexpr Point kGridPlace{180, 95};
constexpr Size kGridSize{600, 360};

}  // namespace

void SelectToMarket::onEnter() {
    DialogLayer::onEnter();
    add(ui::picture("UI/popup.png").at(ui::kCenter));
    add(ui::label(ui::text("selectitem"), 32).color(ui::kTitleBrown).at(480, 560));
    horseTab_ = add(ui::checkBox("UI/horse_tap.png", "UI/horse.png").at(200, 470).z(1));
    horseTab_->addHandler(ControlEvent::TouchUpInside, [this] { tabHorseTouchUpInsideAction(); });
    itemTab_ = add(ui::checkBox("UI/item_tap.png", "UI/item.png").at(440, 470).z(1));
    itemTab_->addHandler(ControlEvent::TouchUpInside, [this] { tabItemTouchUpInsideAction(); });
    auto deco = add(ui::checkBox("UI/decor_tap.png", "UI/decor.png").at(680, 470).hidden());
    deco->setEnabled(false);
    // Both lists are read before the grids exist, because the grids take their counts and cells
    // from them.
    readItems();
    readHorses();
    for (const int tag : {kHorseGrid, kItemGrid}) {
        auto grid = KVGridView::create(this, kGridSize);
        grid->setDirection(ScrollDirection::Horizontal);
        grid->setVerticalFillOrder(FillOrder::TopDown);
        grid->setDelegate(this);
        grid->setTag(tag);
        // The reload has to follow setTag: until then numberOfCells and cellAtIndex cannot
        // recognise the horse grid and answer with goods.
        grid->reloadData();
        (tag == kHorseGrid ? horseGrid_ : itemGrid_) = add(ui::place(grid).at(kGridPlace));
    }
    // Both notes are centred on the grid area: 180 + 600 / 2 = 480 across and 95 + 360 / 2 = 275
    // up.
    const auto note = [this](const char* key) {
        return add(ui::label(ui::text(key), 26)
                       .color(ui::kBodyNavy)
                       .centeredIn(520, 120)
                       .evenLines()
                       .anchor(0.5F, 0.5F)
                       .at(kGridPlace.x + kGridSize.width / 2, kGridPlace.y + kGridSize.height / 2));
    };
    noHorsesNote_ = note("emptysalehorses");
    noItemsNote_ = note("emptysalegoods");
    add(ui::closeButton().anchor(1, 1).at(790, 583).z(1).onTap(this, &SelectToMarket::closeTouchUpInsideAction));
    // This touches both tabs, both grids and both notes, so it can only run once all six have been
    // made.
    selectTab(true);
    sendRequest(QNMarketMessageFactory::getHorseAvailableForSaleMessage());
}

void SelectToMarket::readHorses() {
    horses_.clear();
    for (const auto& horse : QNMarketManager::getInstance()->getHorseForSaleList()) {
        // Entries that are null or below level 40 are dropped, so a grid index counts in horses_
        // and not in the manager's list.
        if (horse && horse->level >= kLeastLevel) horses_.push_back(horse);
    }
}

void SelectToMarket::readItems() {
    itemMetaIds_.clear();
    itemMetaTypes_.clear();
    // The two vectors run in parallel: position i in both describes one entry. Adding through this
    // one helper keeps them the same length.
    const auto add = [this](int metaId, int metaType) {
        itemMetaIds_.push_back(metaId);
        itemMetaTypes_.push_back(metaType);
    };
    const auto me = QNProfileManager::getInstance()->getMyProfile();
    // The pair 0, 0 stands for fame points, which have no catalogue entry. They are offered from
    // 10 points upwards and come first in the grid.
    if (me && me->getFamePoint() >= kLotSize) add(0, 0);
    const auto* farm = QNFarmManager::getInstance();
    for (const auto& crop : farm->getFarmVegeItems(0)) {
        if (crop && crop->getNum() >= kLotSize) add(crop->getMetaId(), crop->getMetaType());
    }
    for (const auto& product : farm->getFarmProductionItems(0)) {
        if (product) add(product->getMetaId(), product->getMetaType());
    }
}

void SelectToMarket::onProcessReceive(const SceneEvent& event) {
    if (!event.is(MessageCommand::GameHall, MarketSubcommand::AvailableForSale)) return;
    horsesAnswered_ = true;
    // The list is reread before the grid reloads and the note is judged, since both look at
    // horses_. The flag above must also be set by then, or an empty answer would show no note.
    readHorses();
    horseGrid_->reloadData();
    showEmptyNote();
}

void SelectToMarket::selectTab(bool horses) {
    horseTab_->setIsChecked(horses);
    itemTab_->setIsChecked(!horses);
    horseGrid_->setVisible(horses);
    itemGrid_->setVisible(!horses);
    showEmptyNote();
}

// No horse for sale is only known once the server has answered; until then the list may still fill.
void SelectToMarket::showEmptyNote() {
    // Each note depends on its own grid being visible, so the two are not shown together. Goods
    // are read locally and need no answer from the server.
    noHorsesNote_->setVisible(horseGrid_->isVisible() && horsesAnswered_ && horses_.empty());
    noItemsNote_->setVisible(itemGrid_->isVisible() && itemMetaIds_.empty());
}

void SelectToMarket::tabHorseTouchUpInsideAction() {
    ui::playButtonSound();
    selectTab(true);
}

void SelectToMarket::tabItemTouchUpInsideAction() {
    ui::playButtonSound();
    selectTab(false);
}

void SelectToMarket::closeTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

int SelectToMarket::numberOfCells(TableView& table) {
    return static_cast<int>(table.getTag() == kHorseGrid ? horses_.size() : itemMetaIds_.size());
}

Ref<TableViewCell> SelectToMarket::cellAtIndex(TableView& table, int index) {
    // A reused cell still shows its former entry, so the item inside is set again below in every
    // case.
    Ref<TableViewCell> cell = table.dequeueCell();
    const bool horses = table.getTag() == kHorseGrid;
    // A grid fills itself once before it has its tag.
    if (cell &&
        (horses ? !cell->getChildByTag<KVItemSelect>(kCellTag) : !cell->getChildByTag<KVItemFarmSelect>(kCellTag))) {
        // The cell holds the other kind of item. Kept, it would make the lookup by tag below
        // return null, which is then dereferenced.
        cell = nullptr;
    }
    if (!cell) {
        cell = makeRef<TableViewCell>();
        if (horses) {
            cell->add(ui::make<KVItemSelect>().scale(0.85F).anchor(0, 0).at(14, 26).tag(kCellTag));
        } else {
            cell->add(ui::make<KVItemFarmSelect>().scale(0.85F).anchor(0, 0).at(14, 26).tag(kCellTag));
        }
    }
    if (horses) {
        cell->getChildByTag<KVItemSelect>(kCellTag)->setHorseItem(horses_.at(index).get());
    } else {
        const int type = itemMetaTypes_.at(index);
        // For fame points the type is 0, so metaOf gives null and the item has only the type to go
        // by.
        const auto meta = market_goods::metaOf(type, itemMetaIds_.at(index));
        cell->getChildByTag<KVItemFarmSelect>(kCellTag)->setItem(meta.get(), type);
    }
    return cell;
}

// The delegate may open the pricing dialog at once; the chooser goes in any case.
void SelectToMarket::tableCellTouched(TableView& table, TableViewCell& cell) {
    const int index = cell.getIdx();
    if (index < 0 || index >= numberOfCells(table)) return;
    // The delegate may take this dialog off the stage during its call. The extra reference keeps
    // the object alive until the last line has run.
    const Ref<SelectToMarket> self(this);
    if (table.getTag() == kHorseGrid) {
        ui::playButtonSound();
        lastHorse_ = index;
        // Holds the horse itself, so that it outlasts the callback even if horses_ is refilled
        // meanwhile.
        const Ref<HorseForSale> horse = horses_[index];
        if (delegate_) delegate_->onSelecthorse(horse.get());
    } else {
        lastItem_ = index;
        if (delegate_) delegate_->onSelectItem(itemMetaIds_[index], itemMetaTypes_[index]);
    }
    removeFromParent();
}

}  // namespace tovin
