// Pans and zooms a map larger than the screen, by moving and scaling the node that holds it.
#pragma once

#include "Engine/Scene/Node.h"

namespace tovin {

// The map screen owns both the camera and its target. An eye is a point of the screen.
class QNCamera2D {
public:
    QNCamera2D(Node& target, Size viewSize);

    float getMinZoom() const { return minZoom_; }
    void setMinZoom(float zoom) { minZoom_ = zoom; }
    float getMaxZoom() const { return maxZoom_; }
    void setMaxZoom(float zoom) { maxZoom_ = zoom; }

    // The zoom last set; the target may still be on its way there.
    float getCameraScaleX() const { return scale_.x; }
    float getCameraScaleY() const { return scale_.y; }
    // The zoom before that. The setters are for a screen that has scaled the target itself.
    float getOriginalScaleX() const { return previousScale_.x; }
    float getOriginalScaleY() const { return previousScale_.y; }
    void setOriginalScaleX(float scale) { previousScale_.x = scale_.x = scale; }
    void setOriginalScaleY(float scale) { previousScale_.y = scale_.y = scale; }

    // The map moves the other way, and stays covering the view.
    void move(Point vector);
    Point getLastMoveVector() const { return -lastMove_; }

    // Ignored while a zoom is running. Without a duration a zoom takes its scale difference in seconds.
    void zoomTo(float scale, Point eye, bool useDuration = false, float duration = 0);
    void stopZoom();
    void doZoom(Point eye, float scaleX, float /*scaleY*/) { zoomTo(scaleX, eye); }
    void zoomIn(Point eye) { zoomTo(scale_.x + kZoomStep, eye); }
    void zoomOut(Point eye) { zoomTo(scale_.x - kZoomStep, eye); }
    void zoomWithRate(float rate, Point eye) { zoomTo(rate * scale_.x, eye); }
    void scaleIt(float scaleX, float /*scaleY*/, Point eye) { zoomTo(scaleX, eye, true, kPinchSeconds); }

    // Ignored while a zoom or another such move is running.
    void moveTo(Point position);
    // Brings what is now shown at `point` to `screenPoint`.
    void moveToPointOfTarget(Point screenPoint, Point point);
    void moveToPointOfTargetWithCenterEye(Point point) { moveToPointOfTarget(getCenterCamera(), point); }
    // Without regard to the bounds.
    void changePosAfterZooming(Point screenPoint, Point targetPoint);

    Point getCenterCamera() const { return viewSize_.center(); }
    static Point centerTwoTouch(Point first, Point second) { return lerp(first, second, 0.5F); }
    Rect layerBoundingBox() const { return target_.getBoundingBox(); }
    Point convertToWorldSpace(Point point) const { return target_.convertToWorldSpace(point); }

private:
    static constexpr float kZoomStep = 0.08F;
    static constexpr float kPinchSeconds = 0.01F;

    Point targetScale() const { return {target_.getScaleX(), target_.getScaleY()}; }
    // The nearest position at which the target, at that scale, covers the view.
    Point keptInside(Point position, Point scale) const;
    void anchorAt(Point eye);

    Node& target_;
    Size viewSize_;
    float minZoom_ = 0.5F;
    float maxZoom_ = 1;
    Point lastMove_;
    Point previousScale_;
    Point scale_{1, 1};
};

}  // namespace tovin
