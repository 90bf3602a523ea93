// A player's badge: avatar, frame, name and online mark.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "Support/MessageDownload.h"

namespace tovin {

// An avatar is fetched in two steps: its version file, and then the picture if that has changed or is missing.
class QNAvatarFriend : public Control, public MessageDownloadListener {
public:
    QNAvatarFriend();

    void setUserInfo(int avatarId, const std::string& name);
    void setIsOnline(bool online);
    void setColorName(Color color) { name_->setTint(color); }

    void select();
    void unSelect() { setScale(1); }
    // Pulses until it is selected.
    void notify() { runAction(ui::pulse(1.2F, 0.8F, 0.3F)); }

    void onFinishDownload(MessageDownload* download) override;

private:
    enum class Step { Version = 1, Picture = 2 };

    void queueDownload(Step step, const std::string& url) const;
    void showCachedPicture();

    Ref<BitmapLabel> name_;
    Ref<KVControlCheckBox> onlineMark_;
    int avatarId_ = 0;
    std::string versionText_;
    callbackMessageDownload downloads_{this};
};

}  // namespace tovin
