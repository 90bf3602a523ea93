/*
 * Tests the wheel of prizes, first as a table and then as spins on a running server. The table
 * tests check that the prizes differ, that their chances add up and that card pictures suit the
 * language. The spin tests read each reply in full and hold it against the prize table and the
 * bank. A reply has only a 32-bit balance, so the full one is picked out of the client's inbox
 * afterwards.
 */
#include <tuple>

#include "LocalServer/SideGames/WheelPrizes.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;
using LuckySpin = ServerTest;

// The fields with default values keep them when the spin won nothing.
struct Spin {
    int ken32;
    int freeSpins;
    bool won;
    std::int64_t prizeId = 0;
    int prizeKind = 0;
    std::string giftCode;
};

// Reads the fields in the order they are sent; the reads whose result is dropped only step over
// fields that no test needs. A spin without a prize returns early, before the prize's fields.
// After a prize, nothing may be missing or left over, which catches a field added to or lost from
// the reply.
Spin readSpin(Message reply) {
    Spin spin{};
    spin.ken32 = reply.readInt();
    reply.readInt();
    spin.freeSpins = reply.readInt();
    spin.won = reply.readBool();
    if (!spin.won) return spin;
    spin.prizeId = reply.readLong();
    reply.readInt();
    for (int text = 0; text < 8; ++text) reply.readStringUTF();
    reply.readStringUTF();
    spin.prizeKind = reply.readInt();
    reply.readStringUTF();
    for (int number = 0; number < 3; ++number) reply.readInt();
    spin.giftCode = reply.readStringUTF();
    EXPECT_FALSE(reply.isCutOff());
    EXPECT_EQ(reply.bytesLeft(), 0U);
    return spin;
}

// The last balance that the client was told.
Ken lastKen(TestClient& client) {
    // Stays at -1 if no balance was sent, which matches no real balance. Later messages overwrite
    // earlier ones, and each is copied because reading moves through it. The inbox is then
    // emptied, so the next call sees only newer messages.
    Ken ken = -1;
    for (const Message& message : client.inbox) {
        if (message.getCommand() == 13001 && message.getSubcommand() == 911) ken = Message(message).readLong();
    }
    client.takeAll();
    return ken;
}

const wheel::Prize& prizeOf(std::int64_t id) {
    // The id must be that of a prize on the board, since the search result is used unchecked.
    return *std::ranges::find(wheel::prizes(), id, &wheel::Prize::id);
}

TEST(WheelPrizes, FillTheBoardWithDistinctPrizesWhoseChancesAddUp) {
    std::set<std::int64_t> ids;
    std::set<std::string_view> pictures;
    int chances = 0;
    for (const auto& prize : wheel::prizes()) {
        ids.insert(prize.id);
        pictures.insert(prize.picture);
        chances += prize.chance;
        // Holds in both directions: a prize of money has an amount, and any other kind has none.
        EXPECT_EQ(prize.ken > 0, prize.kind == wheel::PrizeKind::Ken) << prize.id;
    }
    EXPECT_EQ(ids.size(), 12U);
    EXPECT_EQ(pictures.size(), 12U);
    // A chance is thus counted in ten-thousandths: 25 would mean 0.25 percent.
    EXPECT_EQ(chances, 10'000);
}

// Amounts from a thousand up are drawn grouped on their card, so each grouping has its picture.
TEST(WheelPrizes, NameTheCardWhoseFigureIsGroupedAsThePlayersLanguageGroupsIt) {
    const std::tuple<std::int64_t, Language, std::string_view> cases[] = {
        {6, Language::English, "ken20000_comma"}, {6, Language::Chinese, "ken20000_comma"},
        {6, Language::German, "ken20000"},        {6, Language::Vietnamese, "ken20000"},
        {4, Language::English, "ken1000_comma"},  {3, Language::English, "ken500"},
        {8, Language::Chinese, "giftcode"},       {9, Language::English, "hay"},
    };
    // 20,000 has a comma card for English and Chinese and the plain one for German and Vietnamese.
    // 500 needs no grouping, and cards without an amount keep one name.
    for (const auto& [id, language, picture] : cases) {
        EXPECT_EQ(wheel::pictureIn(prizeOf(id), language), picture) << id << " in " << static_cast<int>(language);
    }
}

TEST_F(LuckySpin, GivesTheDaysFreeSpinsAndPaysWhatTheCardsHold) {
    TestClient client(server(), "device");
    client.takeAll();
    int left = 3;
    for (int spins = 0; left > 0; ++spins) {
        // Extra spins could in principle go on for long, so the loop is bounded.
        ASSERT_LT(spins, 50) << "the extra spins never end";
        const Ken before = hub().bank.balance(client.userId);
        const Spin spin = readSpin(client.ask(Command::Spin, SpinCode::UseSpin, 3, 2));
        ASSERT_TRUE(spin.won);
        const auto& prize = prizeOf(spin.prizeId);
        // An extra spin gives back the one just used, 1 - 1 = 0; any other prize costs one.
        left += (prize.kind == wheel::PrizeKind::ExtraSpin) - 1;
        EXPECT_EQ(spin.freeSpins, left);
        // A free spin takes no money: the balance grows by the prize alone, or stays as it was.
        EXPECT_EQ(hub().bank.balance(client.userId), before + prize.ken);
        EXPECT_EQ(spin.ken32, hub().bank.balance(client.userId));
        EXPECT_EQ(spin.giftCode.empty(), prize.kind != wheel::PrizeKind::GiftCode);
        // The reply's balance has 32 bits; the full one always follows.
        EXPECT_EQ(lastKen(client), hub().bank.balance(client.userId));
    }

    const Ken balance = hub().bank.balance(client.userId);
    const Spin refused = readSpin(client.ask(Command::Spin, SpinCode::UseSpin, 3, 2));
    EXPECT_FALSE(refused.won);
    EXPECT_EQ(refused.freeSpins, 0);
    EXPECT_EQ(hub().bank.balance(client.userId), balance);

    // A day later the three free spins are back, though all were used.
    clock.advance(24h);
    auto definition = client.ask(Command::Spin, SpinCode::Definition, 3);
    EXPECT_EQ(definition.readInt(), 3);
    EXPECT_EQ(definition.readInt(), 0) << "cost";
    EXPECT_EQ(definition.readInt(), 3) << "new free spins";
    EXPECT_EQ(definition.readInt(), 3) << "free spins";
}

TEST_F(LuckySpin, RichPlayersSeeTheirBalanceCappedAndThenInFull) {
    TestClient client(server(), "device");
    // Above 2,147,483,647, the most that 32 bits can hold. Cut down to 32 bits, 3,000,000,000
    // would turn into -1,294,967,296, so the reply must carry the highest value instead.
    ASSERT_TRUE(hub().bank.transfer(kHouse, client.userId, 3'000'000'000, "test"));
    client.takeAll();
    const Spin spin = readSpin(client.ask(Command::Spin, SpinCode::UseSpin, 3, 2));
    EXPECT_EQ(spin.ken32, std::numeric_limits<int>::max());
    EXPECT_EQ(lastKen(client), hub().bank.balance(client.userId));
}

}  // namespace
}  // namespace tovin::server
