// Holds the own player's profile, which is never null.
#pragma once

#include "Network/Manager/Manager.h"
#include "Network/Model/GameModel/GamePlayerProfile.h"

namespace tovin {

class QNProfileManager : public Manager<QNProfileManager> {
public:
    Ref<GamePlayerProfile> getMyProfile() const { return myProfile_; }
    void setMyProfile(Ref<GamePlayerProfile> profile) {
        if (profile) myProfile_ = std::move(profile);
    }
    bool isMe(int userId) const { return myProfile_->getUserId() == userId; }

private:
    Ref<GamePlayerProfile> myProfile_ = makeRef<GamePlayerProfile>();
};

}  // namespace tovin
