// What friends share on the farms, and what the farm's display tells the server without asking for anything. A friend
// who reaps a field for its owner leaves a mark on it, so that the field shows who helped until the owner clears it.
// Computer friends help now and then on the farms of players who let friends help. Nothing is owed for a shared
// picture of the farm, nor for leaving it.
#pragma once

#include "LocalServer/Core/Random.h"
#include "LocalServer/Farm/FarmService.h"

namespace tovin::server {

class FarmShareService final : public Service {
public:
    FarmShareService(Hub& hub, FarmService& farms);

private:
    // The farm's fields that a friend has helped on, each with its helper.
    void sendPlotHelpers(Client& client, int userId);
    // The owner has seen who helped; anybody else's word leaves the mark where it is.
    void clearPlotHelper(Client& client, std::int64_t plotId);
    // While anybody is on the farms: once nobody is, the clock stops until somebody comes.
    void scheduleHelp();
    void helpNow();

    FarmService& farms_;
    Random random_;
    // The players who have been on their own farm since the start.
    std::set<int> farmers_;
    Timer help_;
};

}  // namespace tovin::server
