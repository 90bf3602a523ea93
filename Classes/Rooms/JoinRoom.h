// Asks for a room's password. Only the server can check it, so the dialog stays open for another try.
#pragma once

#include "Engine/Controls/EditBox.h"
#include "Network/Model/GameModel/GameRoom.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class JoinRoom final : public DialogLayer {
public:
    void setRoom(Ref<GameRoom> room) { room_ = std::move(room); }

    void onEnter() override;

private:
    void joinTouchUpInsideAction();
    void closeTouchUpInsideAction() { removeFromParent(); }

    // Held, since the list beneath lets go of its rooms with every reply.
    Ref<GameRoom> room_;
    Ref<EditBox> password_;
};

}  // namespace tovin
