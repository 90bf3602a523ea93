/*
 * Builds the three modes from one table of room layouts, a table of names for each mode, and the
 * mode's stakes. Layouts and names are matched by index, so a row moved in one table must move in
 * all of them. Every mode opens the same room class, which tells the crazy rules by the game id.
 */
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
    // A multiple of the mode's lowest stake, not an amount of KEN.
    int stakes;
    int board = kUsualBoard;
    bool running = false;
};

// The running rows have a computer player for every seat, as nobody else is there to race; the
// others leave one or two seats free.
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

using Names = std::array<Text, std::size(kLayouts)>;

// English, Vietnamese, Chinese, German.
constexpr Names kClassicNames{{
    {"Pony Meadow", "Đồng Cỏ Non", "小马草地", "Ponywiese"},
    {"Neck and Neck", "Sát Nút", "齐头并进", "Kopf an Kopf"},
    {"Village Green", "Sân Làng", "村口草坪", "Dorfanger"},
    {"Sunday Derby", "Ngày Hội Đua", "周日赛马", "Sonntagsderby"},
    {"Autumn Fair", "Hội Mùa Thu", "秋日集市", "Herbstmarkt"},
    {"Three Oaks", "Ba Cây Sồi", "三棵橡树", "Drei Eichen"},
    {"Maple Duel", "Rừng Phong", "枫林对决", "Ahornduell"},
    {"Photo Finish", "Về Đích", "毫厘之争", "Fotofinish"},
    {"Grand Prix", "Giải Lớn", "大奖赛", "Großer Preis"},
}};
// The array's size is that of kLayouts, so a name too many does not compile.
constexpr Names kCrazyNames{{
    {"Hay Fever", "Sốt Cỏ Khô", "干草热", "Heuschnupfen"},
    {"Hoof to Hoof", "Móng Kề Móng", "蹄碰蹄", "Huf an Huf"},
    {"Stampede", "Phi Loạn Xạ", "万马奔腾", "Stampede"},
    {"Wild Rodeo", "Rodeo Hoang Dã", "狂野竞技", "Wildes Rodeo"},
    {"Leaf Storm", "Bão Lá Vàng", "落叶风暴", "Laubsturm"},
    {"Triple Trouble", "Ba Rắc Rối", "三重麻烦", "Dreierpech"},
    {"Pumpkin Duel", "So Tài Bí Ngô", "南瓜对决", "Kürbisduell"},
    {"Dust Up", "Bụi Mù Trời", "尘土飞扬", "Staubwolke"},
    {"Thunder Run", "Phi Như Sấm", "雷霆飞奔", "Donnerlauf"},
}};
// By index, Royal Cup and Champions are the running races here.
constexpr Names kVipNames{{
    {"Silver Spur", "Cựa Bạc", "银马刺", "Silbersporn"},
    {"Private Match", "Trận Riêng", "私人赛", "Privatrennen"},
    {"Velvet Paddock", "Sân Nhung", "丝绒马场", "Samtkoppel"},
    {"Royal Cup", "Cúp Hoàng Gia", "皇家杯", "Königspokal"},
    {"Amber Lodge", "Nhà Hổ Phách", "琥珀山庄", "Bernsteinhof"},
    {"Triple Crown", "Vương Miện", "三冠王", "Dreifache Krone"},
    {"Golden Duel", "So Tài Vàng", "黄金对决", "Goldduell"},
    {"Champions", "Nhà Vô Địch", "冠军赛", "Meister"},
    {"Diamond Stakes", "Kim Cương", "钻石大赛", "Diamantpreis"},
}};

GameKind makeMode(RaceGame game, int matchStakes, int entryStakes, int lowestStake, const Names& names) {
    std::vector<Listing> listings;
    for (const Layout& layout : kLayouts) {
        // One listing is added per layout at the end of each round, so the size so far is the
        // index of the current row.
        const Text& name = names[listings.size()];
        // The settings keep a pointer to the name, so the table must outlive them, as the
        // constants above do. A layout of 20 stakes with a lowest stake of 50 gives a room stake
        // of 1000 KEN.
        const RoomSettings settings{
            std::string(name.english), layout.seats, layout.stakes * lowestStake, "", layout.board, &name};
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
    // Entry stakes times lowest stake comes to 200 in each mode: 20 * 10 or 4 * 50. Change one and
    // the other has to follow.
    return {
        makeMode(RaceGame::Classic, /*matchStakes*/ 10, /*entryStakes*/ 20, /*lowestStake*/ 10, kClassicNames),
        makeMode(RaceGame::Crazy, /*matchStakes*/ 10, /*entryStakes*/ 20, /*lowestStake*/ 10, kCrazyNames),
        makeMode(RaceGame::Vip, /*matchStakes*/ 2, /*entryStakes*/ 4, /*lowestStake*/ 50, kVipNames),
    };
}

}  // namespace tovin::server
