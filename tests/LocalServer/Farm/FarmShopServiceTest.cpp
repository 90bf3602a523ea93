/*
 * Runs the farm shop through the server as a player's client meets it: the replies to purchases,
 * upgrades and claims, the messages pushed along with them, and the Ken balance in the bank. A
 * test sends a request, reads its reply in layout order and then looks through the messages still
 * queued. The queue is emptied between steps so that a message found later belongs to the later
 * step.
 */
#include "LocalServer/Farm/FarmCatalogue.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using FarmShopService = ServerTest;

// In these layouts i stands for an int, l for a long and b for a bool, matching the typed reads in
// the tests.
constexpr std::string_view kItem = "iliiiiill";
constexpr std::string_view kExtra = "iliil";
constexpr std::string_view kQuest = "iliill";
constexpr int kWheat = 601;
constexpr int kFreeCell = 20 + 30 * 20;

TEST_F(FarmShopService, EveryShopRequestIsAnsweredInTheClientsLayout) {
    TestClient client(server(), "device");
    const int me = client.userId;
    struct Case {
        MessagePtr request;
        std::string layout;
    };
    // The purchases run on one farm in turn and each must succeed, so together they have to fit:
    // 10 places taken at first, five seeds and one hammer make 16 of 60.
    const Case cases[] = {
        {makeMessage(10099, 90023, kWheat, 6, 5), "biiii"},
        {makeMessage(10099, 90018, 2101, 21, 1), "biiii"},
        {makeMessage(10099, 90013, 501, 5, kFreeCell, 0, 0), fmt::format("ib{}i{}", kItem, kExtra)},
        {makeMessage(10099, 900013, 1), "ii"},
        {makeMessage(10099, 90092, me), fmt::format("[{}]", kQuest)},
    };
    for (const auto& [request, layout] : cases) {
        SCOPED_TRACE(fmt::format("{}/{}", request->getCommand(), request->getSubcommand()));
        client.send(*request);
        auto reply = client.take(request->getCommand(), request->getSubcommand());
        readLayout(reply, layout);
        EXPECT_FALSE(reply.isCutOff());
        EXPECT_EQ(reply.bytesLeft(), 0u);
        const auto rest = client.takeAll();
        // A refusal can keep the right layout too, so this check is what shows that the request
        // was carried out.
        EXPECT_EQ(rest.find("10011/49"), std::string::npos) << rest;
    }
}

// A market stall has no next level, and nothing is being upgraded.
TEST_F(FarmShopService, ARefusedUpgradeOrHurryStillAnswersInTheClientsLayout) {
    TestClient client(server(), "device");
    auto farm = client.ask(10099, 90001, client.userId);
    // Stops just before the item list, whose entries are then read by hand as a first int, the id,
    // the type and a skipped rest.
    readLayout(farm, "iiiiisii[i]");
    std::int64_t stallId = 0;
    for (int left = farm.readCount(); left > 0; --left) {
        farm.readInt();
        const std::int64_t id = farm.readLong();
        if (farm.readInt() == farm::kind::Market) stallId = id;
        readLayout(farm, "iiiill");
    }
    // With an id of 0 the refusals below could come from an unknown building instead of from the
    // stall.
    ASSERT_NE(stallId, 0);
    client.takeAll();
    const Ken before = hub().bank.balance(client.userId);
    struct Case {
        MessagePtr request;
        std::string layout;
    };
    const Case cases[] = {
        {makeMessage(10099, 90015, stallId), "lb"},
        {makeMessage(10099, 90070, stallId), "ibi"},
    };
    for (const auto& [request, layout] : cases) {
        SCOPED_TRACE(request->getSubcommand());
        // The stored request lends only its command and subcommand; the message is built again
        // from the stall's id.
        auto reply = client.ask(request->getCommand(), request->getSubcommand(), stallId);
        readLayout(reply, layout);
        EXPECT_EQ(reply.bytesLeft(), 0u);
        EXPECT_NE(client.takeAll().find("10011/49"), std::string::npos) << "with the reason";
    }
    EXPECT_EQ(hub().bank.balance(client.userId), before);
}

TEST_F(FarmShopService, AnUpgradeEndsOnItsOwnWithTheBuildingSentAsItNowIs) {
    TestClient client(server(), "device");
    auto farm = client.ask(10099, 90001, client.userId);
    readLayout(farm, "iiiiisii[i]");
    std::int64_t storageId = 0;
    for (int left = farm.readCount(); left > 0; --left) {
        farm.readInt();
        const std::int64_t id = farm.readLong();
        // 11 is the storehouse's type; the same number is read back from the finished building
        // below.
        if (farm.readInt() == 11) storageId = id;
        readLayout(farm, "iiiill");
    }
    client.takeAll();
    const Ken before = hub().bank.balance(client.userId);
    auto started = client.ask(10099, 90015, storageId);
    EXPECT_EQ(started.readLong(), storageId);
    EXPECT_TRUE(started.readBool());
    // The price is taken when the upgrade starts, not when it ends.
    EXPECT_EQ(hub().bank.balance(client.userId), before - 1500);
    client.takeAll();

    // The upgrade lasts 300 seconds: after 299 nothing has come, and one more brings the building
    // without any request from the client.
    wait(std::chrono::seconds(299));
    EXPECT_EQ(client.takeAll().find("10099/900121"), std::string::npos) << "not before its time";
    wait(std::chrono::seconds(1));
    auto done = client.take(10099, 900121);
    // Past the first int and the id come the type and then the metaId, which is what the upgrade
    // changes.
    readLayout(done, "il");
    EXPECT_EQ(done.readInt(), 11);
    EXPECT_EQ(done.readInt(), 1102) << "the storehouse's second level";
}

TEST_F(FarmShopService, AFieldComesWithItsPlotAndAPackIsPaidAndCounted) {
    TestClient client(server(), "device");
    const Ken before = hub().bank.balance(client.userId);
    auto bought = client.ask(10099, 90013, 501, 5, kFreeCell, 0, 0);
    EXPECT_EQ(bought.readInt(), kFreeCell);
    EXPECT_TRUE(bought.readBool());
    bought.readInt();
    const std::int64_t fieldId = bought.readLong();
    auto plot = client.take(10099, 900311);
    // The plot's own id comes first and is skipped; the second long is the id of the land it lies
    // on.
    plot.readLong();
    EXPECT_EQ(plot.readLong(), fieldId) << "the new plot lies on the new field";
    // Emptied so that the 13001/911 taken below is one sent after the seeds were bought and shows
    // both payments.
    client.takeAll();

    auto seeds = client.ask(10099, 90023, kWheat, 6, 10);
    EXPECT_TRUE(seeds.readBool());
    readLayout(seeds, "iii");
    EXPECT_EQ(seeds.readInt(), 15) << "the five seeds of a new farm and the pack";
    auto ken = client.take(13001, 911);
    EXPECT_EQ(ken.readLong(), before - 200 - 200) << "the field and ten seeds at 20";
}

TEST_F(FarmShopService, APackThatWouldOverfillTheStorehouseIsRefusedAndCostsNothing) {
    TestClient client(server(), "device");
    // A new farm holds 10 of its 60 places.
    for (int pack = 0; pack < 5; ++pack) EXPECT_TRUE(client.ask(10099, 90023, kWheat, 6, 10).readBool());
    // Ten places and five packs of ten make exactly 60, so one more seed would be the 61st piece,
    // and the hammer fails the same way because tools share these places.
    client.takeAll();
    const Ken before = hub().bank.balance(client.userId);
    EXPECT_FALSE(client.ask(10099, 90023, kWheat, 6, 1).readBool());
    EXPECT_FALSE(client.ask(10099, 90018, 2101, 21, 1).readBool());
    EXPECT_NE(client.takeAll().find("10011/"), std::string::npos) << "the refusal says why";
    EXPECT_EQ(hub().bank.balance(client.userId), before);
}

TEST_F(FarmShopService, AnAchievementIsClaimedOnceAndPaysInKenExperienceAndThings) {
    TestClient client(server(), "device");
    // Two packs of ten reach the requirement of 20. The five seeds that a new farm starts with do
    // not count, or the progress read below would be 25.
    client.ask(10099, 90023, kWheat, 6, 10);
    client.ask(10099, 90023, kWheat, 6, 10);
    auto done = client.take(10099, 90093);
    readLayout(done, "ili");
    EXPECT_EQ(done.readInt(), 20);
    EXPECT_GT(done.readLong(), 0) << "its done time";
    client.takeAll();
    // A completed quest goes on counting until it is claimed, and these five arrive as a 90095
    // with the progress 25.
    client.ask(10099, 90023, kWheat, 6, 5);
    auto step = client.take(10099, 90095);
    readLayout(step, "ili");
    EXPECT_EQ(step.readInt(), 25);
    client.takeAll();

    // Read after all three packs are paid, so only the reward moves it. The farm now holds 10 + 25
    // = 35 pieces, and the reward's six still fit into 60.
    const Ken before = hub().bank.balance(client.userId);
    auto claimed = client.ask(10099, 90094, client.userId, 1);
    readLayout(claimed, "ii");
    EXPECT_TRUE(claimed.readBool());
    const auto rest = client.takeAll();
    for (const char* push : {"13001/911", "10099/900241", "10099/900171", "10099/900011"}) {
        // Each push is looked for anywhere in the list, so their order is left open.
        EXPECT_NE(rest.find(push), std::string::npos) << push << " in " << rest;
    }
    EXPECT_EQ(hub().bank.balance(client.userId), before + 300);

    auto again = client.ask(10099, 90094, client.userId, 1);
    readLayout(again, "ii");
    EXPECT_FALSE(again.readBool());
    client.takeAll();
    // Measured from the balance before the first claim: 300 in all, not 600.
    EXPECT_EQ(hub().bank.balance(client.userId), before + 300);
}

}  // namespace
}  // namespace tovin::server
