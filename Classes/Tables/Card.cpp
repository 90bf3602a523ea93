#include "Tables/Card.h"

#include <array>

#include "Screen/Ui.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

constexpr int kDeck = 52;
constexpr int kDimmed = 150;
constexpr Color kHighLight{180, 180, 180};
constexpr int kRaisedZ = 50;
constexpr std::array<const char*, 13> kRanks{"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};

}  // namespace

std::string Card::getName(CardId card) {
    if (card < 0 || card >= kDeck) return "card/backvert.png";
    return std::string("card/") + kRanks[card / 4] + std::to_string(card % 4 + 1) + ".png";
}

Ref<Card> Card::create(CardId card, bool opaque) {
    auto node = makeRef<Card>();
    node->setContentSize(kSize);
    node->sprite_ = node->add(ui::picture(getName(card)).anchor(0, 0));
    if (!opaque) node->sprite_->setOpacity(kDimmed);
    QNLog::writeLog("cardid %d %s", card, getName(card).c_str());
    return node;
}

void Card::setSelectCard(bool selected, bool move) {
    selected_ = selected;
    sprite_->setPosition({0, selected && move ? kRaised : 0});
}

void Card::highLightCard() {
    sprite_->setTint(kHighLight);
    highLight_ = true;
}

void Card::unHighLightCard(bool restore) {
    highLight_ = false;
    sprite_->setTint(kWhite);
    if (restore) sprite_->setPosition({0, selected_ ? kRaised : 0});
}

void Card::moveCard(Point point) {
    sprite_->setPosition(point);
    setZOrder(getZOrder() + kRaisedZ);
}

}  // namespace tovin
