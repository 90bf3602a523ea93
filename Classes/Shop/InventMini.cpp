/*
 * Builds the stable dialog and keeps its lists, tabs and counters in step with the managers' data.
 * On entry it reads the owned horses and backgrounds, lays three grids on the same spot, shows one
 * of them, and asks the server for fresh lists. The grids hold no data: they call back into this
 * class, which tells them apart by tag and looks rows up through the key lists. Answers to equip
 * requests only set needsRefresh_, and the next update recounts and redraws.
 */
#include "Shop/InventMini.h"

#include "Network/Manager/QNHorseManager.h"
#include "Network/Manager/QNItemManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Market/MarketSubcommand.h"
#include "Network/Market/QNMarketManager.h"
#include "Network/Market/QNMarketMessageFactory.h"
#include "Network/MessageCommand.h"
#include "Network/QNSystemManager.h"
#include "Network/Race/GameMessageFactory.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Network/Subcommands.h"
#include "Screen/Routes.h"
#include "Shop/KVItemGift.h"
#include "Shop/KVItemInvent.h"
#include "Shop/ShopCatalogue.h"
#include "Support/KenText.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

constexpr int kItemTag = 1;
// Inside the panel's frame, and three whole cards wide, so that none is cut at either edge.
constexpr Point kGridPlace{154, 155};
// Three cards of 214 make the grid 642 wide.
constexpr Size kGridSize{3 * InventMini::kCardWidth, 350};
constexpr float kTopRow = 530;

Ref<GameHorseProfile> ownedHorse(int key) {
    return QNHorseManager::getInstance()->getUserHorse(key);
}

Ref<GameItem> ownedItem(int key) {
    return QNItemManager::getInstance()->getUserItem(key);
}

template <class T>
bool isRow(const std::vector<T>& list, int row) {
    return row >= 0 && row < std::ssize(list);
}

}  // namespace

InventMini::~InventMini() {
    QNLog::writeLog("killed inventLayer layer\n");
}

// The order matters: the key lists are read before addGrids, whose reloadData asks for their
// sizes, and the panel, grids and tabs all exist before selectTab, which touches each of them. The
// requests go last, so that their answers find a finished dialog.
void InventMini::onEnter() {
    DialogLayer::onEnter();
    // The kinds of horses come with the shop's list, which is asked for only when none are known
    // yet.
    if (QNHorseManager::getInstance()->getHorseMetas().keys().empty()) {
        sendRequest(GameHorseMessageFactory::getHorseInShopListMesage());
    }
    readHorses();
    // -1 means that no background waits for an answer.
    pendingBackground_ = -1;
    readBackgrounds();
    addPanel();
    addGrids();
    addTabs();
    equippedCount_ = getCountEquip();
    showCount();
    selectTab(kHorseTab);
    scheduleUpdate();
    sendRequest(QNMarketMessageFactory::listHorseAsGift());
    sendRequest(QNMarketMessageFactory::getHorseAvailableForSaleMessage());
    sendRequest(GameHorseMessageFactory::getMyHorseListMessage());
}

// requestedEquip_ runs parallel to horseKeys_, so both are rebuilt together and the keys are
// sorted before the flags are filled in. The flags start from what the managers hold, which drops
// any request still marked as open.
void InventMini::readHorses() {
    horseKeys_ = QNHorseManager::getInstance()->getUserHorses().keys();
    sort(horseKeys_);
    requestedEquip_.clear();
    for (const int key : horseKeys_) {
        const auto horse = ownedHorse(key);
        requestedEquip_.push_back(horse && horse->equipIndex != -1);
    }
}

void InventMini::readBackgrounds() {
    itemKeys_.clear();
    backgroundKeys_.clear();
    // Without the kinds a background cannot be told from another item, so both lists stay empty.
    if (QNItemManager::getInstance()->getItemMetas().keys().empty()) return;
    for (const int key : QNItemManager::getInstance()->getUserItemsKey()) {
        const auto item = ownedItem(key);
        // An item whose record or kind is missing counts as an ordinary item, and so never turns
        // up in the background grid.
        const auto meta = item ? QNItemManager::getInstance()->getItemMeta(item->metaId) : nullptr;
        (meta && meta->spareValue2 == shop::kBackgroundType ? backgroundKeys_ : itemKeys_).push_back(key);
    }
    sort(itemKeys_);
    sort(backgroundKeys_);
}

void InventMini::sort(std::vector<int>& keys) {
    std::ranges::sort(keys, std::greater<>());
}

// Index 0 does not count, although readHorses treats anything but -1 as requested: indexes -1, 0,
// 1 and 2 give a count of 2.
int InventMini::getCountEquip() {
    auto& horses = QNHorseManager::getInstance()->getUserHorses();
    return static_cast<int>(std::ranges::count_if(horses.keys(), [&](int key) {
        const auto horse = horses.find(key);
        return horse && horse->equipIndex > 0;
    }));
}

void InventMini::addPanel() {
    add(ui::picture("UI/popup.png").at(ui::kCenter));
    add(ui::picture("UI/ingame_invent.png").scale(0.8F).at(250, kTopRow));
    add(ui::closeButton().anchor(1, 1).at(790, 583).z(1).onTap(this, &InventMini::closeTouchUpInsideAction));
    add(ui::button("UI/Ken_add.png").at(390, kTopRow).onTap(this, &InventMini::addKenTouchUpInsideAction));
    kenLabel_ = add(ui::label("", 30).color(ui::kBodyNavy).anchor(0, 0.5F).at(420, kTopRow));
    showKen();
    legend_ = add(ui::picture("UI/ready.png").at(640, kTopRow));
    countLabel_ = add(ui::label("", 25).color(ui::kBodyNavy).anchor(0, 0.5F).at(665, kTopRow));
}

void InventMini::addGrids() {
    // Tags run from 1 while grids_ and Tab run from 0, so a grid's tag is its Tab plus 1: horses
    // 1, gifts 2, backgrounds 3. The data source methods rely on these numbers.
    for (std::size_t tag = 1; tag <= grids_.size(); ++tag) {
        auto grid = KVGridView::create(this, kGridSize);
        grid->setDirection(ScrollDirection::Horizontal);
        grid->setVerticalFillOrder(FillOrder::TopDown);
        grid->setIsZoonOnTouch(false);
        grid->setDelegate(this);
        // Set before reloadData, because numberOfCells answers 0 for a tag it does not know.
        grid->setTag(static_cast<int>(tag));
        grid->reloadData();
        grids_[tag - 1] = add(ui::place(grid).at(kGridPlace));
    }
    giftNote_ = add(ui::label(ui::text("emptygifts"), 26)
                        .color(ui::kBodyNavy)
                        .centeredIn(kGridSize.width - 40, 120)
                        .anchor(0.5F, 0.5F)
                        .at(kGridPlace.x + kGridSize.width / 2, kGridPlace.y + kGridSize.height / 2)
                        .hidden());
}

void InventMini::addTabs() {
    // In the order of Tab, as are the places below; the loop stores each box under the same
    // number.
    const std::array<std::pair<shop::TabLook, void (InventMini::*)()>, 3> tabs{
        std::pair{shop::kHorseTab, &InventMini::tabHorseTouchUpInsideAction},
        {shop::TabLook{"UI/red_tap.png", "UI/red.png"}, &InventMini::tabGiftTouchUpInsideAction},
        {shop::kBackgroundTab, &InventMini::tabDecoTouchUpInsideAction}};
    // The backgrounds box starts where the horses box ends; by its right edge it would cover that box.
    // The gift box is taller than the other two; it stands on their middle line.
    const Point places[] = {{120, 46}, {590, 36}, {355, 46}};
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        auto box = add(ui::checkBox(tabs[tab].first.picked, tabs[tab].first.plain).at(places[tab]).z(1));
        // The action is copied into the handler, since the array ends with this method.
        box->addHandler(ControlEvent::TouchUpInside, [this, action = tabs[tab].second] { (this->*action)(); });
        tabs_[tab] = std::move(box);
    }
    // The icon is centred over the gift box, so the box must exist before its size can be read.
    const Size gift = tabs_[kGiftTab]->getContentSize();
    giftIcon_ =
        add(ui::picture("market/gifticon.png").at(places[kGiftTab] + Point{gift.width / 2, gift.height / 2}).z(2));
}

void InventMini::selectTab(Tab tab) {
    for (int other = kHorseTab; other <= kBackgroundTab; ++other) {
        tabs_[other]->setIsChecked(other == tab);
        grids_[other]->setVisible(other == tab);
    }
    // Comes after the loop, because the note depends on whether the gift grid is visible.
    showGiftNote();
    legend_->setVisible(tab == kHorseTab);
    countLabel_->setVisible(tab == kHorseTab);
    // Opening the gifts ends the pulse that announced them. The scale is put back by hand, since
    // the stopped action leaves it anywhere between 0.8 and 1.2.
    if (tab == kGiftTab) {
        giftIcon_->stopAllActions();
        giftIcon_->setScale(1);
    }
}

void InventMini::tabHorseTouchUpInsideAction() {
    selectTab(kHorseTab);
}

void InventMini::tabGiftTouchUpInsideAction() {
    selectTab(kGiftTab);
}

void InventMini::tabDecoTouchUpInsideAction() {
    selectTab(kBackgroundTab);
}

void InventMini::showKen() {
    kenLabel_->setString(kenText(QNProfileManager::getInstance()->getMyProfile()->getKen()));
}

void InventMini::showGiftNote() {
    // Needs the gift tab open, the server's answer in and the list empty. Without the second
    // condition the note would call the list empty while it is still on its way.
    giftNote_->setVisible(grids_[kGiftTab]->isVisible() && giftsAnswered_ &&
                          QNMarketManager::getInstance()->getHorseAsGiftList().empty());
}

void InventMini::showCount() {
    // The 4 is plain text here and has to follow kTeamSize if that changes; three horses read
    // "3/4".
    countLabel_->setString(std::to_string(equippedCount_) + "/4");
}

void InventMini::addKenTouchUpInsideAction() {
    ui::playButtonSound();
    routes::openTopUp(*this);
}

void InventMini::closeTouchUpInsideAction() {
    ui::playButtonSound();
    sendRequest(GameMessageFactory::updatePlayer());
    // Comes last, as leaving the parent may release this dialog.
    removeFromParent();
}

void InventMini::redrawRows(TableView& grid) {
    for (int row = 0; row < numberOfCells(grid); ++row) {
        // Rows without a cell are off screen and are filled by cellAtIndex when they scroll in.
        if (grid.getCell(row)) grid.updateCellAtIndex(row);
    }
}

// Gathers the answers that arrive between two frames: one tap on a background can bring several,
// and they cost a single redraw.
void InventMini::update(float /*dt*/) {
    if (!needsRefresh_) return;
    needsRefresh_ = false;
    // Recounted before the redraw, because each horse row reads the count to tell whether the team
    // has room.
    equippedCount_ = getCountEquip();
    showCount();
    redrawRows(*grids_[kHorseTab]);
    redrawRows(*grids_[kBackgroundTab]);
}

}  // namespace tovin
