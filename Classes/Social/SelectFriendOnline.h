// Picks one friend who is on, or any player found by name.
#pragma once

#include "Engine/Controls/EditBox.h"
#include "Network/Model/GameModel/QNFriend.h"
#include "Social/CheckListPopup.h"

namespace tovin {

// Told of the friend chosen when the dialog closes with OK.
class SelectFriendDelegateProtocol {
public:
    virtual ~SelectFriendDelegateProtocol() = default;
    virtual void onSelectFriend(const QNNewFriend& /*chosen*/) {}
};

class SelectFriendOnline final : public CheckListPopup {
public:
    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;

    void setSelectDelegate(WeakRef<SelectFriendDelegateProtocol> delegate) { delegate_ = std::move(delegate); }
    void searchTouchUpInsideAction();

private:
    void okTouchUpInsideAction() override;
    void showTick(TableViewCell& cell, bool ticked) override;
    bool isSingleChoice() const override { return true; }
    void show(List<QNNewFriend> players);

    List<QNNewFriend> players_;
    Ref<EditBox> search_;
    WeakRef<SelectFriendDelegateProtocol> delegate_;
};

}  // namespace tovin
