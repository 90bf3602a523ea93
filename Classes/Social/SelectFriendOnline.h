// Picks one friend who is on, or any player found by name.
#pragma once

#include "Engine/Controls/EditBox.h"
#include "Social/CheckListPopup.h"

namespace tovin {

// Told of the friend chosen when the dialog closes with OK.
class SelectFriendDelegateProtocol {
public:
    virtual ~SelectFriendDelegateProtocol() = default;
    virtual void onSelectFriend(const QNNewFriend& /*chosen*/) {}
};

class SelectFriendOnline final : public PlayerCheckListPopup {
public:
    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;

    void setSelectDelegate(WeakRef<SelectFriendDelegateProtocol> delegate) { delegate_ = std::move(delegate); }
    void searchTouchUpInsideAction();

private:
    void okTouchUpInsideAction() override;
    bool isSingleChoice() const override { return true; }
    void showOnline();

    Ref<EditBox> search_;
    WeakRef<SelectFriendDelegateProtocol> delegate_;
};

}  // namespace tovin
