// The own Tien Len hand along the bottom of the table: tap or slide to pick cards, drag them sideways to reorder the
// hand, and drag them up to play them. It knows no rules; the delegate sends what is played.
#pragma once

#include "Network/MiniGames/TLMN/TLMNGameBoard.h"
#include "Tables/Card.h"

namespace tovin {

class FireCardsDelegateProtocol {
public:
    virtual ~FireCardsDelegateProtocol() = default;
    virtual void onFireCards(const List<TLMNCard>& /*cards*/) {}
};

class MyCards : public Node {
public:
    static constexpr Size kSize{960, 500};
    // Above this height over the hand's foot a released drag plays the cards; below it reorders them.
    static constexpr float kBand = 160;

    // A table that keeps part of the bottom for its own controls gives the hand a narrower width.
    static Ref<MyCards> create(float width = kSize.width);

    const List<TLMNCard>& getCardIDs() const { return cardIds_; }
    // Orders the shown cards as the list says, without dealing them again.
    void setCardIDs(List<TLMNCard> cards);
    const std::vector<Ref<Card>>& getCards() const { return cards_; }
    void setCards(std::vector<Ref<Card>> cards) { cards_ = std::move(cards); }
    void setDelegate(WeakRef<FireCardsDelegateProtocol> delegate) { delegate_ = std::move(delegate); }

    // Replaces the hand, dealt one card after another when `deal` is set.
    void addCards(const List<TLMNCard>& cards, bool deal);
    void removeAllCards();
    void removeCards(const List<TLMNCard>& cards);
    // Raises exactly these cards.
    void selectCards(const List<TLMNCard>& cards);
    void refreshPositionCards();
    // The card whose visible part lies under x, unless it is picked; else -1.
    CardId getCardidWithPos(float x) const;
    // Hands the picked and raised cards to the delegate, also when there are none.
    void fire();
    // Picks the cards between where the touch began and x, both in the hand's own space.
    void processSelectCard(float x);
    void moveSelectCards(Point point);
    // Puts the picked cards, in hand order, just before or after the target.
    void sortCards(CardId target, bool after);
    // The topmost card under the touch, or null.
    Card* isTouchInsideCard(Point inParent) const;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override { onTouchEnded(touch); }

private:
    struct Layout {
        float x0 = 0;
        float step = 0;
    };

    Layout layout() const;
    // From a card's left edge to the next card's, or its own right edge for the last.
    std::pair<float, float> visibleSpan(std::size_t index) const;
    Point inParent(const Touch& touch) const;
    // The line in the parent's space above which a released drag plays.
    float bandTop() const { return getPosition().y + kBand; }
    void releasePicked(bool restore);

    List<TLMNCard> cardIds_;
    std::vector<Ref<Card>> cards_;
    Point start_;
    bool touchingCard_ = false;
    WeakRef<FireCardsDelegateProtocol> delegate_;
};

}  // namespace tovin
