// The day's reminder, while the invitation event runs, to invite friends from the social network.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class TaskInvite final : public DialogLayer {
public:
    // Made on the parent.
    static Ref<TaskInvite> create(Node& parent);
    TaskInvite() { setFill(kBlack.withAlpha(155)); }

    void onEnter() override;

    void okTouchUpInsideAction();
    void cancelTouchUpInsideAction();

private:
    Ref<KVControlCheckBox> neverShow_;
};

}  // namespace tovin
