/*
 * Sets up the services on one shared hub and runs the game's work in transactions. Requests,
 * disconnects, due timers and work from outside all pass through commitTogether, which stores the
 * database changes and the changed farms as one and holds back outgoing messages until the commit.
 * The flag working_ lets work that starts more work join the transaction already open.
 */
#include "LocalServer/GameServer.h"

#include <stdexcept>

#include "Engine/Base/Log.h"
#include "LocalServer/Farm/FarmBattleService.h"
#include "LocalServer/Farm/FarmFoalService.h"
#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/Farm/FarmShareService.h"
#include "LocalServer/Farm/FarmShopService.h"
#include "LocalServer/Farm/FarmWorkService.h"
#include "LocalServer/Market/MarketService.h"
#include "LocalServer/Race/RaceModes.h"
#include "LocalServer/Rooms/RoomService.h"
#include "LocalServer/Services/ChatService.h"
#include "LocalServer/Services/FriendService.h"
#include "LocalServer/Services/HorseService.h"
#include "LocalServer/Services/ItemService.h"
#include "LocalServer/Services/LobbyService.h"
#include "LocalServer/Services/LoginService.h"
#include "LocalServer/Services/ProfileService.h"
#include "LocalServer/Shop/StableService.h"
#include "LocalServer/Shop/TopUpService.h"
#include "LocalServer/SideGames/AuctionService.h"
#include "LocalServer/SideGames/LuckyBallService.h"
#include "LocalServer/SideGames/SpinService.h"
#include "LocalServer/Social/RankingService.h"
#include "LocalServer/Social/SocialService.h"
#include "LocalServer/Tables/TableGames.h"

namespace tovin::server {
namespace {

// A full disk must not end everybody's game. Mistakes in the code are not caught, so that tests and fuzzers see them.
template <class Work>
bool survive(Work work) {
    // Only std::runtime_error turns into false here; any other exception passes through to the
    // caller.
    try {
        work();
        return true;
    } catch (const std::runtime_error& error) {
        Log::write("server: {}", error.what());
        return false;
    }
}

}  // namespace

GameServer::GameServer(const std::filesystem::path& dataFolder, std::uint64_t seed) : hub_(dataFolder, seed) {
    // Wraps each due timer in commitTogether, so one that fails loses its own changes and not
    // those of the timers before it.
    hub_.timers.runEachThrough([this](const std::function<void()>& work) { commitTogether(work); });
    services_.push_back(std::make_unique<LoginService>(hub_));
    services_.push_back(std::make_unique<ProfileService>(hub_));
    services_.push_back(std::make_unique<HorseService>(hub_));
    services_.push_back(std::make_unique<ItemService>(hub_));
    services_.push_back(std::make_unique<FriendService>(hub_));
    services_.push_back(std::make_unique<ChatService>(hub_));
    services_.push_back(std::make_unique<LobbyService>(hub_));
    services_.push_back(std::make_unique<SpinService>(hub_));
    services_.push_back(std::make_unique<TopUpService>(hub_));
    services_.push_back(std::make_unique<StableService>(hub_));
    services_.push_back(std::make_unique<LuckyBallService>(hub_));
    services_.push_back(std::make_unique<AuctionService>(hub_));
    // The farm service is made before the services that take a reference to it. Moving the
    // unique_ptr into services_ later does not move the object, so farmService and farms_ stay
    // valid. commitTogether uses farms_ without a null check, so it must be set before any work
    // runs.
    auto farms = std::make_unique<FarmService>(hub_);
    auto& farmService = *farms;
    farms_ = farms.get();
    services_.push_back(std::make_unique<MarketService>(hub_, farmService));
    services_.push_back(std::make_unique<FarmShopService>(hub_, farmService));
    services_.push_back(std::make_unique<FarmWorkService>(hub_, farmService));
    services_.push_back(std::make_unique<FarmFoalService>(hub_, farmService));
    services_.push_back(std::make_unique<FarmShareService>(hub_, farmService));
    services_.push_back(std::move(farms));

    // The games are added, and SocialService takes its reference, while `rooms` still owns the
    // service; after the move below, `rooms` is null.
    auto rooms = std::make_unique<RoomService>(hub_);
    for (auto& mode : raceModes()) rooms->rooms().addGame(std::move(mode));
    for (auto& game : tableGames()) rooms->rooms().addGame(std::move(game));
    services_.push_back(std::make_unique<RankingService>(hub_));
    services_.push_back(std::make_unique<SocialService>(hub_, *rooms));
    services_.push_back(std::move(rooms));
    services_.push_back(std::make_unique<FarmBattleService>(hub_, farmService));
}

Client& GameServer::connect(Client::Outlet outlet) {
    return hub_.clients.add(std::move(outlet));
}

void GameServer::receive(Client& client, Message& request) {
    // The failed transaction has discarded its held messages, so the refusal goes out in a second
    // one of its own.
    if (!commitTogether([&] { hub_.router.route(client, request); })) {
        commitTogether([&] { client.refuse(refusal::kServerFault); });
    }
}

void GameServer::disconnect(Client& client) {
    commitTogether([&] { hub_.clients.remove(client); });
}

bool GameServer::runDueTimers() {
    return hub_.timers.runDue();
}

void GameServer::perform(const std::function<void()>& work) {
    commitTogether(work);
}

bool GameServer::commitTogether(const std::function<void()>& work) {
    // Nested work shares the outer transaction: an exception from it travels up to the outer call,
    // which undoes everything. True here therefore means that the work ran, not that it is
    // committed.
    if (working_) {
        work();
        return true;
    }
    working_ = true;
    // Changes made outside any request, as tests and tools make them, are the ones to go back to.
    farms_->settled();
    hub_.clients.hold();
    // The farms are saved inside the transaction, so a failed save undoes the rest of the work
    // too. The inner catch takes every exception, even those that survive lets through, because
    // the farms, the held messages and working_ must be put back in each case. Only then does the
    // rethrow reach survive, which logs a runtime_error and returns false.
    const bool stored = survive([&] {
        try {
            hub_.database.atomically([&] {
                work();
                farms_->saveChanges();
            });
        } catch (...) {
            farms_->rolledBack();
            hub_.clients.discardHeld();
            working_ = false;
            throw;
        }
    });
    if (!stored) return false;
    // The committed farms become the state that a later failure goes back to. working_ is cleared
    // before the messages leave, so work begun from then on opens a transaction of its own.
    farms_->settled();
    working_ = false;
    hub_.clients.release();
    return true;
}

}  // namespace tovin::server
