#include "LocalServer/Farm/FarmShareService.h"

#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

constexpr int kShared = 900002;
constexpr int kLeftFarm = 900003;

}  // namespace

FarmShareService::FarmShareService(Hub& hub, FarmService& farms) : Service(hub), farms_(farms) {
    for (const int news : {kShared, kLeftFarm}) hub.router.add(Command::Hall, news, [](Client&, Message&) {});
    hub.router.add(Command::Hall, FarmCode::PlotHelpers, this, &FarmShareService::sendPlotHelpers);
    hub.router.add(Command::Hall, FarmCode::ClearPlotHelper, this, &FarmShareService::clearPlotHelper);
}

void FarmShareService::sendPlotHelpers(Client& client, int userId) {
    std::vector<farm::Plot> helped;
    if (userId > 0) {
        for (const auto& plot : farms_.farmOf(userId).plots) {
            if (plot.helperId > 0) helped.push_back(plot);
        }
    }
    Message reply(Command::Hall, FarmCode::PlotHelpers);
    writeList(reply, helped,
              [userId](Message& out, const farm::Plot& plot) { out.write(userId, plot.id, plot.helperId); });
    client.send(reply);
}

void FarmShareService::clearPlotHelper(Client& client, std::int64_t plotId) {
    if (auto* plot = farm::findPlot(farms_.farmOf(client.userId()), plotId)) plot->helperId = 0;
    client.send(Command::Hall, FarmCode::ClearPlotHelper, client.userId(), plotId);
}

}  // namespace tovin::server
