/*
 * Collects the serial and code of a card in two edit boxes and sends them, with the card's code
 * and the reference code, as a request built by PaymentProvider. The answer does not return to the
 * sending method but arrives as an event in onProcessReceive, which empties the boxes and raises a
 * toast through QNSetting. When the dialog leaves the screen, onExit runs the callback that its
 * opener left with whenClosed.
 */
#include "Shop/BuyCardPopup.h"

#include <utility>

#include "Network/MessageCommand.h"
#include "Network/QNSystemManager.h"
#include "Network/TopUp/TopUpSubcommands.h"
#include "Shop/PaymentProvider.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kLongestField = 20;

}  // namespace

BuyCardPopup::BuyCardPopup(std::string cardName, std::string cardCode, std::string refcode)
    : cardName_(std::move(cardName)), cardCode_(std::move(cardCode)), refcode_(std::move(refcode)) {}

void BuyCardPopup::onEnter() {
    DialogLayer::onEnter();
    add(ui::picture("UI/loginpanel.png").scale(0.8F).at(ui::kCenter));
    add(ui::label(configuredText(cardName_), 30).color(ui::kTitleBrown).at(480, 458));
    add(ui::closeButton().anchor(1, 1).at(680, 470).onTap(this, &BuyCardPopup::closeTouchUpInsideAction));
    serialBox_ = addBox(ui::text("cardserial"), 400);
    codeBox_ = addBox(ui::text("cardcode"), 320);
    add(ui::button("UI/newminibtn.png")
            .pressed("UI/newminibtn_tap.png")
            .size({160, 60})
            .title(ui::label(ui::text("pay"), 28))
            .at(480, 225)
            .onTap(this, &BuyCardPopup::sendTouchUpInsideAction));
}

void BuyCardPopup::onExit() {
    // The member is emptied before the callback runs, so it is called once even if onExit comes
    // again.
    if (closed_) std::exchange(closed_, nullptr)();
    DialogLayer::onExit();
}

Ref<EditBox> BuyCardPopup::addBox(const std::string& placeholder, float y) {
    auto box = makeRef<EditBox>(Size{300, 60}, "UI/text_box.png");
    box->setFont(ui::kFont, 30);
    box->setPlaceholder(placeholder);
    box->setMaxLength(kLongestField);
    box->setInputMode(InputMode::SingleLine);
    // Asks the keyboard not to remember the entry for its suggestions; it does not mask the
    // characters as a password field would.
    box->setInputFlag(InputFlag::Sensitive);
    box->setReturnKey(ReturnKey::Send);
    return add(ui::place(box).at(480, y));
}

// The server answers a card it takes, and refuses any other with a message of its own.
void BuyCardPopup::onProcessReceive(const SceneEvent& event) {
    // The answer can come under either of two commands. Other events leave the boxes alone, so
    // what was typed for a refused card stays there to be corrected.
    if (!event.is(MessageCommand::BaoKim, CardSubcommand::VerifyCard) &&
        !event.is(MessageCommand::MW, CardSubcommand::VerifyCard)) {
        return;
    }
    serialBox_->setText("");
    codeBox_->setText("");
    QNSetting::getInstance()->setContentToast(ui::text("cardaccepted"));
    QNSetting::getInstance()->setShowToast(true);
}

void BuyCardPopup::closeTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

void BuyCardPopup::sendTouchUpInsideAction() {
    ui::playButtonSound();
    // The boxes are read at the tap and stay filled until the answer arrives.
    sendRequest(PaymentProvider::cardRequest(cardCode_, serialBox_->getText(), codeBox_->getText(), refcode_));
}

}  // namespace tovin
