/*
 * Holds the farm's fixed data as constant tables, one for each sort of thing, and looks rows up by
 * meta id. The rule functions keep only meta ids in a farm and come back here for sizes, times and
 * yields, so an id that farms already hold must keep its row. Rows are static, so a pointer or
 * span to them never goes stale. The order of the seed rows matters too, because other code picks
 * seeds by position.
 */
#include "LocalServer/Farm/FarmCatalogue.h"

#include <algorithm>

namespace tovin::server::farm {
namespace {

using namespace kind;

// Each level of a building is a row of its own, linked by the upgrade's meta id: 801 leads to 802
// in 600 seconds for 2000, and 802 ends the chain with 0. The capacity counts goods for a
// storehouse but foals for a barn. New farms are built from 801, 1101, 1001, 401 and 501 by
// number, so those rows must stay.
constexpr BuildingMeta kBuildings[] = {
    {801,
     House,
     1,
     0,
     {"Farmhouse", "Where the farm is run from.", "Nhà chính", "Nơi điều hành nông trại."},
     4,
     4,
     60,
     0,
     1000,
     802,
     600,
     2000,
     "house1",
     1,
     false},
    {802,
     House,
     2,
     // What the upgrade to it costs.
     2000,
     {"Farmhouse", "A bigger house opens more land.", "Nhà chính", "Nhà lớn hơn mở thêm đất."},
     4,
     4,
     80,
     0,
     1500,
     0,
     0,
     0,
     "house2",
     2,
     false},
    {1101,
     Storage,
     1,
     0,
     {"Storehouse", "Keeps crops, seeds and tools.", "Nhà kho", "Cất nông sản, hạt giống và dụng cụ."},
     3,
     3,
     40,
     60,
     600,
     1102,
     300,
     1500,
     "storage1",
     1,
     false},
    {1102,
     Storage,
     2,
     1500,
     {"Storehouse", "Room for 100 things.", "Nhà kho", "Chứa được 100 món."},
     3,
     3,
     50,
     100,
     900,
     0,
     0,
     0,
     "storage2",
     1,
     false},
    {1001,
     Market,
     1,
     0,
     {"Market stall", "Sell what the farm grows.", "Sạp chợ", "Bán những gì nông trại trồng."},
     3,
     3,
     40,
     0,
     0,
     0,
     0,
     0,
     "market1",
     1,
     false},
    {401,
     Barn,
     1,
     3000,
     {"Barn", "Home of four foals.", "Chuồng ngựa", "Nơi ở của bốn chú ngựa con."},
     4,
     4,
     60,
     4,
     800,
     0,
     0,
     0,
     "barn1",
     1,
     true},
    // A horse stationed in the watchtower defends the farm; its upgrade makes the tower sturdier.
    {3101,
     Defender,
     1,
     2500,
     {"Watchtower", "A horse stationed here guards the farm.", "Tháp canh", "Ngựa đóng ở đây canh giữ nông trại."},
     2,
     2,
     60,
     0,
     100,
     3102,
     600,
     2500,
     "tower1",
     1,
     true},
    {3102,
     Defender,
     2,
     2500,
     {"Watchtower", "Sturdier walls for its guard.", "Tháp canh", "Tường vững hơn cho ngựa canh."},
     2,
     2,
     70,
     0,
     150,
     0,
     0,
     0,
     "tower2",
     2,
     false},
    {501,
     Plot,
     1,
     200,
     {"Field", "Sow seeds here.", "Ruộng", "Gieo hạt ở đây."},
     1,
     1,
     0,
     0,
     100,
     0,
     0,
     0,
     "plot1",
     1,
     true},
    {201,
     Decoration,
     1,
     500,
     {"Flower bed", "Bright and cheerful.", "Bồn hoa", "Rực rỡ và vui tươi."},
     1,
     1,
     20,
     0,
     0,
     0,
     0,
     0,
     "flowerbed",
     1,
     true},
};

// After the names come the seconds to ripen, the seconds from ripe to ill, the harvest, the ill
// harvest, then the digestion time and experience for a foal. Wheat is ripe at 120 seconds and ill
// at 120 + 600 = 720. Wheat must stay first: new farms start with it and computer friends feed it.
// The second row is the other seed a new farm is given, and computer farms choose theirs by index.
constexpr SeedMeta kSeeds[] = {
    {601, 20, {"Wheat", "Ripe in two minutes.", "Lúa mì", "Chín sau hai phút."}, 120, 600, 4, 2, 60, 5, "wheat", 1},
    {602,
     40,
     {"Carrot", "Ripe in five minutes.", "Cà rốt", "Chín sau năm phút."},
     300,
     900,
     5,
     2,
     120,
     10,
     "carrot",
     1},
    {603,
     80,
     {"Corn", "Ripe in fifteen minutes.", "Ngô", "Chín sau mười lăm phút."},
     900,
     1800,
     6,
     3,
     240,
     20,
     "corn",
     2},
    {604, 30, {"Tomato", "Ripe in three minutes.", "Cà chua", "Chín sau ba phút."}, 180, 720, 4, 2, 90, 8, "tomato", 1},
    {605,
     35,
     {"Potato", "Ripe in four minutes.", "Khoai tây", "Chín sau bốn phút."},
     240,
     900,
     5,
     2,
     100,
     8,
     "potato",
     1},
    {606, 45, {"Pepper", "Ripe in six minutes.", "Ớt", "Chín sau sáu phút."}, 360, 900, 5, 2, 120, 10, "pepper", 1},
    {607,
     50,
     {"Eggplant", "Ripe in eight minutes.", "Cà tím", "Chín sau tám phút."},
     480,
     1200,
     5,
     3,
     150,
     12,
     "eggplant",
     1},
    {608,
     60,
     {"Pumpkin", "Ripe in ten minutes.", "Bí ngô", "Chín sau mười phút."},
     600,
     1200,
     6,
     3,
     180,
     15,
     "pumpkin",
     1},
    {609,
     90,
     {"Strawberry", "Ripe in twelve minutes.", "Dâu tây", "Chín sau mười hai phút."},
     720,
     1500,
     6,
     3,
     200,
     18,
     "strawberry",
     2},
};

// The two numbers after the names are the seconds of use and the experience gained; training reads
// them, so the bar keeps a foal busy for 300 seconds and gives it 15.
constexpr ToolMeta kTools[] = {
    {2101, Hammer, 100, {"Hammer", "Breaks a stone.", "Búa", "Đập vỡ đá."}, 0, 0, "hammer", 1},
    {2801, Shovel, 100, {"Shovel", "Fills a pond.", "Xẻng", "Lấp ao."}, 0, 0, "shovel", 1},
    {2901, Axe, 100, {"Axe", "Fells a tree.", "Rìu", "Đốn cây."}, 0, 0, "axe", 1},
    {3001,
     Dumbbell,
     150,
     {"Training bar", "A fed foal trains with it.", "Tạ", "Ngựa đã ăn tập với nó."},
     300,
     15,
     "dumbbell",
     1},
};

// A foal of this breed starts with 0 experience and is grown at 500.
constexpr FoalMeta kFoals[] = {
    {101, 2000, {"Foal", "Grows into a racer.", "Ngựa con", "Lớn lên thành ngựa đua."}, 500, 0, "foal1", 1, 20, 3},
};

// One lookup serves the tables, with Meta deduced from the span. The span is passed by value, yet
// the pointer returned is into the static table behind it, so it outlives the call.
template <class Meta>
const Meta* find(std::span<const Meta> metas, int metaId) {
    const auto found = std::ranges::find(metas, metaId, &Meta::metaId);
    return found == metas.end() ? nullptr : &*found;
}

}  // namespace

std::span<const BuildingMeta> buildings() {
    return kBuildings;
}

std::span<const SeedMeta> seeds() {
    return kSeeds;
}

std::span<const ToolMeta> tools() {
    return kTools;
}

std::span<const FoalMeta> foals() {
    return kFoals;
}

const BuildingMeta* findBuilding(int metaId) {
    return find(buildings(), metaId);
}

// No row has the id 0, so a plot whose seed id is 0 gets null here, which is how the growth rules
// know it is empty.
const SeedMeta* findSeed(int metaId) {
    return find(seeds(), metaId);
}

const ToolMeta* findTool(int metaId) {
    return find(tools(), metaId);
}

}  // namespace tovin::server::farm
