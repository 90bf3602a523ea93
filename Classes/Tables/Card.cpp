/*
 * Builds a card from a node of fixed size and one picture inside it. Selecting, highlighting and
 * moving shift or tint the picture, not the node, so the touch area of isTouchInside stays put
 * while a card is raised or dragged. The two games differ in getName, which turns a number into
 * rank and suit before pictureOf names the file.
 */
#include "Tables/Card.h"

#include <array>

#include "Screen/Ui.h"
#include "Support/QNLog.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kDeck = 52;
constexpr int kDimmed = 150;
constexpr Color kHighLight{180, 180, 180};
constexpr int kRaisedZ = 50;
// From the lowest rank of Mau Binh; Tien Len starts one later and ends with the 2.
constexpr std::array<const char*, 13> kRanks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

}  // namespace

std::string Card::pictureOf(int rank, int suit) {
    const std::string face = kRanks[static_cast<std::size_t>(rank)] + std::to_string(suit + 1);
    return formatText("card/%s.png", face.c_str());
}

std::string Card::getName(CardId card) {
    if (card < 0 || card >= kDeck) return "card/backvert.png";
    // Ranks start at the 3: card 0 is card/31.png, and card 48 wraps round to the 2, card/21.png.
    return pictureOf((card / 4 + 1) % 13, card % 4);
}

void Card::build(const std::string& picture, bool opaque) {
    setContentSize(kSize);
    sprite_ = add(ui::picture(picture).anchor(0, 0));
    if (!opaque) sprite_->setOpacity(kDimmed);
}

Ref<Card> Card::create(CardId card, bool opaque) {
    auto node = makeRef<Card>();
    node->build(getName(card), opaque);
    QNLog::writeLog("cardid %d %s", card, getName(card).c_str());
    return node;
}

std::string MBCardUI::getName(CardId card) {
    if (card < 0 || card >= kDeck) return "card/backvert.png";
    // Here card 0 is the 2 and card 48 the ace, card/A1.png.
    return pictureOf(card / 4, card % 4);
}

Ref<MBCardUI> MBCardUI::create(CardId card, bool opaque) {
    auto node = makeRef<MBCardUI>();
    node->build(getName(card), opaque);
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
    // A card selected without moving is raised here, since only its selection counts.
    if (restore) sprite_->setPosition({0, selected_ ? kRaised : 0});
}

void Card::moveCard(Point point) {
    sprite_->setPosition(point);
    setZOrder(getZOrder() + kRaisedZ);
}

}  // namespace tovin
