#include "LocalServer/Race/RaceModes.h"

#include "LocalServer/Race/RaceRoom.h"

namespace tovin::server {
namespace {

constexpr int kUsualBoard = 0;
constexpr int kAutumnFair = 1;

// What the listed rooms of every mode have in common; a mode gives them their names and scales their stakes.
struct Layout {
    int seats;
    int computers;
    int stakes;
    int board = kUsualBoard;
    bool running = false;
};

constexpr Layout kLayouts[] = {
    {4, 3, 1},
    {2, 1, 5},
    {4, 2, 10},
    {4, 4, 10, kUsualBoard, true},
    {4, 3, 20, kAutumnFair},
    {3, 2, 50},
    {2, 1, 100, kAutumnFair},
    {2, 2, 500, kUsualBoard, true},
    {4, 2, 1000},
};

using Names = std::array<const char*, std::size(kLayouts)>;

constexpr Names kClassicNames{"Pony Meadow", "Neck and Neck", "Village Green", "Sunday Derby", "Autumn Fair",
                              "Three Oaks",  "Maple Duel",    "Photo Finish",  "Grand Prix"};
constexpr Names kCrazyNames{"Hay Fever",      "Hoof to Hoof", "Stampede", "Wild Rodeo", "Leaf Storm",
                            "Triple Trouble", "Pumpkin Duel", "Dust Up",  "Thunder Run"};
constexpr Names kVipNames{"Silver Spur",  "Private Match", "Velvet Paddock", "Royal Cup",     "Amber Lodge",
                          "Triple Crown", "Golden Duel",   "Champions",      "Diamond Stakes"};

GameKind makeMode(RaceGame game, int matchStakes, int entryStakes, int lowestStake, const Names& names) {
    std::vector<Listing> listings;
    for (const Layout& layout : kLayouts) {
        const RoomSettings settings{names[listings.size()], layout.seats, layout.stakes * lowestStake, "",
                                    layout.board};
        listings.push_back({settings, layout.computers, layout.running});
    }
    return {.gameId = static_cast<int>(game),
            .mostSeats = race::kSeats,
            .matchStakes = matchStakes,
            .entryStakes = entryStakes,
            .listings = std::move(listings),
            .open = [](RoomSetup setup) { return std::make_unique<RaceRoom>(std::move(setup)); }};
}

}  // namespace

// The lowest stakes are what 200 KEN can enter, the least for which a list offers quick join.
std::vector<GameKind> raceModes() {
    return {
        makeMode(RaceGame::Classic, /*matchStakes*/ 10, /*entryStakes*/ 20, /*lowestStake*/ 10, kClassicNames),
        makeMode(RaceGame::Crazy, /*matchStakes*/ 10, /*entryStakes*/ 20, /*lowestStake*/ 10, kCrazyNames),
        makeMode(RaceGame::Vip, /*matchStakes*/ 2, /*entryStakes*/ 4, /*lowestStake*/ 50, kVipNames),
    };
}

}  // namespace tovin::server
