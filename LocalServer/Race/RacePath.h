// A move as the client wants it told: a list of codes with their numbers, and the time that it takes to replay.
#pragma once

#include "Engine/Base/Clock.h"
#include "LocalServer/Race/RaceProtocol.h"
#include "LocalServer/Race/RaceRules.h"
#include "Network/Wire/Message.h"

namespace tovin::server {

class RacePath {
public:
    RacePath(int seat, int horse, race::Dice dice) : seat_(seat), numbers_{horse, dice.sum()} {}

    // One stretch without a stop: out of the stable, along the ring, into the ladder or up it.
    void addLeg(int from, int to);

    // Sums beyond 32 bits are cut to the largest that fits.
    void add(PathCode code, std::initializer_list<std::int64_t> numbers = {});

    void writeTo(Message& message) const;

private:
    int seat_;
    std::vector<int> numbers_;
};

Clock::Duration replayTime(int seat, const race::Move& move);

}  // namespace tovin::server
