/*
 * Shows the two network buttons, and a tap on either ends in connect. That reads the saved login
 * from "sharelogin", logs out of that network, sends the server a logout request, then registers
 * this popup as the platform's callback and starts the new login. The answers declared in the
 * header drop that registration again, whether the login worked or not.
 */
#include "Social/ConnectPopup.h"

#include "Engine/Services/UserDefault.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Support/PlatformHelper.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr Color kDisabledTitle{100, 100, 100};
constexpr Color kDisabledTint{150, 150, 150};

}  // namespace

void ConnectPopup::onEnter() {
    DialogLayer::onEnter();
    add(ui::picture("UI/popup.png").scale(0.8F).at(ui::kCenter));
    add(ui::label(ui::text("connect"), 40).color(ui::kTitleBrown).at(ui::kWidth / 2 + 20, 525));
    add(ui::closeButton().at(720, 530).z(1).onTap([this] {
        ui::playButtonSound();
        removeFromParent();
    }));
    const auto buttons = add(ui::make<Node>().scale(0.7F).at(480, 320));
    buttons->add(ui::place(loginButton("UI/btn_fb.png", kFacebook)).anchor(1, 0.5).at(-10, 0));
    buttons->add(ui::place(loginButton("UI/btn_google.png", kGoogle)).anchor(0, 0.5).at(10, 0));
}

// The network that the player is logged in with already cannot be chosen.
Ref<Button> ConnectPopup::loginButton(const std::string& picture, int network) {
    auto button = ui::button(picture).title(ui::label(ui::text("connect"), 30)).node();
    button->setTitleColor(ButtonState::Disabled, kDisabledTitle);
    button->addHandler(ControlEvent::TouchUpInside, [this, network] { connect(network); });
    // "sharelogin" holds the number of the network in use. With 2 saved, the Facebook button comes
    // out grey and disabled, while the Google one still works.
    if (UserDefault::getInt("sharelogin") == network) {
        button->setEnabled(false);
        button->setTint(kDisabledTint);
    }
    return button;
}

void ConnectPopup::connect(int network) {
    DialogLayer::showWaiting();
    ui::playButtonSound();
    auto* platform = PlatformHelper::getInstance();
    const int login = UserDefault::getInt("sharelogin");
    // Both 1 and 3 lead to the Google logout and 2 to the Facebook one; with another value neither
    // is called.
    if (login == 1 || login == kGoogle) platform->logoutGoogle();
    if (login == kFacebook) platform->logoutFB();
    QNSetting::getInstance()->setLogout(false);
    sendRequest(SystemMessageFactory::logoutMessage());
    if (network == kFacebook) {
        // The callback is set before the login starts, so that an early answer already finds its
        // listener.
        platform->facebookCallback = this;
        platform->loginFB();
    } else {
        platform->googlePlusCallback = this;
        platform->loginGoogle();
    }
}

void ConnectPopup::clearFacebook() {
    PlatformHelper::getInstance()->facebookCallback = nullptr;
}

void ConnectPopup::clearGoogle() {
    PlatformHelper::getInstance()->googlePlusCallback = nullptr;
}

}  // namespace tovin
