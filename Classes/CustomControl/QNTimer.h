// The ring around an avatar that empties, edge by edge and clockwise, as a turn runs out.
#pragma once

#include <array>

#include "Engine/Controls/Control.h"
#include "Engine/Graphics/Sprite.h"

namespace tovin {

class QNTimer : public Control {
public:
    static Ref<QNTimer> create();
    void initWithSprites(Ref<Sprite> right, Ref<Sprite> bottom, Ref<Sprite> left, Ref<Sprite> top);

    float getTotalTime() const { return totalTime_; }
    void setTotalTime(float seconds) { totalTime_ = seconds; }
    void start();
    void stop();

    Sprite* getBackgroundRight() const { return bars_[Right].get(); }
    void setBackgroundRight(Ref<Sprite> bar) { bars_[Right] = std::move(bar); }
    Sprite* getProgressBottom() const { return bars_[Bottom].get(); }
    void setProgressBottom(Ref<Sprite> bar) { bars_[Bottom] = std::move(bar); }
    Sprite* getProgressLeft() const { return bars_[Left].get(); }
    void setProgressLeft(Ref<Sprite> bar) { bars_[Left] = std::move(bar); }
    Sprite* getBackgroundTop() const { return bars_[Top].get(); }
    void setBackgroundTop(Ref<Sprite> bar) { bars_[Top] = std::move(bar); }

private:
    // In the order in which they run out.
    enum Edge { Right, Bottom, Left, Top };

    void runOut(Edge edge, Point endScale, float fadeSeconds);

    std::array<Ref<Sprite>, 4> bars_;
    float totalTime_ = 0;
};

}  // namespace tovin
