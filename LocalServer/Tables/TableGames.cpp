/*
 * Describes each table game as a GameKind: its number, its seats, what a player must hold to
 * enter, its standing rooms and the function that opens one. Rows of Layout become listings
 * through listingsOf, tienLen and diceGame fill in what two games share, and tableGames gathers
 * the whole list. The listings keep pointers into the rows, which works because the rows last as
 * long as the program.
 */
#include "LocalServer/Tables/TableGames.h"

#include "LocalServer/Tables/LotoRoom.h"
#include "LocalServer/Tables/MauBinhRoom.h"
#include "LocalServer/Tables/NgauCaiRoom.h"
#include "LocalServer/Tables/NgauRuaRoom.h"
#include "LocalServer/Tables/TienLenRoom.h"

namespace tovin::server {
namespace {

// One row of a room table. A row ending in 4, 3, 100 has four seats, three computer players and a
// stake of 100, and no game under way, since running is false unless the row says otherwise.
struct Layout {
    Text name;
    int seats;
    int computers;
    int stake;
    bool running = false;
};

// Names in English, Vietnamese, Chinese and German.
constexpr Layout kTienLenRooms[] = {
    {{"Morning Tea", "Trà Sáng", "早茶", "Morgentee"}, 4, 3, 100},
    {{"Two of Hearts", "Hai Cơ", "红心二", "Herz Zwei"}, 2, 1, 100},
    {{"Market Square", "Chợ Phiên", "集市广场", "Marktplatz"}, 4, 2, 200},
    {{"Old Willow", "Cây Liễu Già", "老柳树", "Alte Weide"}, 3, 2, 500},
    {{"Lantern Night", "Đèn Lồng", "灯笼夜", "Laternennacht"}, 4, 4, 500, true},
    {{"Duel at Dusk", "Chiều Tà", "黄昏对决", "Abendduell"}, 2, 1, 1000},
    {{"Silver Deck", "Bộ Bài Bạc", "银色牌局", "Silberblatt"}, 4, 3, 2000},
    {{"High Table", "Bàn Cao Thủ", "高手桌", "Meistertisch"}, 4, 2, 5000},
};

// These rooms belong to game 11, which asks for three stakes at the door: 300 KEN at the 100 table
// and 6000 at the 2000 table.
constexpr Layout kCountingRooms[] = {
    {{"Count the Cards", "Đếm Lá Bài", "数牌", "Karten zählen"}, 4, 3, 100},
    {{"Pair of Aces", "Đôi Át", "一对A", "Zwei Asse"}, 2, 1, 100},
    {{"Barn Dance", "Vũ Hội Làng", "谷仓舞会", "Scheunentanz"}, 4, 2, 200},
    {{"Straw Hats", "Nón Rơm", "草帽", "Strohhüte"}, 3, 2, 500},
    {{"Harvest Moon", "Trăng Rằm", "丰收月", "Erntemond"}, 4, 4, 500, true},
    {{"Last Card", "Lá Cuối", "最后一张", "Letzte Karte"}, 2, 1, 1000},
    {{"Golden Jack", "Bồi Vàng", "黄金J", "Goldbube"}, 4, 3, 2000},
};

// Mau Binh asks for three entry stakes as well, so the 1000 table needs 3000 KEN.
constexpr Layout kMauBinhRooms[] = {
    {{"Three Rows", "Ba Chi", "三墩", "Drei Reihen"}, 4, 3, 100},
    {{"Face to Face", "Đối Mặt", "面对面", "Auge in Auge"}, 2, 1, 100},
    {{"Orchard Gate", "Cổng Vườn", "果园门口", "Gartentor"}, 4, 2, 200},
    {{"Copper Kettle", "Ấm Đồng", "铜水壶", "Kupferkessel"}, 3, 2, 500},
    {{"Full House", "Cù Lũ", "葫芦", "Full House"}, 4, 4, 500, true},
    {{"Royal Flush", "Sảnh Rồng", "同花大顺", "Royal Flush"}, 2, 1, 1000},
    {{"Mill Pond", "Ao Cối Xay", "磨坊池塘", "Mühlenteich"}, 4, 3, 2000},
};

// The seats column must stay within the seven that lotoGame gives as the most. The running room
// has six computers for its seven seats, which leaves one free.
constexpr Layout kLotoRooms[] = {
    {{"Lucky Seven", "Bảy May Mắn", "幸运七", "Glückssieben"}, 7, 5, 100},
    {{"Corner Shop", "Quán Góc Phố", "街角小店", "Eckladen"}, 4, 3, 100},
    {{"Two Tickets", "Hai Tờ Vé", "两张票", "Zwei Lose"}, 2, 1, 200},
    {{"Fair Ground", "Bãi Hội", "游乐场", "Festplatz"}, 7, 6, 500, true},
    {{"Big Wheel", "Đu Quay", "摩天轮", "Riesenrad"}, 5, 4, 1000},
    {{"Gold Rush", "Cơn Sốt Vàng", "淘金热", "Goldrausch"}, 7, 4, 2000},
};

constexpr Layout kNgauCaiRooms[] = {
    {{"Bowl and Bones", "Bát Xúc Xắc", "碗与骰", "Schale & Würfel"}, 6, 4, 100},
    {{"Village Bank", "Nhà Cái Làng", "村口庄家", "Dorfbank"}, 4, 3, 100},
    {{"Two Bowls", "Hai Cái Bát", "两只碗", "Zwei Schalen"}, 2, 1, 200},
    {{"Rolling Hills", "Đồi Xanh", "起伏山丘", "Sanfte Hügel"}, 6, 5, 500, true},
    {{"Three Sixes", "Ba Con Sáu", "三个六", "Drei Sechsen"}, 5, 3, 1000},
    {{"Jade Bowl", "Bát Ngọc", "玉碗", "Jadeschale"}, 6, 4, 2000},
};

constexpr Layout kNgauRuaRooms[] = {
    {{"Shake and Show", "Lắc Rồi Mở", "摇一摇", "Schütteln"}, 6, 4, 100},
    {{"Lucky Triple", "Bộ Ba Hên", "幸运三连", "Glücksdrilling"}, 4, 3, 100},
    {{"Head to Head", "Đối Đầu", "正面交锋", "Mann gegen Mann"}, 2, 1, 200},
    {{"Festival Drum", "Trống Hội", "节庆鼓", "Festtrommel"}, 6, 5, 500, true},
    {{"High Roller", "Tay Chơi Lớn", "豪客", "Hoher Einsatz"}, 5, 3, 1000},
    {{"Golden Bowl", "Bát Vàng", "金碗", "Goldschale"}, 6, 4, 2000},
};

// The most seats at either dice game, and so the ceiling for the seats column in both dice tables
// above.
constexpr int kDiceSeats = 6;

// Taking the array by reference lets N be deduced from the table, so a row can be added without
// changing a count.
template <std::size_t N>
std::vector<Listing> listingsOf(const Layout (&layouts)[N]) {
    std::vector<Listing> listings;
    for (const Layout& layout : layouts) {
        // The settings own a copy of the English name but only point at the full Text. The loop
        // must therefore go by reference: a pointer into a copied row would dangle as soon as the
        // loop moved on.
        const RoomSettings settings{std::string(layout.name.english), layout.seats, layout.stake, "", 0, &layout.name};
        listings.push_back({settings, layout.computers, layout.running});
    }
    return listings;
}

// A player must hold the stake to sit down, and three stakes when the cards left are counted.
GameKind tienLen(int gameId, int entryStakes, std::vector<Listing> listings) {
    // TienLenRoom keeps its players in an array of tienlen::kSeats, indexed by seat number, so
    // mostSeats must not go above it.
    return {.gameId = gameId,
            .mostSeats = tienlen::kSeats,
            .matchStakes = 1,
            .entryStakes = entryStakes,
            .listings = std::move(listings),
            .open = [](RoomSetup setup) { return std::make_unique<TienLenRoom>(std::move(setup)); }};
}

}  // namespace

// Builds a new GameKind with its own listings on each call, for tableGames and for callers that
// want loto alone.
GameKind lotoGame() {
    return {.gameId = 10,
            .mostSeats = 7,
            .matchStakes = 1,
            .entryStakes = 1,
            .listings = listingsOf(kLotoRooms),
            .open = [](RoomSetup setup) { return std::make_unique<LotoRoom>(std::move(setup)); }};
}

// The caller names the room class and N follows from the table. DiceTable must be constructible
// from a RoomSetup, as open does nothing else.
template <class DiceTable, std::size_t N>
GameKind diceGame(int gameId, const Layout (&layouts)[N]) {
    return {.gameId = gameId,
            .mostSeats = kDiceSeats,
            .matchStakes = 1,
            .entryStakes = 1,
            .listings = listingsOf(layouts),
            .open = [](RoomSetup setup) { return std::make_unique<DiceTable>(std::move(setup)); }};
}

// The number 11 is also what TienLenRoom::counting tests for, so the two must change together.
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
