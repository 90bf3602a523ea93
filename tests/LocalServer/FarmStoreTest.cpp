/*
 * Runs a real server over a data folder, changes farms through client requests and direct edits in
 * memory, then restarts it and compares what came back with what was there. Farms travel as one
 * text document per owner, so most checks read the stored document or ask the new server for its
 * view of it. References into a server's farms, and clients built on it, belong to that one
 * server: values are copied out and clients dropped before a restart. The last test needs no
 * server and feeds damaged documents straight to the reader.
 */
#include <sqlite3.h>

#include "LocalServer/Farm/FarmBattleService.h"
#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/Farm/FarmStore.h"
#include "LocalServer/Market/MarketShops.h"
#include "LocalServer/Store/Schema.h"
#include "tests/Fixtures/LogCapture.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

constexpr int kWheat = 601;
constexpr int kCarrot = 602;
constexpr int kWorkshop = 3201;
constexpr int kBomb = 1;
// Cells are numbered row by row, 30 to a row: column 20 of row 20 is 20 + 600 = 620.
constexpr int kFreeCell = 20 + 30 * 20;
constexpr int kWatchtower = 3101;
constexpr int kHall = static_cast<int>(Command::Hall);

class FarmStore : public ServerTest {
protected:
    FarmService& farms() { return *server().service<FarmService>(); }
    FarmBattleService& battles() { return *server().service<FarmBattleService>(); }
    // Reads the database row itself, not the farm that the service holds in memory, so it shows
    // only what has really been written.
    std::optional<std::string> stored(int userId) { return Farms(hub().database).documentOf(userId); }
};

// The farm must hold an item of this type, since the result of the search is dereferenced
// unchecked. With several, the first one counts.
std::int64_t itemOfType(const farm::Farm& farm, int type) {
    return std::ranges::find(farm.items, type, &farm::Item::type)->id;
}

// Ids are unique across all five lists, not just within one, so the greatest has to be sought in
// each. A farm with nothing in it gives 0.
std::int64_t greatestId(const farm::Farm& farm) {
    std::int64_t greatest = 0;
    for (const auto& item : farm.items) greatest = std::max(greatest, item.id);
    for (const auto& plot : farm.plots) greatest = std::max(greatest, plot.id);
    for (const auto& foal : farm.foals) greatest = std::max(greatest, foal.id);
    for (const auto& quest : farm.quests) greatest = std::max(greatest, quest.id);
    for (const auto& task : farm.tasks) greatest = std::max(greatest, task.id);
    return greatest;
}

// Everything a player does to a farm, then a stop, twelve minutes with the server down, and the same player back.
TEST_F(FarmStore, AFarmOutlivesARestartWithItsIdsAndGoesOnGrowingMeanwhile) {
    // Held in an optional so that the client can be destroyed before the server it is bound to
    // stops, and built again on the next one.
    std::optional<TestClient> lan(std::in_place, server(), "lan");
    const int me = lan->userId;
    auto& home = farms().farmOf(me);
    const std::int64_t field = home.plots.at(1).id;
    home.exp = farm::expForLevel(2);
    // Added behind the service's back, so the id has to come from its own counter, or a later one
    // could clash. The barn's item id ties the foal to its home.
    home.foals.push_back({farms().nextId(), itemOfType(home, farm::kind::Barn), farm::foals().front().metaId});
    lan->send(10099, 90032, kCarrot, farm::kind::Seed, field);
    lan->send(10099, 90023, kWheat, farm::kind::Seed, 5);
    lan->send(10099, 90013, kWorkshop, farm::kind::Workshop, kFreeCell, 0, 0);
    lan->send(10099, 900997, itemOfType(home, farm::kind::Workshop), kBomb);
    lan->send(10099, 90015, itemOfType(home, farm::kind::House));
    lan->send(10099, 90045, kWheat, farm::kind::Crop, home.foals.back().id);
    lan->send(10099, 90003, "layout as drawn");
    // 10011/49 is the refusal message. Finding it nowhere in what arrived proves that each request
    // above was accepted, without which the restart would test less than it seems to.
    EXPECT_EQ(lan->takeAll().find("10011/49"), std::string::npos);
    // With a task, a quest and a digesting foal present, the document comparisons below cover
    // those lists with real content.
    ASSERT_EQ(home.tasks.size(), 1u);
    ASSERT_FALSE(home.quests.empty());
    ASSERT_NE(home.foals.back().digestedAt, 0);

    EXPECT_EQ(stored(me), farm::writeDocument(home)) << "a change is written once its request is done";
    // Edited in memory with no request, so no request's end writes it: it can reach the database
    // only through the stop in restart(). The copy to compare with is therefore taken after this
    // line.
    home.layout = "moved a tree";
    const auto before = farm::writeDocument(home);
    const auto lastId = greatestId(home);
    lan.reset();
    restart();
    // Reading the stored text and writing it again must give the same text, so a field lost by
    // either the reader or the writer shows here.
    EXPECT_EQ(farm::writeDocument(farm::readDocument(stored(me).value(), me)), before) << "and the last on shutdown";

    // The clock moves before the player returns, so whatever fell due in these twelve minutes has
    // to be worked out from stored times.
    clock.advance(12min);
    lan.emplace(server(), "lan");
    wait({});
    EXPECT_EQ(lan->take(10099, 900121).readInt(), me) << "the upgrade finished while the server was down";
    auto notice = lan->take(10099, 900001);
    // Reads past three ints and a string to reach the value that matters.
    readLayout(notice, "iiis");
    EXPECT_EQ(notice.readInt(), 5);
    EXPECT_EQ(lan->take(10099, 9009961).readInt(), me) << "and so did the bomb";
    auto reaped = lan->ask(10099, 90033, field);
    EXPECT_EQ(reaped.readLong(), field);
    EXPECT_TRUE(reaped.readBool()) << "the carrots ripened meanwhile";

    // A farm created after the restart draws new ids. Had the counter begun again from the start,
    // they would repeat those already stored in the first player's farm.
    TestClient minh(server(), "minh");
    for (const auto& item : farms().farmOf(minh.userId).items) EXPECT_GT(item.id, lastId);
}

TEST_F(FarmStore, AFarmAskedForBeforeItsPlayerCameIsKeptOnceThePlayerHasCome) {
    std::optional<TestClient> lan(std::in_place, server(), "lan");
    // Accounts are numbered in turn, so this is the id that the next newcomer gets. The assertion
    // after the login confirms it.
    const int next = lan->userId + 1;
    // Makes the server deal with a farm whose owner has no account yet, which must not stop that
    // farm from being stored later.
    lan->ask(10099, 90001, next);
    std::optional<TestClient> minh(std::in_place, server(), "minh");
    ASSERT_EQ(minh->userId, next);
    minh->send(10099, 90003, "minh's");
    lan.reset();
    minh.reset();
    restart();
    EXPECT_EQ(farms().farmOf(next).layout, "minh's");
}

TEST_F(FarmStore, TrapsGuardsTeamsHurtHorsesAndTheBattleHistoryOutliveARestart) {
    namespace battle = farm::battle;
    std::optional<TestClient> lan(std::in_place, server(), "lan");
    const int me = lan->userId;
    const auto horse = hub().horses.add(me, *findBreed(3));
    auto& home = farms().farmOf(me);
    // Placed directly at cell 5 + 150 = 155. The guard request below finds it as the last item, so
    // nothing may be added in between.
    home.items.push_back({farms().nextId(), farm::kind::Defender, kWatchtower, 5 + 30 * 5});
    // Puts one bomb in stock for the trap request that follows.
    market::MarketShops(hub().database).changeStock(me, {battle::weapon::Bomb, kBomb, 0}, 1);
    lan->send(kHall, 9009951, 95, battle::weapon::Bomb, kBomb);
    lan->send(kHall, 90054, horse.id, static_cast<int>(home.items.back().id));
    const auto rider = hub().horses.add(me, *findBreed(2));
    lan->send(kHall, 900561, 1, rider.id);
    // Set after the team is chosen and well apart from the initial -1 used below, so that a lost
    // value cannot pass for a kept one.
    battles().setHp(rider.id, 10);
    const int raider = hub().computerPlayers.front();
    battles().record({.id = 41, .attacker = raider, .defender = me, .time = 5, .reward = "7:601:0:2", .stars = 2});
    lan->takeAll();
    lan.reset();
    restart();

    lan.emplace(server(), "lan");
    auto traps = lan->ask(kHall, 9009953, me);
    readLayout(traps, "i");
    ASSERT_EQ(traps.readCount(), 1);
    readLayout(traps, "iii");
    EXPECT_EQ(traps.readInt(), 95);
    EXPECT_EQ(lan->ask(kHall, 900541).readCount(), 1) << "the watchtower's guard";
    auto horses = lan->ask(kHall, 90056);
    int riderHp = -1;
    // Each record has to be read to its end, hit points last, or the next id would be read from
    // the middle of a record. If the rider is not listed, riderHp stays -1 and the check fails.
    for (int left = horses.readCount(); left > 0; --left) {
        const std::int64_t id = horses.readLong();
        readLayout(horses, "isililillllllill");
        const int hp = horses.readInt();
        riderHp = id == rider.id ? hp : riderHp;
    }
    EXPECT_EQ(riderHp, 10) << "still hurt";
    // No request for the team is sent here: the message is taken from those the server has already
    // sent.
    auto team = lan->take(kHall, 900561);
    EXPECT_TRUE(team.readBool());
    ASSERT_EQ(team.readCount(), 1);
    EXPECT_EQ(team.readLong(), rider.id) << "the team chosen before";
    for (const Code shown : {Code{900531}, Code{90053}}) {
        auto history = lan->ask(kHall, shown, me);
        ASSERT_EQ(history.readCount(), 1);
        EXPECT_EQ(history.readLong(), 41);
    }
    // The loop asked for 900531 once and got one battle. The same question now gives none, so
    // showing the list marks it as seen.
    EXPECT_EQ(lan->ask(kHall, 900531, me).readCount(), 0) << "the new attack was shown once";

    lan->ask(kHall, 90051, raider, -1);
    lan->takeAll();
    auto started = lan->ask(kHall, 900513, raider, 0);
    ASSERT_TRUE(started.readBool());
    EXPECT_GT(started.readLong(), 41) << "battle ids go on after the stored ones";
}

// A data folder written before farms were kept: the steps up to the farms' tables, and an account.
TEST_F(FarmStore, AnOlderDataFolderGainsTheFarmsAndKeepsItsAccounts) {
    // The space after the name matters: without it, a step creating farms_set_aside would match
    // too.
    const auto farmsStep = std::ranges::find_if(
        kSchemaSteps, [](std::string_view step) { return step.find("CREATE TABLE farms ") != step.npos; });
    const auto stepsBefore = farmsStep - kSchemaSteps.begin();
    std::string script;
    for (auto step = kSchemaSteps.begin(); step != farmsStep; ++step) script += *step;
    script += "INSERT INTO accounts (login_kind, login_hash, name, ken) VALUES (1, 'old', 'Old timer', 500);";
    // The version equals the number of steps already run, so the server continues with the farms'
    // step and repeats none before it.
    script += fmt::format("PRAGMA user_version = {};", stepsBefore);
    TempFolder older;
    sqlite3* file = nullptr;
    sqlite3_open((older.path() / "server.db").c_str(), &file);
    ASSERT_EQ(sqlite3_exec(file, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(file);
    sqlite3_close(file);

    std::optional<GameServer> upgraded(std::in_place, older.path(), kSeed);
    auto& database = upgraded->hub().database;
    EXPECT_EQ(database.first(&Row::nextInt, "PRAGMA user_version"), static_cast<int>(kSchemaSteps.size()));
    EXPECT_EQ(upgraded->hub().accounts.get(1).name, "Old timer");
    EXPECT_EQ(upgraded->hub().bank.balance(1), 500);
    int lan = 0;
    {
        TestClient client(*upgraded, "lan");
        lan = client.userId;
        client.send(10099, 90003, "kept");
    }
    // emplace destroys the old server before it builds the new one, so the folder is never open
    // twice. The client's scope has ended by then, and the database reference above must not be
    // used from here on.
    upgraded.emplace(older.path(), kSeed);
    EXPECT_EQ(upgraded->service<FarmService>()->farmOf(lan).layout, "kept");
}

TEST_F(FarmStore, AFarmThatCannotBeReadIsSetAsideAndItsOwnerBeginsAnew) {
    const test::LogCapture log;
    // The client is a temporary, gone at the end of this statement, so none is connected during
    // the restart.
    const int lan = TestClient(server(), "lan").userId;
    restart();
    // Well-formed and of the right version, with only the experience out of range, so it is
    // refused by the rule on values and not by the parser. No request changes the farm afterwards,
    // so the next stop does not write over it.
    hub().database.run("UPDATE farms SET document = '{\"version\": 1, \"exp\": -5}' WHERE owner = ?", lan);
    farm::IdSource ids;
    // Serves only for its number of items: its ids come from a separate source and would not match
    // the server's.
    const auto fresh = farm::newFarm(lan, ids, 0);

    restart();
    std::optional<TestClient> client(std::in_place, server(), "lan");
    EXPECT_EQ(farms().farmOf(lan).items.size(), fresh.items.size()) << "a new farm";
    EXPECT_EQ(farms().farmOf(lan).exp, 0);
    const auto aside = hub().database.all(&Row::nextText, "SELECT owner || ': ' || reason FROM farms_set_aside");
    EXPECT_EQ(aside, std::vector{fmt::format("{}: the experience is negative", lan)});
    EXPECT_EQ(log.count("cannot be read"), 1u);

    client.reset();
    restart();
    // Reading would throw if the damaged text were still in the row.
    EXPECT_EQ(farm::readDocument(stored(lan).value(), lan).exp, 0) << "the new farm is kept in its place";
}

// A document is read as outside input: each of these is refused with a reason, none crashes.
TEST(FarmDocument, OnlyASoundDocumentIsRead) {
    farm::IdSource ids;
    const auto sound = farm::writeDocument(farm::newFarm(7, ids, 1000));
    EXPECT_EQ(farm::writeDocument(farm::readDocument(sound, 7)), sound);
    EXPECT_EQ(farm::readDocument(R"({"version": 1})", 7).items.size(), 0u) << "a field not written keeps its default";

    // Most entries break one rule in an otherwise good document. Cell 900 is one past the last of
    // 30 × 30, id 9 is used by both an item and a plot, and 99999999999 does not fit in 32 bits.
    for (const std::string_view damaged : {
             "",
             "not a farm",
             R"([1, 2])",
             R"({"version": 1} trailing)",
             R"({"version": 2})",
             R"({"exp": 1})",
             R"({"version": 1, "exp": "many"})",
             R"({"version": 1, "exp": 1.5})",
             R"({"version": 1, "lock": 2})",
             R"({"version": 1, "items": {}})",
             R"({"version": 1, "items": [7]})",
             R"({"version": 1, "items": [{"id": 9, "cell": 900}]})",
             R"({"version": 1, "items": [{"id": 9}], "plots": [{"id": 9}]})",
             R"({"version": 1, "foals": [{"id": 0}]})",
             R"({"version": 1, "tasks": [{"id": 3, "announced": 1}]})",
             R"({"version": 1, "quests": [{"id": 3, "progress": 99999999999}]})",
             R"({"version": 1, "seeds": [[601, -1]]})",
             R"({"version": 1, "seeds": [[601, 1], [601, 2]]})",
             R"({"version": 1, "crops": [[601]]})",
             R"({"version": 1, "lands": [3001, 3001]})",
             R"({"version": 1, "lands": [12]})",
             R"({"version": 1, "layout": 5})",
         }) {
        // The type matters: an exception of another kind, such as one escaping from a parser,
        // fails the test as well.
        EXPECT_THROW(farm::readDocument(damaged, 7), farm::DamagedFarm) << damaged;
    }
}

}  // namespace
}  // namespace tovin::server
