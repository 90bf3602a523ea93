// A building on the farm map that leads to another part of the hub. It bounces when touched, and floats the avatars
// of players who invite the player above itself, one after another.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "CustomControl/QNAvatarFriend.h"
#include "Engine/Scene/Node.h"
#include "Network/Model/GameModel/GamePlayerProfile.h"

namespace tovin {

class QNButtonFarm final : public Node {
public:
    static constexpr int kBounceTag = 100;

    // The picture form, 300 by 300, the sprite at its lower left corner.
    explicit QNButtonFarm(Ref<Node> sprite);
    // The figure form, 400 by 400, the figure standing on the middle of its foot.
    explicit QNButtonFarm(Ref<QNAnimationBase> figure);

    void animTouch();
    void addInvite(const Ref<GamePlayerProfile>& profile);
    void shownotify();
    void callback();

    // The invitation on show, or null.
    const GamePlayerProfile* getCurrent() const { return current_.get(); }
    std::size_t getInviteCount() const { return invites_.size(); }
    // Null in the picture form.
    QNAnimationBase* getFigure() const { return figure_.get(); }

private:
    // Held, so that it outlives the reply that carried it.
    Ref<GamePlayerProfile> current_;
    std::vector<Ref<GamePlayerProfile>> invites_;
    Ref<QNAvatarFriend> avatar_;
    Ref<QNAnimationBase> figure_;
    bool showing_ = false;
};

}  // namespace tovin
