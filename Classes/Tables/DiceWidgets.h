// The two widgets of the dice tables: a seat's three dice under their bowl, and a stack of chips that shows an amount
// of KEN.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "CustomControl/QNChatBox.h"
#include "Engine/Controls/Control.h"
#include "Screen/Ui.h"

namespace tovin {

// One seat's dice: brought in under the bowl, shaken and uncovered, then their sum in a bubble or a triple's own
// animation. The own seat's widget is also the button that opens the own dice. Once opened, it ignores new dice and
// openings until the next game's `setStart`.
class QNMiniDiceButton : public Control, public AnimFinishDelegateProtocol {
public:
    explicit QNMiniDiceButton(Size size);

    // Faces outside 1 to 6 show the widget without dice and without bringing the bowl in.
    void setDice(int d1, int d2, int d3);
    void showAnim();
    // Takes the dice away and hides the widget once the bowl has gone.
    void hide();
    void setStart();
    void showDice();
    void hideDice();
    void onFinished(const std::string& name) override;

    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;

    virtual int getDice1() const { return dice1_; }
    virtual void setDice1(int value) { dice1_ = value; }
    virtual int getDice2() const { return dice2_; }
    virtual void setDice2(int value) { dice2_ = value; }
    virtual int getDice3() const { return dice3_; }
    virtual void setDice3(int value) { dice3_ = value; }

    // Only for tests.
    const QNChatBox& sumBubble() const { return *sum_; }
    const QNAnimationBase& tripleAnimation() const { return *triple_; }
    bool isOpening() const { return opening_; }

private:
    bool isTriple() const { return dice1_ == dice2_ && dice2_ == dice3_; }

    std::vector<Ref<Sprite>> faces_;
    Ref<QNAnimationBase> bowl_;
    Ref<QNAnimationBase> plate_;
    Ref<QNAnimationBase> triple_;
    Ref<QNChatBox> sum_;
    bool opened_ = false;
    bool opening_ = false;
    bool hidePending_ = false;
    int dice1_ = 0;
    int dice2_ = 0;
    int dice3_ = 0;
};

// Piles of chips of five denominations, the largest at the bottom of the first pile. Nine chips make a pile, but the
// first pile holds eight, since the count is raised before a chip is placed.
class QNBetKEN : public Node {
public:
    static Ref<QNBetKEN> create() { return makeRef<QNBetKEN>(); }

    // Below 100 nothing is drawn; above 100000 only whole hundred thousands, and no remainder below 100.
    void setKEN(int amount);
    void addKEN(int n, const std::string& picture);

    virtual bool getVer() const { return ver_; }
    virtual void setVer(bool ver) { ver_ = ver; }
    virtual bool getOut() const { return out_; }
    virtual void setOut(bool out) { out_ = out; }

private:
    bool ver_ = false;
    bool out_ = false;
    int chips_ = 0;
    int y_ = 0;
    int x_ = 0;
};

}  // namespace tovin
