// The fingers that are on a map, in the order they came down.
#pragma once

#include <algorithm>

#include "Engine/Scene/Touch.h"

namespace tovin {

// Holds references to touches in an ordered list, so that a gesture can tell the first finger from
// the second and act on how many are down. New touches join at the back, and a removal moves the
// later ones forward: with A and B down, lifting A makes B the first. Pointers handed out are
// borrowed from the list.
class TouchManager {
public:
    void addTouch(Ref<Touch> touch) { touches_.push_back(std::move(touch)); }
    void addTouches(const Touches& touches) { touches_.insert(touches_.end(), touches.begin(), touches.end()); }
    // Erases every entry equal to the touch; one that is not listed changes nothing.
    void removeTouch(const Ref<Touch>& touch) { std::erase(touches_, touch); }
    void removeTouches(const Touches& touches) {
        for (const Ref<Touch>& touch : touches) removeTouch(touch);
    }

    // Null when there are too few.
    Touch* getFirstTouch() const { return hadTouch() ? touches_[0].get() : nullptr; }
    Touch* getSecondTouch() const { return touches_.size() > 1 ? touches_[1].get() : nullptr; }

    bool contains(const Touch& touch) const {
        return std::ranges::any_of(touches_, [&](const Ref<Touch>& each) { return each.get() == &touch; });
    }
    int getTouchesCount() const { return static_cast<int>(touches_.size()); }
    bool hadTouch() const { return !touches_.empty(); }
    bool isOneTouch() const { return touches_.size() == 1; }
    bool isTwoTouch() const { return touches_.size() == 2; }
    static float getOriginalDistance() { return 1; }

private:
    Touches touches_;
};

}  // namespace tovin
