// The login screen: the ways to log in and then, for a new account, the name form.
#pragma once

#include "Screen/MainScene.h"

namespace tovin {

class QNPlayerProfile;

class LoginLayerScene : public MainScene {
public:
    // Asks for the own profile, again and again until it comes.
    void getProfile();
    static void goMainMenu();

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    void keyBackClicked() override { exitgame(); }

private:
    void onLogin(int userId);
    void onProfile(const QNPlayerProfile& profile);

    bool formShown_ = false;
};

}  // namespace tovin
