/*
 * Shows a password box for a locked room and sends the entry together with the room's group,
 * channel and room ids. The room arrives through setRoom, separately from onEnter, so the widgets
 * are built without it.
 */
#include "Rooms/JoinRoom.h"

#include "Network/QNSystemManager.h"
#include "Network/Request/GameRoomMessageFactory.h"
#include "Rooms/RoomWidgets.h"

namespace tovin {

void JoinRoom::onEnter() {
    DialogLayer::onEnter();
    constexpr float kMiddle = ui::kCenter.x;
    add(ui::picture("UI/loginpanel.png").at(kMiddle + 10, ui::kCenter.y));
    add(rooms::dialogTitle("joinroom").at(kMiddle + 20, 500));
    add(ui::label(ui::text("pass"), 25).color(ui::kTitleBrown).anchor(0.5, 1).at(400, 415));
    password_ = add(rooms::passwordBox({350, 50}).at(kMiddle + 20, 360));
    add(ui::button("UI/okbtn.png").anchor(1, 1).at(kMiddle + 10, 250).onTap(this, &JoinRoom::joinTouchUpInsideAction));
    add(ui::button("UI/cancelbtn.png")
            .anchor(0, 1)
            .at(ui::kWidth / 1.85F, 250)
            .onTap(this, &JoinRoom::closeTouchUpInsideAction));
}

void JoinRoom::joinTouchUpInsideAction() {
    // RoomListLayer sets the room just after adding the dialog; until then a tap sends nothing.
    if (!room_) return;
    sendRequest(
        GameRoomMessageFactory::joinRoomMessage(room_->groupId, room_->channelId, room_->roomId, password_->getText()));
    showWaiting();
}

}  // namespace tovin
