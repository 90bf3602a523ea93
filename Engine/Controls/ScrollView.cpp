#include "Engine/Controls/ScrollView.h"

#include <algorithm>

#include "Engine/Scene/Stage.h"

namespace tovin {
namespace {

constexpr std::string_view kMotionTimer = "ScrollView.motion";
constexpr float kDragThreshold = 10;
constexpr float kOverdragShare = 0.4f;
constexpr float kWheelStep = 70;
constexpr float kWheelSeconds = 0.12f;
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.5f;

// Rates of exponential decay, per second.
constexpr float kFriction = 3.5f;
constexpr float kFrictionBeyondLimit = 28;
constexpr float kSpring = 12;
constexpr float kVelocityMemory = 25;

float decay(float rate, float dt) {
    return std::exp(-rate * dt);
}

}  // namespace

ScrollView::ScrollView(Size viewSize, Ref<Node> container) : container_(std::move(container)) {
    if (!container_) {
        container_ = makeRef<Node>();
        container_->setContentSize(viewSize);
    }
    container_->setAnchorPoint({});
    container_->setPosition({});
    addChild(container_);
    Layer::setContentSize(viewSize);
    setClipping(true);
    setTouchMode(TouchMode::Single);
}

void ScrollView::setContentOffset(Point offset) {
    glide_.reset();
    velocity_ = {};
    moveContainer(withinLimits(offset));
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    if (seconds <= 0) return setContentOffset(offset);
    velocity_ = {};
    glide_ = Glide{getContentOffset(), withinLimits(offset), seconds};
    startMotion();
}

Point ScrollView::minContainerOffset() const {
    const Size view = getViewSize();
    const Size content = getContainerSize();
    return {view.width - content.width * container_->getScaleX(),
            view.height - content.height * container_->getScaleY()};
}

void ScrollView::offerDrag(const Node& widget, Touch& touch) {
    for (Node* node = widget.getParent(); node; node = node->getParent()) {
        auto* view = dynamic_cast<ScrollView*>(node);
        if (!view || view->getTouchMode() != TouchMode::Single || !view->isDrag(touch)) continue;
        view->holdTouch(touch);
        view->touchMoved_ = true;
        Stage::getInstance()->handOverTouch(touch, *view);
        return;
    }
}

void ScrollView::onExit() {
    Layer::onExit();
    touchIds_.clear();
    touchMoved_ = false;
    stopMotion();
}

bool ScrollView::onTouchBegan(Touch& touch) {
    if (!containsWorldPoint(touch.getLocation())) return false;
    holdTouch(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch& touch) {
    if (touchIds_.empty() || touchIds_.front() != touch.getId()) return;
    if (!touchMoved_ && touch.getLocation().distanceTo(touch.getStartLocation()) < kDragThreshold) return;
    touchMoved_ = true;

    const Point from = getContentOffset();
    const Point allowed = withinLimits(from);
    Point pull =
        alongDirection(convertToNodeSpace(touch.getLocation()) - convertToNodeSpace(touch.getPreviousLocation()));
    if (from.x != allowed.x) pull.x *= kOverdragShare;
    if (from.y != allowed.y) pull.y *= kOverdragShare;
    draggedThisFrame_ += pull;
    moveContainer(bounces_ ? from + pull : withinLimits(from + pull));
}

void ScrollView::onTouchEnded(Touch& touch) {
    releaseTouch(touch);
}

void ScrollView::onTouchCancelled(Touch& touch) {
    releaseTouch(touch);
    velocity_ = {};
}

bool ScrollView::onWheel(Point location, float notches) {
    if (!containsWorldPoint(location)) return false;
    const float distance = notches * kWheelStep;
    const Point turn = direction_ == ScrollDirection::Horizontal ? Point{distance, 0} : Point{0, -distance};
    if (touchIds_.empty()) setContentOffsetInDuration((glide_ ? glide_->to : getContentOffset()) + turn, kWheelSeconds);
    return true;
}

Point ScrollView::alongDirection(Point vector) const {
    return {direction_ == ScrollDirection::Vertical ? 0 : vector.x,
            direction_ == ScrollDirection::Horizontal ? 0 : vector.y};
}

Point ScrollView::withinLimits(Point offset) const {
    const Point low = minContainerOffset();
    if (direction_ != ScrollDirection::Vertical) offset.x = std::min(std::max(offset.x, low.x), 0.0f);
    if (direction_ != ScrollDirection::Horizontal) offset.y = std::max(std::min(offset.y, 0.0f), low.y);
    return offset;
}

bool ScrollView::isDrag(const Touch& touch) const {
    return alongDirection(touch.getLocation() - touch.getStartLocation()).length() >= kDragThreshold;
}

void ScrollView::holdTouch(const Touch& touch) {
    std::erase(touchIds_, touch.getId());
    if (touchIds_.empty()) {
        touchMoved_ = false;
        stopMotion();
        startMotion();
    }
    touchIds_.push_back(touch.getId());
}

void ScrollView::releaseTouch(const Touch& touch) {
    std::erase(touchIds_, touch.getId());
    if (touchIds_.empty()) touchMoved_ = false;
}

void ScrollView::moveContainer(Point offset) {
    container_->setPosition(offset);
    didScroll();
}

void ScrollView::startMotion() {
    schedule(kMotionTimer, 0, [this](float dt) { advanceMotion(dt); });
}

void ScrollView::stopMotion() {
    unschedule(kMotionTimer);
    glide_.reset();
    velocity_ = {};
    draggedThisFrame_ = {};
}

void ScrollView::advanceMotion(float dt) {
    if (dt <= 0) return;
    if (glide_) {
        glide(dt);
    } else if (touchIds_.empty()) {
        coast(dt);
    } else {
        velocity_ = lerp(std::exchange(draggedThisFrame_, {}) / dt, velocity_, decay(kVelocityMemory, dt));
    }
}

void ScrollView::glide(float dt) {
    glide_->elapsed += dt;
    const float left = std::max(0.0f, 1 - glide_->elapsed / glide_->seconds);
    const Point offset = lerp(glide_->to, glide_->from, left * left);
    if (left == 0) glide_.reset();
    moveContainer(offset);
}

void ScrollView::coast(float dt) {
    const Point flung = getContentOffset() + velocity_ * dt;
    const Point allowed = withinLimits(flung);
    const Point beyond = bounces_ ? (flung - allowed) * decay(kSpring, dt) : Point{};
    velocity_.x *= decay(flung.x == allowed.x ? kFriction : kFrictionBeyondLimit, dt);
    velocity_.y *= decay(flung.y == allowed.y ? kFriction : kFrictionBeyondLimit, dt);

    const bool atRest = velocity_.length() < kRestSpeed && beyond.length() < kRestDistance;
    if (atRest) stopMotion();
    const Point offset = atRest ? allowed : allowed + beyond;
    if (offset != getContentOffset()) moveContainer(offset);
}

}  // namespace tovin
