/*
 * Holds the fixed table of prizes and draws from it by weight. A prize's chance is its share of
 * the sum of all chances, which draw adds up on each call, so the table can change without a
 * second number to keep in step. Both prizes and draw hand out references into one static table,
 * which stay valid for the whole run. pictureIn picks the picture whose number is written the way
 * the player's language groups thousands.
 */
#include "LocalServer/SideGames/WheelPrizes.h"

#include <numeric>

namespace tovin::server::wheel {

// In each row the KEN amount stands before the chance. The chances add up to 10,000, and
// SpinService shows them as percent by dividing by 100, so a changed chance should be balanced by
// another to keep that true. The table pays 402.5 KEN a turn on average: 22 + 32 + 50 + 70 + 125 +
// 100 + 3.5, in the order of the rows. The ids also serve as the card slots sent to the client, so
// they have to stay distinct.
const std::array<Prize, kPrizeCount>& prizes() {
    static const std::array<Prize, kPrizeCount> all{{
        {1,
         PrizeKind::Ken,
         "ken100",
         100,
         2200,
         {"100 KEN", "100 KEN", "100 KEN", "100 KEN"},
         {"100 KEN for your purse.", "Bạn nhận được 100 KEN.", "你获得了100 KEN。", "100 KEN für deinen Beutel."}},
        {2,
         PrizeKind::Ken,
         "ken200",
         200,
         1600,
         {"200 KEN", "200 KEN", "200 KEN", "200 KEN"},
         {"200 KEN for your purse.", "Bạn nhận được 200 KEN.", "你获得了200 KEN。", "200 KEN für deinen Beutel."}},
        {3,
         PrizeKind::Ken,
         "ken500",
         500,
         1000,
         {"500 KEN", "500 KEN", "500 KEN", "500 KEN"},
         {"500 KEN for your purse.", "Bạn nhận được 500 KEN.", "你获得了500 KEN。", "500 KEN für deinen Beutel."}},
        {4,
         PrizeKind::Ken,
         "ken1000",
         1'000,
         700,
         {"1,000 KEN", "1.000 KEN", "1,000 KEN", "1.000 KEN"},
         {"1,000 KEN for your purse.", "Bạn nhận được 1.000 KEN.", "你获得了1,000 KEN。",
          "1.000 KEN für deinen Beutel."}},
        {5,
         PrizeKind::Ken,
         "ken5000",
         5'000,
         250,
         {"5,000 KEN", "5.000 KEN", "5,000 KEN", "5.000 KEN"},
         {"5,000 KEN: a lucky day!", "5.000 KEN: hôm nay bạn thật may mắn!", "5,000 KEN：今天真走运！",
          "5.000 KEN: ein Glückstag!"}},
        {6,
         PrizeKind::Ken,
         "ken20000",
         20'000,
         50,
         {"20,000 KEN", "20.000 KEN", "20,000 KEN", "20.000 KEN"},
         {"The jackpot: 20,000 KEN!", "Giải đặc biệt: 20.000 KEN!", "头奖：20,000 KEN！",
          "Der Hauptgewinn: 20.000 KEN!"}},
        {7,
         PrizeKind::ExtraSpin,
         "spin",
         0,
         800,
         {"Another spin", "Thêm một lượt", "再转一次", "Noch eine Runde"},
         {"One more spin for today.", "Bạn được thêm một lượt quay hôm nay.", "今天可以再转一次。",
          "Heute darfst du noch einmal drehen."}},
        {8,
         PrizeKind::GiftCode,
         "giftcode",
         0,
         300,
         {"Gift code", "Mã quà tặng", "礼品码", "Geschenkcode"},
         {"A gift code to keep.", "Một mã quà tặng dành cho bạn.", "一个送给你的礼品码。",
          "Ein Geschenkcode für dich."}},
        {9,
         PrizeKind::Blank,
         "hay",
         0,
         800,
         {"Hay", "Cỏ khô", "干草", "Heu"},
         {"Only a bale of hay. Better luck next time!", "Chỉ là một bó cỏ khô. Lần sau may mắn hơn nhé!",
          "只是一捆干草，下次好运！", "Nur ein Ballen Heu. Nächstes Mal mehr Glück!"}},
        {10,
         PrizeKind::Blank,
         "carrot",
         0,
         800,
         {"Carrot", "Cà rốt", "胡萝卜", "Karotte"},
         {"A carrot for your pony. Try another card!", "Một củ cà rốt cho chú ngựa. Thử lá bài khác nhé!",
          "给小马一根胡萝卜。再试一张牌吧！", "Eine Karotte für dein Pony. Versuch eine andere Karte!"}},
        {11,
         PrizeKind::Blank,
         "clover",
         0,
         800,
         {"Clover", "Cỏ ba lá", "三叶草", "Kleeblatt"},
         {"A clover, but no prize this time.", "Cỏ ba lá, nhưng lần này không có quà.", "一片三叶草，这次没有奖品。",
          "Ein Kleeblatt, aber diesmal kein Preis."}},
        {12,
         PrizeKind::Ken,
         "ken50",
         50,
         700,
         {"50 KEN", "50 KEN", "50 KEN", "50 KEN"},
         {"50 KEN for your purse.", "Bạn nhận được 50 KEN.", "你获得了50 KEN。", "50 KEN für deinen Beutel."}},
    }};
    return all;
}

// 5,000 KEN adds the comma mark to "ken5000" for English and Chinese, while Vietnamese and German,
// which write 5.000, get the plain name. 500 has no separator in any language and keeps its one
// picture.
std::string pictureIn(const Prize& prize, Language language) {
    constexpr Ken kFirstGrouped = 1'000;
    // The kind is checked as well as the amount, since only KEN pictures show a number that could
    // need grouping.
    const bool grouped = prize.kind == PrizeKind::Ken && prize.ken >= kFirstGrouped;
    const bool commas = language == Language::English || language == Language::Chinese;
    std::string name(prize.picture);
    if (grouped && commas) name += kCommaGrouped;
    return name;
}

const Prize& draw(Random& random) {
    const auto& all = prizes();
    // Summed from the table, so the draw stays fair to the weights even if they no longer add up
    // to 10,000.
    const int total =
        std::accumulate(all.begin(), all.end(), 0, [](int sum, const Prize& p) { return sum + p.chance; });
    // Tickets start at 1 and a prize wins when the rest reaches 0, so each prize owns exactly as
    // many tickets as its chance. 2,200 still wins prize 1, and 2,201 goes on to prize 2. Ticket
    // 3,900 leaves 1,700, then 100, then -900, and wins prize 3 with 500 KEN.
    int ticket = random.between(1, total);
    for (const Prize& prize : all) {
        ticket -= prize.chance;
        if (ticket <= 0) return prize;
    }
    // The ticket is at most the sum of the chances, so the loop has returned by the last prize.
    // This line only gives the function a value on every path.
    return all.back();
}

}  // namespace tovin::server::wheel
