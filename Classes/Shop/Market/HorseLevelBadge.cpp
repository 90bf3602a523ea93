#include "Shop/Market/HorseLevelBadge.h"

#include "Shop/Market/MarketPictures.h"

namespace tovin {
namespace {

constexpr float kPriceRow = 36;

}  // namespace

void HorseLevelBadge::addTo(Node& cell) {
    const Size size = cell.getContentSize();
    // Below the price that tops the market's cells.
    const float top = size.height - kPriceRow;
    badge_ = cell.add(ui::picture("UI/horselvl.png").anchor(0, 1).at(0, top).z(3));
    const Size badge = badge_->getContentSize();
    // The badge bears a star on its left; the number stands beside it.
    level_ = badge_->add(ui::label("", 20).color(ui::kBodyNavy).at(badge.width * 0.66F, badge.height / 2));
    power_ = cell.add(ui::picture("UI/horsepower.png").anchor(0, 1).at(6, top - badge.height).z(3));
    bar_ = cell.add(
        ui::place(KVControlProgressBar::create("UI/Hexpbase.png", "UI/Hexpwide.png")).at(size.width / 2, 20).z(3));
}

void HorseLevelBadge::show(const GameHorseProfile& horse) {
    setVisible(true);
    level_->setString(std::to_string(horse.level));
    bar_->setValue(market_goods::levelProgress(horse));
}

void HorseLevelBadge::setVisible(bool visible) {
    badge_->setVisible(visible);
    power_->setVisible(visible);
    bar_->setVisible(visible);
}

}  // namespace tovin
