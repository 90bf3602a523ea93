// The player's friends on the social network who have not been invited yet, a page at a time as the host brings
// them; the ticked ones are invited through the host.
#pragma once

#include "Network/Model/GameModel/InvitableFriend.h"
#include "Social/CheckListPopup.h"
#include "Support/QNCallback.h"

namespace tovin {

class InvitableFriendPopup final : public CheckListPopup, public InvitableFBCallback {
public:
    InvitableFriendPopup();

    void onEnter() override;
    void onProcessReceive(const SceneEvent& /*event*/) override {}
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;

    void callbackInvitableFB(const std::string& page) override;
    void callbackRequestFB(const std::string& ids) override;

    // Shows the stored page without those already invited, or asks the host for a page.
    void loadData();
    const std::vector<InvitableFriend>& getFriends() const { return friends_; }

private:
    void okTouchUpInsideAction() override;
    void showTick(TableViewCell& cell, bool ticked) override;
    void ticksChanged() override;
    void loadLater();

    std::vector<InvitableFriend> friends_;
    Ref<Label> counter_;
    std::string lastInvitation_;
};

}  // namespace tovin
