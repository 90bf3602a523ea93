/*
 * Plays a farm's owner and its visitors against the local server and checks the answers value by
 * value. A request goes out as a command and subcommand, its reply is read from front to back in
 * the order of its layout, and whatever else the server sent is then drained and compared. Reads
 * move through the reply and unread messages stay queued, so values must be read in order and the
 * queue emptied before a later step is judged.
 */
#include "LocalServer/Farm/FarmService.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using FarmService = ServerTest;

constexpr std::string_view kItem = "iliiiiill";
constexpr std::string_view kPlot = "lliiliilli";

TEST_F(FarmService, EveryRequestOnTheWayIntoTheFarmIsAnsweredInTheClientsLayout) {
    TestClient client(server(), "device");
    const int me = client.userId;
    // The braces take the item and plot layouts, giving iiiiisii[i][iliiiiill][][lliiliilli][] and
    // so on; a bracketed group is a list that starts with its count.
    const std::string farm = fmt::format("iiiiisii[i][{}][][{}][][iliill]ibiil[][iliil]", kItem, kPlot);
    struct Case {
        MessagePtr request;
        std::string layout;
    };
    const Case cases[] = {
        {makeMessage(10099, 90001, me), farm},       {makeMessage(10099, 900312, me), "[]"},
        {makeMessage(10099, 900412, me), "[]"},      {makeMessage(10099, 9009921, me), "i[]"},
        {makeMessage(10099, 9009953, me), "i[]"},    {makeMessage(10099, 900992), "[]"},
        {makeMessage(10099, 90017, me), "[iiii]"},   {makeMessage(10099, 90024, me), "[iiii]"},
        {makeMessage(10099, 90003, "layout"), "is"}, {makeMessage(10099, 90056), "[lisililillllllilli]"},
        {makeMessage(10099, 900531, me), "[][]"},    {makeMessage(10099, 900511, 1), "iii[i]"},
    };
    for (const auto& [request, layout] : cases) {
        SCOPED_TRACE(fmt::format("{}/{}", request->getCommand(), request->getSubcommand()));
        client.send(*request);
        auto reply = client.take(request->getCommand(), request->getSubcommand());
        readLayout(reply, layout);
        // Both directions are checked: a reply shorter than its layout is cut off, a longer one
        // leaves bytes over.
        EXPECT_FALSE(reply.isCutOff());
        EXPECT_EQ(reply.bytesLeft(), 0u);
        const auto rest = client.takeAll();
        // A refused request also brings 10011/49, so its absence shows that the answer is more
        // than a refusal in the right layout.
        EXPECT_EQ(rest.find("10011/49"), std::string::npos) << rest;
    }
}

TEST_F(FarmService, TheOwnFarmComesWithTheLandPriceAndKeepsItsLayout) {
    TestClient client(server(), "device");
    client.send(10099, 90003, "stored layout");
    client.takeAll();
    auto farm = client.ask(10099, 90001, client.userId);
    EXPECT_EQ(farm.readInt(), client.userId);
    // With the owner's id already read, these four complete the five ints that stand before the
    // layout string.
    readLayout(farm, "iiii");
    EXPECT_EQ(farm.readStringUTF(), "stored layout");
    EXPECT_EQ(client.takeAll(), "") << "the price waits for the answer that the farm is drawn on";
    client.ask(10099, 900412, client.userId);
    auto price = client.take(10099, 900021);
    price.readInt();
    EXPECT_GT(price.readInt(), 0);

    TestClient visitor(server(), "other device");
    visitor.ask(10099, 90001, client.userId);
    EXPECT_EQ(visitor.takeAll(), "") << "a visited farm has no land price for the visitor";
}

TEST_F(FarmService, FarmsOfIdsThatNoPlayerHasAreAnsweredButNotKept) {
    TestClient client(server(), "device");
    // Asking for the own farm first makes sure that the count taken next already includes it.
    client.ask(10099, 90001, client.userId);
    auto& farms = *server().service<server::FarmService>();
    const std::size_t held = farms.farmsHeld();
    for (int stranger = 5'000'000; stranger < 5'002'000; ++stranger) {
        auto farm = client.ask(10099, 90001, stranger);
        ASSERT_EQ(farm.readInt(), stranger);
        client.takeAll();
    }
    EXPECT_EQ(farms.farmsHeld(), held);
    // The held count would miss a farm that was stored and then dropped again, so the table is
    // asked too.
    EXPECT_FALSE(hub().database.first(&Row::nextInt, "SELECT owner FROM farms WHERE owner >= 5000000"));
}

// The first plot of a new farm is ripe, the second empty.
TEST_F(FarmService, AHarvestFillsTheStorehouseAndASowingIsRefusedWithoutSeed) {
    TestClient client(server(), "device");
    auto farm = client.ask(10099, 90001, client.userId);
    // Reading stops just before the items, whose ids and types the loop needs; each turn must use
    // up a whole iliiiiill, or the next item is misread.
    readLayout(farm, "iiiiisii[i]");
    std::vector<std::int64_t> plotIds;
    for (int left = farm.readCount(); left > 0; --left) {
        farm.readInt();
        const std::int64_t id = farm.readLong();
        if (farm.readInt() == 5) plotIds.push_back(id);
        readLayout(farm, "iiiill");
    }
    readLayout(farm, "[]");
    std::vector<std::int64_t> dirtIds;
    for (int left = farm.readCount(); left > 0; --left) {
        dirtIds.push_back(farm.readLong());
        // The nth plot must lie on the nth field; at() throws if there are more plots than fields.
        EXPECT_EQ(farm.readLong(), plotIds.at(dirtIds.size() - 1)) << "a plot's land is its item";
        readLayout(farm, "iiliilli");
    }
    ASSERT_EQ(dirtIds.size(), 3u);
    client.takeAll();

    auto harvested = client.ask(10099, 90033, dirtIds[0]);
    EXPECT_EQ(harvested.readLong(), dirtIds[0]);
    EXPECT_TRUE(harvested.readBool());
    readLayout(harvested, kPlot);
    readLayout(harvested, "iii");
    EXPECT_EQ(harvested.readInt(), 4) << "the crops harvested, not those held";
    EXPECT_GT(harvested.readInt(), 0) << "experience";
    EXPECT_EQ(client.takeAll(), "10099/900011");

    // The first harvest took the crop, so the same request now fails and brings the refusal alone.
    auto again = client.ask(10099, 90033, dirtIds[0]);
    again.readLong();
    EXPECT_FALSE(again.readBool());
    EXPECT_EQ(client.takeAll(), "10011/49");

    auto sown = client.ask(10099, 90032, 603, 6, dirtIds[1]);
    readLayout(sown, "li");
    EXPECT_FALSE(sown.readBool()) << "no corn seed on a new farm";
    EXPECT_EQ(client.takeAll(), "10011/49 10099/90024") << "the true count goes back to the client";

    // The refused sowing left this plot empty, so it can still take wheat, for which a new farm
    // has seed.
    auto wheat = client.ask(10099, 90032, 601, 6, dirtIds[1]);
    readLayout(wheat, "li");
    EXPECT_TRUE(wheat.readBool());
    readLayout(wheat, kPlot);
    EXPECT_EQ(wheat.readInt(), 1);
    EXPECT_EQ(wheat.bytesLeft(), 0u);
    // Emptied so that the 900311 taken below comes from the hurrying and not from the sowing.
    client.takeAll();

    const Ken before = hub().bank.balance(client.userId);
    auto hurried = client.ask(10099, 900602, dirtIds[1]);
    EXPECT_EQ(hurried.readInt(), 2) << "two started minutes of wheat";
    EXPECT_TRUE(hurried.readBool());
    EXPECT_EQ(hub().bank.balance(client.userId), before - 2);
    auto ripe = client.take(10099, 900311);
    // Six of the plot's ten values are skipped; the seventh is the state that must now be ripe.
    readLayout(ripe, "lliili");
    EXPECT_EQ(ripe.readInt(), 3) << "ripe";

    auto refused = client.ask(10099, 900602, dirtIds[1]);
    refused.readInt();
    EXPECT_FALSE(refused.readBool()) << "a ripe field is not hurried, nor paid for";
    // Compared with the balance before the first hurry: 2 Ken for its two started minutes, nothing
    // for the second.
    EXPECT_EQ(hub().bank.balance(client.userId), before - 2);
}

}  // namespace
}  // namespace tovin::server
