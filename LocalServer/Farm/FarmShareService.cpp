/*
 * Tells a client which fields of a farm carry a helper's mark, clears such marks for the owner,
 * and lets computer friends help players who are online. A player's request for the marks on their
 * own farm puts them in farmers_ and starts the timer. Each tick runs helpNow, which pushes the
 * foal or field that was changed, and sets the next tick while a farmer is still online.
 */
#include "LocalServer/Farm/FarmShareService.h"

#include "LocalServer/Farm/FarmHelpRules.h"
#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

constexpr int kShared = 900002;
constexpr int kLeftFarm = 900003;
// How often a computer friend may drop by, and the odds that one does.
constexpr auto kHelpTick = std::chrono::minutes(4);
constexpr int kHelpOdds = 3;

}  // namespace

FarmShareService::FarmShareService(Hub& hub, FarmService& farms)
    : Service(hub), farms_(farms), random_(hub.random.fork()) {
    // Both codes get a handler that does nothing, so they are accepted without a reply.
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
    // On the way into the own farm.
    if (userId != client.userId() || hub_.isComputer(userId)) return;
    farmers_.insert(userId);
    // A pending timer is left alone, so repeated visits neither put off the next round nor start a
    // second one.
    if (!help_.isPending()) scheduleHelp();
}

void FarmShareService::scheduleHelp() {
    help_ = hub_.timers.after(kHelpTick, [this] {
        helpNow();
        // Players stay in farmers_ after they leave, so their connection is what counts here. Once
        // the chain ends, the next visit to an own farm starts it again.
        if (std::ranges::any_of(farmers_, [this](int userId) { return hub_.clients.find(userId) != nullptr; })) {
            scheduleHelp();
        }
    });
}

// A computer friend of the player's drops by and does what a friend may; the owner sees the foal or field change.
void FarmShareService::helpNow() {
    const auto time = wallTimeIn<std::chrono::seconds>();
    for (const int userId : farmers_) {
        const Client* client = hub_.clients.find(userId);
        if (!client || !random_.oneIn(kHelpOdds)) continue;
        std::vector<int> computers;
        for (const int friendId : hub_.friends.of(userId)) {
            if (hub_.isComputer(friendId)) computers.push_back(friendId);
        }
        if (computers.empty()) continue;
        auto& owner = farms_.farmOf(userId);
        const auto help = farm::computerHelp(owner, farms_.farmOf(random_.pick(computers)), time);
        if (help.kind == farm::Help::Kind::FedFoal) {
            Message pushed(Command::Hall, FarmCode::FoalChanged);
            farm::writeFoal(pushed, userId, *farm::findFoal(owner, help.id));
            client->send(pushed);
        } else if (help.kind == farm::Help::Kind::ReapedField) {
            Message pushed(Command::Hall, FarmCode::PlotChanged);
            farm::writePlot(pushed, userId, *farm::findPlot(owner, help.id), time);
            client->send(pushed);
        }
    }
}

void FarmShareService::clearPlotHelper(Client& client, std::int64_t plotId) {
    // The field is looked up on the sender's own farm, so an id from another farm finds nothing;
    // the reply is the same either way.
    if (auto* plot = farm::findPlot(farms_.farmOf(client.userId()), plotId)) plot->helperId = 0;
    client.send(Command::Hall, FarmCode::ClearPlotHelper, client.userId(), plotId);
}

}  // namespace tovin::server
