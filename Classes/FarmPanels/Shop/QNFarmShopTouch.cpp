// How the shop shares a touch out among its parts, and how a row is dragged out of it onto the farm.
#include "Engine/Scene/Action.h"
#include "Engine/Scene/Stage.h"
#include "FarmPanels/Shop/QNFarmShop.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// A finger that leaves the panel this far right takes the row along; one that stays this close is held still.
constexpr float kDragOutX = 350;
constexpr float kStillDistance = 50;

}  // namespace

bool QNFarmShop::isOnScreen() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool QNFarmShop::onTouchBegan(Touch& touch) {
    touchStart_ = touch.getLocation();
    touchStartTime_ = timeNow();
    selectedMeta_ = nullptr;
    claimed_ = nullptr;
    // Hidden, or sliding away, the panel is not there to touch; only its button, at the screen's edge, is.
    if (!shown_) {
        if (!isOnScreen() || !shopButton_->onTouchBegan(touch)) return false;
        claimed_ = shopButton_.get();
        return true;
    }
    // A touch elsewhere closes the shop, and does only that: what lies under it is not touched as well.
    if (!isTouchInside(touch) || !isEnabled() || !isOnScreen()) {
        const bool closes = isEnabled() && isOnScreen();
        hide();
        return closes;
    }
    if (seed_ && !seed_->onTouchBegan(touch)) {
        seed_->removeFromParent();
        seed_ = nullptr;
    }
    if (seed_) {
        claimed_ = seed_.get();
        return true;
    }
    std::vector<Node*> parts{tabs_[kDecoTab].get(), tabs_[kHorseTab].get(), tabs_[kItemTab].get(),
                             tabs_[kToolTab].get(), shopButton_.get()};
    for (const int tab : {kDecoTab, kHorseTab, kItemTab, kToolTab}) {
        if (lists_[tab]->isVisible()) parts.push_back(lists_[tab].get());
    }
    for (Node* part : parts) {
        if (part->onTouchBegan(touch)) {
            claimed_ = part;
            break;
        }
    }
    return true;
}

void QNFarmShop::onTouchMoved(Touch& touch) {
    if (claimed_) claimed_->onTouchMoved(touch);
    if (!startsDrag(touch) || !selectedMeta_ || !shown_) return;
    hide();
    dragTouch_ = &touch;
    runAction(act::sequence(act::delay(0.1F), act::call([this] { callback(); })));
}

void QNFarmShop::onTouchEnded(Touch& touch) {
    if (auto* part = std::exchange(claimed_, nullptr)) part->onTouchEnded(touch);
    selectedMeta_ = nullptr;
}

void QNFarmShop::onTouchCancelled(Touch& touch) {
    if (auto* part = std::exchange(claimed_, nullptr)) part->onTouchCancelled(touch);
    selectedMeta_ = nullptr;
}

// Out to the right, or held still into the next second of the clock.
bool QNFarmShop::startsDrag(const Touch& touch) const {
    const Point at = touch.getLocation();
    if (at.x > kDragOutX) return true;
    const int distance = static_cast<int>(at.distanceTo(touchStart_));
    return distance < kStillDistance && timeNow() > touchStartTime_;
}

void QNFarmShop::callback() {
    const Ref<Touch> touch = std::exchange(dragTouch_, nullptr);
    if (!touch) return;
    if (selectedMeta_ && listener_) listener_->onBuyItem(*selectedMeta_, *touch);
    // The finger goes on as a new touch, which the hidden panel turns down and the farm takes.
    Stage::getInstance()->restartTouch(*touch);
}

}  // namespace tovin
