// A row that shows a player who can be ticked. The list handles its touches.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "Engine/Services/HttpClient.h"

namespace tovin {

class QNNewFriend;

class KVInvitePlay : public Control {
public:
    KVInvitePlay();

    void setUserInfo(const QNNewFriend* player);
    void setIsChecked(bool checked) { box_->setIsChecked(checked); }
    // A file that cannot be loaded leaves the picture as it is.
    void setAvatar(const std::string& path);

private:
    void showAvatar(const Ref<Sprite>& picture);
    void showCachedAvatar();
    void onVersion(const HttpResponse& response);
    void onPicture(const HttpResponse& response);

    Ref<Sprite> avatar_;
    Ref<Label> name_;
    Ref<KVControlCheckBox> box_;
    // Rows are reused, so an answer counts only when it is for these.
    std::string avatarURL_;
    std::string versionURL_;
};

}  // namespace tovin
