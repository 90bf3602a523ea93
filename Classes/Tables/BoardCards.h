// The middle of the Tien Len table: the cards each seat plays, the cut effects, the hands shown at the end and, when
// cards are counted, the counts. It draws what it is handed and judges nothing.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Network/MiniGames/TLMN/TLMNGameBoard.h"

namespace tovin {

class BoardCards : public Node {
public:
    static constexpr int kFiredTag = 1000;

    static Ref<BoardCards> create();

    void removeCards() { cards_->removeAllChildren(); }
    // Greys what was played before and slides the new cards in from the seat: 0 own, 1 right, 2 top, 3 left.
    void fire(const List<TLMNCard>* cards, int seat, int type);
    void comboCards(const List<TLMNCard>& cards, int type);
    // Shows a hand at the end; marks the listed cards, or every 2 when no list is given.
    void openCards(const List<TLMNCard>* cards, int seat, const List<TLMNCard>* marked);
    void numCardWin(int count, int seat);
    static std::string animName(int suit);

    // Where a row of n cards starts, and how far apart they lie.
    static int stepFor(int n);
    static Point firedAt(int seat, int n);
    static Point openedAt(int seat, int n);

    const Node& container() const { return *cards_; }

private:
    // Where a row of that width starts at the end of a game.
    static Point openedRowAt(int seat, float row);
    void markCard(const Node& card, int seat, bool listed, Point& gathering, bool& first);

    Ref<Node> cards_;
    std::array<Ref<QNAnimationBase>, 2> twos_;
    Ref<QNAnimationBase> chatheo_;
    Ref<QNAnimationBase> chatde_;
    std::array<Ref<QNAnimationBase>, 4> chayheo_;
};

}  // namespace tovin
