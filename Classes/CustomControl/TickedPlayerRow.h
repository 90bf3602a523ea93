// A row that shows a player's face and name beside a tick box. The list handles its touches; the kinds of row differ
// in where the player comes from.
#pragma once

#include "CustomControl/KVControlCheckBox.h"

namespace tovin {

class TickedPlayerRow : public Control {
public:
    void setIsChecked(bool checked) { box_->setIsChecked(checked); }
    // A file that cannot be loaded leaves the picture as it is.
    void setAvatar(const std::string& path);

protected:
    // `avatarX` is where the face's left edge stands.
    explicit TickedPlayerRow(float avatarX);

    void showAvatar(const Ref<Sprite>& picture);
    void showDefaultAvatar();
    void setName(const std::string& name);

private:
    float avatarX_;
    Ref<Sprite> avatar_;
    Ref<Label> name_;
    Ref<KVControlCheckBox> box_;
};

}  // namespace tovin
