// An element of the scene graph: a place, a size, children, and the actions, timers and touches that go with them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Scene/Action.h"
#include "Engine/Scene/Motion.h"
#include "Engine/Scene/Touch.h"

namespace tovin {

class DrawList;
class Schedule;

// What a node inherits for drawing, its own share included.
struct DrawState {
    Affine toWorld;
    Color color;
};

// A node that is taken out of the tree during a frame or an input event lives until that is over, so a handler may
// remove its own node, or any ancestor, and carry on. Callbacks of a node and its children can capture a plain `this`.
class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // The tree. Adding returns the child, and does nothing for null. A child of a running node enters at once.

    template <class T>
    Ref<T> addChild(Ref<T> child) {
        if (child) attach(*child);
        return child;
    }
    template <class T>
    Ref<T> addChild(Ref<T> child, int z) {
        if (child) child->setZOrder(z);
        return addChild(std::move(child));
    }
    template <class T>
    Ref<T> addChild(Ref<T> child, int z, int tag) {
        if (child) child->setTag(tag);
        return addChild(std::move(child), z);
    }
    // Adds what a builder has made.
    template <class Builder>
    auto add(const Builder& builder) {
        return addChild(builder.node());
    }

    // Removing ends the actions and timers of the node and of everything in it.
    void removeFromParent();
    // The first child with that tag, if there is one.
    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* getParent() const { return parent_; }
    // In drawing order. Copy the list to add or remove children while walking it.
    const std::vector<Ref<Node>>& getChildren() const;
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Children draw by z, ties in the order they were added, negative z behind their parent.
    int getZOrder() const { return z_; }
    void setZOrder(int z);

    // Entering and leaving the running scene. An override calls its base first, which passes the call to the children.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }

    // Place and look. Children are placed from the lower left corner of their parent's box.

    Point getPosition() const { return position_; }
    void setPosition(Point position) { changeTo(position_, position); }
    // In fractions of the size: the point that lies at the position, and about which the node scales and turns.
    Point getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Point anchor) { changeTo(anchor_, anchor); }
    // As layers and plain controls are: the position is that of the lower left corner, whatever the anchor.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }
    virtual Size getContentSize() const { return size_; }
    virtual void setContentSize(Size size) { changeTo(size_, size); }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScaleX(float scale) { changeTo(scaleX_, scale); }
    void setScaleY(float scale) { changeTo(scaleY_, scale); }
    void setScale(float scale) {
        changeTo(scaleX_, scale);
        changeTo(scaleY_, scale);
    }
    // Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { changeTo(rotation_, degrees); }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { changeTo(visible_, visible); }
    // Visible, and so are all its ancestors.
    bool isShown() const;
    // Opacity (0 to 255) and tint apply to the node and everything in it.
    int getOpacity() const { return color_.a; }
    void setOpacity(int opacity);
    Color getTint() const { return color_.withAlpha(255); }
    void setTint(Color tint) { changeTo(color_, tint.withAlpha(color_.a)); }

    Affine toParent() const;
    Affine toWorld() const;
    // In the parent's space.
    Rect getBoundingBox() const;
    Rect getWorldBox() const;
    Point convertToWorldSpace(Point local) const { return toWorld().apply(local); }
    Point convertToNodeSpace(Point world) const { return toWorld().inverted().apply(world); }
    bool containsWorldPoint(Point world) const;

    // Actions and timers. They may be set up at any time and advance only while the node is running.

    void runAction(ActionPtr action, int tag = kNoTag);
    bool hasAction(int tag) const;
    void stopActionByTag(int tag);
    void stopAllActions();

    // `tick` gets the time that really passed, never less than the interval; an interval of 0 is every frame.
    // Scheduling a name that is running only changes its interval.
    void schedule(std::string_view name, float interval, std::function<void(float)> tick);
    void unschedule(std::string_view name);
    // Has update() called every frame. Unlike a timer, this survives being removed and added again.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // Input. Children are asked before their parent, the topmost first; nothing hidden is asked.

    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }

    // Returns whether the node claims the touch.
    virtual bool onTouchBegan(Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(Touch& /*touch*/) {}
    virtual void onTouchEnded(Touch& /*touch*/) {}
    virtual void onTouchCancelled(Touch& /*touch*/) {}

    virtual void onTouchesBegan(const Touches& /*touches*/) {}
    virtual void onTouchesMoved(const Touches& /*touches*/) {}
    virtual void onTouchesEnded(const Touches& /*touches*/) {}
    virtual void onTouchesCancelled(const Touches& /*touches*/) {}

    // Offered like a touch, to nodes that take touches, until one returns true. Notches are positive away from the
    // user. A turn that nobody takes reaches the multi-touch nodes as a pinch about the pointer.
    virtual bool onWheel(Point /*location*/, float /*notches*/) { return false; }

    void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }
    bool isBackKeyEnabled() const { return backKeyEnabled_; }
    virtual void onBackKey() {}

    // A clipping node cuts the drawing and the touches of its children to its own box.
    bool isClipping() const { return clipping_; }
    void setClipping(bool clipping) { clipping_ = clipping; }

    // Drawing.

    // Draws the node and its children, if it is visible.
    virtual void visit(DrawList& list, const DrawState& parentState);
    // What the node shows, for tools that look for a widget; empty when it shows no text or no picture file.
    virtual std::string shownText() const { return {}; }
    virtual std::string shownPicture() const { return {}; }

protected:
    // The node's own look, in its own space.
    virtual void draw(DrawList& /*list*/, const DrawState& /*state*/) {}
    // For a subclass that dictates the drawing order: the list may be rearranged, and stays so until a child is added
    // or a z order changes, which sorts it by z again and leaves ties as they stand.
    std::vector<Ref<Node>>& childrenToArrange();
    // Sets a field that the drawing depends on, and tells Motion when that is a change.
    template <class T>
    void changeTo(T& field, const T& value) {
        if (field == value) return;
        field = value;
        noteChange();
    }
    void noteChange() {
        if (Motion::noteChange()) changedFrame_ = Motion::frame();
    }
    // Whether the node or one around it has changed other than ambiently in this frame or the last: then its own
    // ambient motion goes with it at the full rate.
    bool hasChangedLately() const;

private:
    friend class Scheduler;
    friend class Stage;

    void attach(Node& child);
    Node* findChild(int tag) const;
    // Made on first use, since most nodes never move.
    Schedule& ownSchedule();
    // Exits, and ends the actions and timers.
    void leave();
    void endActivities();

    mutable std::vector<Ref<Node>> children_;
    mutable bool childrenSorted_ = true;
    std::unique_ptr<Schedule> schedule_;
    Node* parent_ = nullptr;
    int tag_ = kNoTag;
    int z_ = 0;
    Point position_;
    Point anchor_;
    Size size_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    Color color_;
    TouchMode touchMode_ = TouchMode::None;
    bool placedByCorner_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool leaving_ = false;
    bool clipping_ = false;
    bool backKeyEnabled_ = false;
    long changedFrame_ = -2;
};

}  // namespace tovin
