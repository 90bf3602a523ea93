// Requests about a player's record in the games, its rankings and the invitation bonuses.
#pragma once

#include "Network/Subcommands.h"
#include "Network/Wire/Message.h"

namespace tovin {

class GameProfileMessageFactory {
public:
    static MessagePtr getGamePlayerProfileMesage(int userId);
    static MessagePtr getTopPlayerListMessage(int first, int count, int gameId);
    static MessagePtr getTopFamePointPlayerListMessage(int first, int count);
    static MessagePtr getFacebookInviteBonusMessage();
    static MessagePtr getGoogleInviteBonusMessage();
    static MessagePtr getFacebookInviteFinalMessage();
};

}  // namespace tovin
