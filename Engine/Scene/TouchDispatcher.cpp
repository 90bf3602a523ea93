/*
 * Gathers visible nodes, topmost first, offers a touch to them one by one, and keeps a record
 * under the touch's id of who claimed it or follows it. Later moves, the end and the cancel go by
 * that record instead of searching again. A handler may call back into the dispatcher, so a record
 * is copied or taken out of the map before its nodes are told. The node lists hold strong
 * references, so a node removed by one handler still exists when its turn comes.
 */
#include "Engine/Scene/TouchDispatcher.h"

#include <algorithm>
#include <optional>

namespace tovin {
namespace {

using Nodes = std::vector<Ref<Node>>;

constexpr float kPinchHalfSpan = 100;
constexpr float kZoomPerNotch = 1.12F;
constexpr float kMostNotches = 10;

// Children before their parent, the topmost first. With a location, what is clipped away there is left out.
void collect(Node& node, std::optional<Point> location, Nodes& found) {
    if (!node.isVisible()) return;
    // A clipping node that the point misses loses its children here, but is itself still
    // considered below.
    if (!location || !node.isClipping() || node.containsWorldPoint(*location)) {
        const Nodes& children = node.getChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) collect(**child, location, found);
    }
    // With a location the touch mode decides, which also limits who is asked about the wheel;
    // without one the back key setting does. The node's own bounds are not tested, so its handler
    // has to judge whether the point hits it.
    if (location ? node.getTouchMode() != TouchMode::None : node.isBackKeyEnabled()) found.emplace_back(&node);
}

Nodes candidates(const TouchDispatcher::Roots& roots, std::optional<Point> location) {
    Nodes found;
    for (Node* root : roots) {
        if (root) collect(*root, location, found);
    }
    return found;
}

bool takes(const Ref<Node>& node, TouchMode mode) {
    // A handler that was asked earlier may have removed or hidden the node.
    return node->isRunning() && node->isShown() && node->getTouchMode() == mode;
}

// Both fingers come and go together, so that neither counts as a tap.
void pinch(Node& node, Point center, float notches) {
    const Point span{kPinchHalfSpan, 0};
    const Touches fingers{makeRef<Touch>(-1, center - span), makeRef<Touch>(-2, center + span)};
    node.onTouchesBegan(fingers);
    // One notch moves each finger from 100 to 112 units off the centre, a zoom of 1.12; negative
    // notches bring them together. The clamp holds one turn to a factor of about 3.1 either way.
    const Point spread = span * std::pow(kZoomPerNotch, std::clamp(notches, -kMostNotches, kMostNotches));
    fingers[0]->moveTo(center - spread);
    fingers[1]->moveTo(center + spread);
    node.onTouchesMoved(fingers);
    node.onTouchesEnded(fingers);
}

}  // namespace

// The strong reference keeps a node alive through its own handler. Passing null for `single`
// requires a record without a holder.
void TouchDispatcher::LiveTouch::tell(void (Node::*single)(Touch&), void (Node::*multi)(const Touches&)) const {
    if (const Ref<Node> node = holder.get(); node && node->isRunning()) (*node.*single)(*touch);
    for (const WeakRef<Node>& follower : followers) {
        if (const Ref<Node> node = follower.get(); node && node->isRunning()) (*node.*multi)({touch});
    }
}

void TouchDispatcher::begin(const Roots& roots, int id, Point location) {
    // An id that goes down again while still live is cancelled first, so the old holder hears an
    // ending.
    cancel(id);
    offer(roots, makeRef<Touch>(id, location));
}

void TouchDispatcher::restart(const Roots& roots, Touch& touch) {
    const auto live = live_.find(touch.getId());
    // The object is compared as well as the id, since a newer touch may have the same id by now.
    if (live == live_.end() || live->second.touch != &touch) return;
    const LiveTouch ended = live_.extract(live).mapped();
    ended.tell(&Node::onTouchEnded, &Node::onTouchesEnded);
    touch.startOver();
    offer(roots, ended.touch);
}

void TouchDispatcher::offer(const Roots& roots, const Ref<Touch>& touch) {
    const int id = touch->getId();
    // Shows whether the touch is still the one being offered. If a handler in offer 5 restarts it,
    // the record says 6 and the outer loop stops; a handover leaves 0, which no offer has.
    const int number = ++offers_;
    // Stored before anyone is asked, so that a handler can already end the touch or hand it over.
    live_[id] = {.touch = touch, .offer = number};
    const Nodes nodes = candidates(roots, touch->getLocation());
    for (const Ref<Node>& node : nodes) {
        if (!takes(node, TouchMode::Single)) continue;
        const bool claimed = node->onTouchBegan(*touch);
        // The handler may have ended the touch, passed it on or begun it again.
        if (!live_.contains(id) || live_[id].offer != number) return;
        if (claimed) {
            live_[id].holder = node;
            return;
        }
    }
    for (const Ref<Node>& node : nodes) {
        if (takes(node, TouchMode::Multi)) live_[id].followers.emplace_back(node);
    }
    LiveTouch(live_[id]).tell(nullptr, &Node::onTouchesBegan);
}

void TouchDispatcher::move(int id, Point location) {
    if (!live_.contains(id)) return;
    // A copy, since the handler may end the touch or pass it on.
    const LiveTouch live = live_[id];
    live.touch->moveTo(location);
    live.tell(&Node::onTouchMoved, &Node::onTouchesMoved);
}

void TouchDispatcher::end(int id, Point location) {
    if (const auto entry = live_.extract(id)) {
        entry.mapped().touch->moveTo(location);
        entry.mapped().tell(&Node::onTouchEnded, &Node::onTouchesEnded);
    }
}

void TouchDispatcher::cancel(int id) {
    if (const auto entry = live_.extract(id)) entry.mapped().tell(&Node::onTouchCancelled, &Node::onTouchesCancelled);
}

// Takes the first entry afresh each time, since a handler may change the map.
void TouchDispatcher::cancelAll() {
    while (!live_.empty()) cancel(live_.begin()->first);
}

void TouchDispatcher::handOver(int id, Node& taker) {
    if (!live_.contains(id)) return;
    // Held here because cancelling drops the record. The taker gets no onTouchBegan, just the
    // moves and the ending that follow.
    const Ref<Touch> touch = live_[id].touch;
    cancel(id);
    live_[id] = {touch, &taker};
}

Node* TouchDispatcher::getHolder(int id) const {
    const auto live = live_.find(id);
    return live == live_.end() ? nullptr : live->second.holder.get();
}

void TouchDispatcher::turnWheel(const Roots& roots, Point location, float notches) const {
    const Nodes nodes = candidates(roots, location);
    for (const Ref<Node>& node : nodes) {
        if (node->isRunning() && node->onWheel(location, notches)) return;
    }
    // No pinch is made up while real fingers are down. The made-up ones are not entered in
    // `live_`.
    if (!live_.empty()) return;
    for (const Ref<Node>& node : nodes) {
        if (takes(node, TouchMode::Multi)) pinch(*node, location, notches);
    }
}

void TouchDispatcher::pressBackKey(const Roots& roots) {
    const Nodes nodes = candidates(roots, std::nullopt);
    if (!nodes.empty()) nodes.front()->onBackKey();
}

}  // namespace tovin
