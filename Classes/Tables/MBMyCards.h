// The own Mau Binh hand, set out in three rows: drag a card onto one of another row to swap the two, or drag cards
// along a row to move them. It names the rows as the server rates them, and judges nothing itself.
#pragma once

#include "Engine/Controls/Control.h"
#include "Network/MiniGames/MauBinh/MBGameBoard.h"
#include "Tables/Card.h"
#include "Tables/MyCards.h"
#include "Tables/QNLabelBG.h"

namespace tovin {

class MBMyCards : public Control {
public:
    static constexpr Size kSize{960, 500};
    // Above this height over the hand's foot the finger has left the hand.
    static constexpr float kBand = 160;

    // A table that keeps part of the bottom for its own controls gives the hand a narrower width.
    static Ref<MBMyCards> create(float width = kSize.width);

    // The arrangement: places 0 to 2 the first row, 3 to 7 the middle, 8 to 12 the last. Each card's position is
    // its place.
    const List<MBCard>& getCards() const { return cards_; }
    void setDelegate(WeakRef<FireCardsDelegateProtocol> delegate) { delegate_ = std::move(delegate); }

    // Takes copies, so that what the caller keeps stays as it was.
    void addCards(const List<MBCard>* cards, bool animate);
    void removeAllCards();
    void showChi(int type, int row);
    static std::string chiName(int type);
    void refreshPositionCards();
    void callbackCard();

    CardId getCardidWithPos(float x) const;
    CardId multiSelect() const;
    bool cungchi(CardId a, CardId b) const;
    void sortCards(CardId target, bool after);
    void hoanvi(CardId a, CardId b);
    // Where the card at that place lies on a hand of that width.
    static float xAt(int place, int count, float width = kSize.width);

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override { onTouchEnded(touch); }

private:
    Point inParent(const Touch& touch) const;
    float bandTop() const { return getPosition().y + kBand; }
    float xOf(int place, int count) const { return xAt(place, count, getContentSize().width); }
    MBCardUI* viewOf(CardId card) const;
    int placeOf(CardId card) const;
    void processSelectCard(float x);
    void moveSelectCards(Point offset);
    void renumber();
    void fire();

    List<MBCard> cards_;
    std::vector<Ref<MBCardUI>> views_;
    Ref<Node> container_;
    std::array<Ref<QNLabelBG>, 3> rowNames_;
    Point start_;
    bool selecting_ = false;
    WeakRef<FireCardsDelegateProtocol> delegate_;
};

}  // namespace tovin
