/*
 * Carries what must outlive a change of screen and acts on requests left in QNSetting. On each
 * tick the scene handles its events, then looks at the flags for a toast, the back key and the
 * network check. When a scene is shown, it takes over the waiting events and a visible push banner
 * from the one before it.
 */
#include "Screen/MainScene.h"

#include "Dialog/Popup.h"
#include "Dialog/PushBanner.h"
#include "Dialog/QNToast.h"
#include "Dialog/Waiting.h"
#include "Engine/Scene/Stage.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Screen/Ui.h"
#include "Support/PlatformHelper.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr float kNetworkCheckSeconds = 1;
constexpr float kExitDelaySeconds = 1;

}  // namespace

MainScene::MainScene() {
    // Passes the back key on to keyBackClicked of the scene it is a child of.
    addChild(makeRef<KeypadLayer>());
    toast_ = QNToast::addTo(*this);
    pushBanner_ = add(ui::make<PushBanner>().at(205, 590).z(20).hidden());
    // Drops a toast still asked for, so that it does not appear on this scene's first tick.
    QNSetting::getInstance()->setShowToast(false);
}

MainScene::~MainScene() {
    // The children go first, so that their pictures count as unused.
    toast_ = nullptr;
    // These references would otherwise keep their nodes, and the pictures in them, alive past
    // removeAllChildren.
    pushBanner_ = nullptr;
    removeAllChildren();
    TextureCache::getInstance()->removeUnused();
}

MainScene* MainScene::running() {
    return dynamic_cast<MainScene*>(Stage::getInstance()->getRunningScene());
}

void MainScene::showScene() {
    Stage* stage = Stage::getInstance();
    // A scene that was shown earlier in this frame has already taken over from the running one.
    auto* previous = stage->getNextScene() ? dynamic_cast<MainScene*>(stage->getNextScene()) : running();
    // Showing the scene that is already current must not move its own queue and banner onto
    // itself.
    if (previous && previous != this) {
        PlatformHelper::getInstance()->clearCallback(dynamic_cast<QNCallback*>(previous));
        // The exchange leaves the previous scene's queue empty, so it cannot handle the same
        // events again.
        addMessOld(std::exchange(previous->queue_, {}));
        if (const PushBanner& banner = previous->getPush(); banner.isVisible()) {
            showPush(banner.getSeconds(), banner.getLink(), banner.getText());
        }
    }
    stage->replaceScene(this);
    networkElapsed_ = 0;
}

void MainScene::showScene(const Ref<MainScene>& next) {
    if (!next) return;
    next->addMessOld(queue_);
    next->showScene();
}

PushBanner& MainScene::getPush() const {
    return *pushBanner_;
}

void MainScene::showToast(const std::string& text) {
    toast_->show(text);
}

void MainScene::showWaiting() {
    // Removing the old sign first keeps repeated calls from piling up several under one tag, of
    // which a single dismissWaiting would take away one.
    dismissWaiting();
    Waiting::create(*this)->setTag(TAG_WAITING);
}

void MainScene::dismissWaiting() {
    removeChildByTag(TAG_WAITING);
}

void MainScene::showPush(float seconds, const std::string& link, const std::string& text) {
    pushBanner_->show(seconds, link, text);
}

void MainScene::showPopupEvent(const std::string& name) {
    const auto popup = Popup::create(*this);
    popup->addTitle(ui::text("congrats"));
    popup->showImageURL(name);
    popup->addButonClose();
}

void MainScene::removeAllInvite() {
    while (getChildByTag(TAG_INVITATION)) removeChildByTag(TAG_INVITATION);
}

// Nothing happens until the player says yes. The logout request is then sent, and the stage ends a
// second later, which leaves the request time to go out.
void MainScene::exitgame() {
    Popup::createMessage(*this, TAG_POPUP_EXIT, ui::text("exit"))->addButtonYesAndNo([this] {
        QNSetting::getInstance()->setLogout(false);
        sendRequest(SystemMessageFactory::logoutMessage());
        runAction(act::after(kExitDelaySeconds, [] { Stage::getInstance()->end(); }));
    });
}

void MainScene::onEnter() {
    Scene::onEnter();
    scheduleTick(*this);
}

void MainScene::onProcessSchedue(float dt) {
    SceneEventReceiver::onProcessSchedue(dt);
    QNFileCacheManager::getInstance()->downloadControler->retryDue();

    QNSetting* settings = QNSetting::getInstance();
    if (settings->getShowToast()) {
        // Each flag is cleared before it is acted on, so a request made during the handling is
        // kept for the next tick.
        settings->setShowToast(false);
        showToast(settings->getContentToast());
    }
    if (settings->getBackKey()) {
        settings->setBackKey(false);
        keyBackClicked();
    }
    if (settings->getCheckNetwork()) watchNetwork(dt);
}

void MainScene::watchNetwork(float dt) {
    networkElapsed_ += dt;
    if (networkElapsed_ <= kNetworkCheckSeconds) return;
    networkElapsed_ = 0;

    QNSetting* settings = QNSetting::getInstance();
    settings->setNetwork(PlatformHelper::getInstance()->isInternetConnection());
    if (settings->getNetwork()) {
        settings->setCheckNetwork(false);
        // Sending on a closed connection is what starts the reconnect.
        sendRequest(SystemMessageFactory::pingMessage());
        removeChildByTag(TAG_POPUP_NO_NETWORK);
    } else if (!getChildByTag(TAG_POPUP_NO_NETWORK)) {
        Popup::createMessage(*this, TAG_POPUP_NO_NETWORK, ui::text("notwifi"))->addButtonYes([] {
            PlatformHelper::getInstance()->showSettingNetwork();
        });
    }
}

void KeypadLayer::onBackKey() {
    // Under any other parent the key is ignored.
    if (auto* scene = dynamic_cast<MainScene*>(getParent())) scene->keyBackClicked();
}

}  // namespace tovin
