/*
 * Keeps the shop's breeds and items in two constant tables compiled into the program and looks
 * entries up by id. The tables are private to this file: callers get a read-only span of a whole
 * table, or a pointer to one entry. Both lookups pass their table's span through one shared
 * template, which scans from the front. Nothing here is allocated, changed or locked, so the
 * functions can be called in any order and from any thread, and the spans and pointers stay valid
 * while the program runs.
 */
#include "LocalServer/Store/Catalogue.h"

#include <algorithm>

namespace tovin::server {
namespace {

// clang-format off
// Id, level, list price and price. Four breeds fall into each of the shop's five classes.
constexpr Breed kBreeds[] = {
    {1, 1, 2'000, 2'000, {"Chestnut", "Ngựa Hồng", "栗色马", "Fuchs"},
     {"A friendly first horse with a copper coat.", "Chú ngựa đầu tiên thân thiện, lông màu đồng.",
      "毛色如铜、性情友善的入门好马。", "Ein freundliches erstes Pferd mit Kupferfell."}},
    {2, 3, 3'000, 3'000, {"Bay", "Ngựa Tía", "枣骝马", "Brauner"},
     {"Steady on every track, in any weather.", "Vững bước trên mọi đường đua, bất kể nắng mưa.",
      "无论晴雨，每条赛道都跑得稳。", "Trittsicher auf jeder Bahn, bei jedem Wetter."}},
    {3, 6, 5'000, 4'000, {"Dapple grey", "Xám Đốm", "菊花青", "Apfelschimmel"},
     {"Calm as a cloud until the dice roll.", "Êm như mây cho tới khi xúc xắc lăn.",
      "骰子落下之前，安静得像一朵云。", "Ruhig wie eine Wolke, bis die Würfel fallen."}},
    {4, 10, 8'000, 8'000, {"Palomino", "Ngựa Kim", "银鬃马", "Palomino"},
     {"Sunshine on four legs.", "Tia nắng trên bốn vó.",
      "四蹄之上的一缕阳光。", "Sonnenschein auf vier Beinen."}},
    {5, 15, 12'000, 12'000, {"Pinto", "Ngựa Khoang", "花斑马", "Schecke"},
     {"No two patches are alike.", "Không mảng lông nào giống mảng nào.",
      "身上的花斑没有两块相同。", "Kein Fleck gleicht dem anderen."}},
    {6, 22, 16'000, 16'000, {"Black", "Ngựa Ô", "乌骓", "Rappe"},
     {"Proud, glossy and quick to kick.", "Kiêu hãnh, bóng mượt và đá rất nhanh.",
      "高傲油亮，出蹄飞快。", "Stolz, glänzend und schnell mit dem Huf."}},
    {7, 30, 24'000, 20'000, {"Snow white", "Bạch Mã", "白雪马", "Schimmel"},
     {"Spotless even after the muddiest race.", "Vẫn trắng tinh sau cuộc đua lấm lem nhất.",
      "再泥泞的比赛之后也一尘不染。", "Makellos selbst nach dem schlammigsten Rennen."}},
    {8, 40, 30'000, 30'000, {"Buckskin", "Hoàng Phiêu", "黄骠马", "Falbe"},
     {"A tough runner from the dry plains.", "Tay đua bền bỉ đến từ thảo nguyên.",
      "来自旷野的耐力好手。", "Ein zäher Läufer aus der Steppe."}},
    {9, 45, 40'000, 40'000, {"Appaloosa", "Ngựa Đốm", "豹斑马", "Tigerschecke"},
     {"One spot for every race it has won.", "Mỗi đốm là một lần về nhất.",
      "每个斑点都是一场胜利。", "Ein Tupfen für jedes gewonnene Rennen."}},
    {10, 60, 55'000, 55'000, {"Zebra", "Ngựa Vằn", "斑马", "Zebra"},
     {"Born in racing stripes.", "Sinh ra đã khoác áo đua.",
      "天生一身赛跑条纹。", "Mit Rennstreifen geboren."}},
    {11, 75, 75'000, 60'000, {"Strawberry roan", "Hồng Dâu", "红沙马", "Rotschimmel"},
     {"Looks sweet, kicks hard.", "Trông ngọt ngào, đá thì đau.",
      "模样甜美，蹄下无情。", "Sieht süß aus, tritt kräftig zu."}},
    {12, 90, 90'000, 90'000, {"Silver", "Ngân Mã", "白银马", "Silberglanz"},
     {"Shines like a new cup.", "Sáng như chiếc cúp mới.",
      "像崭新的奖杯一样闪亮。", "Glänzt wie ein neuer Pokal."}},
    {13, 100, 120'000, 120'000, {"Ember", "Hỏa Mã", "烈焰驹", "Glut"},
     {"Leaves sparks wherever it steps.", "Đi tới đâu, lửa tóe tới đó.",
      "所到之处火花四溅。", "Sprüht Funken bei jedem Schritt."}},
    {14, 105, 150'000, 150'000, {"Frost", "Băng Mã", "寒霜驹", "Frost"},
     {"Keeps a cool head in a hot race.", "Lạnh lùng giữa cuộc đua nóng bỏng.",
      "赛况再激烈也保持冷静。", "Bewahrt im heißesten Rennen einen kühlen Kopf."}},
    {15, 110, 200'000, 160'000, {"Jade", "Ngọc Bích", "翡翠驹", "Jade"},
     {"Said to bring luck to the dice.", "Tương truyền mang may mắn cho xúc xắc.",
      "据说能给骰子带来好运。", "Soll den Würfeln Glück bringen."}},
    {16, 115, 240'000, 240'000, {"Midnight", "Dạ Mã", "子夜驹", "Mitternacht"},
     {"Carries the night sky in its mane.", "Mang cả trời đêm trên bờm.",
      "鬃毛里藏着整片夜空。", "Trägt den Nachthimmel in der Mähne."}},
    {17, 120, 300'000, 300'000, {"Golden", "Hoàng Kim", "黄金驹", "Goldstück"},
     {"Worth its weight in KEN.", "Quý như vàng ròng.",
      "身价堪比黄金。", "Sein Gewicht in KEN wert."}},
    {18, 130, 450'000, 360'000, {"Rainbow", "Cầu Vồng", "彩虹驹", "Regenbogen"},
     {"Brings fair weather to the fair.", "Mang trời đẹp đến hội làng.",
      "为集市带来好天气。", "Bringt schönes Wetter zum Jahrmarkt."}},
    {19, 140, 600'000, 600'000, {"Unicorn", "Kỳ Lân", "独角兽", "Einhorn"},
     {"Always wins by a horn.", "Luôn về trước một chiếc sừng.",
      "总能以一角之差获胜。", "Gewinnt stets um eine Hornlänge."}},
    {20, 150, 900'000, 900'000, {"Pegasus", "Thiên Mã", "天马", "Pegasus"},
     {"Its hooves hardly touch the track.", "Vó gần như không chạm đất.",
      "四蹄几乎不沾赛道。", "Seine Hufe berühren kaum die Bahn."}},
};

// A board needs a map package of the same id in the web root.
constexpr ItemKind kItemKinds[] = {
    {1, ItemType::Board, 20'000, 15'000, {"Autumn fair", "Hội mùa thu", "秋日集市", "Herbstmarkt"},
     {"Race among golden leaves in the rooms you own.", "Đua giữa lá vàng trong phòng của bạn.",
      "在自己的房间里踏着金色落叶赛跑。", "Rennen im goldenen Laub, in deinen eigenen Räumen."}},
    {2, ItemType::Gear, 2'000, 2'000, {"Lucky horseshoe", "Móng ngựa may mắn", "幸运马蹄铁", "Glückshufeisen"},
     {"A keepsake for the stable door.", "Vật kỷ niệm treo cửa chuồng.",
      "挂在马厩门上的纪念品。", "Ein Andenken für die Stalltür."}},
    {3, ItemType::Gear, 500, 500, {"Carrot", "Cà rốt", "胡萝卜", "Möhre"},
     {"Every horse's favourite.", "Món khoái khẩu của mọi chú ngựa.",
      "每匹马的最爱。", "Die mag jedes Pferd."}},
    {4, ItemType::Gear, 5'000, 5'000, {"Saddle", "Yên ngựa", "马鞍", "Sattel"},
     {"Stitched by the village saddler.", "Do thợ yên trong làng khâu tay.",
      "村里的鞍匠亲手缝制。", "Vom Sattler des Dorfes genäht."}},
    {5, ItemType::Gear, 3'000, 3'000, {"Rosette", "Huy hiệu hoa", "花结奖章", "Siegerschleife"},
     {"For the best horse of the fair.", "Dành cho chú ngựa giỏi nhất hội.",
      "献给集市上最棒的马。", "Für das beste Pferd des Jahrmarkts."}},
    {6, ItemType::Gear, 8'000, 8'000, {"Golden dice", "Xúc xắc vàng", "黄金骰子", "Goldwürfel"},
     {"Too fine to throw.", "Đẹp đến mức chẳng nỡ gieo.",
      "精美得舍不得掷。", "Zu schön zum Werfen."}},
};
// clang-format on

template <class Entry>
const Entry* findById(std::span<const Entry> entries, int id) {
    // The projection &Entry::id compares each entry's id with the number asked for, so an id need
    // not match its entry's position and a table may be reordered or have gaps. The scan stops at
    // the first match; were an id given twice, the later entry could never be found. With 20
    // breeds and 6 items a linear search is enough.
    const auto found = std::ranges::find(entries, id, &Entry::id);
    // The span is a copy, but its iterator refers to the table itself, so the pointer outlives
    // this call. An id outside the table, such as 0, -1 or 21 for a breed, runs to the end and
    // gives null.
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

// An entry's level also sets its fighting figures: level 30 gives 10 + 2 * 30 = 70 damage and a
// strike every 3 - 30 / 30 = 2 seconds, while at level 150 the sum 3 - 5 falls below the floor and
// becomes 1. Changing a level in the table therefore shifts all of these.
std::span<const Breed> breeds() {
    return kBreeds;
}

// Breeds and items are numbered separately, both from 1, so an id means nothing without its table:
// 3 is the dapple grey among the breeds and the carrot among the items.
std::span<const ItemKind> itemKinds() {
    return kItemKinds;
}

// Horses::add stores the breed's id in the horse's row, so giving an entry another id would turn
// horses already stored into a different breed, or leave them with none.
const Breed* findBreed(int id) {
    // Goes through breeds() because the template deduces Entry from a span; the bare array would
    // not convert during deduction. For id 7 it passes six entries and returns the snow white,
    // listed at 24'000 and priced at 20'000.
    return findById(breeds(), id);
}

const ItemKind* findItemKind(int id) {
    return findById(itemKinds(), id);
}

}  // namespace tovin::server
