// A building that stands for itself: the house, the storehouse and the market stall. Its figure stands on the middle
// of its footprint and plays "stand"; an upgrade hides it and shows the next level.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "FarmWorld/FarmItem.h"

namespace tovin {

class HouseItem : public FarmItem {
public:
    explicit HouseItem(Ref<QNCell> cell);
    void animTouch() override;

protected:
    void loadItem() override;

    Ref<QNAnimationBase> figure_;
};

}  // namespace tovin
