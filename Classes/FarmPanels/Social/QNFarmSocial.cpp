/*
 * Runs the friend strip and the two chats, of which the flags let only one count as open at a
 * time. Each button's action sets all three flags and hides the buttons; onClose clears the flags
 * and brings the buttons back. The chats are told to show themselves and report back through the
 * delegate calls, while the strip is slid in and out here. An update from outside refreshes its
 * chat's list and starts that chat's button pulsing only if the chat is closed.
 */
#include "FarmPanels/Social/QNFarmSocial.h"

#include "CustomControl/KVGridView.h"
#include "CustomControl/QNAvatarFriend.h"
#include "CustomControl/QNListChat.h"
#include "Engine/Scene/Action.h"
#include "FarmPanels/MapFarmScene.h"
#include "Network/Manager/QNFriendManager.h"
#include "Screen/Ui.h"
#include "Social/QNListFriendChat.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kFriendTable = 2;
constexpr int kAvatarTag = 1;
constexpr int kNameLength = 10;
constexpr Size kRow{100, 100};
constexpr Point kChatAt{0, -170};
constexpr Point kPrivateHidden{-600, -170};
constexpr Point kGlobalHidden{-500, -170};
constexpr float kSlide = 0.5F;

}  // namespace

QNFarmSocial::QNFarmSocial() {
    setContentSize({100, 400});
    setTouchEnabled(true);
    visitButton_ = add(
        ui::button("farm/social.png").anchor(0, 0.5F).at(0, 300).onTap(this, &QNFarmSocial::visitTouchUpInsideAction));
    globalButton_ = add(ui::button("UI/Messagebtn.png")
                            .anchor(0, 0.5F)
                            .at(0, 200)
                            .onTap(this, &QNFarmSocial::chatboxTouchUpInsideAction));
    // Both chats start out of the way, where closing them puts them.
    globalChat_ = add(ui::place(QNListChat::create()).anchor(0, 0).at(kGlobalHidden).z(2));
    globalChat_->setDelegate(this);
    globalChat_->hideChat();

    strip_ = add(ui::ninePatch("UI/chatbox.png").anchor(0, 0).at(kStripHidden).size({500, 110}).z(1));
    // The friends are taken once, here; no other method of the panel fetches them again. The
    // grid's cell count and the index checks below rest on this list.
    friends_ = QNFriendManager::getInstance()->getFriendList();
    // In the strip, 500 wide, a grid 480 wide placed at x 10 leaves 10 free on either side. With
    // cells 100 wide, almost five friends show at once.
    friendGrid_ = KVGridView::create(this, {480, 120});
    friendGrid_->setDirection(ScrollDirection::Horizontal);
    friendGrid_->setDelegate(this);
    friendGrid_->setTag(kFriendTable);
    friendGrid_->setPosition({10, 0});
    strip_->addChild(friendGrid_);
    friendGrid_->reloadData();

    privateButton_ = add(ui::button("UI/Messagebtn1.png")
                             .anchor(0, 0.5F)
                             .at(0, 140)
                             .onTap(this, &QNFarmSocial::chatbox1TouchUpInsideAction));
    privateChat_ = add(ui::place(QNListFriendChat::create()).at(kPrivateHidden).z(2));
    // The hidden point is the same one the chat was placed at, so its first showing starts from
    // where later closings leave it.
    privateChat_->setPosShowAndHide(kChatAt, kPrivateHidden);
    privateChat_->setDelegate(this);
    privateChat_->hideChat();
    // The global chat's button pulses from the start, before any update has come; the private one
    // waits for updateprivatechat.
    newChat();
}

void QNFarmSocial::updateglobalchat() {
    globalChat_->updateChatList();
    if (!globalOpen_) newChat();
}

void QNFarmSocial::updateprivatechat() {
    privateChat_->updateChatList();
    // The flag has to be right before this is called, since it alone decides whether the button
    // pulses.
    if (!privateOpen_) newChat1();
}

void QNFarmSocial::newChat() {
    ui::startPulse(*globalButton_);
}

void QNFarmSocial::stopNewChat() {
    ui::stopPulse(*globalButton_);
}

void QNFarmSocial::newChat1() {
    ui::startPulse(*privateButton_);
}

void QNFarmSocial::stopNewChat1() {
    ui::stopPulse(*privateButton_);
}

void QNFarmSocial::showButtons(bool shown) {
    visitButton_->setVisible(shown);
    globalButton_->setVisible(shown);
    privateButton_->setVisible(shown);
}

void QNFarmSocial::visitTouchUpInsideAction() {
    ui::playButtonSound();
    privateOpen_ = false;
    globalOpen_ = false;
    stripOpen_ = true;
    showButtons(false);
    // The strip may still be on its way out from the last closing, and two moves at once would
    // fight over its position.
    strip_->stopAllActions();
    strip_->runAction(act::moveTo(kSlide, kStripShown));
}

void QNFarmSocial::chatboxTouchUpInsideAction() {
    ui::playButtonSound();
    globalChat_->showChat();
    privateOpen_ = false;
    // Set before updateglobalchat below, which would otherwise take the chat for closed and start
    // again the pulse that stopNewChat has just ended.
    globalOpen_ = true;
    stripOpen_ = false;
    showButtons(false);
    stopNewChat();
    updateglobalchat();
}

void QNFarmSocial::chatbox1TouchUpInsideAction() {
    ui::playButtonSound();
    privateChat_->showChat();
    privateOpen_ = true;
    globalOpen_ = false;
    stripOpen_ = false;
    showButtons(false);
    stopNewChat1();
}

void QNFarmSocial::onOpen() {
    showButtons(false);
}

// Clears the state for whichever part was open, but does not move the strip; onTouchBegan does
// that itself.
void QNFarmSocial::onClose() {
    privateOpen_ = false;
    globalOpen_ = false;
    stripOpen_ = false;
    showButtons(true);
}

bool QNFarmSocial::onTouchBegan(Touch& touch) {
    if (!stripOpen_) return false;
    // The strip's bounding box is in this panel's coordinates, so the touch is converted first.
    // Fully open, the strip covers x 0 to 500 and y 160 to 270, so a touch at (300, 300) closes
    // it.
    const Point at = convertToNodeSpace(touch.getLocation());
    if (!strip_->getBoundingBox().contains(at)) {
        onClose();
        strip_->stopAllActions();
        strip_->runAction(act::moveTo(kSlide, kStripHidden));
    }
    // False in both cases: the panel never claims the touch, so it is not sent the moves and the
    // end that follow.
    return false;
}

int QNFarmSocial::numberOfCells(TableView& table) {
    return table.getTag() == kFriendTable ? static_cast<int>(friends_.size()) : 0;
}

Size QNFarmSocial::cellSize(TableView& /*table*/, int /*index*/) {
    return kRow;
}

Ref<TableViewCell> QNFarmSocial::cellAtIndex(TableView& table, int index) {
    auto cell = table.dequeueCell();
    if (!cell) cell = makeRef<TableViewCell>();
    if (table.getTag() != kFriendTable || index < 0 || index >= static_cast<int>(friends_.size())) return cell;
    // A reused cell already holds an avatar, found by its tag and filled again; adding one each
    // time would stack them.
    auto* avatar = cell->getChildByTag<QNAvatarFriend>(kAvatarTag);
    if (!avatar) avatar = cell->add(ui::make<QNAvatarFriend>().at(0, 8).tag(kAvatarTag)).get();
    const auto& friendProfile = *friends_[index];
    avatar->setUserInfo(friendProfile.getAvatar(), subString(friendProfile.getUserName(), kNameLength));
    avatar->setIsOnline(friendProfile.getOnline());
    return cell;
}

void QNFarmSocial::tableCellTouched(TableView& table, TableViewCell& cell) {
    if (table.getTag() != kFriendTable) return;
    const int index = cell.getIdx();
    if (index < 0 || index >= static_cast<int>(friends_.size())) return;
    ui::playButtonSound();
    // The visit needs the farm scene to be the running one; in any other scene the tap only makes
    // its sound.
    if (auto* scene = dynamic_cast<MapFarmScene*>(MainScene::running()))
        scene->goFriend(friends_[index]->getFriendID());
}

}  // namespace tovin
