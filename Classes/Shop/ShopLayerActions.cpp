// What the shop screen does with taps and replies.
#include "Network/Manager/QNHorseManager.h"
#include "Network/Manager/QNItemManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/Subcommands.h"
#include "Screen/Routes.h"
#include "Shop/KVItemShop.h"
#include "Shop/ShopScene.h"
#include "Support/KenText.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kItemTag = 1;

// Replies replace the catalogue, so an id in a list may no longer have its entry.
Ref<GameHorseMeta> horseAt(const std::vector<int>& ids, int row) {
    // With three ids, rows 0 to 2 are looked up, while -1 and 3 give null without a lookup.
    return row >= 0 && row < std::ssize(ids) ? QNHorseManager::getInstance()->getHorseMeta(ids[row]) : nullptr;
}

Ref<GameItemMeta> itemAt(const std::vector<int>& ids, int row) {
    return row >= 0 && row < std::ssize(ids) ? QNItemManager::getInstance()->getItemMeta(ids[row]) : nullptr;
}

}  // namespace

// A tab's number is the index of both its box and its grid. The ticks set here are also the record
// of which tab is open: buyTouchUpInsideAction reads them and there is no other field for it. The
// class boxes belong to horses only and are hidden on the other tabs.
void ShopLayer::selectTab(Tab tab) {
    for (int other = kHorseTab; other <= kBackgroundTab; ++other) {
        tabs_[other]->setIsChecked(other == tab);
        grids_[other]->setVisible(other == tab);
    }
    descriptionLabel_->setVisible(tab != kItemTab);
    buyButton_->setVisible(tab != kItemTab);
    for (const auto& box : classBoxes_) {
        if (box) box->setVisible(tab == kHorseTab);
    }
    if (tab == kHorseTab) {
        // A reply may have sorted fewer horses into the class since the row was chosen. With row 4
        // chosen and three horses left, the choice falls back to row 0.
        if (selectedHorseRow_ >= std::ssize(classLists_[selectedClass_])) selectedHorseRow_ = 0;
        describeHorse();
    } else if (tab == kBackgroundTab) {
        describeBackground();
    }
}

void ShopLayer::tabHorseTouchUpInsideAction() {
    ui::playButtonSound();
    selectTab(kHorseTab);
}

void ShopLayer::tabItemTouchUpInsideAction() {
    ui::playButtonSound();
    selectTab(kItemTab);
}

void ShopLayer::tabDecoTouchUpInsideAction() {
    ui::playButtonSound();
    selectTab(kBackgroundTab);
}

// The row goes back to 0 because it counts within one class and would point to another horse in
// the new list. Class and row are both set before the reload, as numberOfCells and cellAtIndex
// read them.
void ShopLayer::selectClass(int horseClass) {
    for (int other = 0; other < kClasses; ++other) classBoxes_[other]->setIsChecked(other == horseClass);
    selectedClass_ = horseClass;
    selectedHorseRow_ = 0;
    grids_[kHorseTab]->reloadData();
    ui::playButtonSound();
    describeHorse();
}

// If the row has no horse, as before the catalogue arrives, the label keeps the text it had.
void ShopLayer::describeHorse() {
    if (const auto meta = horseAt(classLists_[selectedClass_], selectedHorseRow_)) {
        descriptionLabel_->setString(langeString(meta->descVi, meta->descEn));
    }
}

void ShopLayer::describeBackground() {
    if (const auto meta = itemAt(items_.backgrounds, selectedBackgroundRow_)) {
        descriptionLabel_->setString(langeString(meta->descVi, meta->descEn));
    }
}

void ShopLayer::showKen() {
    kenLabel_->setString(kenText(QNProfileManager::getInstance()->getMyProfile()->getKen()));
}

// A grid's tag is its tab's number plus one, as addGrids sets it. The horse grid counts the chosen
// class only, so it needs a reload whenever the class changes.
int ShopLayer::numberOfCells(TableView& table) {
    switch (table.getTag()) {
        case 1: return static_cast<int>(classLists_[selectedClass_].size());
        case 2: return static_cast<int>(items_.items.size());
        case 3: return static_cast<int>(items_.backgrounds.size());
        default: return 0;
    }
}

// A cell taken from the table for reuse still shows its former row, so the entry and the tick are
// set on each call and not only when the cell is made.
Ref<TableViewCell> ShopLayer::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVItemShop>().at(8, 30).tag(kItemTag));
    }
    auto& item = *cell->getChildByTag<KVItemShop>(kItemTag);
    switch (table.getTag()) {
        case 1: {
            const auto meta = horseAt(classLists_[selectedClass_], index);
            item.setHorseItem(meta.get());
            // The level can be read only when the entry was found; the row itself is drawn either
            // way.
            if (meta) item.setHideInfo(false, meta->getLevel());
            item.setIsChecked(index == selectedHorseRow_);
            break;
        }
        case 2:
            item.setComingSoon(true);
            item.setItem(itemAt(items_.items, index).get());
            item.setIsChecked(false);
            break;
        default:
            item.setComingSoon(false);
            item.setItem(itemAt(items_.backgrounds, index).get());
            item.setIsChecked(index == selectedBackgroundRow_);
            break;
    }
    return cell;
}

void ShopLayer::tableCellTouched(TableView& table, TableViewCell& cell) {
    const int index = cell.getIdx();
    // The lists may have been refilled since the cell was drawn, so its index is checked against
    // the present count.
    if (index < 0 || index >= numberOfCells(table)) return;
    if (table.getTag() == 1) {
        ui::playButtonSound();
        const int old = selectedHorseRow_;
        selectedHorseRow_ = index;
        // Only the two rows whose tick changes are redrawn: going from row 2 to row 5 updates 2
        // and 5. The new row is stored first, because cellAtIndex takes the tick from it.
        table.updateCellAtIndex(old);
        table.updateCellAtIndex(index);
        describeHorse();
    } else if (table.getTag() == 3) {
        selectedBackgroundRow_ = index;
        table.reloadData();
        describeBackground();
    }
}

// Looks the entry up again at the moment of the tap, so an id that a reply has dropped is not
// offered. On the item tab neither branch applies and the tap buys nothing.
void ShopLayer::buyTouchUpInsideAction() {
    ui::playButtonSound();
    if (tabs_[kHorseTab]->getIsChecked()) {
        if (const auto meta = horseAt(classLists_[selectedClass_], selectedHorseRow_)) shop::offerHorse(*this, *meta);
    } else if (tabs_[kBackgroundTab]->getIsChecked()) {
        if (const auto meta = itemAt(items_.backgrounds, selectedBackgroundRow_)) shop::offerBackground(*this, *meta);
    }
}

// A refused purchase, or a reply without a QNBool, shows no toast. The KEN label follows the
// profile's own event and is not touched by the purchase reply.
void ShopLayer::onProcessReceive(const SceneEvent& event) {
    if (event.is(MessageCommand::Profile, ProfileSubcommand::KenChanged)) {
        QNSetting::getInstance()->playEffectKEN();
        showKen();
    } else if (event.is(MessageCommand::GameHall, HallSubcommand::ShopHorses)) {
        // The class lists are rebuilt before the reload, which reads its rows from them.
        sortHorse();
        grids_[kHorseTab]->reloadData();
        describeHorse();
    } else if (event.is(MessageCommand::GameHall, HallSubcommand::ShopItems)) {
        refillItems();
    } else if (event.is(MessageCommand::GameHall, HallSubcommand::BuyHorse) ||
               event.is(MessageCommand::GameHall, HallSubcommand::BuyItem)) {
        const auto* bought = event.getObject<QNBool>();
        if (bought && bought->getValue()) showToast(ui::text("buysuccess"));
    }
}

void ShopLayer::kenTouchUpInsideAction() {
    ui::playButtonSound();
    routes::openTopUp(*this);
}

void ShopLayer::inventTouchUpInsideAction() {
    ui::playButtonSound();
    routes::openInventory(*this);
}

void ShopLayer::playTouchUpInsideAction() {
    ui::playButtonSound();
    routes::showRoomList(GameId::ClassicRace);
}

void ShopLayer::closeTouchUpInsideAction() {
    ui::playButtonSound();
    routes::showMainMenu();
}

}  // namespace tovin
