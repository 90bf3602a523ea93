// The login screen's buttons: Facebook, Google, guest, language and contact.
#pragma once

#include "Shell/LoginCallbacks.h"

namespace tovin {

// The scene handles the events that matter, so this layer takes none.
class LoginMenuLayer : public LoginCallbacks, public LangDelegateProtocol {
public:
    LoginMenuLayer();

    void loginFBTouchUpInsideAction();
    void loginGTouchUpInsideAction();
    void loginGuestTouchUpInsideAction();
    void langTouchUpInsideAction();
    void feedbackTouchUpInsideAction();
    // No button offers these.
    void loginAppotaTouchUpInsideAction();
    void loginVelmarTouchUpInsideAction();
    void registerTouchUpInsideAction() {}

    void onProcessReceive(const SceneEvent& /*event*/) override {}
    void onChangeLang() override { addButtons(true); }

private:
    // Those that depend on the language, in place of any earlier ones.
    void addButtons(bool offerGuest);
    void onHostLogin(bool authenticated) override;
    void onDeviceId(const std::string& id) override;

    Ref<Node> buttons_;
};

}  // namespace tovin
