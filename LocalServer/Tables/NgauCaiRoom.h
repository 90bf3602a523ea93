// A Ngau Cai table: every player but the owner bets against the owner, and a better hand than the owner's wins the
// bet from the owner.
#pragma once

#include "LocalServer/Tables/DiceRoom.h"

namespace tovin::server {

class NgauCaiRoom final : public DiceRoom {
public:
    explicit NgauCaiRoom(RoomSetup setup);

    // Only for tests.
    Ken betOf(int userId) const;

private:
    void rank(std::map<int, Hand>& hands) const override;
    std::vector<Result> settle(const std::map<int, Hand>& hands) override;
    void writeStake(Message& message, int userId) const override;
    bool handleDiceRequest(Client& client, Message& request) override;
    void screenOpened(int userId) override;
    void beforeThrow() override;

    void askBet(Client& client, int bet);
    void placeComputerBets();

    std::map<int, int> bets_;
    // The owner when the dice were thrown, who settles with everybody even after leaving.
    int banker_ = 0;
};

}  // namespace tovin::server
