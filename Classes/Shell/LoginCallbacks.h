// The part of a login screen that hears from the host: each answer ends the registration it came through.
#pragma once

#include "Screen/MainLayer.h"
#include "Support/QNCallback.h"

namespace tovin {

// The platform bridge sends a social or partner login itself; the screen only learns whether there was a token.
class LoginCallbacks : public MainLayer,
                       public FacebookCallback,
                       public GooglePlusCallback,
                       public AppotaCallback,
                       public GameDeviceIDCallback {
public:
    using MainLayer::MainLayer;

    void didAuthenticateWithFB(const std::string& token) override;
    void didNotAuthenticateWithFB() override { didAuthenticateWithFB(""); }
    void didAuthenticateWithGP(const std::string& token, const std::string& id) override;
    void didNotAuthenticateWithGP() override { didAuthenticateWithGP("", ""); }
    void didAuthenticateWithAppota(const std::string& token) override;
    void didNotAuthenticateWithAppota() override { didAuthenticateWithAppota(""); }
    void didGetGameDeviceID(const std::string& id) override;
    void didNotGetGameDeviceID() override { didGetGameDeviceID(""); }

    void didGetFriendList(const std::string& /*list*/) override { leaveFacebook(); }
    void didNotGetFriendList() override { leaveFacebook(); }
    void didInviteFriend() override { leaveFacebook(); }
    void didNotInviteFriend() override { leaveFacebook(); }

protected:
    void loginWithFacebook();
    void loginWithGoogle();
    void loginWithAppota();
    // The next device id that the host reports is passed on, once.
    void awaitDeviceId();

    virtual void onHostLogin(bool authenticated) = 0;
    // Empty when the host has none.
    virtual void onDeviceId(const std::string& id) = 0;

private:
    static void leaveFacebook();

    bool awaitingDeviceId_ = false;
};

}  // namespace tovin
