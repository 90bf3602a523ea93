/*
 * Provides the common parts of a building's panel: frame, card of the current level, scrolling
 * list of upgrades, and a status bubble for a running one. The add methods build the parts and
 * must run before takeCell and reloadUpgrades, which use the card and the list unchecked. takeCell
 * stores the building and the farm level, and the table callbacks then fill rows from these and
 * the loaded upgrade list. Touching an unlocked row starts the upgrade and slides the panel away.
 */
#include "FarmPanels/Shop/FarmBuildingPanel.h"

#include "Engine/Scene/Action.h"
#include "FarmPanels/Shop/PanelRows.h"
#include "FarmPanels/Shop/UpgradeRules.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

constexpr Color kInfoBrown{133, 70, 44};
constexpr float kGoneX = 1500;
constexpr float kListInset = 20;
// The card's row, so that the card's right edge ends a few points short of the frame's left edge.
constexpr float kCardX = -165;

}  // namespace

FarmBuildingPanel::FarmBuildingPanel(const Look& look) : look_(look) {
    setContentSize(look.size);
    status_ = makeRef<QNFarmControlStatus>();
    // The bubble compares this id with the player's own before offering a skip, so here the skip
    // depends on the price alone.
    status_->setUserID(QNFarmManager::myUserId());
    addChild(status_, 5);
    status_->hide();
}

void FarmBuildingPanel::addFrame(float height, float titleY) {
    add(ui::ninePatch("farm/bgpopup.png").size({480, height}).anchor(0.5F, 0.5F).at(240, 175));
    add(ui::picture("farm/bgtitle.png").anchor(0.5F, 1).at(240, look_.size.height).z(1));
    titleLabel_ = add(ui::bitmapLabel("", "fonts/bluefont.fnt", 300).anchor(0.5F, 0.5F).at(240, titleY).z(2));
    add(ui::button("farm/exit.png")
            .anchor(0.5F, 0.5F)
            .at(480, look_.size.height)
            .z(3)
            .onTap(this, &FarmBuildingPanel::exitTouchUpInsideAction));
}

void FarmBuildingPanel::addUpgradeList(Point at) {
    // The levels scroll inside the frame's wooden edge, not over it.
    upgradeList_ = KVGridView::create(this, {480 - 2 * kListInset, 250});
    upgradeList_->setDirection(ScrollDirection::Horizontal);
    upgradeList_->setIsZoonOnTouch(false);
    upgradeList_->setDelegate(this);
    // The table callbacks tell this list from a panel's other lists by this tag.
    upgradeList_->setTag(kUpgradeList);
    add(ui::place(upgradeList_).at({at.x + kListInset, at.y}).z(1));
}

void FarmBuildingPanel::addCurrentRow(float y) {
    currentRow_ = add(ui::make<QNFarmUpgradeItem>().at(kCardX, y).scale(kCardScale).z(2));
    currentRow_->hideInfo();
    currentRow_->next(false);
}

// Turns a point measured on the unscaled card into panel coordinates: scaled first, then moved by
// the card's position, so 0, 0 gives the card's own position.
Point FarmBuildingPanel::onCard(Point inCard) const {
    return currentRow_->getPosition() + inCard * kCardScale;
}

void FarmBuildingPanel::addMaxLevelLabel(float y) {
    maxLevelLabel_ =
        add(ui::label(ui::text("maxlevel"), 40).color(kInfoBrown).anchor(0.5F, 0).at(240, y).z(2).hidden());
}

void FarmBuildingPanel::takeCell(const QNCell& cell) {
    cell_ = copyOf(&cell);
    const auto profile = QNFarmManager::getInstance()->getMyFarmProfile();
    // Without a profile the level is 0, so upgrades that need level 1 or more count as not
    // reached.
    farmLevel_ = profile ? profile->getFarmLevel() : 0;
    currentRow_->setItem(QNFarmManager::getInstance()->getItemMeta(cell.metaid), true);
}

void FarmBuildingPanel::refresh(const QNCell& cell) {
    // Ignored unless the panel is open on this same building; both id and type have to match.
    if (!shown_ || !cell_ || cell_->id != cell.id || cell_->type != cell.type) return;
    // While this is set, popIn marks the panel as shown but skips the animation, so an open panel
    // updates in place instead of popping up again.
    refreshing_ = true;
    shown_ = false;
    show(cell);
    refreshing_ = false;
}

void FarmBuildingPanel::popIn() {
    shown_ = true;
    if (refreshing_) return;
    // Stops a slide that may still be running from hide, which would otherwise carry the reopened
    // panel off the screen.
    stopAllActions();
    setVisible(true);
    setScale(0);
    // The position has to be set again because hide leaves the panel at x 1500.
    setPosition({240, look_.shownY});
    runAction(act::sequence(act::scaleTo(0.3F, 1.05F), act::scaleTo(0.1F, 1)));
}

void FarmBuildingPanel::hide() {
    if (!shown_) return;
    // Cleared before the slide starts, so a second call does nothing and refresh leaves a
    // departing panel alone.
    shown_ = false;
    stopAllActions();
    // A short swing left to x 20 comes before the run out to the right.
    runAction(act::sequence(act::moveTo(0.1F, {20, look_.shownY}), act::moveTo(0.3F, {kGoneX, look_.shownY})));
}

void FarmBuildingPanel::exitTouchUpInsideAction() {
    ui::playButtonSound();
    hide();
}

void FarmBuildingPanel::reloadUpgrades() {
    // The list must be replaced before reloadData, since the row count and the row contents are
    // read from it. With no building it is empty.
    upgradeMetas_ = cell_ ? QNFarmManager::getInstance()->getUpgradeList(cell_->metaid, look_.buildingType)
                          : List<QNFarmItemMeta>{};
    upgradeList_->reloadData();
}

void FarmBuildingPanel::showStatus(bool shown, Point at) {
    // The point is in panel coordinates, as the bubble is a child of the panel. The bubble may
    // still hide itself when no wait is running.
    if (shown && cell_) {
        status_->show(cell_, at.x, at.y);
    } else {
        status_->hide();
    }
}

int FarmBuildingPanel::numberOfCells(TableView& table) {
    return isTag(table, kUpgradeList) ? static_cast<int>(upgradeMetas_.size()) : 0;
}

Size FarmBuildingPanel::cellSize(TableView& /*table*/, int /*index*/) {
    return QNFarmUpgradeItem::kSize;
}

Ref<TableViewCell> FarmBuildingPanel::cellAtIndex(TableView& table, int index) {
    auto cell = panel_rows::reuseCell<QNFarmUpgradeItem>(table);
    auto* row = panel_rows::rowOf<QNFarmUpgradeItem>(*cell);
    // An index outside the list leaves the row unfilled but still returns a cell.
    if (row && isTag(table, kUpgradeList) && index >= 0 && index < std::ssize(upgradeMetas_)) {
        fillUpgradeRow(*row, index);
    }
    return cell;
}

void FarmBuildingPanel::fillUpgradeRow(QNFarmUpgradeItem& row, int index) {
    const auto& meta = upgradeMetas_[index];
    const std::int64_t now = QNSettingFarm::getInstance()->timenow();
    const bool unlocked = cell_ && upgrade_rules::isRowUnlocked(index, farmLevel_, meta->getShopLevel(), *cell_, now);
    // The row gets two separate answers: whether it can be chosen now, and whether the farm level
    // alone is high enough.
    row.setItem(meta, unlocked, farmLevel_ >= meta->getShopLevel());
    // True for every row but the last: of three rows, 0 and 1 get true and 2 gets false.
    row.next(index + 1 < std::ssize(upgradeMetas_));
    // Has to follow setItem, as it changes the text of the row just filled.
    if (look_.quietWhileUpgrading && cell_ && upgrade_rules::isUpgrading(*cell_, now)) row.setEmptyText();
}

// Only the upgrade list answers here; the panels' own lists are theirs.
void FarmBuildingPanel::tableCellTouched(TableView& table, TableViewCell& cell) {
    auto* row = panel_rows::rowOf<QNFarmUpgradeItem>(cell);
    if (!row || !isTag(table, kUpgradeList)) return;
    row->select();
    // A locked row is still selected but goes no further. The upgrade call carries only the
    // building's id, not the level touched, so this check is what stops a locked level from
    // starting one.
    if (!row->getIsUnlock() || !cell_) return;
    QNFarmManager::getInstance()->upgradeFarmItem(static_cast<std::int64_t>(cell_->id));
    hide();
}

}  // namespace tovin
