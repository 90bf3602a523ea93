// What a farm's record tells others on the built-in server: the guards in its towers, the friends who helped on its
// fields, and its foals' birth and coming of age; and the stable that takes grown foals only while it has room.
#include "LocalServer/Core/Refusals.h"
#include "LocalServer/Farm/FarmBattleService.h"
#include "LocalServer/Farm/FarmFoalRules.h"
#include "LocalServer/Farm/FarmService.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

constexpr int kHall = static_cast<int>(Command::Hall);
constexpr int kWatchtower = 3101;
constexpr int kFoal = 101;
constexpr int kWheat = 601;

struct GuardSeen {
    std::int64_t horseId = 0;
    int buildingId = 0;
    int hp = 0;
};

// The guards of a farm's record, with the hit points that its later block gives them.
std::vector<GuardSeen> guardsIn(Message& farm) {
    readLayout(farm, "iiiiisii[i][iliiiiill]");
    std::vector<GuardSeen> guards(farm.readCount());
    for (auto& guard : guards) {
        guard.horseId = farm.readLong();
        readLayout(farm, "isililillllll");
        guard.buildingId = farm.readInt();
        farm.readLong();
    }
    readLayout(farm, "[lliiliilli][ilsillllllilillli][iliill]ibiil");
    for (int left = farm.readCount(); left > 0; --left) {
        const std::int64_t horseId = farm.readLong();
        farm.readLong();
        const int hp = farm.readInt();
        for (auto& guard : guards) guard.hp = guard.horseId == horseId ? hp : guard.hp;
    }
    readLayout(farm, "[iliil]");
    EXPECT_FALSE(farm.isCutOff());
    return guards;
}

struct Helped {
    int owner;
    std::int64_t plotId;
    int helper;
    bool operator==(const Helped&) const = default;
};

std::vector<Helped> helpersIn(Message reply) {
    std::vector<Helped> helped;
    for (int left = reply.readCount(); left > 0; --left) {
        const int owner = reply.readInt();
        const std::int64_t plotId = reply.readLong();
        helped.push_back({owner, plotId, reply.readInt()});
    }
    return helped;
}

class FarmGaps : public ServerTest {
protected:
    FarmService& farms() { return *server().service<FarmService>(); }
    FarmBattleService& battles() { return *server().service<FarmBattleService>(); }
    static std::int64_t now() { return wallTimeIn<std::chrono::seconds>(); }

    // A ripe field on the farm, by its id.
    std::int64_t ripeField(int owner) {
        auto& farm = farms().farmOf(owner);
        const auto ripe =
            std::ranges::find_if(farm.plots, [](const farm::Plot& plot) { return yieldOf(plot, now()) > 0; });
        EXPECT_NE(ripe, farm.plots.end());
        return ripe == farm.plots.end() ? 0 : ripe->id;
    }

    // The foal's birth and the time it grew up, as the list of the owner's foals gives them.
    std::pair<std::int64_t, std::int64_t> foalTimes(TestClient& owner, std::int64_t foalId) {
        auto list = owner.ask(kHall, 90041);
        for (int left = list.readCount(); left > 0; --left) {
            list.readInt();
            const std::int64_t id = list.readLong();
            readLayout(list, "si");
            const std::int64_t born = list.readLong();
            readLayout(list, "ll");
            const std::int64_t grown = list.readLong();
            readLayout(list, "llilillli");
            if (id == foalId) return {born, grown};
        }
        ADD_FAILURE() << "no foal " << foalId;
        return {};
    }
};

// Before, a guard was known only to the tower's own panel: every record of the farm came without it.
TEST_F(FarmGaps, AStationedGuardIsInTheFarmsRecordForItsOwnerAVisitorAndAnAttacker) {
    TestClient lan(server(), "lan");
    TestClient minh(server(), "minh");
    const auto guard = hub().horses.add(lan.userId, *findBreed(3));
    auto& home = farms().farmOf(lan.userId);
    home.items.push_back({farms().nextId(), farm::kind::Defender, kWatchtower, 5 + 30 * 5});
    const int tower = static_cast<int>(home.items.back().id);
    ASSERT_TRUE(lan.ask(kHall, 90054, guard.id, tower).readBool());
    battles().setHp(guard.id, 40);

    struct Asker {
        const char* what;
        TestClient& client;
        bool attacks;
    };
    for (const Asker& asker : {Asker{"own", lan, false}, Asker{"visit", minh, false}, Asker{"attack", minh, true}}) {
        SCOPED_TRACE(asker.what);
        auto reply =
            asker.attacks ? asker.client.ask(kHall, 90051, lan.userId, -1) : asker.client.ask(kHall, 90001, lan.userId);
        if (asker.attacks) {
            ASSERT_TRUE(reply.readBool());
        }
        const auto guards = guardsIn(reply);
        ASSERT_EQ(guards.size(), 1u);
        EXPECT_EQ(guards[0].horseId, guard.id);
        EXPECT_EQ(guards[0].buildingId, tower);
        EXPECT_EQ(guards[0].hp, 40) << "hurt as it came home";
        asker.client.takeAll();
    }

    // Released, or gone from the stable, a horse guards no more.
    ASSERT_TRUE(lan.ask(kHall, 90055, guard.id).readBool());
    auto released = minh.ask(kHall, 90001, lan.userId);
    EXPECT_TRUE(guardsIn(released).empty());
}

// A friend who reaps a field for its owner leaves a mark that the owner alone clears, and that outlives a restart.
TEST_F(FarmGaps, AFriendsHelpMarksTheFieldUntilItsOwnerClearsIt) {
    std::optional<TestClient> lan(std::in_place, server(), "lan");
    std::optional<TestClient> minh(std::in_place, server(), "minh");
    const int owner = minh->userId;
    farms().farmOf(owner).lock = 1;
    const std::int64_t field = ripeField(owner);
    EXPECT_TRUE(helpersIn(lan->ask(kHall, 900312, owner)).empty());
    auto reaped = lan->ask(kHall, 90034, owner, field);
    EXPECT_EQ(reaped.readLong(), field);
    ASSERT_TRUE(reaped.readBool());
    const std::vector<Helped> marked{{owner, field, lan->userId}};
    EXPECT_EQ(helpersIn(lan->ask(kHall, 900312, owner)), marked) << "as the visitor sees it";

    auto notTheOwners = lan->ask(kHall, 900341, field);
    EXPECT_EQ(notTheOwners.readInt(), lan->userId);
    EXPECT_EQ(notTheOwners.readLong(), field);
    lan->takeAll();
    minh->takeAll();
    lan.reset();
    minh.reset();
    restart();

    minh.emplace(server(), "minh");
    EXPECT_EQ(helpersIn(minh->ask(kHall, 900312, owner)), marked) << "kept through the restart";
    auto cleared = minh->ask(kHall, 900341, field);
    EXPECT_EQ(cleared.readInt(), owner);
    EXPECT_EQ(cleared.readLong(), field);
    EXPECT_TRUE(helpersIn(minh->ask(kHall, 900312, owner)).empty());
    EXPECT_EQ(minh->takeAll().find("10011/49"), std::string::npos);
}

// A foal is born when it is bought and comes of age the second it reaches its breed's full experience; both are kept.
TEST_F(FarmGaps, AFoalsBirthAndComingOfAgeAreItsOwnAndOutliveARestart) {
    std::optional<TestClient> lan(std::in_place, server(), "lan");
    auto& home = farms().farmOf(lan->userId);
    const auto barn = std::ranges::find(home.items, farm::kind::Barn, &farm::Item::type)->id;
    const std::int64_t bought = now();
    auto reply = lan->ask(kHall, 90042, kFoal, farm::kind::Foal, barn, 0);
    readLayout(reply, "il");
    ASSERT_TRUE(reply.readBool());
    const std::int64_t foalId = home.foals.back().id;
    EXPECT_EQ(foalTimes(*lan, foalId), std::make_pair(bought, std::int64_t{0})) << "born now, still growing";

    clock.advance(std::chrono::minutes(5));
    home.foals.back().exp = farm::findFoal(kFoal)->fullExp - 1;
    const std::int64_t fed = now();
    lan->send(kHall, 90045, kWheat, farm::kind::Crop, foalId);
    EXPECT_EQ(foalTimes(*lan, foalId), std::make_pair(bought, fed)) << "grown by that meal";

    lan->takeAll();
    lan.reset();
    restart();
    lan.emplace(server(), "lan");
    EXPECT_EQ(foalTimes(*lan, foalId), std::make_pair(bought, fed));
}

// The stable's size holds for a grown foal as it does for a horse bought: a full one keeps the foal in its barn.
TEST_F(FarmGaps, AGrownFoalFindsNoRoomInAFullStableAndStaysInItsBarn) {
    TestClient lan(server(), "lan");
    auto& home = farms().farmOf(lan.userId);
    const auto barn = std::ranges::find(home.items, farm::kind::Barn, &farm::Item::type)->id;
    home.foals.push_back({farms().nextId(), barn, kFoal, farm::findFoal(kFoal)->fullExp});
    const std::int64_t foalId = home.foals.back().id;
    while (hub().horses.ownedBy(lan.userId).size() < kMostHorses) hub().horses.add(lan.userId, *findBreed(1));
    lan.takeAll();

    auto refused = lan.ask(kHall, 90044, foalId);
    EXPECT_FALSE(refused.readBool());
    auto error = lan.take(Command::System, SystemCode::Error);
    EXPECT_EQ(error.readStringUTF(), refusal::kStableFull.english);
    EXPECT_EQ(hub().horses.ownedBy(lan.userId).size(), kMostHorses);
    ASSERT_EQ(home.foals.size(), 1u) << "still in the barn";

    const auto spare = hub().horses.ownedBy(lan.userId).back();
    ASSERT_TRUE(hub().horses.remove(lan.userId, spare.id));
    auto sent = lan.ask(kHall, 90044, foalId);
    EXPECT_TRUE(sent.readBool());
    EXPECT_TRUE(home.foals.empty());
    EXPECT_EQ(hub().horses.ownedBy(lan.userId).size(), kMostHorses);
}

}  // namespace
}  // namespace tovin::server
