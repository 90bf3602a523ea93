// Battles between farms on the built-in server: from the horses that ride out to the history and its revenge, as the
// client sends and reads them.
#include "LocalServer/Farm/FarmBattleRules.h"
#include "LocalServer/Farm/FarmBattleService.h"
#include "LocalServer/Farm/FarmBattleWeapons.h"
#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/Farm/FarmShopRules.h"
#include "LocalServer/Farm/FarmWorkRules.h"
#include "LocalServer/Market/MarketShops.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

namespace battle = farm::battle;

constexpr int kHall = static_cast<int>(Command::Hall);

// Something that a battle event can name. The id is the item's for a barn, the soil's for a plot
// and the horse's for a horse.
struct Thing {
    int kind;
    std::int64_t id;
};

// What a farm record holds that a battle can destroy: its barns, and its plots by their soil's id.
std::vector<Thing> destroyablesIn(Message& farm) {
    // The letters name the fields to read past, and square brackets enclose the row of a list that
    // starts with its count.
    readLayout(farm, "iiiiisii[i]");
    std::vector<Thing> things;
    for (int left = farm.readCount(); left > 0; --left) {
        farm.readInt();
        const std::int64_t id = farm.readLong();
        const int type = farm.readInt();
        readLayout(farm, "iiiill");
        if (type == battle::target::Barn) things.push_back({type, id});
    }
    // This list holds the horses that guard the farm. Its rows are left blank here, so the layout
    // fits only a farm without guards.
    readLayout(farm, "[]");
    for (int left = farm.readCount(); left > 0; --left) {
        const std::int64_t soil = farm.readLong();
        farm.readLong();
        farm.readInt();
        const int seed = farm.readInt();
        readLayout(farm, "liilli");
        // A plot with nothing sown is no target and does not count towards the stars.
        if (seed > 0) things.push_back({battle::target::Plot, soil});
    }
    // The rest of the record has to be read as well, because startOn() goes on with the fields
    // that follow it.
    readLayout(farm, "[][]ibiil[][iliil]");
    return things;
}

struct HistoryRow {
    std::int64_t id;
    int attacker;
    int defender;
    std::string attackerLost;
    std::string reward;
    int stars;
    // 1 while the attack may still be avenged, 0 for the attacker's own rows and once it has been
    // avenged.
    std::int64_t revenge;
};

// Takes the message by reference and stops right after the row, so the caller can read on: the
// next row of a history, or the experience in the reply that ends a battle.
HistoryRow readRow(Message& message) {
    HistoryRow row{};
    row.id = message.readLong();
    row.attacker = message.readInt();
    row.defender = message.readInt();
    readLayout(message, "ls");
    row.attackerLost = message.readStringUTF();
    message.readStringUTF();
    row.reward = message.readStringUTF();
    row.stars = message.readInt();
    row.revenge = message.readLong();
    readLayout(message, "isi");
    return row;
}

// The message holds two lists of the same length, one after the other. Only the first is kept, but
// the second is read too, so that the check for bytes left proves the whole layout.
std::vector<HistoryRow> readHistory(Message message) {
    std::vector<HistoryRow> rows;
    for (int left = message.readCount(); left > 0; --left) rows.push_back(readRow(message));
    const int second = message.readCount();
    EXPECT_EQ(second, static_cast<int>(rows.size())) << "every row has its second block";
    for (int left = second; left > 0; --left) readLayout(message, "lss");
    EXPECT_EQ(message.bytesLeft(), 0u);
    return rows;
}

// The HP of one horse of the 90056 list, or -1.
int hpIn(Message horses, std::int64_t horseId) {
    // -1 and not 0 for a missing horse, since 0 is the HP of one that came home beaten.
    int hp = -1;
    for (int left = horses.readCount(); left > 0; --left) {
        const std::int64_t id = horses.readLong();
        readLayout(horses, "isililillllllill");
        const int each = horses.readInt();
        if (id == horseId) hp = each;
    }
    return hp;
}

// The player has one horse, and a computer player's farm is the target. A test calls startOn(),
// which pays, fills things and returns the battle's id, then passes that id to report() for each
// thing destroyed, and ends the battle itself with 90052 or lets it lapse.
class FarmBattle : public ServerTest {
protected:
    void SetUp() override {
        // Breed 3 is also the second number in the horse's loss entries, as in "1:3:id:0:500" for
        // full experience of 500.
        horse = hub().horses.add(player.userId, *findBreed(3));
        target = hub().computerPlayers.front();
        // Whatever computer players grow, the target here is a newcomer's farm.
        auto& farms = *server().service<FarmService>();
        // A new farm has one barn and one ripe field. The star counts below rest on these two: one
        // destroyed is half and gives one star, both give three.
        farms.farmOf(target) = farm::newFarm(target, farms.ids(), wallTimeIn<std::chrono::seconds>());
    }

    // Pays for the target and starts the battle on it.
    std::int64_t startOn(int userId) {
        // The search comes first because it pays for the target: without it 900513 is refused.
        auto found = player.ask(kHall, 90051, userId, -1);
        EXPECT_TRUE(found.readBool());
        things = destroyablesIn(found);
        readLayout(found, "sii");
        EXPECT_EQ(found.readInt(), 0) << "ready";
        // The number of horses comes before their ids.
        auto started = player.ask(kHall, 900513, userId, 1, horse.id);
        EXPECT_TRUE(started.readBool());
        // Drops what else was sent on the way, so that a test finds only the messages of its own
        // steps.
        player.takeAll();
        return started.readLong();
    }

    // The event's reply: whether it paid, the crops it brought and the stars so far.
    std::tuple<bool, int, int> report(std::int64_t battleId, const Thing& thing) {
        // The farm named is the fixture's target, whichever battle the id belongs to.
        auto reply = player.ask(kHall, 900522, battleId, target, thing.kind, 0, thing.id, true);
        readLayout(reply, "iil");
        const bool paid = reply.readBool();
        readLayout(reply, "lii");
        reply.readLong();
        const int count = reply.readInt();
        return {paid, count, reply.readInt()};
    }

    TestClient player{server(), "player"};
    Horse horse;
    int target = 0;
    // Filled by startOn(). The record lists items before plots, so on the new farm the barn is at
    // 0 and the field at 1.
    std::vector<Thing> things;
};

TEST_F(FarmBattle, AnAttackDestroysTheFarmForThreeStarsAndBringsHalfOfTheCropHome) {
    EXPECT_EQ(hpIn(player.ask(kHall, 90056), horse.id), findBreed(3)->hitPoints());
    // The list of horses brings a 900561 message of its own. It is taken out first, so that the
    // next one read is the answer to the choice below.
    player.take(kHall, 900561);
    // Two horses are asked for, one of them with an id that is not the player's, and the answer
    // counts only the other.
    auto chosen = player.ask(kHall, 900561, 2, horse.id, std::int64_t{999'999});
    EXPECT_TRUE(chosen.readBool());
    EXPECT_EQ(chosen.readInt(), 1) << "only the sender's own horses are chosen";
    EXPECT_EQ(chosen.readLong(), horse.id);

    auto targets = player.ask(kHall, 900511, 3);
    readLayout(targets, "iii");
    EXPECT_GE(targets.readInt(), 3);

    const Ken before = hub().bank.balance(player.userId);
    const std::int64_t battleId = startOn(target);
    EXPECT_EQ(hub().bank.balance(player.userId), before - battle::kSearchPrice);
    ASSERT_EQ(things.size(), 2u) << "a new farm's barn and its ripe field";

    // A beaten horse is accepted as an event but gives neither loot nor a star, since only barns
    // and sown plots count as destroyable.
    EXPECT_EQ(report(battleId, {battle::target::Horse, horse.id}), std::make_tuple(false, 0, 0));
    EXPECT_EQ(report(battleId, things[0]), std::make_tuple(false, 0, 1)) << "the barn";
    EXPECT_EQ(report(battleId, things[0]), std::make_tuple(false, 0, 1)) << "counted once";
    EXPECT_EQ(report(battleId, things[1]), std::make_tuple(true, 2, 3)) << "half of four sheaves";

    // The client's report claims an HP below zero and far too much experience. The server brings
    // both into range before it stores or answers them.
    const auto attackerLost = fmt::format("1:3:{}:-20:99999", horse.id);
    player.send(kHall, 90052, battleId, player.userId, target, attackerLost, "31:0:0:250:5", "", "101:9001:1", "");
    auto ended = player.take(kHall, 90052);
    ASSERT_TRUE(ended.readBool());
    const HistoryRow row = readRow(ended);
    EXPECT_EQ(row.attackerLost, fmt::format("1:3:{}:0:{}", horse.id, battle::kMostBattleExp)) << "clamped";
    // The loot comes from the events reported before: kind, meta id, 0 and count, here the two
    // sheaves of crop 601. The message that ended the battle named no such crop.
    EXPECT_EQ(row.reward, "7:601:0:2");
    EXPECT_EQ(row.stars, 3);
    EXPECT_EQ(ended.readInt(), battle::kMostBattleExp);
    readLayout(ended, "l");
    EXPECT_EQ(ended.readStringUTF(), "101:9001:1");
    ended.readStringUTF();
    player.take(kHall, 90024);

    // Asked before any wait, because a horse heals with time and would no longer be at 0.
    EXPECT_EQ(hpIn(player.ask(kHall, 90056), horse.id), 0) << "the horse comes home with no HP left";

    const auto history = readHistory(player.ask(kHall, 90053, player.userId));
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].revenge, 0) << "the attacker has nothing to avenge";
    // 10011/49 is the server's general refusal, which must not turn up anywhere in a battle that
    // went well.
    EXPECT_EQ(player.takeAll().find("10011/49"), std::string::npos);
}

// A refusal here is a false in the reply of the same subcommand, and the general 10011/49 is not
// sent. After a failed search a number tells the client how to go on: 1 to try the next target, 3
// to give up.
TEST_F(FarmBattle, WhatIsNotAcceptedIsAnsweredNoInItsOwnReply) {
    const int other = hub().computerPlayers.back();
    EXPECT_FALSE(player.ask(kHall, 900513, target, 0).readBool()) << "no target was paid for";
    auto unknown = player.ask(kHall, 90051, 987'654, -1);
    EXPECT_FALSE(unknown.readBool());
    EXPECT_EQ(unknown.readInt(), 1) << "the loader asks for the next one";
    // No battle has the id 77, so ending it, taking revenge for it and asking whether revenge is
    // possible are all turned down.
    EXPECT_FALSE(player.ask(kHall, 90052, std::int64_t{77}, player.userId, target, "", "", "", "", "").readBool());
    EXPECT_FALSE(player.ask(kHall, 900514, std::int64_t{77}, 0).readBool());
    EXPECT_FALSE(player.ask(kHall, 900512, std::int64_t{77}, target).readBool());

    const std::int64_t battleId = startOn(target);
    // The barn is a real one, but the id is one past the running battle's, so no star is counted.
    EXPECT_EQ(std::get<2>(report(battleId + 1, {battle::target::Barn, things[0].id})), 0) << "another battle";
    auto elsewhere = player.ask(kHall, 900522, battleId, other, battle::target::Barn, 0, things[0].id, true);
    readLayout(elsewhere, "iillliil");
    EXPECT_EQ(elsewhere.readInt(), 0) << "not the farm under attack";

    // Takes the whole balance away, so that the price of the search cannot be paid.
    hub().bank.transfer(player.userId, kHouse, hub().bank.balance(player.userId), "test: spent");
    auto poor = player.ask(kHall, 90051, other, -1);
    EXPECT_FALSE(poor.readBool());
    EXPECT_EQ(poor.readInt(), 3) << "too poor to search gives up";
    EXPECT_EQ(player.takeAll().find("10011/49"), std::string::npos);
}

TEST_F(FarmBattle, AFriendAttackCostsTenFameOnceAndItsStartAfterwardsIsTheSameBattle) {
    // Works on the server's own database, so the test can hand out fame directly and later read
    // what the server has charged.
    market::MarketShops stock(hub().database);
    const market::Lot fame{market::kFameType, 0, 0};
    // Enough for one attack with 3 points over, so any second charge would show in the stock.
    stock.changeStock(player.userId, fame, battle::kFriendAttackFame + 3);

    auto first = player.ask(kHall, 9005131, target, 1, horse.id);
    ASSERT_TRUE(first.readBool());
    const std::int64_t battleId = first.readLong();
    auto pushed = player.take(kHall, 400001);
    pushed.readInt();
    EXPECT_EQ(pushed.readInt(), 3);
    // The friend attack has already opened the battle. Starting it on the same target gives back
    // its id and takes no more fame.
    auto then = player.ask(kHall, 900513, target, 1, horse.id);
    ASSERT_TRUE(then.readBool());
    EXPECT_EQ(then.readLong(), battleId);
    EXPECT_EQ(stock.stock(player.userId, market::kFameType, 0), 3) << "charged once";

    player.ask(kHall, 90052, battleId, player.userId, target, "", "", "", "", "");
    EXPECT_FALSE(player.ask(kHall, 9005131, target, 0).readBool()) << "three points are not enough";
}

TEST_F(FarmBattle, TheDefenderMayAvengeAnAttackOnce) {
    // An attack by the player comes first, so the player's history later holds rows from both
    // sides.
    const std::int64_t battleId = startOn(target);
    player.ask(kHall, 90052, battleId, player.userId, target, "", "", "", "", "");
    TestClient defender(server(), "defender");
    const auto attacked = hub().horses.add(defender.userId, *findBreed(2));

    // Written out in full because startOn() acts for the fixture's player and its horse, while
    // this raid is the defender's.
    const std::int64_t raidId = [&] {
        auto found = defender.ask(kHall, 90051, player.userId, -1);
        EXPECT_TRUE(found.readBool());
        defender.takeAll();
        auto started = defender.ask(kHall, 900513, player.userId, 1, attacked.id);
        EXPECT_TRUE(started.readBool());
        return started.readLong();
    }();
    defender.ask(kHall, 90052, raidId, defender.userId, player.userId, "", "", "", "", "");

    // 900531 lists attacks on the player's farm only, so the player's own attack above is not in
    // it, although it is over and stored.
    auto news = readHistory(player.ask(kHall, 900531, player.userId));
    ASSERT_EQ(news.size(), 1u) << "the new attack on the own farm";
    EXPECT_EQ(news[0].attacker, defender.userId);
    EXPECT_EQ(news[0].revenge, 1);

    // This only asks whether the raid may be avenged. 900514 then starts the revenge from the
    // raid's id, and 900521, not 90052, ends it.
    EXPECT_TRUE(player.ask(kHall, 900512, raidId, defender.userId).readBool());
    player.takeAll();
    auto revenge = player.ask(kHall, 900514, raidId, 1, horse.id);
    ASSERT_TRUE(revenge.readBool());
    const std::int64_t revengeId = revenge.readLong();
    EXPECT_TRUE(player.ask(kHall, 900521, revengeId, player.userId, defender.userId, "", "", "", "", "").readBool());

    // No row is left to avenge: the raid has had its revenge, and in the other rows the player was
    // the attacker.
    for (const auto& row : readHistory(player.ask(kHall, 90053, player.userId))) EXPECT_EQ(row.revenge, 0);
    EXPECT_FALSE(player.ask(kHall, 900512, raidId, defender.userId).readBool()) << "avenged already";
}

TEST_F(FarmBattle, AnAbandonedBattleLapsesIntoTheHistory) {
    const std::int64_t battleId = startOn(target);
    report(battleId, things[0]);
    // The longest that a battle can stay open: the time to start it, the battle itself and the
    // grace after it. From then on its end is refused, and the server has written the history row
    // alone.
    wait(std::chrono::seconds(battle::kWaitSeconds + battle::kBattleSeconds + battle::kGraceSeconds));
    EXPECT_FALSE(player.ask(kHall, 90052, battleId, player.userId, target, "", "", "", "", "").readBool());
    const auto history = readHistory(player.ask(kHall, 90053, player.userId));
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].stars, 1) << "what it destroyed counts";
}

TEST_F(FarmBattle, AComputerPlayerRaidsAFarmerNowAndThen) {
    player.ask(kHall, 90056);
    player.takeAll();
    wait(std::chrono::hours(4));
    // Nobody asked for this one: the server pushes it after the raid, in the same form as the
    // reply to 900531, so readHistory() can read it.
    auto news = player.take(kHall, 900531);
    const auto rows = readHistory(std::move(news));
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(hub().isComputer(rows[0].attacker));
    EXPECT_EQ(rows[0].defender, player.userId);
    EXPECT_EQ(rows[0].revenge, 1) << "a raid may be avenged";
}

TEST_F(FarmBattle, AShieldGuardsABarnAndAWeaponIsUsedOnlyWhileHeld) {
    market::MarketShops stock(hub().database);
    stock.changeStock(player.userId, {battle::weapon::Shield, 5, 0}, 1);
    stock.changeStock(player.userId, {battle::weapon::Bomb, 1, 0}, 1);
    auto farm = player.ask(kHall, 90001, player.userId);
    // A new farm lists its barn before its field, so front() is the barn.
    const auto barns = destroyablesIn(farm);
    player.takeAll();

    struct Case {
        int type;
        int metaId;
        std::int64_t itemId;
        bool used;
    };
    // The order matters. The shield is refused because item 0 is no barn, and it stays in hand for
    // the use below. Ice is not held at all. The single bomb works once and then is gone. The last
    // case is a crop, not a weapon.
    for (const Case& test :
         {Case{battle::weapon::Shield, 5, 0, false}, Case{battle::weapon::Ice, 1, 0, false},
          Case{battle::weapon::Bomb, 1, 0, true}, Case{battle::weapon::Bomb, 1, 0, false}, Case{7, 601, 0, false}}) {
        SCOPED_TRACE(test.type);
        EXPECT_EQ(player.ask(kHall, 900995, test.type, test.metaId, test.itemId).readBool(), test.used);
    }
    auto used = player.ask(kHall, 900995, battle::weapon::Shield, 5, barns.front().id);
    ASSERT_TRUE(used.readBool());
    readLayout(used, "iii");
    EXPECT_EQ(used.readInt(), 0) << "none left";
    // The barn is pushed with its new state, which ends in the shield's meta id and the second at
    // which it runs out.
    auto barn = player.take(kHall, 900121);
    readLayout(barn, "iliiiiilli");
    readLayout(barn, "ili");
    EXPECT_EQ(barn.readInt(), 5);
    // Compared to the second, so no wait may come between the use of the shield and this line.
    EXPECT_EQ(barn.readLong(), wallTimeIn<std::chrono::seconds>() + farm::findRecipe(5)->effectSeconds)
        << "shielded for the shield's time";
}

}  // namespace
}  // namespace tovin::server

namespace tovin::server {
namespace {

TEST_F(FarmBattle, ATrapLiesOnItsOwnersFarmUntilTheAttackerSetsItOff) {
    TestClient owner(server(), "owner");
    // A single bomb, so that the second try on the same cell also has nothing left to lay.
    market::MarketShops(hub().database).changeStock(owner.userId, {battle::weapon::Bomb, 1, 0}, 1);
    const int cell = 95;
    auto shield = owner.ask(kHall, 9009951, cell, battle::weapon::Shield, 5);
    readLayout(shield, "iii");
    EXPECT_FALSE(shield.readBool()) << "a shield goes on a barn, not on a cell";
    // Clears the refusal of the shield, so that the check after the next try sees exactly one.
    owner.takeAll();
    const int houseCell = std::ranges::find(server().service<FarmService>()->farmOf(owner.userId).items,
                                            farm::kind::House, &farm::Item::type)
                              ->cell;
    auto onTheHouse = owner.ask(kHall, 9009951, houseCell, battle::weapon::Bomb, 1);
    readLayout(onTheHouse, "iii");
    EXPECT_FALSE(onTheHouse.readBool()) << "a trap lies only on a bare cell";
    EXPECT_EQ(owner.takeAll(), "10011/49") << "refused with the reason";
    auto placed = owner.ask(kHall, 9009951, cell, battle::weapon::Bomb, 1);
    readLayout(placed, "iii");
    ASSERT_TRUE(placed.readBool());
    readLayout(placed, "iii");
    EXPECT_EQ(placed.readInt(), 0) << "the bomb left the owner's hands";
    auto again = owner.ask(kHall, 9009951, cell, battle::weapon::Bomb, 1);
    readLayout(again, "iii");
    EXPECT_FALSE(again.readBool()) << "none left, and the cell is taken";

    // Sent without taking the reply, because the list of traps arrives ahead of it and is read
    // first.
    player.send(kHall, 90051, owner.userId, -1);
    auto traps = player.take(kHall, 9009953);
    EXPECT_EQ(traps.readInt(), owner.userId);
    ASSERT_EQ(traps.readInt(), 1) << "pushed before the farm it lies on";
    readLayout(traps, "iii");
    EXPECT_EQ(traps.readInt(), cell);
    player.takeAll();
    TestClient stranger(server(), "stranger");
    // Removing a trap needs a running battle against its owner. The stranger has none, and the
    // player has only paid for the search until 900513 starts the battle. After that the trap goes
    // off once, and a second try finds nothing.
    const auto removeAs = [&](TestClient& who) {
        auto reply = who.ask(kHall, 9009952, owner.userId, cell, battle::weapon::Bomb);
        readLayout(reply, "iii");
        return reply.readBool();
    };
    EXPECT_FALSE(removeAs(stranger)) << "nobody else's battle";
    EXPECT_FALSE(removeAs(player)) << "not before the battle starts";
    // An attack may start with no horses at all.
    EXPECT_TRUE(player.ask(kHall, 900513, owner.userId, 0).readBool());
    EXPECT_TRUE(removeAs(player));
    EXPECT_FALSE(removeAs(player)) << "gone off once";
}

}  // namespace
}  // namespace tovin::server

namespace tovin::server {
namespace {

// Posting a horse, 90054, and calling it back, 90055, answer false in their own replies when the
// building, the owner or the post is not right. None of these tries leaves a guard behind, so
// 900541 counts 0.
TEST_F(FarmBattle, AHorseGuardsOnlyADefenderBuildingOfItsOwner) {
    player.ask(kHall, 90001, player.userId);
    player.takeAll();
    EXPECT_FALSE(player.ask(kHall, 90054, horse.id, 1).readBool()) << "no defender building there";
    TestClient other(server(), "other");
    EXPECT_FALSE(other.ask(kHall, 90054, horse.id, 1).readBool()) << "not the other's horse";
    EXPECT_FALSE(player.ask(kHall, 90055, horse.id).readBool()) << "it guards nothing";
    EXPECT_EQ(player.ask(kHall, 900541).readInt(), 0);
    EXPECT_EQ(player.takeAll().find("10011/49"), std::string::npos);
}

// The farm that the attacker is shown lists the horses that guard its watchtowers, with their hit points, so that
// they fight.
TEST_F(FarmBattle, ATargetsFarmShowsTheHorsesThatGuardItsWatchtowers) {
    auto& farms = *server().service<FarmService>();
    // The services are called directly, since the target is a computer player and has no client to
    // send for it.
    auto& battles = *server().service<FarmBattleService>();
    auto& farm = farms.farmOf(target);
    farm.exp = farm::expForLevel(5);
    // The cell is column 2 of row 10 on a grid 30 cells wide.
    const auto tower = static_cast<int>(farm::placeBuilding(farm, farms.ids(), 3101, 2 + 30 * 10).id);
    // One of the target's own horses, unlike the fixture's horse, which belongs to the player and
    // is refused as a guard here.
    const Horse guard = hub().horses.team(target).front();
    EXPECT_FALSE(battles.stationGuard(target, horse.id, tower)) << "not the owner's horse";
    EXPECT_FALSE(battles.stationGuard(target, guard.id, tower + 1000)) << "no such tower";
    ASSERT_TRUE(battles.stationGuard(target, guard.id, tower));

    auto found = player.ask(kHall, 90051, target, -1);
    ASSERT_TRUE(found.readBool());
    // The same start that destroyablesIn() reads, up to the list of guards. That function takes
    // this list to be empty, so startOn() cannot be used on this farm.
    readLayout(found, "iiiiisii[i][iliiiiill]");
    ASSERT_EQ(found.readCount(), 1);
    EXPECT_EQ(found.readLong(), guard.id);
    readLayout(found, "isililillllll");
    EXPECT_EQ(found.readInt(), tower);
    // Reads past the rest of the guard's row, the plots and two more lists, to a second list that
    // names each guard again with its HP.
    readLayout(found, "l[lliiliilli][ilsillllllilillli][iliill]ibiil");
    ASSERT_EQ(found.readCount(), 1);
    EXPECT_EQ(found.readLong(), guard.id);
    found.readLong();
    EXPECT_EQ(found.readInt(), findBreed(guard.breed)->hitPoints()) << "rested";
}

// The weapons the player holds, as 900992 lists them: meta id, type, count.
std::vector<std::tuple<int, int, int>> heldWeapons(TestClient& client) {
    auto held = client.ask(kHall, 900992);
    std::vector<std::tuple<int, int, int>> weapons;
    for (int left = held.readCount(); left > 0; --left) {
        // Each row begins with the holder's user id, which is not kept.
        held.readInt();
        const int metaId = held.readInt();
        const int type = held.readInt();
        weapons.emplace_back(metaId, type, held.readInt());
    }
    return weapons;
}

TEST_F(FarmBattle, BombsMadeInTheWorkshopAreTheOnesListedThrownAndLaidAsTraps) {
    auto recipes = player.ask(kHall, 900991);
    ASSERT_GT(recipes.readCount(), 0);
    EXPECT_EQ(recipes.readInt(), 1) << "the bomb's recipe is the bomb";
    EXPECT_EQ(recipes.readInt(), battle::weapon::Bomb);

    auto& farm = server().service<FarmService>()->farmOf(player.userId);
    const std::int64_t workshop = 7'001;
    // Puts the workshop straight into the farm's items, so nothing has to be bought or built
    // first.
    farm.items.push_back({workshop, farm::kWorkshopType, 3201, 20 + 30 * 20, 0, 1});
    const auto now = wallTimeIn<std::chrono::seconds>();
    // Two tasks for recipe 1, begun 100 seconds ago and finished one second ago, so a single
    // collection brings both bombs.
    for (const std::int64_t task : {1, 2}) farm.tasks.push_back({task, workshop, 1, now - 100, now - 1});
    auto collected = player.ask(kHall, 900993, workshop);
    readLayout(collected, "l");
    EXPECT_EQ(collected.readCount(), 2);
    player.takeAll();
    using Held = std::vector<std::tuple<int, int, int>>;
    EXPECT_EQ(heldWeapons(player), (Held{{1, battle::weapon::Bomb, 2}}));

    // Item id 0 stands for no building, which is enough for a bomb, whereas a shield needs a
    // barn's id.
    auto thrown = player.ask(kHall, 900995, battle::weapon::Bomb, 1, std::int64_t{0});
    ASSERT_TRUE(thrown.readBool());
    readLayout(thrown, "iii");
    EXPECT_EQ(thrown.readInt(), 1);
    // The second bomb goes on the farm as a trap. Throwing and laying each take one from the same
    // count, which goes from 2 to 1 to 0.
    auto laid = player.ask(kHall, 9009951, 95, battle::weapon::Bomb, 1);
    readLayout(laid, "iii");
    EXPECT_TRUE(laid.readBool());
    EXPECT_EQ(heldWeapons(player), Held{}) << "both came out of what was made";
    EXPECT_EQ(market::MarketShops(hub().database).stock(player.userId, battle::weapon::Bomb, 1), 0);
}

TEST_F(FarmBattle, AWeaponSoldOnTheMarketLeavesTheSellersWeaponsForTheBuyers) {
    using market::Kind;
    using market::Operation;
    // Only one piece of ice, so that putting it on sale leaves the seller's list empty.
    market::MarketShops(hub().database).changeStock(player.userId, {battle::weapon::Ice, 2, 0}, 1);
    auto put =
        player.ask(kHall, market::code(Kind::Weapon, Operation::PutOnSale), battle::weapon::Ice, 2, 1, 100, 0, 0);
    ASSERT_TRUE(put.readBool());
    // The buyer names the offer by this id, not by the weapon or the seller.
    const std::int64_t marketId = put.readLong();
    EXPECT_EQ(player.take(kHall, 900992).readCount(), 0) << "the seller's tray is told";

    TestClient buyer(server(), "buyer");
    EXPECT_TRUE(buyer.ask(kHall, market::code(Kind::Weapon, Operation::Buy), marketId).readBool());
    // Taken without being asked for: the purchase itself pushes the new list, so the buyer can use
    // the weapon at once.
    auto held = buyer.take(kHall, 900992);
    ASSERT_EQ(held.readCount(), 1) << "the buyer's tray is told";
    EXPECT_EQ(held.readInt(), buyer.userId);
    EXPECT_EQ(held.readInt(), 2);
    EXPECT_EQ(held.readInt(), battle::weapon::Ice);
    EXPECT_EQ(held.readInt(), 1);
}

}  // namespace
}  // namespace tovin::server
