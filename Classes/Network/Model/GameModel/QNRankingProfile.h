// One row of a ranking.
#pragma once

#include "Network/Model/GameModel/GameHorseProfile.h"
#include "Network/Model/GameModel/GamePlayerProfile.h"

namespace tovin {

class QNRankingProfile : public Model<QNRankingProfile> {
public:
    void copyData(const Ref<QNRankingProfile>& other);

    Ref<GamePlayerProfile> getPlayerProfile() const { return playerProfile_; }
    void setPlayerProfile(Ref<GamePlayerProfile> profile) { playerProfile_ = std::move(profile); }
    // Only the horse ranking has one.
    Ref<GameHorseProfile> getHorseProfile() const { return horseProfile_; }
    void setHorseProfile(Ref<GameHorseProfile> profile) { horseProfile_ = std::move(profile); }
    // Only the own row has a rank; the others are ranked by their order.
    int getRank() const { return rank_; }
    void setRank(int rank) { rank_ = rank; }

private:
    Owned<GamePlayerProfile> playerProfile_;
    Owned<GameHorseProfile> horseProfile_;
    int rank_ = -1;
};

}  // namespace tovin
