/*
 * Gives the side games their common parts: a backdrop, the player's KEN with a button to top up,
 * and the chat with its button. A subclass adds the parts it wants and passes on the events it
 * does not use itself; those refresh the KEN label, the chat list and the pulse of the chat
 * button. addKen must run before a KEN event arrives, as showKen writes to its label, while the
 * event handler allows for a layer without a chat.
 */
#include "Social/LuckyBall/SideGameLayer.h"

#include "Network/Manager/QNChatManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Subcommands.h"
#include "Screen/Routes.h"
#include "Support/KenText.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

// Scales width and height apart, so the proportions may change: 400 by 300 stretched to 800 by 900
// is scaled by 2 and 3. A picture without a size is left alone, since its scale would mean
// dividing by zero.
void stretch(Node& picture, Size size) {
    const Size own = picture.getContentSize();
    if (own.width <= 0 || own.height <= 0) return;
    picture.setScaleX(size.width / own.width);
    picture.setScaleY(size.height / own.height);
}

}  // namespace

void SideGameLayer::addBackdrop() {
    stretch(*add(ui::picture("UI/Main.jpg").at(ui::kCenter).z(-1)), {ui::kWidth, ui::kHeight});
    // Being centred, it reaches 20 beyond the screen on each side.
    stretch(*add(ui::picture("UI/whiteslide.png").at(ui::kCenter).z(-1)), {ui::kWidth + 40, ui::kHeight + 40});
}

void SideGameLayer::addKen(Point button) {
    const auto addKen = add(
        ui::button("UI/Ken_add_big.png").anchor(0.5, 1).at(button).onTap(this, &SideGameLayer::kenTouchUpInsideAction));
    // The box allows for the button's anchor and size, so the label starts 5 to its right at half
    // its height.
    const Rect box = addKen->getBoundingBox();
    kenLabel_ = add(ui::label("", 40).anchor(0, 0.5).at(box.right() + 5, box.center().y));
    showKen();
}

// The chat buttons wait in the header's empty left end: on the left edge they lay over the lists and the lot's panel.
void SideGameLayer::addChats() {
    chatButton_ = add(ui::button("UI/Messagebtn.png")
                          .anchor(0, 0.5)
                          .at(10, 595)
                          .z(1)
                          .onTap(this, &SideGameLayer::chatboxTouchUpInsideAction));
    // It starts where hiding puts it, so that it does not slide out over the screen as it opens.
    globalChat_ = add(ui::place(QNListChat::create()).at(-500, 120).z(5));
    globalChat_->setDelegate(this);
    showChat(95, 595);
    ui::startPulse(*chatButton_);
    lastChatSeen_ = newestChatLine();
}

void SideGameLayer::showKen() {
    kenLabel_->setString(kenText(QNProfileManager::getInstance()->getMyProfile()->getKen()));
}

void SideGameLayer::kenTouchUpInsideAction() {
    ui::playButtonSound();
    routes::openTopUp(*this);
}

void SideGameLayer::chatboxTouchUpInsideAction() {
    globalChat_->showChat();
    chatButton_->setVisible(false);
    ui::stopPulse(*chatButton_);
}

int SideGameLayer::newestChatLine() const {
    const int game = QNSetting::getInstance()->getGameID();
    // The index of the last line: 2 for three lines, -1 for none.
    return static_cast<int>(QNChatManager::getInstance()->getGlobalChatMessages(game).size()) - 1;
}

void SideGameLayer::onProcessReceive(const SceneEvent& event) {
    if (event.is(MessageCommand::Profile, ProfileSubcommand::KenChanged)) {
        QNSetting::getInstance()->playEffectKEN();
        showKen();
    } else if (event.is(MessageCommand::Chat, ChatSubcommand::UserMessage)) {
        onPrivateMessage();
    } else if (event.is(MessageCommand::Chat, ChatSubcommand::GlobalMessage) ||
               event.is(MessageCommand::Chat, ChatSubcommand::GlobalHistory)) {
        if (!globalChat_) return;
        globalChat_->updateChatList();
        // exchange stores the new index and returns the old one, so a history with the same number
        // of lines starts no pulse, while a step from 4 to 5 does.
        if (const int newest = newestChatLine(); std::exchange(lastChatSeen_, newest) != newest) {
            ui::startPulse(*chatButton_);
        }
    }
}

void SideGameLayer::onOpen() {
    MainLayer::onOpen();
    if (chatButton_) chatButton_->setVisible(false);
}

void SideGameLayer::onClose() {
    MainLayer::onClose();
    if (chatButton_) chatButton_->setVisible(true);
}

}  // namespace tovin
