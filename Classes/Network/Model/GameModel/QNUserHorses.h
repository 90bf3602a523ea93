// One player's horses in a race room.
#pragma once

#include "Network/Model/GameModel/GameHorseProfile.h"

namespace tovin {

// Copying this object copies its horses too, as the list is an OwnedList.
class QNUserHorses : public Model<QNUserHorses> {
public:
    // Changes through this reference reach the stored list.
    List<GameHorseProfile>& getHorses() { return horses_; }
    const List<GameHorseProfile>& getHorses() const { return horses_; }
    // Shares the given horses with the caller and does not clone them.
    void setHorses(List<GameHorseProfile> horses) { horses_ = std::move(horses); }
    int getUserId() const { return userId_; }
    void setUserId(int userId) { userId_ = userId; }

private:
    int userId_ = 0;
    OwnedList<GameHorseProfile> horses_;
};

}  // namespace tovin
