// A friend from the social network who can be ticked for an invitation. The list handles its touches.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "Engine/Services/HttpClient.h"
#include "Network/Model/GameModel/InvitableFriend.h"

namespace tovin {

class KVInviteFBPlay : public Control {
public:
    KVInviteFBPlay();

    void setUserInfo(const InvitableFriend& person);
    virtual void setIsChecked(bool checked) { box_->setIsChecked(checked); }
    // A file that cannot be loaded leaves the picture as it is.
    void setAvatar(const std::string& path);

private:
    void showAvatar(const Ref<Sprite>& picture);
    void onPicture(const HttpResponse& response);

    Ref<Sprite> avatar_;
    Ref<Label> name_;
    Ref<KVControlCheckBox> box_;
    std::string avatarURL_;
};

}  // namespace tovin
