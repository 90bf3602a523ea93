// The shop's records as the client reads them: a player's progress on an achievement.
#pragma once

#include "LocalServer/Farm/FarmRules.h"
#include "Network/Wire/Message.h"

namespace tovin::server::farm {

inline void writeQuest(Message& message, int userId, const Quest& quest) {
    message.write(userId, quest.id, quest.metaId, quest.progress, quest.doneTime, quest.checkedTime);
}

}  // namespace tovin::server::farm
