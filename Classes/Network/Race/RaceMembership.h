// The replies about who is in the race room with which horses, and about the start and the end of a race.
#pragma once

#include "Network/Race/QNGameRoomManager.h"

namespace tovin {

// Returns the result for the scene event. A subcommand that it does not know is left unread and has none.
Ref<QNBaseModel> processRaceMembershipReply(Message& message, QNGameRoomManager& room);

}  // namespace tovin
