/*
 * Lays out the cards, effects and counts in the middle of the table from fixed coordinates on a
 * board 960 wide. The fire, openCards and numCardWin methods add their nodes to cards_, which
 * removeCards empties in one go, while the effects made in create stay on the board, hidden until
 * play shows them. stepFor sets the spacing of a row, and firedAt and openedAt turn it into a
 * starting point for each seat.
 */
#include "Tables/BoardCards.h"

#include <algorithm>

#include "Screen/Ui.h"
#include "Support/QNSetting.h"
#include "Tables/Card.h"

namespace tovin {
namespace {

constexpr float kWidth = 960;
constexpr float kOwnOpenedRow = 130;
constexpr float kTableScale = 0.8F;
constexpr Color kPlayedBefore{190, 190, 190};
constexpr Color kMarked{10, 10, 10};
// Card numbers run by rank, four suits each, so the 2, the highest rank, takes 48 to 51.
constexpr int kFirstTwo = 48;
constexpr int kEffectZ = 2;
// One slide for each seat, added to where firedAt puts the card: an own card starts at height 100
// and rests at 250.
constexpr std::array<Point, 4> kSlides{{{0, 150}, {-100, 0}, {0, -100}, {100, 0}}};

bool isTwo(CardId card) {
    return card >= kFirstTwo && card < kFirstTwo + 4;
}

ui::Builder<QNAnimationBase> effect(const std::string& json, const std::string& atlas) {
    return ui::animation(json, atlas).z(kEffectZ).hidden();
}

void play(QNAnimationBase& animation, const std::string& action) {
    animation.setVisible(true);
    animation.setAction(action, false);
}

}  // namespace

Ref<BoardCards> BoardCards::create() {
    auto board = makeRef<BoardCards>();
    board->setContentSize({kWidth, 640});
    board->cards_ = board->add(ui::make<Node>());
    const auto fallingTwo = [] { return effect("card/anim/baibay.json", "card/anim/baibay.atlas"); };
    board->twos_ = {board->add(fallingTwo().at(580, 320)), board->add(fallingTwo().at(680, 320))};
    board->chatheo_ = board->add(effect("card/anim/chatheo.json", "card/anim/chatheo.atlas").at(680, 320));
    board->chatde_ = board->add(effect("card/anim/chatde.json", "card/anim/chatde.atlas").at(630, 220));
    board->chatde_->setTimeScale(0.8F);
    for (auto& chayheo : board->chayheo_) {
        chayheo = board->add(effect("card/anim/chayheo.json", "card/anim/chayheo.atlas").scale(kTableScale));
    }
    return board;
}

int BoardCards::stepFor(int n) {
    // Six cards or fewer lie 75 apart; 13 cards lie 38 apart, a row of 494. The test for 0 avoids
    // dividing by it.
    return n == 0 ? 75 : std::min(500 / n, 75);
}

Point BoardCards::firedAt(int seat, int n) {
    const auto row = static_cast<float>(n * stepFor(n));
    switch (seat) {
        case 0: return {(kWidth - row) / 2, 100};
        case 1: return {kWidth - row - 90, 320};
        case 2: return {(kWidth - row) / 2, 500};
        default: return {50, 300};
    }
}

Point BoardCards::openedAt(int seat, int n) {
    return openedRowAt(seat, static_cast<float>(n * stepFor(n)));
}

// Takes a width instead of a number of cards, because numCardWin works out its row from a signed
// count. The right seat's row ends at 800 whatever its width.
Point BoardCards::openedRowAt(int seat, float row) {
    switch (seat) {
        // Above the own seat, which shows again when the own hand is over.
        case 0: return {(kWidth - row) / 2, kOwnOpenedRow};
        case 1: return {kWidth - row - 160, 300};
        // Low enough that the cards leave the top seat's KEN in sight.
        case 2: return {(kWidth - row) / 2, 405};
        // Right of the left seat's KEN, which a left-over card would cover.
        default: return {160, 180};
    }
}

// The result is an action name for the falling-two effects. Suit 0, like any other number not
// listed, gives Spade.
std::string BoardCards::animName(int suit) {
    switch (suit) {
        case 1: return "club";
        case 2: return "diamond";
        case 3: return "Heart";
        default: return "Spade";
    }
}

void BoardCards::fire(const List<TLMNCard>* cards, int seat, int /*type*/) {
    if (!cards || cards->empty() || seat < 0 || seat > 3) return;
    // Runs before the new cards are added, so they keep their full colour. Cards from openCards
    // carry no tag and stay as they are.
    for (const auto& child : cards_->getChildren()) {
        if (child->getTag() == kFiredTag) child->setTint(kPlayedBefore);
    }
    const int n = static_cast<int>(cards->size());
    const Point start = firedAt(seat, n);
    for (int i = 0; i < n; ++i) {
        const auto card = cards_->add(ui::picture(Card::getName((*cards)[i]->getCardId()))
                                          .anchor(0, 0)
                                          .scale(kTableScale)
                                          .tag(kFiredTag)
                                          .at(start + Point{static_cast<float>(i * stepFor(n)), 0}));
        card->runAction(act::moveBy(0.1F, kSlides[seat]));
    }
    QNSetting::getInstance()->playEffect("sound/desk_new_card.mp3");
}

void BoardCards::comboCards(const List<TLMNCard>& cards, int type) {
    if (type <= 0) return;
    if (type >= 4) {
        play(*chatde_, "animation");
        QNSetting::getInstance()->playEffect("sound/chatde.mp3");
        return;
    }
    // Each of the first two cards has its own effect node, so a pair of 2s can show both suits at
    // once. Card 50 has suit 2 and plays diamond.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, cards.size()); ++i) {
        const CardId card = cards[i]->getCardId();
        if (isTwo(card)) play(*twos_[i], animName(card % 4));
    }
    play(*chatheo_, "1cardC");
    QNSetting::getInstance()->playEffect("sound/chatheo.mp3");
}

void BoardCards::openCards(const List<TLMNCard>* cards, int seat, const List<TLMNCard>* marked) {
    if (!cards || cards->empty() || seat < 0 || seat > 3) return;
    const int n = static_cast<int>(cards->size());
    const Point start = openedAt(seat, n);
    Point gathering;
    bool first = true;
    for (int i = 0; i < n; ++i) {
        const CardId id = (*cards)[i]->getCardId();
        const auto card = cards_->add(ui::picture(Card::getName(id))
                                          .anchor(0, 0)
                                          .scale(kTableScale)
                                          .at(start + Point{static_cast<float>(i * stepFor(n)), 0}));
        // An empty list marks nothing; only a null one falls back to the 2s.
        const bool isMarked =
            marked ? std::ranges::find(*marked, id, &TLMNCard::getCardId) != marked->end() : isTwo(id);
        if (isMarked) markCard(*card, seat, marked != nullptr, gathering, first);
    }
}

// Uses one effect for the whole seat. As openCards marks its cards within one call, each markCard
// takes the effect over from the one before: it starts at the last marked card and glides to the
// first within two seconds.
void BoardCards::markCard(const Node& card, int seat, bool listed, Point& gathering, bool& first) {
    const Point place = card.getBoundingBox().center();
    if (std::exchange(first, false)) gathering = place;
    QNAnimationBase& chayheo = *chayheo_[seat];
    chayheo.stopAllActions();
    chayheo.setPosition(place);
    chayheo.setTimeScale(listed ? 1 : 0.8F);
    play(chayheo, "dotheo");
    chayheo.runAction(act::moveTo(2, gathering));
    const float back = listed ? 0.5F : 1;
    // The card darkens, stays dark for a second and returns to white, 2.5 seconds in all for a
    // listed card and 3 otherwise.
    const_cast<Node&>(card).runAction(act::sequence(act::tintTo(1, kMarked), act::delay(1), act::tintTo(back, kWhite)));
    QNSetting::getInstance()->playEffect("sound/chayheo.mp3");
}

void BoardCards::numCardWin(int count, int seat) {
    if (count == 0 || seat < 0 || seat > 3) return;
    // The count keeps its sign in the step too, so that a row of n times the step is as wide for a loser's count as
    // for a winner's, and both marks stand by the seat.
    const int step = std::min(500 / count, 75);
    // For 13 the step is 38 and for -13 it is -38; either way the row is 494 wide.
    const Point start = openedRowAt(seat, static_cast<float>(count * step));
    const auto n = static_cast<float>(count);
    const auto half = static_cast<float>(count / 2);
    const auto gap = static_cast<float>(step);
    Point mark;
    switch (seat) {
        case 2: mark = start + Point{half * gap + 150, 155}; break;
        case 3: mark = start + Point{50, 155}; break;
        // n times gap cancels the row width in the start, so the mark stands at x 770 for any
        // count.
        case 1: mark = start + Point{n * gap - 30, -50}; break;
        // A loser's own cards lie opened above the own seat: his count stands left of them, not on them.
        default: mark = count < 0 ? openedAt(0, -count) + Point{-60, 0} : start + Point{half * gap + 160, 0}; break;
    }
    cards_->add(ui::animation("loto/ring.json", "loto/ring.atlas").at(mark).looping("animation"));
    const std::string text = count > 0 ? "+" + std::to_string(count) : std::to_string(count);
    cards_->add(ui::bitmapLabel(text, "fonts/bluefont.fnt", 100).scale(1.5F).at(mark + Point{0, -25}).z(3));
}

}  // namespace tovin
