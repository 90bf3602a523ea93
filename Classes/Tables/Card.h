// One card as an own hand shows it: picked cards are greyed while a finger is on them, kept ones raised. The two card
// games read a card's number differently; Card reads it as Tien Len does, where the 2 is highest.
#pragma once

#include "Engine/Graphics/Sprite.h"

namespace tovin {

using CardId = int;

class Card : public Node {
public:
    static constexpr Size kSize{94, 140};
    static constexpr float kRaised = 25;

    // A dimmed card is half transparent.
    static Ref<Card> create(CardId card, bool opaque);
    // "card/<rank><suit 1 to 4>.png"; any number outside the deck shows the back.
    static std::string getName(CardId card);

    bool getHighLight() const { return highLight_; }
    void setHighLight(bool highLight) { highLight_ = highLight; }
    bool getSelectCard() const { return selected_; }
    void setSelectCard(bool selected, bool move);
    void setColor(Color color) { sprite_->setTint(color); }

    void highLightCard();
    // With `restore` the picture goes back to where the card's selection puts it.
    void unHighLightCard(bool restore);
    // To that point of the card, above the cards beside it.
    void moveCard(Point point);
    bool isTouchInside(Point inParent) const { return getBoundingBox().contains(inParent); }

protected:
    // The same picture files serve both games.
    static std::string pictureOf(int rank, int suit);
    void build(const std::string& picture, bool opaque);

private:
    Ref<Sprite> sprite_;
    bool highLight_ = false;
    bool selected_ = false;
};

// A Mau Binh card, where the 2 is lowest and the ace highest.
class MBCardUI : public Card {
public:
    static Ref<MBCardUI> create(CardId card, bool opaque);
    static std::string getName(CardId card);
};

}  // namespace tovin
