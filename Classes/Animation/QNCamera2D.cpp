/*
 * Moves and scales the target node so that it acts as a camera over a map. Pans and zooms pass
 * their end position through keptInside, which limits each axis separately; changePosAfterZooming
 * does not. Zooming and moving run as tagged actions on the target, and the tags are how later
 * calls see that one is still running or stop it.
 */
#include "Animation/QNCamera2D.h"

#include <algorithm>

namespace tovin {
namespace {

constexpr int kZoomTag = 1;
constexpr int kMoveTag = 2;
constexpr float kJumpDistance = 50;

// The far edge is corrected last, so a map smaller than the view rests against that one.
float keptInsideAxis(float position, float anchor, float extent, float view) {
    // Works on the near edge, then adds the anchor's share back. With a view of 800, an extent of
    // 2000 and an anchor of 0.5, position 1200 has its edge at 200, which is cut to 0 and gives
    // 1000; position -300 has it at -1300, which is raised to -1200 and gives -200.
    const float nearEdge = std::min(position - extent * anchor, 0.0F);
    return std::max(nearEdge, view - extent) + extent * anchor;
}

}  // namespace

QNCamera2D::QNCamera2D(Node& target, Size viewSize) : target_(target), viewSize_(viewSize) {
    target_.setAnchorPoint({0, 0});
    target_.setPosition({0, 0});
}

void QNCamera2D::move(Point vector) {
    lastMove_ = vector;
    // Uses the target's scale of this moment, since a zoom may still be under way and scale_
    // already holds its end value.
    target_.setPosition(keptInside(target_.getPosition() - vector, targetScale()));
}

void QNCamera2D::zoomTo(float scale, Point eye, bool useDuration, float duration) {
    // Two fingers on one spot give a pinch ratio that is no number.
    if (scale == scale_.x || std::isnan(scale) || target_.hasAction(kZoomTag)) return;
    const float zoom = std::max(minZoom_, std::min(scale, maxZoom_));
    // Going from 1 to 0.6 without a given duration takes 0.4 s.
    const float seconds = useDuration ? duration : std::abs(zoom - scale_.x);

    anchorAt(eye);
    // A move that is still running aims at a place measured from the old anchor.
    target_.stopActionByTag(kMoveTag);
    target_.runAction(act::scaleTo(seconds, zoom), kZoomTag);
    // Bounded for the final scale and run for the same time as the scaling, so both arrive
    // together with the view covered.
    target_.runAction(act::moveTo(seconds, keptInside(target_.getPosition(), {zoom, zoom})), kMoveTag);
    previousScale_ = std::exchange(scale_, {zoom, zoom});
}

void QNCamera2D::stopZoom() {
    target_.stopActionByTag(kZoomTag);
}

void QNCamera2D::moveTo(Point position) {
    if (target_.hasAction(kZoomTag) || target_.hasAction(kMoveTag)) return;
    const Point end = keptInside(position, {scale_.x, scale_.x});
    const float distance = target_.getPosition().distanceTo(end);
    if (distance < kJumpDistance) {
        target_.setPosition(end);
    } else {
        // Crossing one view width takes 2 s, so 400 in a view of 800 takes 1 s.
        target_.runAction(act::moveTo(2 * distance / viewSize_.width, end), kMoveTag);
    }
}

void QNCamera2D::moveToPointOfTarget(Point screenPoint, Point point) {
    moveTo(target_.getPosition() + (screenPoint - point));
}

void QNCamera2D::changePosAfterZooming(Point screenPoint, Point targetPoint) {
    target_.setPosition(target_.getPosition() + (screenPoint - convertToWorldSpace(targetPoint)));
}

Point QNCamera2D::keptInside(Point position, Point scale) const {
    const Size size = target_.getContentSize();
    const Point anchor = target_.getAnchorPoint();
    return {keptInsideAxis(position.x, anchor.x, size.width * scale.x, viewSize_.width),
            keptInsideAxis(position.y, anchor.y, size.height * scale.y, viewSize_.height)};
}

void QNCamera2D::anchorAt(Point eye) {
    const float width = target_.getContentSize().width * target_.getScaleX();
    const float height = target_.getContentSize().height * target_.getScaleY();
    // A target without size keeps its anchor, as the division below would have no result.
    if (width == 0 || height == 0) return;
    const Point offset = eye - target_.getPosition();
    // Anchor and position change together so that the picture stays still. With a width of 2000,
    // anchor 0, position -500 and the eye at 400, the anchor becomes 900 / 2000 = 0.45, and the
    // left edge is still 400 - 900 = -500.
    target_.setAnchorPoint(target_.getAnchorPoint() + Point{offset.x / width, offset.y / height});
    target_.setPosition(eye);
}

}  // namespace tovin
