/*
 * Keeps a hand as two lists, the entries in cardIds_ that set the order and the nodes in cards_
 * that show it, matched by the card id in each node's tag. A change to the entries reaches the
 * screen through refreshPositionCards, which reorders and places the nodes. A touch first picks
 * cards by highlighting them; once it reaches the top of the band it turns into a drag and stays
 * one until it ends. On release, a pick toggles which cards are raised, while a drag plays or
 * reorders the picked cards and then lays the hand out again.
 */
#include "Tables/MyCards.h"

#include <algorithm>

#include "Screen/Ui.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr Point kDealer{480, 320};
constexpr float kDealGap = 0.1F;
constexpr float kDealFlight = 0.1F;
// Above the cards, whose z starts at 1 and grows by one per card.
constexpr int kShineZ = 100;
constexpr float kReorderLift = 20;
constexpr float kFingerLift = 100;

}  // namespace

Ref<MyCards> MyCards::create(float width) {
    auto hand = makeRef<MyCards>();
    hand->setContentSize({width, kSize.height});
    hand->setTouchMode(TouchMode::Single);
    return hand;
}

// A hand of n cards fills the width, the last card whole within it, but no card is more than a card's width from the
// next; a short hand lies centred.
MyCards::Layout MyCards::layout() const {
    if (cards_.empty()) return {};
    const float width = getContentSize().width;
    const auto n = static_cast<float>(cards_.size());
    // A single card takes the whole width as its step, which avoids a division by zero and leads
    // to the centred case. If cards were 100 wide in a width of 960, 13 of them would step by
    // floor(860 / 12) = 71 and end at 952; five would get 215, more than a card, and so lie side
    // by side from x = 230.
    const float step = n > 1 ? std::floor((width - Card::kSize.width) / (n - 1)) : width;
    if (step <= Card::kSize.width) return {0, step};
    return {std::floor((width - Card::kSize.width * n) / 2), Card::kSize.width};
}

// Worked out from the layout and not from the nodes, so a card that is lifted or still being dealt
// keeps its span.
std::pair<float, float> MyCards::visibleSpan(std::size_t index) const {
    const Layout at = layout();
    const float left = at.x0 + static_cast<float>(index) * at.step;
    return {left, left + (index + 1 == cards_.size() ? Card::kSize.width : at.step)};
}

// The old hand is cleared before the list is read, so `cards` must not be this hand's own
// getCardIDs().
void MyCards::addCards(const List<TLMNCard>& cards, bool deal) {
    removeAllCards();
    for (const auto& card : cards) cardIds_.push_back(makeRef<TLMNCard>(*card));
    for (const auto& card : cardIds_) {
        cards_.push_back(add(ui::place(Card::create(card->getCardId(), true)).anchor(0, 0).tag(card->getCardId())));
    }
    const Layout at = layout();
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const Point place{at.x0 + static_cast<float>(i) * at.step, 0};
        const int z = static_cast<int>(i) + 1;
        Card& card = *cards_[i];
        card.setZOrder(z);
        if (!deal) {
            card.setPosition(place);
            continue;
        }
        // Card i leaves after i * 0.1 s and flies for 0.1 s: a thirteenth card leaves at 1.2 s,
        // just when the glow sets off, and lands at 1.3 s.
        const float wait = static_cast<float>(i) * kDealGap;
        card.setPosition(kDealer);
        card.runAction(act::sequence(act::delay(wait),
                                     act::call([] { QNSetting::getInstance()->playEffect("sound/desk_new_card.mp3"); }),
                                     act::moveTo(kDealFlight, place)));
        // The back travels with the card and then slides away, as if the card were turned over.
        const auto back = add(ui::place(Card::create(-1, true)).anchor(0, 0).at(kDealer).z(z));
        back->runAction(act::sequence(act::delay(wait), act::moveTo(kDealFlight, place), act::delay(1.1F),
                                      act::moveTo(kDealFlight, {1000, 0}), act::removeSelf()));
    }
    const auto shine = add(ui::picture("card/glow.png").at(-50, 70).z(kShineZ));
    shine->runAction(act::sequence(act::delay(1.2F), act::moveTo(1.3F, {1000, 70}), act::removeSelf()));
}

void MyCards::setCardIDs(List<TLMNCard> cards) {
    cardIds_ = std::move(cards);
    refreshPositionCards();
}

void MyCards::removeAllCards() {
    cardIds_.clear();
    cards_.clear();
    removeAllChildren();
}

void MyCards::removeCards(const List<TLMNCard>& cards) {
    for (const auto& card : cards) {
        const CardId id = card->getCardId();
        // An id that is not in the hand is skipped. The node leaves its parent while cards_ still
        // holds a reference to it.
        if (const auto node = std::ranges::find(cards_, id, &Card::getTag); node != cards_.end()) {
            (*node)->removeFromParent();
            cards_.erase(node);
        }
        if (const auto entry = std::ranges::find(cardIds_, id, &TLMNCard::getCardId); entry != cardIds_.end()) {
            cardIds_.erase(entry);
        }
    }
    refreshPositionCards();
}

void MyCards::selectCards(const List<TLMNCard>& cards) {
    for (const Ref<Card>& card : cards_) {
        // An empty list lowers the whole hand.
        const bool chosen = std::ranges::find(cards, card->getTag(), &TLMNCard::getCardId) != cards.end();
        card->setSelectCard(chosen, true);
    }
}

void MyCards::refreshPositionCards() {
    // After the last card there is nothing to lay out.
    if (cards_.empty()) return;
    std::vector<Ref<Card>> ordered;
    // The entries decide the order; one without a node is passed over.
    for (const auto& entry : cardIds_) {
        const auto node = std::ranges::find(cards_, entry->getCardId(), &Card::getTag);
        if (node != cards_.end()) ordered.push_back(*node);
    }
    cards_ = std::move(ordered);
    const Layout at = layout();
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        // A deal still in flight would otherwise carry the card on to its old place.
        cards_[i]->stopAllActions();
        cards_[i]->setPosition({at.x0 + static_cast<float>(i) * at.step, 0});
        cards_[i]->setZOrder(static_cast<int>(i) + 1);
    }
}

CardId MyCards::getCardidWithPos(float x) const {
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const auto [left, right] = visibleSpan(i);
        // The right edge is exclusive, so a shared edge belongs to the card on the right.
        if (x < left || x >= right) continue;
        if (cards_[i]->getHighLight()) return -1;
        QNLog::writeLog("index %d", static_cast<int>(i));
        return cards_[i]->getTag();
    }
    return -1;
}

void MyCards::fire() {
    List<TLMNCard> picked;
    // From the last card to the first, so the delegate gets the cards in reverse hand order.
    for (auto card = cards_.rbegin(); card != cards_.rend(); ++card) {
        if (!(*card)->getHighLight() && !(*card)->getSelectCard()) continue;
        auto entry = makeRef<TLMNCard>();
        entry->setCardId((*card)->getTag());
        picked.push_back(std::move(entry));
    }
    if (delegate_) delegate_->onFireCards(picked);
}

void MyCards::processSelectCard(float x) {
    // start_ is in the parent's space, while x is already in the hand's.
    const float from = start_.x - getPosition().x;
    const float low = std::min(from, x);
    const float high = std::max(from, x);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const auto [left, right] = visibleSpan(i);
        // With spans 71 wide from 0, a slide from 150 back to 80 picks the cards at 71 and 142 and
        // not the one at 0. The test runs again on each move, so sliding back lets cards go.
        if (right > low && left <= high) {
            cards_[i]->highLightCard();
        } else {
            cards_[i]->unHighLightCard(false);
        }
    }
}

void MyCards::moveSelectCards(Point point) {
    QNLog::writeLog("move point %f, %f", point.x, point.y);
    for (const Ref<Card>& card : cards_) {
        if (card->getHighLight()) card->moveCard(point);
    }
}

// Changes only the entries; refreshPositionCards must follow to move the nodes. With 5 picked in 3
// 5 8 9, target 8 and `after` set, the rest is 3 8 9 and the hand becomes 3 8 5 9. A target that
// is itself picked or not in the hand changes nothing.
void MyCards::sortCards(CardId target, bool after) {
    const auto isPicked = [&](const Ref<TLMNCard>& entry) {
        const auto node = std::ranges::find(cards_, entry->getCardId(), &Card::getTag);
        return node != cards_.end() && (*node)->getHighLight();
    };
    List<TLMNCard> picked;
    List<TLMNCard> rest;
    for (const auto& entry : cardIds_) (isPicked(entry) ? picked : rest).push_back(entry);
    const auto at = std::ranges::find(rest, target, &TLMNCard::getCardId);
    if (picked.empty() || at == rest.end()) return;
    rest.insert(after ? std::next(at) : at, picked.begin(), picked.end());
    cardIds_ = std::move(rest);
}

Card* MyCards::isTouchInsideCard(Point inParent) const {
    // Later cards lie over earlier ones, so the search runs from the end.
    for (auto card = cards_.rbegin(); card != cards_.rend(); ++card) {
        if ((*card)->isTouchInside(inParent - getPosition())) return card->get();
    }
    return nullptr;
}

Point MyCards::inParent(const Touch& touch) const {
    return getParent() ? getParent()->convertToNodeSpace(touch.getLocation()) : touch.getLocation();
}

bool MyCards::onTouchBegan(Touch& touch) {
    const Point at = inParent(touch);
    Card* card = isTouchInsideCard(at);
    if (!card || !isShown()) return false;
    card->highLightCard();
    start_ = at;
    touchingCard_ = true;
    return true;
}

void MyCards::onTouchMoved(Touch& touch) {
    const Point at = inParent(touch);
    if (touchingCard_ && at.y < bandTop()) return processSelectCard(at.x - getPosition().x);
    // The first move to reach the band's top ends the picking. The start is reset here so that the
    // drag is measured from this point and not from where the finger came down.
    if (touchingCard_) {
        start_ = at;
        touchingCard_ = false;
    }
    if (at.y > bandTop()) return moveSelectCards({at.x - start_.x, at.y - start_.y + kFingerLift});
    if (const CardId target = getCardidWithPos(at.x - getPosition().x); target >= 0) {
        sortCards(target, at.x > start_.x);
        // This puts every card back on the row, so raising the target and lifting the picked cards
        // have to come after it.
        refreshPositionCards();
        if (Card* raised = getChildByTag<Card>(target)) raised->setPosition({raised->getPosition().x, kReorderLift});
    }
    moveSelectCards({0, at.y - start_.y + kFingerLift});
    // Moving the start along makes the next comparison tell the direction of the latest movement,
    // which decides between before and after.
    start_.x = at.x;
}

void MyCards::onTouchEnded(Touch& touch) {
    const Point at = inParent(touch);
    if (touchingCard_) {
        for (const Ref<Card>& card : cards_) {
            if (!card->getHighLight()) continue;
            card->unHighLightCard(false);
            card->setSelectCard(!card->getSelectCard(), true);
        }
    } else {
        if (at.y > bandTop()) {
            // Must run before releasePicked, which clears the highlight that fire reads.
            fire();
        } else if (const CardId target = getCardidWithPos(at.x - getPosition().x); target >= 0) {
            sortCards(target, at.x > start_.x);
        }
        releasePicked(true);
    }
    touchingCard_ = false;
}

// The closing layout also brings down a target raised during reordering and returns dragged cards
// that are still in the hand.
void MyCards::releasePicked(bool restore) {
    for (const Ref<Card>& card : cards_) {
        if (card->getHighLight()) card->unHighLightCard(restore);
    }
    refreshPositionCards();
}

}  // namespace tovin
