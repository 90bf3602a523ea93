/*
 * Lays out a card of captions with a value label for each, then fills the labels with the figures
 * of the horse's kind.
 */
#include "FarmPanels/Battle/QNFarmHorseInfo.h"

#include "Network/Manager/QNHorseManager.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

// The order must match the figures in setInfo(), which pairs them by index: "hp" at 3 gets
// getDefHP(). A caption added here needs a figure there, or the loop reads past the array.
constexpr const char* kCaptions[] = {"dmg", "skill", "timeskill", "hp", "attackrange", "movspd"};
constexpr float kRowHeight = 20;

}  // namespace

QNFarmHorseInfo::QNFarmHorseInfo() {
    setContentSize({182, 130});
    setTouchEnabled(false);
    add(ui::ninePatch("farm/bgcontent.png").anchor(0, 0).at(-9, -10).size({200, 150}));
    float y = 130 - 12;
    for (const char* caption : kCaptions) {
        add(ui::label(ui::text(caption), 30).color(ui::kTitleBrown).anchor(0, 0.5F).at(10, y).scale(0.6F));
        values_.push_back(add(ui::label("", 30).color(ui::kBodyNavy).anchor(1, 0.5F).at(172, y).scale(0.6F)));
        y -= kRowHeight;
    }
}

void QNFarmHorseInfo::setInfo(const GameHorseProfile& horse) {
    const auto meta = QNHorseManager::getInstance()->getHorseMeta(horse.metaId);
    // An unknown kind leaves the labels as they were.
    if (!meta) return;
    const int figures[] = {meta->getDamage(), meta->getSkillDmg(), meta->getSkillCoolDown(),
                           meta->getDefHP(),  meta->getRange(),    meta->getMoveSpeed()};
    for (std::size_t i = 0; i < values_.size(); ++i) values_[i]->setString(std::to_string(figures[i]));
}

}  // namespace tovin
