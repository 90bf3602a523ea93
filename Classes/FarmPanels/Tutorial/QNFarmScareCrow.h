// The farm's guide: a figure at the right edge with a speech bubble that says what to do next. A tap on the bubble
// shows the step's panel again. While a panel covers the bubble, the guide waits out of sight.
#pragma once

#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Node.h"

namespace tovin {

class QNFarmScareCrow final : public Node {
public:
    static constexpr Point kGoneAt{1400, 320};

    // Without an action the bubble does nothing when tapped.
    explicit QNFarmScareCrow(std::function<void()> action = {});

    void show(const std::string& text, int step);
    void hide();
    int getStep() const { return step_; }
    // The bubble as it stands once the guide has slid in, in its parent's space; empty once it has gone.
    Rect shownBubble() const;

private:
    void stepAside();

    int step_ = 0;
    bool gone_ = true;
    Ref<Label> text_;
};

}  // namespace tovin
