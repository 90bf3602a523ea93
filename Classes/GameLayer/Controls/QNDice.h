// The race's dice: a button whose two dice keep rolling until the server has said what they show.
#pragma once

#include <deque>

#include "Animation/QNAnimationBase.h"

namespace tovin {

// Changes are queued and worked off one a frame, so that a roll always plays out before its values appear.
struct MessageDice {
    enum class Type { Turn = 1, Values = 2, Roll = 3 };

    Type type;
    bool mine = false;
    int value1 = 0;
    int value2 = 0;
};

class QNDice : public Button, public AnimFinishDelegateProtocol {
public:
    QNDice();

    void setTurn(bool mine) { messages_.push_back({MessageDice::Type::Turn, mine}); }
    void showAnim() { messages_.push_back({MessageDice::Type::Roll}); }
    void showDice(int value1, int value2);
    void hideDice() { faces_->setVisible(false); }
    void finishTurn() { setEnabled(false); }

    // The owner calls this every frame.
    void update(float dt) override;
    void onExit() override;
    void onFinished(const std::string& name) override;

private:
    void clickDice() { base_->setVisible(false); }
    void roll();
    void showValues(int value1, int value2);

    std::deque<MessageDice> messages_;
    Ref<Sprite> base_;
    Ref<Node> faces_;
    std::array<Ref<QNAnimationBase>, 2> rolls_;
    bool ready_ = true;
};

}  // namespace tovin
