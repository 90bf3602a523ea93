// Ties the account to a social login: logs out on the server, then logs in again with the chosen network.
#pragma once

#include "Screen/DialogLayer.h"
#include "Screen/Ui.h"
#include "Support/QNCallback.h"

namespace tovin {

class ConnectPopup final : public DialogLayer, public FacebookCallback, public GooglePlusCallback {
public:
    void onEnter() override;

    void facebookTouchUpInsideAction() { connect(kFacebook); }
    void googleTouchUpInsideAction() { connect(kGoogle); }

    void didAuthenticateWithFB(const std::string& /*token*/) override { clearFacebook(); }
    void didNotAuthenticateWithFB() override { clearFacebook(); }
    void didGetFriendList(const std::string& /*list*/) override { clearFacebook(); }
    void didNotGetFriendList() override { clearFacebook(); }
    void didInviteFriend() override { clearFacebook(); }
    void didNotInviteFriend() override { clearFacebook(); }
    void didAuthenticateWithGP(const std::string& /*token*/, const std::string& /*id*/) override { clearGoogle(); }
    void didNotAuthenticateWithGP() override { clearGoogle(); }

private:
    static constexpr int kFacebook = 2;
    static constexpr int kGoogle = 3;

    Ref<Button> loginButton(const std::string& picture, int network);
    void connect(int network);
    static void clearFacebook();
    static void clearGoogle();
};

}  // namespace tovin
