// A friend from the social network who can be ticked for an invitation. The list handles its touches.
#pragma once

#include "CustomControl/TickedPlayerRow.h"
#include "Engine/Services/HttpClient.h"
#include "Network/Model/GameModel/InvitableFriend.h"

namespace tovin {

class KVInviteFBPlay : public TickedPlayerRow {
public:
    KVInviteFBPlay();

    void setUserInfo(const InvitableFriend& person);

private:
    void onPicture(const HttpResponse& response);

    std::string avatarURL_;
};

}  // namespace tovin
