// Up to twenty players whom the server suggests; the ticked ones become friends.
#pragma once

#include "Network/Model/GameModel/QNFriend.h"
#include "Social/CheckListPopup.h"

namespace tovin {

class AddFriendPopup final : public CheckListPopup {
public:
    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;

private:
    void okTouchUpInsideAction() override;
    void showTick(TableViewCell& cell, bool ticked) override;

    List<QNNewFriend> players_;
};

}  // namespace tovin
