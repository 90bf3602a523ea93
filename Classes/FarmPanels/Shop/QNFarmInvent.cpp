/*
 * Runs the storehouse panel, which switches one area between a grid of stored things and the
 * building's list of upgrades. show() takes the cell, gathers the stored things into storedItems_
 * and only then reloads the grid, whose callbacks read that list by index. The callbacks tell the
 * grid from the upgrade list by the table's tag. upgradeView_ holds which of the two is open, and
 * showView() brings lists, title and labels into line with it.
 */
#include "FarmPanels/Shop/QNFarmInvent.h"

#include "FarmPanels/Shop/PanelRows.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Ui.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

// Tag by which show(), hide() and the lock switch find the pointing hand and take it away.
constexpr int kHandTag = 99;
// The goods scroll inside the frame's wooden edge, not over it.
constexpr Point kItemListAt{15, 50};
// 450 / 5 makes a stored cell 90 wide, and a height of 220 holds two rows of icons 100 high.
constexpr Size kItemListSize{450, 220};
// Five whole columns fill the list, so none is cut at its edge with its count halved.
constexpr Size kStoredCell{kItemListSize.width / 5, QNFarmInventItem::kSize.height};
// At the title plate's right end, clear of the longest title.
constexpr Point kHelperLockAt{345, 300};

}  // namespace

QNFarmInvent::QNFarmInvent() : FarmBuildingPanel({{480, 350}, FarmMetaType::Storage, true, 160}) {
    setTag(kTag);
    addFrame(350, 305);
    addCurrentRow(200);
    viewButton_ = add(ui::checkBox("farm/upgradebig.png", "farm/backicon.png").z(3));
    panel_rows::standBy(*viewButton_, {190, -60}, {0.5F, 0});
    // Checked means that the stored things are showing, the reverse of upgradeView_, which starts
    // as false.
    viewButton_->setIsChecked(true);
    viewButton_->addHandler(ControlEvent::TouchUpInside, [this] { tabUpgradeTouchUpInsideAction(); });
    info_ = add(ui::make<QNFarmInventInfo>().z(1).hidden());
    addUpgradeList({0, 50});
    upgradeList_->setVisible(false);
    itemList_ = KVGridView::create(this, kItemListSize);
    itemList_->setDirection(ScrollDirection::Horizontal);
    itemList_->setVerticalFillOrder(FillOrder::TopDown);
    itemList_->setIsZoonOnTouch(false);
    itemList_->setDelegate(this);
    // The table callbacks compare this tag; it is what leads them to storedItems_ and not to the
    // base panel's upgrades.
    itemList_->setTag(kItemList);
    add(ui::place(itemList_).at(kItemListAt).z(1));
    titleLabel_->setString(ui::text("storehouse"));
    titleLabel_->setScale(0.75F);
    // In the card's lower part, under the current level's picture.
    levelLabel_ = add(
        ui::bitmapLabel("", "fonts/bluefont.fnt", 300).anchor(0, 0).at(onCard({20, 82})).scale(0.6F * kCardScale).z(2));
    capacityLabel_ = add(ui::bitmapLabel("", "fonts/bluefont.fnt", 300)
                             .anchor(0, 1)
                             .at(onCard({20, 80}))
                             .scale(0.55F * kCardScale)
                             .z(2));
    addMaxLevelLabel(150);
    helperLock_ = add(ui::checkBox("farm/helperlock.png", "farm/helperunlock.png").z(3));
    panel_rows::standBy(*helperLock_, kHelperLockAt, {0.5F, 0.5F});
    const auto profile = QNFarmManager::getInstance()->getMyFarmProfile();
    // Lock value 0 shows as checked, the closed state. With no profile the box starts unchecked.
    helperLock_->setIsChecked(profile && profile->getFarmLock() == 0);
    helperLock_->addHandler(ControlEvent::TouchUpInside, [this] { helperlockTouchUpInsideAction(); });
    setVisible(false);
}

void QNFarmInvent::show(const QNCell& cell) {
    if (shown_) return;
    takeCell(cell);
    // The view is not reset here, so the status is placed by whichever list is visible now.
    showStatus(upgradeList_->isVisible(), {0, 70});
    levelLabel_->setString(ui::text("level") + " " + std::to_string(cell.level));
    popIn();
    // The list is refilled before reloadData(), because the grid takes its count and its icons
    // from it.
    readStoredItems();
    itemList_->reloadData();
    reloadUpgrades();
    // Pieces are counted, not kinds: 3 of one thing and 4 of another in a store for 50 read as
    // 7/50. Without a meta the capacity reads 0.
    int held = 0;
    for (const auto& item : storedItems_) held += item->getNum();
    const auto meta = QNFarmManager::getInstance()->getItemMeta(cell.metaid);
    capacityLabel_->setString(ui::text("capacity") + std::to_string(held) + "/" +
                              std::to_string(meta ? meta->getCapacity() : 0));
    maxLevelLabel_->setVisible(upgradeView_ && isUpgradeViewEmpty());
    // Until this flag is set, each opening points a hand at the lock switch. An earlier hand is
    // removed first, so two never lie on each other.
    if (!QNSettingFarm::getInstance()->isFlag(FarmFlag::UnlockInvent)) {
        removeChildByTag(kHandTag);
        add(ui::animation("farm/tuto/hand.json", "farm/tuto/hand.atlas")
                .looping("anim")
                .anchor(0.5F, 0.5F)
                .at(kHelperLockAt.x + 30, kHelperLockAt.y + 10)
                .scale(0.5F)
                .tag(kHandTag)
                .z(10));
    }
}

// Joins three stores into one flat list, in this fixed order. The place in the list is the index
// the grid asks for, and the first assignment replaces the old contents, so a second call does not
// double them.
void QNFarmInvent::readStoredItems() {
    auto* farm = QNFarmManager::getInstance();
    storedItems_ = farm->getFarmVegeItems(FarmMetaType::Any);
    for (auto& tool : farm->getFarmConsumableItems(FarmMetaType::Any)) storedItems_.push_back(tool);
    for (auto& product : farm->getFarmProductionItems(FarmMetaType::Any)) storedItems_.push_back(product);
}

void QNFarmInvent::hide() {
    if (!shown_) return;
    removeChildByTag(kHandTag);
    FarmBuildingPanel::hide();
}

// The box is set from the flag after the flip, so its own turning on a touch can't leave it out of
// step with the view.
void QNFarmInvent::tabUpgradeTouchUpInsideAction() {
    ui::playButtonSound();
    upgradeView_ = !upgradeView_;
    viewButton_->setIsChecked(!upgradeView_);
    showView();
}

void QNFarmInvent::showView() {
    upgradeList_->setVisible(upgradeView_);
    itemList_->setVisible(!upgradeView_);
    titleLabel_->setString(ui::text(upgradeView_ ? "upgrade" : "storehouse"));
    maxLevelLabel_->setVisible(upgradeView_ && isUpgradeViewEmpty());
    // Reads the visibility set above, so it has to come after it.
    showStatus(upgradeList_->isVisible(), {0, 100});
}

// The switch has turned itself already.
void QNFarmInvent::helperlockTouchUpInsideAction() {
    removeChildByTag(kHandTag);
    // Checked sends 0 with the closing message, unchecked sends 1: the same pairing the
    // constructor uses.
    const bool closed = helperLock_->getIsChecked();
    QNSetting::getInstance()->postToast(ui::text(closed ? "closeinvent" : "onpeninvent"));
    QNFarmManager::getInstance()->updateFarmLock(closed ? 0 : 1);
}

int QNFarmInvent::numberOfCells(TableView& table) {
    if (isTag(table, kItemList)) return static_cast<int>(storedItems_.size());
    return FarmBuildingPanel::numberOfCells(table);
}

Size QNFarmInvent::cellSize(TableView& table, int index) {
    return isTag(table, kItemList) ? kStoredCell : FarmBuildingPanel::cellSize(table, index);
}

Ref<TableViewCell> QNFarmInvent::cellAtIndex(TableView& table, int index) {
    if (!isTag(table, kItemList)) return FarmBuildingPanel::cellAtIndex(table, index);
    auto cell = panel_rows::reuseCell<QNFarmInventItem>(table);
    auto* icon = panel_rows::rowOf<QNFarmInventItem>(*cell);
    // A reused cell gets its type, picture and count anew. An index outside the list returns the
    // cell without filling it.
    if (icon && index >= 0 && index < std::ssize(storedItems_)) {
        const auto& item = storedItems_[index];
        icon->setItem(item->getMetaId(), item->getMetaType(), item->getNum());
    }
    return cell;
}

// Stored things answer only to being pressed; a finished touch matters to the upgrade list alone.
void QNFarmInvent::tableCellTouched(TableView& table, TableViewCell& cell) {
    if (isTag(table, kUpgradeList)) FarmBuildingPanel::tableCellTouched(table, cell);
}

void QNFarmInvent::tableCellHighlight(TableView& table, TableViewCell& cell) {
    auto* icon = panel_rows::rowOf<QNFarmInventItem>(cell);
    if (!icon || !isTag(table, kItemList)) return;
    icon->select();
    // The cell's place is within the scrolled content, so the scroll offset is added. A cell at x
    // 180 with the offset at -90 shows at 90, its middle at 135; a card 200 wide then starts at 35
    // and is centred over it.
    const Point at = cell.getPosition();
    info_->setAnchorPoint({0.5F, 0});
    const Size card = info_->getContentSize();
    info_->setPosition({at.x + table.getContentOffset().x + kStoredCell.width / 2 - card.width / 2, at.y + 100});
    info_->setVisible(true);
    info_->setInfo(icon->getNameText(), icon->getDescriptionText());
}

// Undoes the highlight under the same test, so cells of the upgrade list never touch the card.
void QNFarmInvent::tableCellUnhighlight(TableView& table, TableViewCell& cell) {
    auto* icon = panel_rows::rowOf<QNFarmInventItem>(cell);
    if (!icon || !isTag(table, kItemList)) return;
    icon->unselect();
    info_->setVisible(false);
}

}  // namespace tovin
