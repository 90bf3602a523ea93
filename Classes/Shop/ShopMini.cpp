/*
 * Runs a popup shop with one grid each for horses, items and backgrounds, in which this object is
 * the data source for all three and tells them apart by tag. onEnter takes the lists of ids from
 * the shared catalogue, requests what has not arrived, builds the nodes and opens the horse tab.
 * Taps change the chosen row, from which the description and the purchase are both worked out.
 * Replies refill the lists and reload the grids. The lists hold ids and not entries, so each use
 * looks its entry up and may find none.
 */
#include "Shop/ShopMini.h"

#include "Network/Manager/QNHorseManager.h"
#include "Network/Manager/QNItemManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/Subcommands.h"
#include "Screen/Routes.h"
#include "Shop/KVItemShop.h"
#include "Support/KenText.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kItemTag = 1;

// Null both for a row outside the list and for an id that the manager cannot find, so callers need
// only one test.
Ref<GameHorseMeta> horseAt(const std::vector<int>& ids, int row) {
    return row >= 0 && row < std::ssize(ids) ? QNHorseManager::getInstance()->getHorseMeta(ids[row]) : nullptr;
}

Ref<GameItemMeta> itemAt(const std::vector<int>& ids, int row) {
    return row >= 0 && row < std::ssize(ids) ? QNItemManager::getInstance()->getItemMeta(ids[row]) : nullptr;
}

}  // namespace

ShopMini::~ShopMini() {
    QNLog::writeLog("killed ShopLayer layer\n");
}

void ShopMini::onEnter() {
    DialogLayer::onEnter();
    // The lists are filled before addPanel, whose grids load their rows at once. With an empty
    // catalogue the grids start without rows and fill when the requested reply arrives.
    horseList_ = shop::horseIds();
    items_ = shop::itemIds();
    shop::requestMissingCatalogues();
    addPanel();
    addTabs();
    // Needs the boxes, the grids, the label and the button, so it has to follow both addPanel and
    // addTabs.
    selectTab(kHorseTab);
}

void ShopMini::addPanel() {
    add(ui::picture("UI/popup.png").at(ui::kCenter));
    add(ui::picture("UI/ingame_shop.png").at(300, 480));
    add(ui::closeButton().anchor(1, 1).at(790, 583).z(1).onTap(this, &ShopMini::closeTouchUpInsideAction));
    add(ui::button("UI/Ken_add.png").at(460, 510).onTap(this, &ShopMini::addKenTouchUpInsideAction));
    kenLabel_ = add(ui::label("", 30).color(ui::kBodyNavy).anchor(0, 0.5F).at(490, 510));
    showKen();
    // Tags run from 1 while the array runs from 0: the horse grid has tag 1 and index 0. The tag
    // must be set before reloadData, since numberOfCells answers 0 for a tag it does not know.
    for (std::size_t tag = 1; tag <= grids_.size(); ++tag) {
        auto grid = KVGridView::create(this, {650, 300});
        grid->setDirection(ScrollDirection::Horizontal);
        grid->setVerticalFillOrder(FillOrder::TopDown);
        grid->setIsZoonOnTouch(false);
        grid->setDelegate(this);
        grid->setTag(static_cast<int>(tag));
        grid->reloadData();
        grids_[tag - 1] = add(ui::place(grid).at(140, 160));
    }
    descriptionLabel_ =
        add(ui::label("", 18).color(ui::kBodyNavy).box(520, 60, HAlign::Left).anchor(0, 1).at(150, 150));
    buyButton_ = add(ui::button("UI/smallblue.png")
                         .pressed("UI/smallblue_tap.png")
                         .title(ui::label(ui::text("buy"), 30))
                         .anchor(0, 0.5F)
                         .at(640, 110)
                         .z(1)
                         .onTap(this, &ShopMini::buyTouchUpInsideAction));
}

void ShopMini::addTabs() {
    const std::array<std::pair<shop::TabLook, void (ShopMini::*)()>, 3> tabs{
        std::pair{shop::kHorseTab, &ShopMini::tabHorseTouchUpInsideAction},
        {shop::kItemTab, &ShopMini::tabItemTouchUpInsideAction},
        {shop::kBackgroundTab, &ShopMini::tabDecoTouchUpInsideAction}};
    // The second and third boxes almost coincide, at 360 and 364, which works only while the item
    // box is hidden.
    const float xs[] = {120, 360, 364};
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        auto box = add(ui::checkBox(tabs[tab].first.picked, tabs[tab].first.plain).at(xs[tab], 45).z(1));
        // The action is copied into the handler, because the array of tabs is local and gone by
        // the time a box is tapped.
        box->addHandler(ControlEvent::TouchUpInside, [this, action = tabs[tab].second] { (this->*action)(); });
        tabs_[tab] = std::move(box);
    }
    // Hidden and not left out, so that the indexes of the boxes still match Tab and the background
    // box stays at 2.
    tabs_[kItemTab]->setVisible(false);
}

// Ticks the boxes before it calls describe, which learns from them which tab is open.
void ShopMini::selectTab(Tab tab) {
    for (int other = kHorseTab; other <= kBackgroundTab; ++other) {
        tabs_[other]->setIsChecked(other == tab);
        grids_[other]->setVisible(other == tab);
    }
    descriptionLabel_->setVisible(tab != kItemTab);
    buyButton_->setVisible(tab != kItemTab);
    describe();
}

void ShopMini::tabHorseTouchUpInsideAction() {
    ui::playButtonSound();
    selectTab(kHorseTab);
}

void ShopMini::tabItemTouchUpInsideAction() {
    ui::playButtonSound();
    selectTab(kItemTab);
}

void ShopMini::tabDecoTouchUpInsideAction() {
    ui::playButtonSound();
    selectTab(kBackgroundTab);
}

// Goes by the ticked box, so a reply that arrives on either tab writes the text that belongs to
// it. The item tab falls into the second branch too, which does not show because selectTab hides
// the label there. A row without an entry leaves the old text.
void ShopMini::describe() {
    if (tabs_[kHorseTab]->getIsChecked()) {
        if (const auto meta = horseAt(horseList_, selectedHorseRow_)) {
            descriptionLabel_->setString(langeString(meta->descVi, meta->descEn));
        }
    } else if (const auto meta = itemAt(items_.backgrounds, selectedBackgroundRow_)) {
        descriptionLabel_->setString(langeString(meta->descVi, meta->descEn));
    }
}

void ShopMini::showKen() {
    kenLabel_->setString(kenText(QNProfileManager::getInstance()->getMyProfile()->getKen()));
}

int ShopMini::numberOfCells(TableView& table) {
    switch (table.getTag()) {
        case 1: return static_cast<int>(horseList_.size());
        case 2: return static_cast<int>(items_.items.size());
        case 3: return static_cast<int>(items_.backgrounds.size());
        default: return 0;
    }
}

// The child is made once for each cell and found again by its tag; its entry and tick are set on
// every call, since a reused cell still carries those of another row.
Ref<TableViewCell> ShopMini::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        auto item = ui::make<KVItemShop>().tag(kItemTag);
        // Small enough for the popup's row.
        item.scale(0.95F).at(15, 14);
        // Set when the cell is made and not again, so it relies on cells being reused within their
        // own table.
        if (table.getTag() == 2) item.node()->setComingSoon(true);
        cell->add(item);
    }
    auto& item = *cell->getChildByTag<KVItemShop>(kItemTag);
    switch (table.getTag()) {
        case 1:
            item.setHorseItem(horseAt(horseList_, index).get());
            item.setIsChecked(index == selectedHorseRow_);
            break;
        case 2:
            item.setItem(itemAt(items_.items, index).get());
            item.setIsChecked(false);
            break;
        default:
            item.setItem(itemAt(items_.backgrounds, index).get());
            item.setIsChecked(index == selectedBackgroundRow_);
            break;
    }
    return cell;
}

void ShopMini::tableCellTouched(TableView& table, TableViewCell& cell) {
    const int index = cell.getIdx();
    // Guards against a cell drawn before a reply made its list shorter.
    if (index < 0 || index >= numberOfCells(table)) return;
    if (table.getTag() == 1) {
        ui::playButtonSound();
        // Keeps the old row so that its tick can be cleared: a move from row 0 to row 3 redraws
        // those two cells and leaves the others alone.
        const int old = selectedHorseRow_;
        selectedHorseRow_ = index;
        table.updateCellAtIndex(old);
        table.updateCellAtIndex(index);
    } else if (table.getTag() == 3) {
        selectedBackgroundRow_ = index;
        table.reloadData();
    }
    describe();
}

// Passes this popup as the parent, so the question or the top-up offer opens over it. A chosen row
// that no longer has an entry makes the tap do nothing more than play the sound.
void ShopMini::buyTouchUpInsideAction() {
    ui::playButtonSound();
    if (tabs_[kHorseTab]->getIsChecked()) {
        if (const auto meta = horseAt(horseList_, selectedHorseRow_)) shop::offerHorse(*this, *meta);
    } else if (tabs_[kBackgroundTab]->getIsChecked()) {
        if (const auto meta = itemAt(items_.backgrounds, selectedBackgroundRow_)) shop::offerBackground(*this, *meta);
    }
}

void ShopMini::addKenTouchUpInsideAction() {
    ui::playButtonSound();
    routes::openTopUp(*this);
}

void ShopMini::closeTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

// Each catalogue reply takes new ids before the grids reload. The chosen rows are kept as numbers,
// so after a reply the same row may stand for a different entry.
void ShopMini::onProcessReceive(const SceneEvent& event) {
    if (event.is(MessageCommand::Profile, ProfileSubcommand::KenChanged)) {
        showKen();
    } else if (event.is(MessageCommand::GameHall, HallSubcommand::ShopHorses)) {
        horseList_ = shop::horseIds();
        grids_[kHorseTab]->reloadData();
        describe();
    } else if (event.is(MessageCommand::GameHall, HallSubcommand::ShopItems)) {
        items_ = shop::itemIds();
        // One reply fills both lists, as itemIds splits a single catalogue, so both grids have to
        // reload.
        grids_[kItemTab]->reloadData();
        grids_[kBackgroundTab]->reloadData();
    } else if (event.is(MessageCommand::GameHall, HallSubcommand::BuyHorse) ||
               event.is(MessageCommand::GameHall, HallSubcommand::BuyItem)) {
        const auto* bought = event.getObject<QNBool>();
        // A refusal or a reply without a value ends here. The toast goes through QNSetting, with
        // its text stored before the flag that it is to be shown.
        if (!bought || !bought->getValue()) return;
        QNSetting::getInstance()->setContentToast(ui::text("buysuccess"));
        QNSetting::getInstance()->setShowToast(true);
    }
}

}  // namespace tovin
