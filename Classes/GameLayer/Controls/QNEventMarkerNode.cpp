/*
 * Plays a mark's actions in two kinds: stand() starts one that leaves the mark in place, fade()
 * one whose end takes the mark off its parent. Both note the kind in removeWhenFinished_, which
 * onFinished() reads. The circle actions get their names from color_, while the start actions have
 * the same names for every colour.
 */
#include "GameLayer/Controls/QNEventMarkerNode.h"

#include "Support/QNFileCacheManager.h"
#include "Support/QNLog.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr Size kTouchBox{80, 80};

}  // namespace

QNEventMarkerNode::QNEventMarkerNode(Ref<SkeletonData> data, std::string color)
    : QNAnimationBase(std::move(data)), color_(std::move(color)) {}

Ref<QNEventMarkerNode> QNEventMarkerNode::createWithSkeletonData(Ref<SkeletonData> data, const std::string& color) {
    return makeRef<QNEventMarkerNode>(std::move(data), color);
}

Ref<QNEventMarkerNode> QNEventMarkerNode::createWithFile(const std::string& json, const std::string& atlas,
                                                         const std::string& color, float scale) {
    return createWithSkeletonData(SkeletonData::load(json, atlas, scale), color);
}

Ref<QNEventMarkerNode> QNEventMarkerNode::createCircle(const std::string& color) {
    auto* cache = QNFileCacheManager::getInstance();
    return createWithSkeletonData(cache->getAnimData("GameAnimation/circle.json", "GameAnimation/circle.atlas"), color);
}

Ref<QNEventMarkerNode> QNEventMarkerNode::createStar(const std::string& color) {
    auto* cache = QNFileCacheManager::getInstance();
    return createWithSkeletonData(cache->getAnimData("GameAnimation/summonstar.json", "GameAnimation/summonstar.atlas"),
                                  color);
}

void QNEventMarkerNode::setBigCircleActive(bool loop, bool keep) {
    stand(getCircleAction("%scircleactive", color_), loop, keep);
}

void QNEventMarkerNode::setMiniCircleActive(bool loop, bool keep) {
    stand(getCircleAction("mini%satv", color_), loop, keep);
}

void QNEventMarkerNode::setStartActive(bool loop, bool keep) {
    stand("norm", loop, keep);
}

void QNEventMarkerNode::setBigCircleInActive(bool loop, bool keep) {
    fade(getCircleAction("%scircleINactive", color_), loop, keep);
}

void QNEventMarkerNode::setMiniCircleActiveFadeIn(bool loop, bool keep) {
    fade(getCircleAction("mini%satv-fade", color_), loop, keep);
}

void QNEventMarkerNode::setStartActiveFadeIn(bool loop, bool keep) {
    fade("tap", loop, keep);
}

// Only these exact lower-case names match; "Red", for one, ends at the failed assertion.
std::string QNEventMarkerNode::convertColorString(const std::string& color) {
    if (color == "red") return "R";
    if (color == "green") return "G";
    if (color == "blue") return "B";
    if (color == "yellow") return "Y";
    QNLog::assertFailed("color does not match");
    return "";
}

// With "red", "%scircleactive" becomes "Rcircleactive" and "mini%satv" becomes "miniRatv".
std::string QNEventMarkerNode::getCircleAction(const std::string& format, const std::string& color) {
    return formatText(format, convertColorString(color));
}

Rect QNEventMarkerNode::boundingBoxForEvent() const {
    // The box is centred on the mark's position, whatever the size of its drawing: at (200, 100)
    // it spans 160 to 240 across and 60 to 140 up.
    return Rect::of(getPosition() - kTouchBox.center(), kTouchBox);
}

void QNEventMarkerNode::onFinished(const std::string& /*name*/) {
    if (removeWhenFinished_) removeFromParent();
}

void QNEventMarkerNode::stand(const std::string& action, bool loop, bool keep) {
    // Undoes an earlier fade(); otherwise a mark that is put back in use would be removed when
    // this action ends.
    removeWhenFinished_ = false;
    setAction(action, loop, keep);
}

void QNEventMarkerNode::fade(const std::string& action, bool loop, bool keep) {
    removeWhenFinished_ = true;
    // The removal hangs on onFinished(), so the mark has to be its own delegate before the action
    // starts.
    setDelegate(this);
    setAction(action, loop, keep);
}

}  // namespace tovin
