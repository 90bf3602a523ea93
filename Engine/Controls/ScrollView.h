// A window onto a larger container, which is dragged, flung or wheeled beneath it.
#pragma once

#include <optional>

#include "Engine/Scene/Layer.h"

namespace tovin {

enum class ScrollDirection { Horizontal, Vertical, Both };

// The view's content size is that of the window; what scrolls goes into getContainer(). It clips, and bounces back.
class ScrollView : public Layer {
public:
    explicit ScrollView(Size viewSize, Ref<Node> container = nullptr);

    Size getViewSize() const { return getContentSize(); }
    Node& getContainer() const { return *container_; }
    Size getContainerSize() const { return container_->getContentSize(); }
    void setContainerSize(Size size) { container_->setContentSize(size); }

    // Both, at first.
    ScrollDirection getDirection() const { return direction_; }
    virtual void setDirection(ScrollDirection direction) { direction_ = direction; }
    void setBounceable(bool bounces) { bounces_ = bounces; }

    // The container's position. At the minimum its top right corner meets the view's, at the maximum its lower left
    // corner does. A container smaller than the view rests at the view's top left.
    Point getContentOffset() const { return container_->getPosition(); }
    // These stay within the limits along the direction of scrolling.
    void setContentOffset(Point offset);
    void setContentOffsetInDuration(Point offset, float seconds);
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return {}; }

    int getTouchCount() const { return static_cast<int>(touchIds_.size()); }
    // Whether the present touch has gone far enough to count as a drag.
    bool isTouchMoved() const { return touchMoved_; }

    // For a widget that holds a touch: once that has become a drag, a scroll view around the widget takes it over.
    static void offerDrag(const Node& widget, Touch& touch);

    void onExit() override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    bool onWheel(Point location, float notches) override;

protected:
    // After every change of the offset.
    virtual void didScroll() {}

private:
    struct Glide {
        Point from;
        Point to;
        float seconds = 0;
        float elapsed = 0;
    };

    Point alongDirection(Point vector) const;
    Point withinLimits(Point offset) const;
    bool isDrag(const Touch& touch) const;
    void holdTouch(const Touch& touch);
    void releaseTouch(const Touch& touch);
    void moveContainer(Point offset);

    void startMotion();
    void stopMotion();
    void advanceMotion(float dt);
    void glide(float dt);
    void coast(float dt);

    Ref<Node> container_;
    ScrollDirection direction_ = ScrollDirection::Both;
    bool bounces_ = true;
    // The first one drags.
    std::vector<int> touchIds_;
    bool touchMoved_ = false;
    Point draggedThisFrame_;
    Point velocity_;
    std::optional<Glide> glide_;
};

}  // namespace tovin
