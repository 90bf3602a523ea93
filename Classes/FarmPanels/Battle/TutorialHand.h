// The looping hand that points a newcomer at what to touch in a farm dialog, shown until its lesson is learnt.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Network/Farm/QNSettingFarm.h"

namespace tovin::farm_hint {

inline constexpr int kHandTag = 99;

// Puts the hand at `at` in place of any earlier one, unless the flag says the lesson is learnt (an empty flag: show).
inline void pointAt(Node& parent, Point at, float scale, const char* learntFlag = nullptr) {
    if (learntFlag && QNSettingFarm::getInstance()->isFlag(learntFlag)) return;
    parent.removeChildByTag(kHandTag);
    parent.add(ui::animation("farm/tuto/hand.json", "farm/tuto/hand.atlas")
                   .looping("anim")
                   .anchor(0.5F, 0.5F)
                   .at(at)
                   .scale(scale)
                   .tag(kHandTag)
                   .z(10));
}

// The lesson is learnt: the hand goes and the flag stays set.
inline void learnt(Node& parent, const char* learntFlag) {
    if (QNSettingFarm::getInstance()->isFlag(learntFlag)) return;
    parent.removeChildByTag(kHandTag);
    QNSettingFarm::getInstance()->checkFlag(learntFlag, true);
}

}  // namespace tovin::farm_hint
