// What the farm's screens rely on of the server beyond the plain answer: finishes dated for a clock that runs behind,
// the bubble when a workshop is done, a barn's foals when it is pulled down, and the plot helpers' reset.
#include "LocalServer/Farm/FarmFoalRules.h"
#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/Farm/FarmWorkRules.h"
#include "Network/Wire/TEA.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

constexpr int kWheat = 601;
constexpr int kCarrot = 602;
constexpr int kWorkshop = 3201;
constexpr int kBomb = 1;
// Column 20 of row 20 on a map 30 cells wide, clear of what a new farm has standing.
constexpr int kFreeCell = 20 + 30 * 20;
constexpr int kProduced = 6;
constexpr int kField = 501;
constexpr int kBarn = 401;
constexpr int kFlowerBed = 201;
constexpr int kWatchtower = 3101;

// Gives the tests the live farm behind a client, so that they can set up a state directly and then
// look at what the server sends about it.
class FarmServerCheck : public ServerTest {
protected:
    // Hands out a reference to the service's own farm: a change made through it is seen by the
    // next request.
    farm::Farm& farmOf(int userId) { return server().service<FarmService>()->farmOf(userId); }
    static std::int64_t now() { return wallTimeIn<std::chrono::seconds>(); }

    std::int64_t buildWorkshop(TestClient& client) {
        auto& home = farmOf(client.userId);
        // The experience is set straight to level 2's before the workshop is ordered, in place of
        // playing up to it.
        home.exp = farm::expForLevel(2);
        client.send(10099, 90013, kWorkshop, farm::kind::Workshop, kFreeCell, 0, 0);
        client.takeAll();
        // The result of the search is dereferenced unchecked, so this helper relies on the
        // purchase having gone through.
        return std::ranges::find(home.items, farm::kind::Workshop, &farm::Item::type)->id;
    }
};

// The plot's record: id, land, owner, seed, sowing time, count, growth, half-grown and ripe times, harvest.
std::int64_t ripeTimeOf(Message& plot) {
    // The layout covers the eight fields from the id to the half-grown time, so the next long is
    // the ripe time.
    readLayout(plot, "lliiliil");
    return plot.readLong();
}

TEST_F(FarmServerCheck, WhatIsFinishedIsAlreadyDoneOnTheClientsClock) {
    TestClient client(server(), "device");
    // The second field of a new farm is bare and can be sown at once; the first still carries a
    // crop.
    const std::int64_t field = farmOf(client.userId).plots.at(1).id;
    client.send(10099, 90032, kCarrot, farm::kind::Seed, field);
    client.takeAll();
    client.send(10099, 900602, field);
    auto grown = client.take(10099, 900311);
    // The finish must lie at least kClockLead before the server's time. A client whose clock is
    // behind by no more than that then sees it as past; dated at now, it would still seem to be
    // running.
    EXPECT_LE(ripeTimeOf(grown), now() - FarmService::kClockLead) << "a field ripened at once";

    const std::int64_t workshop = buildWorkshop(client);
    client.send(10099, 900997, workshop, kBomb);
    client.takeAll();
    auto hurried = client.ask(10099, 9009931, workshop);
    readLayout(hurried, "ilbiilil");
    const std::int64_t start = hurried.readLong();
    const std::int64_t end = hurried.readLong();
    EXPECT_LE(end, now() - FarmService::kClockLead) << "a weapon made at once";
    // With the end dated back, the start has to go back too, or the task would end before it
    // began.
    EXPECT_LE(start, end);

    farmOf(client.userId).crops[kWheat] += 2;
    client.send(10099, 900997, workshop, kBomb);
    client.takeAll();
    // Waits exactly the recipe's time, so the message has to be there on that very second and its
    // date must still be kClockLead back.
    wait(std::chrono::seconds(farm::findRecipe(kBomb)->productSeconds));
    auto ended = client.take(10099, 9009961);
    readLayout(ended, "ilill");
    EXPECT_LE(ended.readLong(), now() - FarmService::kClockLead) << "a weapon made in its own time";
}

// The client pulls a barn down at once; the server finds its foals another barn, or keeps it.
TEST_F(FarmServerCheck, APulledDownBarnsFoalsMoveToABarnWithRoomOrItStays) {
    TestClient client(server(), "device");
    auto& home = farmOf(client.userId);
    auto& ids = server().service<FarmService>()->ids();
    const std::int64_t barn = std::ranges::find(home.items, farm::kind::Barn, &farm::Item::type)->id;
    // Kept as an id and not as a reference, since the farm's foals and items change further down.
    const std::int64_t foal = farm::addFoal(home, ids, farm::foals().front().metaId, barn).id;

    // Cell -1 asks for the barn to be taken off the farm.
    auto refused = client.ask(10099, 90014, barn, -1, 0, 0);
    refused.readInt();
    EXPECT_FALSE(refused.readBool()) << "the farm's only barn";
    EXPECT_EQ(client.take(10099, 900121).readInt(), client.userId) << "and it is sent back";
    // Apart from this one message nothing else may follow the refusal.
    EXPECT_EQ(client.takeAll(), "10011/49");

    // The second barn is put straight into the farm, so no purchase adds messages to those read
    // below.
    home.items.push_back({ids.next(), farm::kind::Barn, kBarn, kFreeCell});
    const std::int64_t other = home.items.back().id;
    auto removed = client.ask(10099, 90014, barn, -1, 0, 0);
    removed.readInt();
    EXPECT_TRUE(removed.readBool());
    auto moved = client.take(10099, 900411);
    readLayout(moved, "i");
    EXPECT_EQ(moved.readLong(), foal);
    readLayout(moved, "sil");
    EXPECT_EQ(moved.readLong(), other) << "the foal comes again in its new barn";
    // The message alone would not prove the move; the farm itself must list the foal in the other
    // barn.
    EXPECT_EQ(farm::foalsIn(home, other), 1);
}

TEST_F(FarmServerCheck, AWorkshopThatFinishesRaisesOneProducedNotice) {
    TestClient client(server(), "device");
    const std::int64_t workshop = buildWorkshop(client);
    // Two bombs are queued but only one production time passes, so exactly one is finished when
    // the notice is read.
    for (int task = 0; task < 2; ++task) client.send(10099, 900997, workshop, kBomb);
    client.takeAll();
    wait(std::chrono::seconds(farm::findRecipe(kBomb)->productSeconds));
    auto notice = client.take(10099, 900001);
    readLayout(notice, "i");
    EXPECT_EQ(notice.readInt(), farm::findRecipe(kBomb)->metaType);
    EXPECT_EQ(notice.readInt(), kBomb);
    readLayout(notice, "s");
    EXPECT_EQ(notice.readInt(), kProduced);
    // takeAll gives the remaining messages as one text of command and subcommand numbers, so a
    // second notice would show up in it.
    EXPECT_EQ(client.takeAll().find("10099/900001"), std::string::npos) << "the second task is still at work";
}

// The farm is drawn on the foal helpers' answer: nothing more than was asked comes ahead of it, and the own farm's
// land price follows it once.
TEST_F(FarmServerCheck, TheWayIntoAFarmIsAnsweredInTheOrderAskedWithTheOwnLandPriceAfterTheFarmsDrawing) {
    TestClient client(server(), "device");
    TestClient owner(server(), "owner");
    const std::int64_t workshop = buildWorkshop(owner);
    owner.send(10099, 900997, workshop, kBomb);
    // The answers expected in the order asked. On the player's own farm 10099/900021, the land
    // price, comes between the two parts; on a visited farm it is absent.
    const std::string asked = "10099/90001 10099/900312 10099/900412";
    const std::string after = "10099/9009921 10099/9009953";
    for (const auto& [farmId, expected] : {std::pair{client.userId, fmt::format("{} 10099/900021 {}", asked, after)},
                                           std::pair{owner.userId, fmt::format("{} {}", asked, after)}}) {
        SCOPED_TRACE(farmId);
        // Drops what is still waiting, from logging in or from the round before, so that the text
        // compared holds this round's answers alone.
        client.takeAll();
        for (const int subcommand : {90001, 900312, 900412, 9009921, 9009953}) client.send(10099, subcommand, farmId);
        EXPECT_EQ(client.takeAll(), expected);
    }
    client.send(10099, 900412, client.userId);
    EXPECT_EQ(client.takeAll(), "10099/900412") << "the price follows a farm sent, once";

    // Both questions are sent before either answer is taken, and each answer must name the visited
    // farm's owner, not the player who asks.
    client.send(10099, 9009953, owner.userId);
    client.send(10099, 9009921, owner.userId);
    auto traps = client.take(10099, 9009953);
    EXPECT_EQ(traps.readInt(), owner.userId);
    auto tasks = client.take(10099, 9009921);
    EXPECT_EQ(tasks.readInt(), owner.userId);
    // The visitor has no workshop and the owner has one bomb in work, so a count of 1 can only
    // come from the owner's farm.
    EXPECT_EQ(tasks.readCount(), 1) << "the visited farm's own queue";
}

TEST_F(FarmServerCheck, NothingIsBoughtOffTheMapOrOnItsFirstCell) {
    TestClient client(server(), "device");
    // The purse is filled first, and the balance noted after that, so that a purchase wrongly let
    // through would show as missing ken.
    ASSERT_TRUE(hub().bank.transfer(kHouse, client.userId, 100'000, "test"));
    const auto itemsBefore = farmOf(client.userId).items.size();
    const Ken kenBefore = hub().bank.balance(client.userId);
    for (const auto& [metaId, type] : {std::pair{kField, farm::kind::Plot}, std::pair{kBarn, farm::kind::Barn},
                                       std::pair{kFlowerBed, farm::kind::Decoration}}) {
        for (const int cell : {-1, -2, 0}) {
            SCOPED_TRACE(fmt::format("{} at {}", metaId, cell));
            auto bought = client.ask(10099, 90013, metaId, type, cell, 0, 0);
            // The answer repeats the cell asked for, even an impossible one, ahead of the yes or
            // no.
            EXPECT_EQ(bought.readInt(), cell);
            EXPECT_FALSE(bought.readBool());
            client.takeAll();
        }
    }
    EXPECT_EQ(farmOf(client.userId).items.size(), itemsBefore);
    EXPECT_EQ(hub().bank.balance(client.userId), kenBefore);
}

// Fields are the smallest things bought: a farm covered in them would pass the longest frame that the client reads.
TEST_F(FarmServerCheck, AFarmNeverGrowsTooLongToBeSentWhole) {
    TestClient client(server(), "device");
    auto& home = farmOf(client.userId);
    ASSERT_TRUE(hub().bank.transfer(kHouse, client.userId, 1'000'000, "test"));
    const auto frameOfFarm = [&] { return client.ask(10099, 90001, client.userId).exportData(TEA(1)).size() - 4; };
    // Looks at the live items on every call, so fields bought in the loop count as taken. A cell
    // is split into column and row, cell 65 on a map 30 wide being column 5 of row 2, and is free
    // if it lies outside each item's width and height.
    const auto isFree = [&](int cell) {
        return std::ranges::none_of(home.items, [&](const farm::Item& item) {
            const auto* meta = farm::findBuilding(item.metaId);
            const int x = item.cell % farm::kSide;
            const int y = item.cell / farm::kSide;
            return cell % farm::kSide >= x && cell % farm::kSide < x + meta->width && cell / farm::kSide >= y &&
                   cell / farm::kSide < y + meta->height;
        });
    };
    int refusedAt = 0;
    // Starts at 1 because cell 0 is never sold, and ends at the first refusal. Covered cells are
    // skipped, so a refusal doesn't come from an overlap.
    for (int cell = 1; cell < farm::kSide * farm::kSide && refusedAt == 0; ++cell) {
        if (!isFree(cell)) continue;
        auto bought = client.ask(10099, 90013, kField, farm::kind::Plot, cell, 0, 0);
        bought.readInt();
        if (!bought.readBool()) refusedAt = cell;
        client.takeAll();
    }
    EXPECT_LE(frameOfFarm(), 99'998u);
    // Without this the length check could pass merely because the map was full before the limit
    // was reached.
    EXPECT_NE(refusedAt, 0) << "the field that would not fit";

    const std::string kept = home.layout;
    // The farm is already close to the limit, so 60,000 more characters cannot fit; the answer
    // carries the layout that stays in force.
    auto echoed = client.ask(10099, 90003, std::string(60'000, 'x'));
    echoed.readInt();
    EXPECT_EQ(echoed.readStringUTF(), kept) << "a layout that would not fit is refused";
    EXPECT_LE(frameOfFarm(), 99'998u);
}

TEST_F(FarmServerCheck, AGuardThatChangedHandsIsNoLongerListed) {
    TestClient client(server(), "device");
    TestClient buyer(server(), "buyer");
    auto& home = farmOf(client.userId);
    home.items.push_back({server().service<FarmService>()->nextId(), farm::kind::Defender, kWatchtower, 5 + 30 * 5});
    const auto horse = hub().horses.add(client.userId, *findBreed(3));
    client.send(10099, 90054, horse.id, static_cast<int>(home.items.back().id));
    // The guard has to be listed first, or the empty list at the end would prove nothing.
    EXPECT_EQ(client.ask(10099, 900541).readCount(), 1);
    // As a sale on the market or a gift leaves it.
    hub().database.run("UPDATE horses SET owner = ? WHERE id = ?", buyer.userId, horse.id);
    // The guard's post was never cleared, so the list must go by who owns the horse at the time of
    // asking.
    EXPECT_EQ(client.ask(10099, 900541).readCount(), 0);
}

TEST_F(FarmServerCheck, ClearingAPlotsHelpersNamesTheOwnerAndThePlot) {
    TestClient client(server(), "device");
    const std::int64_t field = farmOf(client.userId).plots.at(0).id;
    auto cleared = client.ask(10099, 900341, field);
    EXPECT_EQ(cleared.readInt(), client.userId);
    EXPECT_EQ(cleared.readLong(), field);
    // Nothing may follow the two ids: a field added to this answer has to be added here as well.
    EXPECT_EQ(cleared.bytesLeft(), 0u);
}

}  // namespace
}  // namespace tovin::server
