#include "LocalServer/Tables/TableGames.h"

#include "LocalServer/Tables/LotoRoom.h"
#include "LocalServer/Tables/MauBinhRoom.h"
#include "LocalServer/Tables/NgauCaiRoom.h"
#include "LocalServer/Tables/NgauRuaRoom.h"
#include "LocalServer/Tables/TienLenRoom.h"

namespace tovin::server {
namespace {

struct Layout {
    const char* name;
    int seats;
    int computers;
    int stake;
    bool running = false;
};

constexpr Layout kTienLenRooms[] = {
    {"Morning Tea", 4, 3, 100},  {"Two of Hearts", 2, 1, 100},       {"Market Square", 4, 2, 200},
    {"Old Willow", 3, 2, 500},   {"Lantern Night", 4, 4, 500, true}, {"Duel at Dusk", 2, 1, 1000},
    {"Silver Deck", 4, 3, 2000}, {"High Table", 4, 2, 5000},
};

constexpr Layout kCountingRooms[] = {
    {"Count the Cards", 4, 3, 100}, {"Pair of Aces", 2, 1, 100},       {"Barn Dance", 4, 2, 200},
    {"Straw Hats", 3, 2, 500},      {"Harvest Moon", 4, 4, 500, true}, {"Last Card", 2, 1, 1000},
    {"Golden Jack", 4, 3, 2000},
};

constexpr Layout kMauBinhRooms[] = {
    {"Three Rows", 4, 3, 100},    {"Face to Face", 2, 1, 100},     {"Orchard Gate", 4, 2, 200},
    {"Copper Kettle", 3, 2, 500}, {"Full House", 4, 4, 500, true}, {"Royal Flush", 2, 1, 1000},
    {"Mill Pond", 4, 3, 2000},
};

constexpr Layout kLotoRooms[] = {
    {"Lucky Seven", 7, 5, 100},       {"Corner Shop", 4, 3, 100}, {"Two Tickets", 2, 1, 200},
    {"Fair Ground", 7, 6, 500, true}, {"Big Wheel", 5, 4, 1000},  {"Gold Rush", 7, 4, 2000},
};

constexpr Layout kNgauCaiRooms[] = {
    {"Bowl and Bones", 6, 4, 100},      {"Village Bank", 4, 3, 100}, {"Two Bowls", 2, 1, 200},
    {"Rolling Hills", 6, 5, 500, true}, {"Three Sixes", 5, 3, 1000}, {"Jade Bowl", 6, 4, 2000},
};

constexpr Layout kNgauRuaRooms[] = {
    {"Shake and Show", 6, 4, 100},      {"Lucky Triple", 4, 3, 100}, {"Head to Head", 2, 1, 200},
    {"Festival Drum", 6, 5, 500, true}, {"High Roller", 5, 3, 1000}, {"Golden Bowl", 6, 4, 2000},
};

constexpr int kDiceSeats = 6;

template <std::size_t N>
std::vector<Listing> listingsOf(const Layout (&layouts)[N]) {
    std::vector<Listing> listings;
    for (const Layout& layout : layouts) {
        listings.push_back({{layout.name, layout.seats, layout.stake}, layout.computers, layout.running});
    }
    return listings;
}

// A player must hold the stake to sit down, and three stakes when the cards left are counted.
GameKind tienLen(int gameId, int entryStakes, std::vector<Listing> listings) {
    return {.gameId = gameId,
            .mostSeats = tienlen::kSeats,
            .matchStakes = 1,
            .entryStakes = entryStakes,
            .listings = std::move(listings),
            .open = [](RoomSetup setup) { return std::make_unique<TienLenRoom>(std::move(setup)); }};
}

}  // namespace

GameKind lotoGame() {
    return {.gameId = 10,
            .mostSeats = 7,
            .matchStakes = 1,
            .entryStakes = 1,
            .listings = listingsOf(kLotoRooms),
            .open = [](RoomSetup setup) { return std::make_unique<LotoRoom>(std::move(setup)); }};
}

template <class DiceTable, std::size_t N>
GameKind diceGame(int gameId, const Layout (&layouts)[N]) {
    return {.gameId = gameId,
            .mostSeats = kDiceSeats,
            .matchStakes = 1,
            .entryStakes = 1,
            .listings = listingsOf(layouts),
            .open = [](RoomSetup setup) { return std::make_unique<DiceTable>(std::move(setup)); }};
}

std::vector<GameKind> tableGames() {
    return {
        tienLen(8, 1, listingsOf(kTienLenRooms)),
        tienLen(11, 3, listingsOf(kCountingRooms)),
        {.gameId = 9,
         .mostSeats = maubinh::kSeats,
         .matchStakes = 1,
         .entryStakes = 3,
         .listings = listingsOf(kMauBinhRooms),
         .open = [](RoomSetup setup) { return std::make_unique<MauBinhRoom>(std::move(setup)); }},
        lotoGame(),
        diceGame<NgauCaiRoom>(5, kNgauCaiRooms),
        diceGame<NgauRuaRoom>(4, kNgauRuaRooms),
    };
}

}  // namespace tovin::server
