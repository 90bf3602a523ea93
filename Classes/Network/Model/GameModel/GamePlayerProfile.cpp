/*
 * Refreshes a player's profile in place, so holders of the object see the new values.
 */
#include "Network/Model/GameModel/GamePlayerProfile.h"

#include "Network/Manager/QNFriendManager.h"

namespace tovin {

void GamePlayerProfile::copyData(const Ref<GamePlayerProfile>& other) {
    if (!other) return;
    // The account fields are private to the base class, which also keeps texts the other lacks;
    // the fields below are overwritten even by zeros.
    copyAccount(*other);
    level = other->level;
    exp = other->exp;
    expNextLevel = other->expNextLevel;
    expLevelStart = other->expLevelStart;
    winCount = other->winCount;
    loseCount = other->loseCount;
    inviteAmount = other->inviteAmount;
    inviteStake = other->inviteStake;
    gameId_ = other->gameId_;
    ready = other->ready;
    author_ = other->author_;
    observer = other->observer;
    famePoint_ = other->famePoint_;
    inviteLevel_ = other->inviteLevel_;
}

// Asks the manager on each call, as the profile stores no flag for it.
bool GamePlayerProfile::isFriend() const {
    return QNFriendManager::getInstance()->isExistFriend(getUserId());
}

}  // namespace tovin
