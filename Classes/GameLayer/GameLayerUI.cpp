// The display's layout, menu buttons and chat.
#include "GameLayer/GameLayerUI.h"

#include <algorithm>

#include "Dialog/Popup.h"
#include "Engine/Base/Log.h"
#include "Engine/Services/UserDefault.h"
#include "GameLayer/CurrentRoom.h"
#include "GameLayer/InfoRoom.h"
#include "Network/Race/GameMessageFactory.h"
#include "Screen/Routes.h"
#include "Support/PlatformHelper.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

constexpr int kFacebookLogin = 2;

// A flag that hangs from the top edge, with its centre that many of its widths from the right.
ui::Builder<Button> flag(const std::string& picture, const std::string& icon, float inset) {
    // The picture's own size sets the place. For a flag 80 wide, an inset of 0.25 puts the centre
    // 20 from the right edge, so a quarter of the flag lies beyond it; an inset of 1 puts the
    // centre 80 away.
    auto button = ui::button(picture);
    const auto [width, height] = button.node()->getContentSize();
    return button.with(ui::picture(icon).at(width / 2, 0.75F * height))
        .at(ui::kWidth - inset * width, ui::kHeight - height / 2);
}

// A tab of which the upper half reaches into the screen.
ui::Builder<Button> bottomTab(const std::string& picture, float inset) {
    auto button = ui::button(picture).anchor(0.5, 0);
    const auto [width, height] = button.node()->getContentSize();
    return button.at(inset * width, -height / 2);
}

}  // namespace

GameLayerUI::~GameLayerUI() {
    QNLog::writeLog("Finished to release GameLayerUI");
}

// The widgets have to be created before arrangeFor() and showWhetherWatching() run, as both use
// them without a null check. The layout starts as it is between games and changes if a race is
// already running.
void GameLayerUI::onEnter() {
    MainLayer::onEnter();
    setTouchMode(TouchMode::Single);
    addMenuButtons();
    sideBet_ = add(ui::make<QNTaiCiuIngamePanel>().anchor(0, 1).at(-10, ui::kHeight + 10).hidden());
    sideBet_->setCallback(this);
    addSeats();
    dice_ = add(ui::make<QNDice>()
                    .at(0.9F * ui::kWidth, 0.1F * ui::kHeight)
                    .hidden()
                    .onTap(this, &GameLayerUI::diceTouchUpInsideAction));
    card_ = add(ui::make<QNPlayerProfileInformationPanel>().at(ui::kCenter).z(10).hidden());
    card_->setcallback(this);
    addEffects();
    addChat();
    bigButton_ = add(ui::button("UI/newminibtn.png")
                         .anchor(0, 0)
                         .at(630, 10)
                         .hidden()
                         .onTap(this, &GameLayerUI::bigButtonTouchUpInsideAction));
    add(ui::button("UI/SS.png").anchor(0, 0).at(0, 100).onTap(this, &GameLayerUI::shareTouchUpInsideAction));
    // update() uses dice_ and sideBet_ without a check, so both must exist by now.
    scheduleUpdate();

    arrangeFor(false);
    if (current_room::isPlaying()) {
        dice_->setVisible(true);
        // Somebody who comes in to watch a race under way sees the board as its players do, without the tray.
        if (current_room::manager().getObserverGame()) {
            arrangeFor(true);
        } else {
            startGameCallBack();
        }
    }
    showWhetherWatching();
    addTuto();
}

void GameLayerUI::addMenuButtons() {
    add(flag("UI/redflag.png", "UI/x_icon.png", 0.25F).onTap([this] { pressMenuButton(&GameLayerUICallback::Exit); }));
    add(flag("UI/greenflag.png", "UI/setting_icon.png", 1).onTap(this, &GameLayerUI::settingTouchUpInsideAction));
    shopButton_ =
        add(bottomTab("UI/ingame_shop.png", 0.25F).onTap([this] { pressMenuButton(&GameLayerUICallback::Shop); }));
    inventoryButton_ = add(
        bottomTab("UI/ingame_invent.png", 0.75F).onTap([this] { pressMenuButton(&GameLayerUICallback::Inventory); }));
}

// The bell and the combo start hidden. The watcher's mark loops from the start, and
// showWhetherWatching() decides whether it is seen.
void GameLayerUI::addEffects() {
    bell_ =
        add(ui::animation("GameAnimation/dingdongj.json", "GameAnimation/dingdongj.atlas").at(ui::kCenter).hidden());
    combo_ = add(ui::animation("GameAnimation/combo.json", "GameAnimation/combo.atlas").at(ui::kCenter).hidden());
    watcherMark_ = add(ui::animation("GameAnimation/spec.json", "GameAnimation/spec.atlas")
                           .at(ui::kWidth - 20, ui::kHeight / 1.3F)
                           .looping("animation"));
}

// The three buttons get no position here; arrangeFor() gives them one for each phase. The chat
// button's action looks up chatField_ when it is tapped, which is why the button can be created
// before the field.
void GameLayerUI::addChat() {
    emoticonButton_ =
        add(ui::button("emoticon/5.png").anchor(0, 0).onTap(this, &GameLayerUI::emoticonTouchUpInsideAction));
    chatButton_ = add(ui::button("UI/Messagebtn.png").anchor(0, 0).onTap([this] {
        ui::playButtonSound();
        chatField_->openKeyboard();
    }));
    privateChatButton_ =
        add(ui::button("UI/Messagebtn1.png").anchor(0, 0).onTap(this, &GameLayerUI::privateChatTouchUpInsideAction));
    emoticons_ = add(ui::place(QNEmoticon::create()).at(200, 100).hidden());
    emoticons_->setKeyDelegate(this);

    chatField_ = add(ui::make<EditBox>(Size{ui::kWidth, 50}, "UI/text_box.png")
                         .anchor(0.5, 1)
                         .at(ui::kCenter.x, ui::kHeight)
                         .hidden());
    chatField_->setFont(ui::kFont, 30);
    chatField_->setMaxLength(160);
    chatField_->setInputMode(InputMode::SingleLine);
    chatField_->setInputFlag(InputFlag::Sensitive);
    chatField_->setReturnKey(ReturnKey::Send);
    chatField_->setDelegate(this);

    // The panel may be null, so its uses are checked. It is hidden as soon as it is added and
    // waits for its button.
    privateChat_ = routes::makePrivateChatPanel();
    if (privateChat_) add(ui::place(privateChat_).at(230, 140).z(5))->hideChat();
}

void GameLayerUI::addTuto() {
    // Without a stored value the default is true, so a new player gets the arrow. Once the value
    // is false, arrow_ stays null, and code that uses it must allow for that.
    if (UserDefault::getBool("GameLayerUI", true)) arrow_ = add(ui::hintArrow().at(100, 40).z(6).hidden());
}

// The chat buttons sit at x = 10, 80 and 150 during a game, and at 250, 320 and 390 between games,
// clear of the two tabs.
void GameLayerUI::arrangeFor(bool playing) {
    shopButton_->setVisible(!playing);
    inventoryButton_->setVisible(!playing);
    const float left = playing ? 10 : 250;
    emoticonButton_->setPosition({left, 10});
    chatButton_->setPosition({left + 70, 15});
    privateChatButton_->setPosition({left + 140, 15});
}

// Watchers lose the emoticon and room chat buttons but keep private chat, whose button is not
// touched here.
void GameLayerUI::showWhetherWatching() {
    const bool watching = current_room::me()->observer;
    watcherMark_->setVisible(watching);
    emoticonButton_->setVisible(!watching);
    chatButton_->setVisible(!watching);
}

void GameLayerUI::update(float dt) {
    dice_->update(dt);
    sideBet_->update(dt);
}

// Never claims a touch, which goes on to the board.
bool GameLayerUI::onTouchBegan(Touch& touch) {
    if (!emoticons_->containsWorldPoint(touch.getLocation())) emoticons_->hide();
    return false;
}

// The menu.

void GameLayerUI::pressMenuButton(void (GameLayerUICallback::*operation)()) {
    // The callback is a weak reference: if its target is gone, the press makes a sound and does
    // nothing more.
    ui::playButtonSound();
    if (callback_) (callback_.get()->*operation)();
}

// The dialog gets the present state as it opens: the watchers are counted anew, and sideBetOff_
// tells it how the side bet was last set. A change comes back through onSettingTaiCiu().
void GameLayerUI::settingTouchUpInsideAction() {
    if (callback_) callback_->Settings();
    const QNGameRoomManager& room = current_room::manager();
    const auto watchers = std::ranges::count_if(room.getProfileKeys(),
                                                [&](int userId) { return room.getPlayerProfile(userId)->observer; });

    const auto dialog = addChild(makeRef<InfoRoom>(), ui::kDialogZ);
    dialog->setDelegate(this);
    dialog->setRoom(room.getGameRoom());
    dialog->setObserverCount(static_cast<int>(watchers));
    dialog->setTaiCiuDisable(sideBetOff_);
}

void GameLayerUI::shareTouchUpInsideAction() {
    const std::string picture = QNFileCacheManager::getInstance()->saveScreenshot();
    PlatformHelper::getInstance()->shareSS(picture, UserDefault::getInt("sharelogin") == kFacebookLogin);
}

// Refusing is reported to the server at once, while accepting opens the top-up and sends no answer
// from here.
void GameLayerUI::notEnoughKenPopup(int /*unused*/) {
    Popup::createMessage(*this, TAG_POPUP_NOT_ENOUGH_KEN, ui::text("notenoughken"))
        ->addButtonYesAndNo([this] { routes::openTopUp(*this); },
                            [] { sendRequest(GameMessageFactory::answerNotEnoughKen(false)); });
}

// The side bet.

void GameLayerUI::setBet(bool big, int stake) {
    // Nothing changes on the display yet: the server's verdict arrives as MINI_BET and reaches
    // miniBet().
    sendRequest(GameMessageFactory::sendMiniBet(big, stake));
}

// The panel is moved 400 units up rather than hidden, so its visibility stays as it was and
// update() goes on driving it.
void GameLayerUI::onSettingTaiCiu(bool off) {
    sideBetOff_ = off;
    sideBet_->setPosition({-10, off ? 1050.0F : 650.0F});
}

// Chat.

void GameLayerUI::chatRoom(int userId, const std::string& /*name*/, const std::string& text) {
    if (Seat* seat = seatHolding(userId)) seat->setChat(text);
}

// The local player's words appear at the bottom seat at once, without waiting for the server.
// Emoticons take this path too, with their code as the text.
void GameLayerUI::say(const std::string& text) {
    seats_[0]->setChat(text);
    current_room::say(text);
}

void GameLayerUI::editBoxTextChanged(EditBox& /*box*/, const std::string& /*text*/) {
    Log::writeLine("editBoxTextChanged");
}

// An empty line is not sent. The field is cleared either way, so the next message starts from
// nothing.
void GameLayerUI::editBoxReturn(EditBox& box) {
    if (!box.getText().empty()) say(box.getText());
    box.setText("");
    box.setVisible(false);
}

void GameLayerUI::emoticonTouchUpInsideAction() {
    if (emoticons_->isVisible()) {
        emoticons_->hide();
    } else {
        emoticons_->show();
    }
}

void GameLayerUI::privateChatTouchUpInsideAction() {
    ui::playButtonSound();
    if (privateChat_) privateChat_->showChat();
    ui::stopPulse(*privateChatButton_);
}

// The pulse starts with each change of the list and lasts until the private chat button is
// pressed.
void GameLayerUI::updateChatList() {
    if (privateChat_) privateChat_->updateChatList();
    ui::startPulse(*privateChatButton_);
}

}  // namespace tovin
