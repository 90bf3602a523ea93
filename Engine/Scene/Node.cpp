/*
 * Keeps the tree of nodes, works out where they lie and draws them. A parent holds counted
 * references to its children and a child only a plain pointer back, so both ends must change
 * together. Entering and leaving run down the tree, and a node's schedule is enlisted only while
 * it runs. Transforms and colours are not stored: visit multiplies them on the way down, and
 * toWorld climbs the parents at each call.
 */
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <numbers>

#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Scheduler.h"

namespace tovin {

Node::Node() = default;

Node::~Node() {
    // A child held elsewhere outlives its parent and must not point back at it.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

// The tree.

void Node::attach(Node& child) {
    // A node has one parent at most. Adding it again to the same one ends its actions and puts it
    // behind its equals in z.
    child.removeFromParent();
    child.parent_ = this;
    children_.emplace_back(&child);
    childrenSorted_ = false;
    noteChange();
    if (running_) child.onEnter();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The erase below may drop the last reference in the tree.
    const Ref<Node> self(this);
    // The parent is still set here, so an override of onExit can reach it.
    leave();
    // Leaving may already have done it.
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, self);
    noteChange();
    Reprieve::keep(self);
}

void Node::leave() {
    // An override of onExit may remove its own node before it has called its base.
    if (running_ && !std::exchange(leaving_, true)) {
        onExit();
        leaving_ = false;
    }
    // Done for a node that never entered too, since its actions may have been set up beforehand.
    endActivities();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = findChild(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

const std::vector<Ref<Node>>& Node::getChildren() const {
    // Sorting waits until the order is asked for, so adding many children costs one sort.
    if (!std::exchange(childrenSorted_, true) && !std::ranges::is_sorted(children_, {}, &Node::z_)) {
        std::ranges::stable_sort(children_, {}, &Node::z_);
    }
    return children_;
}

std::vector<Ref<Node>>& Node::childrenToArrange() {
    // Settles any pending sort now, or the next getChildren would undo the caller's arrangement.
    getChildren();
    return children_;
}

Node* Node::findChild(int tag) const {
    const auto child = std::ranges::find(children_, tag, &Node::tag_);
    return child == children_.end() ? nullptr : child->get();
}

void Node::setZOrder(int z) {
    if (z_ == z) return;
    z_ = z;
    noteChange();
    if (parent_) parent_->childrenSorted_ = false;
}

void Node::onEnter() {
    running_ = true;
    // Must follow running_ = true, as enlist passes over a node that is not running.
    Scheduler::enlist(*this);
    // Walks a copy, since entering may change the list. The checks skip a child that has been
    // removed or that attach has already entered, and stop the rest if this node has left.
    for (const Ref<Node>& child : std::vector(children_)) {
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    for (const Ref<Node>& child : std::vector(children_)) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

// Place and look.

void Node::setOpacity(int opacity) {
    changeTo(color_.a, static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
}

bool Node::hasChangedLately() const {
    for (const Node* node = this; node; node = node->parent_) {
        // Changes made between steps bear the number of the step before, hence the - 1. A new
        // node's -2 does not count even at frame 0.
        if (node->changedFrame_ >= Motion::frame() - 1) return true;
    }
    return false;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

Affine Node::toParent() const {
    Affine transform{scaleX_, 0, 0, scaleY_};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        transform = {cosine * scaleX_, -sine * scaleX_, sine * scaleY_, cosine * scaleY_};
    }
    const Size size = getContentSize();
    const Point pivot{anchor_.x * size.width, anchor_.y * size.height};
    // Keeps the pivot in place under scaling and turning. With size 100 x 50, anchor 0.5, scale 2
    // and position (10, 20), the origin is (-90, -30), or (-40, -5) when placed by the corner.
    const Point origin = (placedByCorner_ ? position_ + pivot : position_) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Affine Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Rect Node::getBoundingBox() const {
    return toParent().bounds(Rect::of({}, getContentSize()));
}

Rect Node::getWorldBox() const {
    return toWorld().bounds(Rect::of({}, getContentSize()));
}

bool Node::containsWorldPoint(Point world) const {
    return Rect::of({}, getContentSize()).contains(convertToNodeSpace(world));
}

// Actions and timers.

Schedule& Node::ownSchedule() {
    if (!schedule_) schedule_ = std::make_unique<Schedule>();
    // Repeated at each call, because the scheduler drops a node that has gone idle.
    Scheduler::enlist(*this);
    return *schedule_;
}

void Node::endActivities() {
    if (schedule_) {
        schedule_->stopActions();
        schedule_->stopTimers();
    }
    for (const Ref<Node>& child : children_) child->endActivities();
}

void Node::runAction(ActionPtr action, int tag) {
    if (action) ownSchedule().addAction(*this, std::move(action), tag);
}

bool Node::hasAction(int tag) const {
    return schedule_ && schedule_->hasAction(tag);
}

void Node::stopActionByTag(int tag) {
    if (schedule_) schedule_->stopAction(tag);
}

void Node::stopAllActions() {
    if (schedule_) schedule_->stopActions();
}

void Node::schedule(std::string_view name, float interval, std::function<void(float)> tick) {
    ownSchedule().addTimer(name, interval, std::move(tick));
}

void Node::unschedule(std::string_view name) {
    if (schedule_) schedule_->stopTimer(name);
}

void Node::scheduleUpdate() {
    ownSchedule().updates = true;
}

void Node::unscheduleUpdate() {
    if (schedule_) schedule_->updates = false;
}

// Drawing.

void Node::visit(DrawList& list, const DrawState& parentState) {
    if (!visible_ || color_.a == 0) return;
    const DrawState state{parentState.toWorld * toParent(), parentState.color * color_};
    if (children_.empty()) {
        draw(list, state);
        return;
    }

    if (clipping_) list.pushClip(state.toWorld.bounds(Rect::of({}, getContentSize())));
    auto child = getChildren().begin();
    // Stops at the first child whose z is not negative: with -1, 0 and 2, the node draws itself
    // after the -1. The list must not change while this iterator is in use.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(list, state);
    draw(list, state);
    for (; child != children_.end(); ++child) (*child)->visit(list, state);
    if (clipping_) list.popClip();
}

}  // namespace tovin
