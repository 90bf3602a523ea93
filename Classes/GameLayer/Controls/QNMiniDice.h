// The side bet's result: a bowl that shakes, three dice on a plate, and the word for them.
#pragma once

#include <deque>

#include "Animation/QNAnimationBase.h"

namespace tovin {

enum class MessageMiniDice { Turn = 1, Shake = 3 };

class QNMiniDice : public Node, public AnimFinishDelegateProtocol {
public:
    explicit QNMiniDice(Size size);

    // `bigOrSmall` is 1 for a big result.
    void setDice(int first, int second, int third, int bigOrSmall, bool won);
    void showAnim() { messages_.push_back(MessageMiniDice::Shake); }
    void setTurn(bool /*turn*/) { messages_.push_back(MessageMiniDice::Turn); }
    void showDice() { faces_->setVisible(true); }
    void hideDice() { faces_->setVisible(false); }

    // The owner calls this every frame.
    void update(float dt) override;
    void onFinished(const std::string& name) override;

    int dice1 = 0;
    int dice2 = 0;
    int dice3 = 0;
    bool big = false;
    bool win = false;

private:
    void addFace(int value, Point anchor, float y);
    const char* resultWord() const;

    std::deque<MessageMiniDice> messages_;
    Ref<QNAnimationBase> plate_;
    Ref<QNAnimationBase> bowl_;
    Ref<QNAnimationBase> result_;
    Ref<Node> faces_;
};

}  // namespace tovin
