// A row that shows a player who can be ticked. The list handles its touches.
#pragma once

#include "CustomControl/TickedPlayerRow.h"
#include "Engine/Services/HttpClient.h"

namespace tovin {

class QNNewFriend;

class KVInvitePlay : public TickedPlayerRow {
public:
    KVInvitePlay();

    void setUserInfo(const QNNewFriend* player);

private:
    void showCachedAvatar();
    void onVersion(const HttpResponse& response);
    void onPicture(const HttpResponse& response);

    // Rows are reused, so an answer counts only when it is for these.
    std::string avatarURL_;
    std::string versionURL_;
};

}  // namespace tovin
