// Two more controls of the lucky spin: a wheel of twelve slots that is pulled down to turn, and the pointer that
// invites the pull.
#pragma once

#include "Engine/Controls/Control.h"

namespace tovin {

class LuckyCircle : public Control {
public:
    static constexpr float kSize = 564;
    // How far a touch must travel down before it counts as a pull.
    static constexpr float kPull = 40;

    LuckyCircle();

    // Puts the picture "luckywheel/NAME.png" into a slot from 1 to 12, in place of the slot's earlier one.
    void addItem(int slot, const std::string& name);

    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;

private:
    float startY_ = 0;
};

class PullCircle : public Control {
public:
    PullCircle();

    // It claims no touch: one that another node gave up and that ends on it still counts.
    bool onTouchBegan(Touch& /*touch*/) override { return false; }
    void onTouchEnded(Touch& touch) override;
};

}  // namespace tovin
