// A player as rooms, rankings and invitations describe one; also the own profile.
#pragma once

#include "Network/Model/GameModel/QNPlayerProfile.h"

namespace tovin {

class GamePlayerProfile : public Model<GamePlayerProfile, QNPlayerProfile> {
public:
    // Updates this object in place, but for the results of the last match. Null is ignored.
    void copyData(const Ref<GamePlayerProfile>& other);
    bool isFriend() const;
    // What an experience bar shows.
    float levelProgress() const {
        const float span = static_cast<float>(expNextLevel) - static_cast<float>(expLevelStart);
        return span == 0 ? 0 : static_cast<float>(exp) / span;
    }

    // The author owns the room.
    bool getAuthor() const { return author_; }
    void setAuthor(bool author) { author_ = author; }
    int getInviteLevel() const { return inviteLevel_; }
    void setInviteLevel(int inviteLevel) { inviteLevel_ = inviteLevel; }
    int getGameId() const { return gameId_; }
    void setGameId(int gameId) { gameId_ = gameId; }
    int getFamePoint() const { return famePoint_; }
    void setFamePoint(int famePoint) { famePoint_ = famePoint; }

    int level = 1;
    std::int64_t exp = 0;
    std::int64_t expNextLevel = 0;
    std::int64_t expLevelStart = 0;
    std::int64_t winCount = 0;
    std::int64_t loseCount = 0;
    Ken inviteAmount = 0;
    int inviteStake = 0;
    int matchRank = 0;
    int matchResult3 = 0;
    int matchResult4 = 0;
    bool observer = false;
    bool ready = false;

private:
    bool author_ = false;
    int inviteLevel_ = 0;
    int gameId_ = 0;
    int famePoint_ = 0;
};

}  // namespace tovin
