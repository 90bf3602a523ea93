// A window onto a larger container, which is dragged, flung or wheeled beneath it.
#pragma once

#include "Engine/Scene/Layer.h"

namespace tovin {

enum class ScrollDirection { Horizontal, Vertical, Both };

// The view's content size is that of the window; what scrolls goes into getContainer(). It clips, and bounces back.
class ScrollView : public Layer {
public:
    explicit ScrollView(Size viewSize, Ref<Node> container = nullptr);

    Size getViewSize() const { return getContentSize(); }
    Node& getContainer() const;
    Size getContainerSize() const;
    void setContainerSize(Size size);

    // Both, at first.
    ScrollDirection getDirection() const;
    virtual void setDirection(ScrollDirection direction);
    void setBounceable(bool bounces);

    // The container's position. At the minimum its top right corner meets the view's, at the maximum its lower left
    // corner does. A container smaller than the view rests at the view's top left.
    Point getContentOffset() const;
    void setContentOffset(Point offset);
    void setContentOffsetInDuration(Point offset, float seconds);
    Point minContainerOffset() const;
    Point maxContainerOffset() const;

    int getTouchCount() const;
    // Whether the present touch has gone far enough to count as a drag.
    bool isTouchMoved() const;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    bool onWheel(Point location, float notches) override;

protected:
    // After every change of the offset.
    virtual void didScroll() {}
};

}  // namespace tovin
