/*
 * Gives full-screen layers a toast, access to the running scene's waiting sign, and the private
 * chat. The chat's button and panel take turns: opening the panel hides the button, and onClose,
 * called through the delegate, brings it back. Both are null until showChat, so the other methods
 * check them first.
 */
#include "Screen/MainLayer.h"

#include "Dialog/QNToast.h"
#include "Screen/MainScene.h"
#include "Screen/Routes.h"
#include "Screen/Ui.h"

namespace tovin {

MainLayer::MainLayer(Events events)
    : ColorLayer(kWhite.withAlpha(0)), SceneEventReceiver(events), toast_(QNToast::addTo(*this)) {}

MainLayer::~MainLayer() = default;

void MainLayer::showWaiting() {
    // Does nothing while the running scene is not a MainScene.
    if (MainScene* scene = MainScene::running()) scene->showWaiting();
}

void MainLayer::dismissWaiting() {
    if (MainScene* scene = MainScene::running()) scene->dismissWaiting();
}

void MainLayer::showToast(const std::string& text) {
    toast_->show(text);
}

void MainLayer::showChat(float x, float y) {
    chatButton_ = add(
        ui::button("UI/Messagebtn1.png").anchor(0, 0.5).at(x, y).onTap(this, &MainLayer::chatbox1TouchUpInsideAction));
    chatPanel_ = routes::makePrivateChatPanel();
    // Without a panel the button stays, and touching it only ends its pulse.
    if (!chatPanel_) return;
    add(ui::place(chatPanel_).at(230, 140).z(15));
    chatPanel_->setDelegate(this);
    // It slides away to where it waits; unseen, so that it does not sweep across the screen as the screen opens.
    chatPanel_->hideChat();
    chatPanel_->setVisible(false);
}

void MainLayer::chatbox1TouchUpInsideAction() {
    if (chatPanel_) {
        // showChat left the panel invisible, so it must be made visible before it slides in.
        chatPanel_->setVisible(true);
        chatPanel_->showChat();
        chatButton_->setVisible(false);
    }
    stopNewChat1();
}

void MainLayer::newChat1() {
    if (chatButton_) ui::startPulse(*chatButton_);
}

void MainLayer::stopNewChat1() {
    if (chatButton_) ui::stopPulse(*chatButton_);
}

void MainLayer::onClose() {
    if (chatButton_) chatButton_->setVisible(true);
}

void MainLayer::onOpen() {
    if (chatButton_) chatButton_->setVisible(false);
}

void MainLayer::onEnter() {
    ColorLayer::onEnter();
    scheduleTick(*this);
}

void MainLayer::onPrivateMessage() {
    if (chatPanel_) chatPanel_->updateChatList();
    newChat1();
}

}  // namespace tovin
