/*
 * Gives a map building its body, a bounce on touch and a queue of invitations shown through one
 * avatar that is made on first use and then reused. An added profile waits in a list until
 * shownotify moves the front one into current_ and starts a timed animation, whose last step,
 * callback, brings up the next or hides the avatar. While showing_ is set, further calls to
 * shownotify do nothing.
 */
#include "FarmWorld/QNButtonFarm.h"

#include "Engine/Scene/Action.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kNameBytes = 15;
constexpr float kAvatarScale = 1.5F;

}  // namespace

QNButtonFarm::QNButtonFarm(Ref<Node> sprite) {
    setContentSize({300, 300});
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition({0, 0});
    addChild(std::move(sprite));
}

QNButtonFarm::QNButtonFarm(Ref<QNAnimationBase> figure) : figure_(std::move(figure)) {
    setContentSize({400, 400});
    figure_->setPosition({200, 0});
    addChild(figure_);
}

void QNButtonFarm::animTouch() {
    // A second touch replaces a bounce still running. The width scale is read and passed back
    // unchanged, so only the height moves, to 0.9, 1.1 and finally 1.
    stopActionByTag(kBounceTag);
    const float x = getScaleX();
    runAction(act::sequence(act::scaleTo(0.2F, x, 0.9F), act::scaleTo(0.2F, x, 1.1F), act::scaleTo(0.2F, x, 1)),
              kBounceTag);
}

void QNButtonFarm::addInvite(const Ref<GamePlayerProfile>& profile) {
    if (!profile) return;
    // The player whose invitation is on show is not queued a second time either.
    const bool onShow = current_ && current_->getUserId() == profile->getUserId();
    const bool queued = onShow || std::ranges::any_of(invites_, [&](const Ref<GamePlayerProfile>& other) {
                            return other->getUserId() == profile->getUserId();
                        });
    if (!queued) invites_.push_back(profile);
    shownotify();
}

void QNButtonFarm::shownotify() {
    if (invites_.empty() || showing_) return;
    showing_ = true;
    if (avatar_) avatar_->setVisible(true);
    current_ = invites_.front();
    invites_.erase(invites_.begin());
    if (!avatar_) {
        avatar_ = addChild(makeRef<QNAvatarFriend>());
        avatar_->setAnchorPoint({0.5F, 0});
        avatar_->setPosition({160, 300});
    }
    avatar_->setUserInfo(current_->getAvatar(), subString(current_->getFullname(), kNameBytes));
    avatar_->setScale(0);
    avatar_->stopAllActions();
    avatar_->runAction(
        act::sequence(act::scaleTo(0.5F, kAvatarScale), act::delay(4), act::call([this] { callback(); })));
}

void QNButtonFarm::callback() {
    // Cleared before anything else, because shownotify returns at once while it is set and the
    // queue would stop here.
    showing_ = false;
    if (!invites_.empty()) {
        shownotify();
        return;
    }
    if (avatar_) avatar_->setVisible(false);
    current_ = nullptr;
}

}  // namespace tovin
