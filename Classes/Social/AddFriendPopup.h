// Up to twenty players whom the server suggests; the ticked ones become friends.
#pragma once

#include "Social/CheckListPopup.h"

namespace tovin {

class AddFriendPopup final : public PlayerCheckListPopup {
public:
    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;

private:
    void okTouchUpInsideAction() override;
};

}  // namespace tovin
