/*
 * Builds a wheel whose slot pictures come from a fixed table of places, and a separate animated
 * pointer. Both controls report touch-up-inside to their owner: the wheel for a drag downwards,
 * the pointer for a touch that ends on it.
 */
#include "Social/LuckySpin/LuckyCircle.h"

#include <array>

#include "Animation/QNAnimationBase.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

struct Place {
    Point position;
    float rotation;
};

// Entry 0 belongs to slot 1. Each position is where the middle of the picture's left edge goes, in
// the wheel's own coordinates, and the picture turns about that point.
constexpr std::array<Place, 12> kSlots{{
    {{56, 213}, -20},
    {{118, 117}, -46},
    {{218, 59}, -75},
    {{339, 50}, -105},
    {{444, 125}, -140},
    {{507, 222}, -168},
    {{505, 342}, -200},
    {{456, 447}, -225},
    {{325, 510}, 90},
    {{217, 505}, 75},
    {{119, 452}, 50},
    {{55, 343}, 13},
}};

}  // namespace

LuckyCircle::LuckyCircle() {
    setContentSize({kSize, kSize});
    setTouchEnabled(true);
    add(ui::picture("luckywheel/Wheel.png").at(kSize / 2, kSize / 2));
}

void LuckyCircle::addItem(int slot, const std::string& name) {
    removeChildByTag(slot);
    auto item = ui::picture("luckywheel/" + name + ".png").tag(slot);
    if (slot >= 1 && slot <= static_cast<int>(kSlots.size())) {
        const Place& place = kSlots[static_cast<std::size_t>(slot - 1)];
        item.anchor(0, 0.5).at(place.position).rotation(place.rotation);
    }
    add(item);
}

bool LuckyCircle::onTouchBegan(Touch& touch) {
    if (!isTouchInside(touch) || !isEnabled() || !isShown()) return false;
    startY_ = touch.getLocation().y;
    return true;
}

void LuckyCircle::onTouchEnded(Touch& touch) {
    // Heights grow upwards: from 300 to 250 is a pull of 50 and counts, while exactly 40 does not.
    // Only the start and end heights matter.
    if (startY_ - touch.getLocation().y > kPull) sendEvent(ControlEvent::TouchUpInside);
}

PullCircle::PullCircle() {
    setContentSize({100, 200});
    setTouchEnabled(true);
    add(ui::animation("luckywheel/point.json", "luckywheel/point.atlas").at(60, 100).z(2).looping("slide"));
}

void PullCircle::onTouchEnded(Touch& touch) {
    if (isTouchInside(touch)) sendEvent(ControlEvent::TouchUpInside);
}

}  // namespace tovin
