/*
 * Shows the ways to log in and starts the chosen one. Facebook and Google go through the host,
 * while a guest needs a device id first and then logs in with a request from here. The server's
 * reply is read by the scene, not by this layer. The buttons sit in a node of their own, so they
 * can be rebuilt without touching the background.
 */
#include "Shell/LoginMenuLayer.h"

#include "Network/QNSystemManager.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Screen/Ui.h"
#include "Shell/Language_Popup.h"
#include "Shell/LoadingScene.h"
#include "Shell/Login.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

// The logo stands on this line and the social buttons hang from it.
constexpr float kSocialRow = ui::kHeight / 3;

ui::Builder<Button> socialButton(const std::string& picture) {
    return ui::button(picture).title(ui::label(ui::text("login"), 30)).titleAnchor(0.3F, 0.5F);
}

}  // namespace

LoginMenuLayer::LoginMenuLayer() : LoginCallbacks(Events::Ignored) {
    add(ui::picture("UI/bg_loading.jpg").at(ui::kCenter).tint({150, 150, 150}));
    const Ref<Sprite> logo = Sprite::create("UI/tovinlogo.png");
    // Without the logo picture the player is sent back to the loading screen. The constructor
    // stops here, so buttons_ stays unset.
    if (!logo) {
        MainScene::show<LoadingScene>();
        return;
    }
    add(ui::place(logo).anchor(0.5, 0).at(ui::kCenter.x, kSocialRow));

    // Precedes the buttons, whose titles and flag depend on the language.
    QNLanguageManager::getInstance()->loadLanguage();
    buttons_ = addChild(makeRef<Node>(), 1);
    // The guest button is offered only if the device reports a serial now; a remembered one does
    // not count here.
    addButtons(!PlatformHelper::getInstance()->getSerialNO().empty());
    add(ui::button("UI/contact.png").at(900, 480).onTap(this, &LoginMenuLayer::feedbackTouchUpInsideAction));
}

void LoginMenuLayer::addButtons(bool offerGuest) {
    // Makes the method repeatable: a second call replaces the buttons instead of doubling them.
    buttons_->removeAllChildren();
    buttons_->add(socialButton("UI/btn_fb.png")
                      .anchor(1, 1)
                      .at(ui::kCenter.x - 10, kSocialRow)
                      .onTap(this, &LoginMenuLayer::loginFBTouchUpInsideAction));
    // The comparison is strict, so a value equal to the client version hides the button. The maps
    // file, once applied, sets the value during loading.
    if (QNSetting::getInstance()->getDisableGG() > remote_config::kClientVersion) {
        buttons_->add(socialButton("UI/btn_google.png")
                          .anchor(0, 1)
                          .at(ui::kCenter.x + 10, kSocialRow)
                          .onTap(this, &LoginMenuLayer::loginGTouchUpInsideAction));
    }
    // Created in either case and merely hidden when no guest login is offered.
    buttons_->add(ui::button("UI/gray.png")
                      .pressed("UI/gray_tap.png")
                      .title(ui::label(ui::text("notnow"), 30))
                      .anchor(0.5, 0)
                      .at(ui::kCenter.x, 50)
                      .visible(offerGuest)
                      .onTap(this, &LoginMenuLayer::loginGuestTouchUpInsideAction));
    buttons_->add(
        ui::button(Language_Popup::currentFlag()).at(900, 580).onTap(this, &LoginMenuLayer::langTouchUpInsideAction));
}

void LoginMenuLayer::loginFBTouchUpInsideAction() {
    ui::playButtonSound();
    loginWithFacebook();
}

void LoginMenuLayer::loginGTouchUpInsideAction() {
    ui::playButtonSound();
    loginWithGoogle();
}

void LoginMenuLayer::loginGuestTouchUpInsideAction() {
    ui::playButtonSound();
    showWaiting();
    // Must come before the id is handed over, because didGetGameDeviceID drops an id that is not
    // awaited.
    awaitDeviceId();
    // A known id takes the same path as an answer from the host and uses up the wait, so a later
    // answer is ignored. With an empty id the layer goes on waiting for the host.
    if (const std::string id = guestDeviceId(); !id.empty()) didGetGameDeviceID(id);
}

void LoginMenuLayer::langTouchUpInsideAction() {
    ui::playButtonSound();
    // Added to the parent, so the popup is a sibling of this layer and not part of it. This layer
    // becomes the delegate that hears of a change.
    getParent()->addChild(makeRef<Language_Popup>(), ui::kDialogZ)->setDelegate(this);
}

void LoginMenuLayer::feedbackTouchUpInsideAction() {
    ui::playButtonSound();
    PlatformHelper::getInstance()->feedback(-1);
}

void LoginMenuLayer::loginAppotaTouchUpInsideAction() {
    ui::playButtonSound();
    loginWithAppota();
}

void LoginMenuLayer::loginVelmarTouchUpInsideAction() {
    ui::playButtonSound();
    storeLoginKind(LoginKind::OwnAccount);
}

void LoginMenuLayer::onHostLogin(bool authenticated) {
    // The waiting sign stays until the scene receives the profile and dismisses it.
    if (authenticated) showWaiting();
}

void LoginMenuLayer::onDeviceId(const std::string& id) {
    if (id.empty()) {
        // Takes away the waiting sign that the tap on the guest button put up.
        dismissWaiting();
        return;
    }
    start_up::chooseRace();
    sendRequest(SystemMessageFactory::loginGuestMessage(id));
    // Lets the next launch log in as a guest by itself, and gives the name form the kind it has to
    // keep.
    storeLoginKind(LoginKind::Guest);
}

}  // namespace tovin
