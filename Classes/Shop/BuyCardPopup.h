// Takes the serial and the code of one scratch card, and sends them to the game server to be checked.
#pragma once

#include <functional>

#include "Engine/Controls/EditBox.h"
#include "Screen/DialogLayer.h"
#include "Screen/Ui.h"

namespace tovin {

class BuyCardPopup final : public DialogLayer {
public:
    BuyCardPopup(std::string cardName, std::string cardCode, std::string refcode);

    void onEnter() override;
    void onExit() override;
    // Runs when the dialog leaves the screen, however it is closed.
    void whenClosed(std::function<void()> closed) { closed_ = std::move(closed); }
    // A card taken empties the two boxes for the next one, and says so.
    void onProcessReceive(const SceneEvent& event) override;

    void closeTouchUpInsideAction();
    // Stays open, so that the player can send another card.
    void sendTouchUpInsideAction();

private:
    Ref<EditBox> addBox(const std::string& placeholder, float y);

    std::string cardName_;
    std::string cardCode_;
    std::string refcode_;
    Ref<EditBox> serialBox_;
    Ref<EditBox> codeBox_;
    std::function<void()> closed_;
};

}  // namespace tovin
