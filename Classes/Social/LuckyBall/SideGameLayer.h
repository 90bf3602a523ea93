// The full screens of the side games share the lobby's top bar: the balance with its add-KEN button, the global chat
// that pulses on new lines, and the private chat.
#pragma once

#include "CustomControl/QNListChat.h"
#include "Screen/MainLayer.h"
#include "Screen/Ui.h"

namespace tovin {

class SideGameLayer : public MainLayer {
public:
    // Handles the balance and the chats; a derived layer passes on what it does not handle itself.
    void onProcessReceive(const SceneEvent& event) override;
    void onOpen() override;
    void onClose() override;

protected:
    // The backdrop of the lucky ball and the auction: the fairground, washed out.
    void addBackdrop();
    // The balance's button is anchored at its top centre.
    void addKen(Point button);
    void addChats();
    void showKen();
    void kenTouchUpInsideAction();
    void chatboxTouchUpInsideAction();

private:
    int newestChatLine() const;

    Ref<Label> kenLabel_;
    Ref<Button> chatButton_;
    Ref<QNListChat> globalChat_;
    int lastChatSeen_ = 0;
};

}  // namespace tovin
