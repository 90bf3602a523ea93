/*
 * Runs two lists in one panel, the achievements and the house's upgrade chain, of which one is
 * visible at a time. This class is the data source of both and tells them apart by tag, leaving
 * whatever is not the quest list to FarmBuildingPanel. The flag upgradeView_ decides the view; the
 * check box, the title, the lists and the bubble are set from it when the player switches.
 */
#include "FarmPanels/Shop/QNFarmHouse.h"

#include <algorithm>

#include "FarmPanels/Shop/PanelRows.h"
#include "FarmPanels/Shop/QNFarmAchievementItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

// The achievement row is 118 high, so each cell leaves 22 free between one row and the next.
constexpr Size kQuestRow{480, 140};

}  // namespace

QNFarmHouse::QNFarmHouse() : FarmBuildingPanel({{480, 450}, FarmMetaType::House, true, 120}) {
    setTag(kTag);
    addFrame(450, 405);
    viewButton_ = add(ui::checkBox("farm/upgradebig.png", "farm/backicon.png").z(3));
    // The box is centred on x = 190: one 80 wide would get its left edge at 150.
    panel_rows::standBy(*viewButton_, {190, -90}, {0.5F, 0});
    // Checked stands for the achievements. This has to agree with upgradeView_ starting as false
    // and with the upgrade list being hidden below.
    viewButton_->setIsChecked(true);
    viewButton_->addHandler(ControlEvent::TouchUpInside, [this] { tabUpgradeTouchUpInsideAction(); });
    addCurrentRow(270);
    addUpgradeList({0, 120});
    upgradeList_->setVisible(false);
    questList_ = KVGridView::create(this, {480, 330});
    questList_->setDirection(ScrollDirection::Vertical);
    questList_->setVerticalFillOrder(FillOrder::TopDown);
    questList_->setIsZoonOnTouch(false);
    questList_->setDelegate(this);
    // Until the tag is set, the data source methods would answer this list with the upgrade chain.
    questList_->setTag(kQuestList);
    add(ui::place(questList_).at(0, 0).z(1));
    titleLabel_->setString(ui::text("achievement"));
    levelLabel_ = add(
        ui::bitmapLabel("", "fonts/bluefont.fnt", 300).anchor(0, 0).at(onCard({20, 66})).scale(0.6F * kCardScale).z(2));
    addMaxLevelLabel(170);
    setVisible(false);
}

// The chosen view is not reset, so the panel opens again on the one the player left. The cell is
// taken first, because the chain is read from it and the label for the highest level depends on
// whether that chain is empty.
void QNFarmHouse::show(const QNCell& cell) {
    takeCell(cell);
    showStatus(upgradeList_->isVisible(), {0, 130});
    levelLabel_->setString(ui::text("level") + " " + std::to_string(cell.level));
    popIn();
    reloaddata();
    maxLevelLabel_->setVisible(upgradeView_ && isUpgradeViewEmpty());
}

void QNFarmHouse::reloaddata() {
    // Rows are read from quests_ by index, so the list is sorted before it is reloaded. With B and
    // D waiting to be claimed, A, B, C, D becomes B, D, A, C: both groups keep their own order.
    quests_ = QNFarmManager::getInstance()->getFarmQuests(QNFarmManager::myUserId());
    // A reward waiting to be claimed stands at the top, where the panel opens.
    std::ranges::stable_partition(
        quests_, [](const auto& quest) { return quest && quest->getDoneTime() > 0 && quest->getCheckedTime() == 0; });
    questList_->reloadData();
    reloadUpgrades();
}

void QNFarmHouse::tabUpgradeTouchUpInsideAction() {
    ui::playButtonSound();
    upgradeView_ = !upgradeView_;
    // Set from the flag, so that the box cannot drift away from the view on show.
    viewButton_->setIsChecked(!upgradeView_);
    showView();
}

void QNFarmHouse::showView() {
    upgradeList_->setVisible(upgradeView_);
    questList_->setVisible(!upgradeView_);
    titleLabel_->setString(ui::text(upgradeView_ ? "upgrade" : "achievement"));
    maxLevelLabel_->setVisible(upgradeView_ && isUpgradeViewEmpty());
    showStatus(upgradeView_, {0, 130});
}

int QNFarmHouse::numberOfCells(TableView& table) {
    if (isTag(table, kQuestList)) return static_cast<int>(quests_.size());
    return FarmBuildingPanel::numberOfCells(table);
}

Size QNFarmHouse::cellSize(TableView& table, int index) {
    return isTag(table, kQuestList) ? kQuestRow : FarmBuildingPanel::cellSize(table, index);
}

Ref<TableViewCell> QNFarmHouse::cellAtIndex(TableView& table, int index) {
    if (!isTag(table, kQuestList)) return FarmBuildingPanel::cellAtIndex(table, index);
    auto cell = panel_rows::reuseCell<QNFarmAchievementItem>(table);
    auto* row = panel_rows::rowOf<QNFarmAchievementItem>(*cell);
    // An index outside the quests gives back the cell without filling its row.
    if (row && index >= 0 && index < std::ssize(quests_)) row->setItem(quests_[index]);
    return cell;
}

}  // namespace tovin
