/*
 * Builds the panel that the barn and the defence share and fills it for one building. The
 * constructor lays out empty labels, and show writes the texts, asking the derived class for the
 * hit points and the room. That has to wait until show, because the derived class's overrides
 * cannot be reached while its base is still being constructed.
 */
#include "FarmPanels/Shop/QNFarmBarn.h"

#include "Network/Farm/Layout/CellKinds.h"
#include "Network/Farm/QNFarmManager.h"
#include "Screen/Ui.h"

namespace tovin {

FarmHoldingPanel::FarmHoldingPanel(int buildingType) : FarmBuildingPanel({{480, 350}, buildingType, false, 160}) {
    addFrame(350, 305);
    addUpgradeList({0, 50});
    titleLabel_->setString(ui::text("upgrade"));
    addMaxLevelLabel(150);
    // The three info lines keep clear of each other by their anchors: the level grows upwards from
    // 87, the hit points are centred on 77 and the room hangs down from 68.
    addCurrentRow(200);
    // In the card's lower part, under the current level's picture.
    const float small = 0.6F * kCardScale;
    levelLabel_ =
        add(ui::bitmapLabel("", "fonts/bluefont.fnt", 300).anchor(0, 0).at(onCard({20, 87})).scale(small).z(2));
    hpLabel_ =
        add(ui::bitmapLabel("", "fonts/bluefont.fnt", 300).anchor(0, 0.5F).at(onCard({20, 77})).scale(small).z(2));
    roomLabel_ =
        add(ui::bitmapLabel("", "fonts/bluefont.fnt", 300).anchor(0, 1).at(onCard({20, 68})).scale(small).z(2));
    setVisible(false);
}

void FarmHoldingPanel::show(const QNCell& cell) {
    showStatus(true, {0, 70});
    takeCell(cell);
    levelLabel_->setString(ui::text("level") + " " + std::to_string(cell.level));
    popIn();
    reloadUpgrades();
    // When the building's meta is not found both lines are emptied, so that no text of an earlier
    // building stays.
    const auto meta = QNFarmManager::getInstance()->getItemMeta(cell.metaid);
    hpLabel_->setString(meta ? hitPointsText(*meta) : "");
    roomLabel_->setString(meta ? roomText(cell, *meta) : "");
    maxLevelLabel_->setVisible(isUpgradeViewEmpty());
}

QNFarmBarn::QNFarmBarn() : FarmHoldingPanel(FarmMetaType::Barn) {
    setTag(kTag);
}

std::string QNFarmBarn::hitPointsText(const QNFarmItemMeta& meta) const {
    return "HP:" + std::to_string(meta.getHP());
}

std::string QNFarmBarn::roomText(const QNCell& cell, const QNFarmItemMeta& meta) const {
    // A cell that is no QNBarn counts as housing nothing; three horses with a capacity of 10 end
    // the line in "3/10".
    const auto* barn = dynamic_cast<const QNBarn*>(&cell);
    const std::size_t housed = barn ? barn->horses.size() : 0;
    return ui::text("capacity") + std::to_string(housed) + "/" + std::to_string(meta.getCapacity());
}

QNFarmDefender::QNFarmDefender() : FarmHoldingPanel(FarmMetaType::Defender) {
    setTag(kTag);
}

std::string QNFarmDefender::hitPointsText(const QNFarmItemMeta& meta) const {
    return "HP:" + std::to_string(meta.getHP()) + "%";
}

}  // namespace tovin
