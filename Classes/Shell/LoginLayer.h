// The form in which a new player gives a name and an e-mail address.
#pragma once

#include "Engine/Controls/EditBox.h"
#include "Screen/MainLayer.h"
#include "Shell/Login.h"

namespace tovin {

class LoginLayer : public MainLayer {
public:
    // `kind` is how the player has just logged in; it is stored once the form is done.
    explicit LoginLayer(LoginKind kind);

    void loginTouchUpInsideAction();
    static void goMainMenu() { enterLobby(); }

    void onProcessReceive(const SceneEvent& /*event*/) override {}
    // The login buttons lie beneath.
    bool onTouchBegan(Touch& /*touch*/) override { return true; }

private:
    static Ref<EditBox> addField(Node& form, const std::string& key, float top, int maxLength);

    LoginKind kind_;
    Ref<EditBox> name_;
    Ref<EditBox> email_;
};

}  // namespace tovin
