// Changes of a node over time, built with the functions of `act` and started with Node::runAction.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

namespace tovin {

class Node;

class Action {
public:
    virtual ~Action() = default;

    // Notes the node's present state. Called again for each repetition.
    virtual void start(Node& node) = 0;
    // Returns the part of dt that was left over once the action is done.
    virtual float step(Node& node, float dt) = 0;
    virtual bool isDone() const = 0;
    // Infinite for an action that never ends.
    virtual float getDuration() const = 0;
    // Told when it is stopped, which one of its own calls may do in the middle of step().
    virtual void stop() {}
};

using ActionPtr = std::unique_ptr<Action>;

// Times are seconds, and may be zero. Angles are degrees, clockwise.
namespace act {

ActionPtr moveTo(float seconds, Point position);
ActionPtr moveBy(float seconds, Point offset);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float scaleX, float scaleY);
ActionPtr scaleBy(float seconds, float factorX, float factorY);
// By the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr fadeTo(float seconds, int opacity);
// From clear to opaque, and from opaque to clear, whatever the opacity was.
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color tint);
ActionPtr cardinalSplineTo(float seconds, std::vector<Point> points, float tension);

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> function);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

// A step that removes the node or stops its actions is the last to run.
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr parallel(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);
ActionPtr easeBounceOut(ActionPtr action);

template <class... More>
std::vector<ActionPtr> listOf(More... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
    return sequence(listOf(std::move(first), std::move(more)...));
}

template <class... More>
ActionPtr parallel(ActionPtr first, More... more) {
    return parallel(listOf(std::move(first), std::move(more)...));
}

inline ActionPtr after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

}  // namespace act
}  // namespace tovin
