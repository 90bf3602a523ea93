// A friend in the social screen's list: avatar, name, online mark, and the invite, gift and delete buttons.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "Network/Model/GameModel/QNFriend.h"
#include "Support/MessageDownload.h"

namespace tovin {

class QNFriendItem : public Control, public MessageDownloadListener {
public:
    QNFriendItem();

    // Null leaves the row as it is.
    void setUserInfo(const Ref<QNFriend>& person);
    bool offersInvite() const { return inviteButton_->isShown(); }
    virtual void setOnline(bool online) { onlineMark_->setIsChecked(online); }
    // The default picture when the file does not exist.
    void setAvatar(const std::string& path);
    // The cached text of that file, or "".
    static std::string getVersionStr(const std::string& url);

    void onFinishDownload(MessageDownload* download) override;
    void onProcess(float /*received*/, float /*total*/, MessageDownload* /*download*/) override {}

    void inviteTouchUpInsideAction();
    void giftTouchUpInsideAction();
    void deleteTouchUpInsideAction();

private:
    enum class Step { Version = 1, Picture = 2 };

    void queueDownload(Step step, const std::string& url) const;

    // Held, since a new friend list replaces the objects.
    Ref<QNFriend> friend_;
    Ref<Sprite> avatar_;
    Ref<Label> name_;
    Ref<KVControlCheckBox> onlineMark_;
    Ref<Button> inviteButton_;
    int avatarId_ = 0;
    std::string avatarURL_;
    std::string versionURL_;
    std::string versionText_;
    callbackMessageDownload downloads_{this};
};

}  // namespace tovin
