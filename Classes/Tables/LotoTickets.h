// The pieces of the Loto table: a numbered ball, an own ticket of sixteen balls to mark and claim, and the small view
// of where another player has just marked.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Engine/Controls/Button.h"
#include "Engine/Graphics/BitmapLabel.h"

namespace tovin {

class Bi : public Node {
public:
    static constexpr Size kSize{71, 71};

    static Ref<Bi> create(int number);

    // A negative number shows an empty ball.
    void setNum(int number);
    int getNum() const { return num_; }
    bool getSelect() const { return select_; }
    void setSelect(bool select) { select_ = select; }

    // Marks the ball when its number has been called; true when it was marked now.
    bool select();
    void win();
    void hide();
    void addAnimOpen();
    void addAnimWin();
    bool isTouchInside(Point inParent) const { return getBoundingBox().contains(inParent); }

private:
    Ref<Sprite> picture_;
    Ref<BitmapLabel> label_;
    Ref<Sprite> openMark_;
    Ref<QNAnimationBase> stars_;
    Ref<QNAnimationBase> ring_;
    int num_ = 0;
    bool select_ = false;
};

class Ticket : public Node {
public:
    static constexpr int kPlaces = 16;

    static Ref<Ticket> create();

    // Fewer numbers leave the last balls as they were.
    void addItem(const std::vector<int>& numbers);
    void addBiOpen();
    void addBiWin();
    void disableNotWin();
    void BiWin(int place);
    bool checkBingo() const;
    const std::vector<Ref<Bi>>& balls() const { return balls_; }

    bool getNew() const { return new_; }
    void setNew(bool fresh) { new_ = fresh; }
    int getTicketId() const { return ticketId_; }
    void setTicketId(int ticketId) { ticketId_ = ticketId; }
    void setTouchable(bool touchable) { setTouchMode(touchable ? TouchMode::Single : TouchMode::None); }

    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;

private:
    void bingoTouchUpInsideAction();

    std::vector<Ref<Bi>> balls_;
    Ref<Button> bingo_;
    int ticketId_ = 0;
    bool new_ = false;
};

class YourTicket : public Node {
public:
    static Ref<YourTicket> create();

    // Shows the view for 5 s, with a star at the place unless it is -1.
    void addPos(int place);
    void clear();

private:
    Ref<Node> stars_;
};

}  // namespace tovin
