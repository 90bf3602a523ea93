// An invitation to play in another player's room. It slides up over whatever screen runs, and declines by itself
// when left alone.
#pragma once

#include "Network/Model/GameModel/GamePlayerProfile.h"
#include "Screen/DialogLayer.h"
#include "Screen/Ui.h"

namespace tovin {

class RequestInvite final : public DialogLayer {
public:
    RequestInvite() : DialogLayer(true) {}

    void onEnter() override;
    void setUserInfo(const GamePlayerProfile& inviter);
    // Shows the picture of that file in place of the avatar.
    void setAvatar(const std::string& path);

    void acceptTouchUpInsideAction();
    void closeTouchUpInsideAction();
    // Declines and goes.
    void callbackclose();

    // The invitation's words, which depend on its game.
    static std::string invitationText(int gameId);

private:
    void addPanel();
    void showInviter();

    Ref<GamePlayerProfile> inviter_;
    Ref<Node> panel_;
    Ref<Sprite> avatar_;
    Ref<Label> name_;
    Ref<Label> text_;
    Ref<Sprite> kickIcon_;
    Ref<Sprite> winIcon_;
    Ref<Label> kickAmount_;
    Ref<Label> winAmount_;
    bool answered_ = false;
};

}  // namespace tovin
