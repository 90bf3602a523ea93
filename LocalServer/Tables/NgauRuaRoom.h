// A Ngau Rua table: everybody plays for the room's stake, which the owner sets between games, and the best hand takes
// all the stakes.
#pragma once

#include "LocalServer/Tables/DiceRoom.h"

namespace tovin::server {

class NgauRuaRoom final : public DiceRoom {
public:
    explicit NgauRuaRoom(RoomSetup setup);

private:
    void rank(std::map<int, Hand>& hands) const override;
    std::vector<Result> settle(const std::map<int, Hand>& hands) override;
};

}  // namespace tovin::server
