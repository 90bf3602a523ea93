// The strip at the bottom of the main menu that shows the own player: avatar, name, level and KEN.
#pragma once

#include "Screen/Ui.h"
#include "Support/QNCallback.h"

namespace tovin {

class GamePlayerProfile;
class KVControlProgressBar;

class KVAvatarProfile : public Node, public IAPCallback, public ImagePickerCallback {
public:
    KVAvatarProfile();
    ~KVAvatarProfile() override;

    // Null changes nothing.
    void setProfile(const GamePlayerProfile* profile);
    void setAvatar(const std::string& path);

    // Uploads the picture, unless it is too large for a message.
    void didPickImage(const std::string& path) override;
    void didNotPickImage() override;

private:
    void addAvatar();
    void addKen();
    void addLevel();
    void showAvatar(const Ref<Sprite>& picture);

    void avatarTouchUpInsideAction();
    void kenTouchUpInsideAction();

    Ref<Button> frame_;
    Ref<Sprite> avatar_;
    Ref<Label> kenLabel_;
    Ref<Label> nameLabel_;
    Ref<Button> levelBadge_;
    Ref<KVControlProgressBar> experience_;
};

}  // namespace tovin
