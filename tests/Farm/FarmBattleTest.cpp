// A battle through the real screens, socket and server: from the own farm to the target's, a horse set down in the
// drop zone, the fight on the grid, the events and the result.
#include "FarmPanels/Battle/QNUseRecips.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/LoadingUI.h"
#include "FarmPanels/MapFarmScene.h"
#include "FarmWorld/BarnItem.h"
#include "FarmWorld/DefenderBase.h"
#include "FarmWorld/HouseItem.h"
#include "FarmWorld/MapFarm.h"
#include "FarmWorld/WaylayItem.h"
#include "LocalServer/Farm/FarmBattleService.h"
#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/Farm/FarmShopRules.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Market/MarketShops.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/Layout/CellKinds.h"
#include "Network/Farm/Model/FarmMetaType.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNHorseManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "tests/Farm/FarmShots.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

// Starts each test on the guest's own farm, drawn and past its tutorial. From there attack() leads
// to a target's farm, where a test either taps as a player would or calls the grid directly.
class FarmBattleOnScreen : public GameTest {
protected:
    void SetUp() override {
        useFarmLanguage();
        driver.enterAsGuest();
        finishFarmTutorial();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
        // Both are waited for here because attack() starts a search, and the tests read the first
        // attack horse without checking for an empty list.
        driver.waitUntil([] { return !farm().getAttackHorses().empty() && farm().getKENSearch() > 0; },
                         "the horses chosen and the price of a search");
    }

    // What the attack selection does once the horses are chosen.
    MapFarm& attack() {
        findNode<FarmUI>()->attackTouchUpInsideAction();
        // The attack mode is set before the buildings are there, so a second wait follows for the
        // items. Without it a test could look for a barn on an empty grid.
        driver.waitUntil([&] { return findNode<LoadingUI>() == nullptr && map() && map()->getAttacker(); },
                         "the target's farm in attack mode");
        driver.waitUntil([&] { return !map()->getFarmMaxtrix()->getItems().empty(); }, "the target's farm drawn");
        return *map();
    }

    // Looked up anew on each call, as moving to another farm may replace the node. It is null
    // while there is no map, which is why the waits test it first.
    MapFarm* map() { return findNode<MapFarm>(); }

    // Hands the map an event directly, as if it had just been received, so a test can choose an
    // answer without the server giving it.
    void sendInEvent(int subcommand, Ref<QNBaseModel> object) {
        map()->onProcessReceive(SceneEvent::create(MessageCommand::GameHall, subcommand, std::move(object)));
    }

    // Keeps the game running until the condition holds, for as long as a battle may take.
    void playUntil(const std::function<bool()>& done, const std::string& what) {
        // At most 30 rounds of 10 seconds, 300 seconds in all. The assertion below leaves only
        // this helper, so the calling test goes on after a failure.
        for (int round = 0; round < 30 && !done(); ++round) driver.sleep(10);
        ASSERT_TRUE(done()) << what;
    }
};

TEST_F(FarmBattleOnScreen, HorsesSetDownInTheZoneRaidTheFarmForThreeStarsAndCheer) {
    MapFarm& target = attack();
    FarmMatrix& grid = *target.getFarmMaxtrix();
    const Point zone{850, 600};
    // The drop point is checked against the layout first, so a changed map fails here and not as a
    // horse that will not land.
    ASSERT_EQ(grid.getLayout().matrix[grid.getPosFormXYOver(zone)], farm_grid::kDropZone);
    const auto horses = farm().getAttackHorses();
    for (const auto& horse : horses) {
        // Choosing and setting down are two steps: onEvent selects the horse by its id, and the
        // tap places it. The tap needs world coordinates, while the zone is given in the grid's
        // own.
        grid.onEvent(horse->horseId, 1);
        driver.tap(grid.convertToWorldSpace(zone));
    }
    ASSERT_EQ(grid.getAllAttackHorse().size(), horses.size()) << "set down where the finger let go";
    auto* display = findNode<FarmUI>();
    EXPECT_TRUE(display->getStartBattle());
    // The battle id must be seen above zero first, so that kNoBattle further down means that this
    // battle is over.
    driver.waitUntil([] { return farm().getBattleID() > 0; }, "the server's battle id");
    farmShot(driver, "battle-start");
    farmShot(driver, "battle", 6);

    playUntil([] { return farm().getBattleID() == QNFarmManager::kNoBattle; }, "the result");
    EXPECT_TRUE(grid.getEndBattle()) << "nothing left to destroy";
    farmShot(driver, "battle-end");
    EXPECT_EQ(display->getStarsShown(), 3);
    EXPECT_EQ(grid.getAllAttackHorse().front()->getWin(), 1) << "the horse cheers";
    // The list has to be empty by now. The loop names each cell left in it, which tells more than
    // a wrong count.
    for (const auto& cell : grid.getItemsDie()) ADD_FAILURE() << "not reported: " << cell->id;
}

TEST_F(FarmBattleOnScreen, StopBeforeTheStartGoesHomeAndAResultWithoutStarsIsALoss) {
    attack();
    play("tap picture \"farm/stop.png\"");
    driver.waitUntil([&] { return map() && !map()->getAttacker() && !findNode<LoadingUI>(); }, "home");
    // The refusal reaches the map at home, which must neither enter attack mode nor start its
    // clock.
    sendInEvent(static_cast<int>(FarmMessageCode::START_FARM_BATTLE_WITH_FAME), ResultList::of(false));
    EXPECT_FALSE(map()->getAttacker()) << "a refused friend attack stays a visit";
    EXPECT_FALSE(map()->isBattleClockRunning());

    FarmMatrix& grid = *attack().getFarmMaxtrix();
    grid.onEvent(farm().getAttackHorses().front()->horseId, 1);
    // Sets the horse down at a point of the grid without a finger, so no conversion to world
    // coordinates is needed.
    grid.addAttackHorse({850, 600});
    ASSERT_EQ(grid.getAllAttackHorse().size(), 1u);
    for (const int stars : {0, 2}) {
        auto battle = makeRef<QNFarmBattle>();
        // The player is named as the attacker, so the stars count for the player's own horse: 0
        // stars leave its win at 0, 2 stars make it 1.
        battle->setAttackerId(QNFarmManager::myUserId());
        battle->setWin(stars);
        sendInEvent(static_cast<int>(FarmMessageCode::UPDATE_FARM_BATTLE_RESULT), battle);
        EXPECT_EQ(grid.getAllAttackHorse().front()->getWin(), stars > 0 ? 1 : 0) << stars << " stars";
    }
}

TEST_F(FarmBattleOnScreen, AHorseHoldsItsProfileAndAnUnknownHorseKindDividesByNothing) {
    MapFarm& target = attack();
    FarmMatrix& grid = *target.getFarmMaxtrix();
    auto stranger = makeRef<GameHorseProfile>();
    stranger->horseId = 77;
    // A kind that the game has no data for, so no speeds can be looked up for this horse.
    stranger->metaId = 9'999;
    stranger->setHP(30);
    farm().setAttackHorses({stranger});
    grid.onEvent(77, 1);
    grid.addAttackHorse({850, 600});
    ASSERT_EQ(grid.getAllAttackHorse().size(), 1u);
    // Empties the attack list, and the next line drops the local reference too. From here on the
    // horse on the grid must keep the profile alive itself.
    farm().setAttackHorses({});
    stranger = nullptr;
    auto& horse = *grid.getAllAttackHorse().front();
    const Point start = horse.getPosition();
    // Five one-second steps by hand, then five seconds of the running game, so both ways of
    // updating are covered.
    for (int second = 0; second < 5; ++second) horse.updateAttack(1);
    driver.sleep(5);
    // 9999 is the metaId set above, which can now be read only through the horse's own reference.
    EXPECT_EQ(grid.getAttackLost().substr(0, 8), "1:9999:7") << "the loss report still reads the profile";
    // This also catches a division by zero that ends in a position of NaN, since a comparison with
    // NaN is false.
    EXPECT_LT(horse.getPosition().distanceTo(start), 1) << "a kind that cannot move stays where it is";

    struct Case {
        int moveSpeed;
        int attackSpeed;
        int counter;
        bool strikes;
    };
    // An attack speed of 0 must never be used as a divisor. With speed 2 the horse strikes at
    // counter 4 but not at 3. With speed -1 and counter 0 a plain remainder test would give 0 and
    // strike, yet no strike is expected.
    for (const Case& test :
         {Case{0, 0, 4, false}, Case{50, 2, 4, true}, Case{50, 2, 3, false}, Case{-5, -1, 0, false}}) {
        EXPECT_TRUE(std::isfinite(battle_pace::walkSeconds(100, battle_pace::secondsPer100(test.moveSpeed))));
        EXPECT_EQ(battle_pace::strikesAt(test.counter, test.attackSpeed), test.strikes) << test.attackSpeed;
    }
}

TEST_F(FarmBattleOnScreen, ABombThrownAtTheBarnFliesBlastsAndHurtsItAndIsCountedAsUsed) {
    FarmMatrix& grid = *attack().getFarmMaxtrix();
    // The recipe is read further down for its damage, so it has to be there before the throw.
    driver.waitUntil([] { return farm().getItemRecipeMeta(1) != nullptr; }, "the workshop's recipes");
    Ref<FarmItem> barn;
    for (const auto& item : grid.getItems()) {
        if (item->getCellInfo().type == FarmMetaType::Barn) barn = item;
    }
    ASSERT_TRUE(barn);
    const int full = barn->getCellInfo().hp;
    // The same call that chooses a horse also chooses a weapon: first the id, then the type.
    grid.onEvent(1, FarmMetaType::Bomb);
    grid.addAttackHorse(barn->getPosBattle());
    EXPECT_TRUE(findNode<FarmUI>()->getStartBattle()) << "a throw starts the battle";
    // addAttackHorse returns while the bomb is still flying, so the damage is looked for later and
    // not here.
    EXPECT_EQ(barn->getCellInfo().hp, full) << "still in the air";
    farmShot(driver, "battle-bomb", 0.3F);
    driver.waitUntil([&] { return barn->getCellInfo().hp < full; }, "the blast");
    EXPECT_EQ(barn->getCellInfo().hp, full - farm().getItemRecipeMeta(1)->getDamage()) << "the only thing in reach";
    // Type, id and number used: one bomb of type 101 with id 1.
    EXPECT_EQ(grid.getAttackWeaLost(), "101:1:1");

    grid.onEvent(4, FarmMetaType::Healing);
    grid.addAttackHorse(barn->getPosBattle());
    driver.sleep(1);
    EXPECT_EQ(grid.getAttackWeaLost(), "101:1:1") << "a healing item that finds no hurt horse is kept";
}

// The same throw through the tray: a bomb tapped on its strip and then the barn flies there and is spent.
TEST_F(FarmBattleOnScreen, ABombTappedInTheTrayAndThenOnTheBarnIsThrownThere) {
    // Opened on the running server's own database, so the stock changed here is what the server
    // hands out.
    server::market::MarketShops held(driver.server().game().hub().database);
    const int me = QNFarmManager::myUserId();
    (void)held.changeStock(me, {FarmMetaType::Bomb, 1, 0}, 1);
    // The client does not see the change in the database by itself; it has to ask for its list
    // again.
    farm().pullFarmProductList();
    driver.waitUntil([] { return farm().getFarmProductionItems(FarmMetaType::Bomb).size() == 1; }, "the bomb held");
    FarmMatrix& grid = *attack().getFarmMaxtrix();
    Ref<FarmItem> barn;
    for (const auto& item : grid.getItems()) {
        if (item->getCellInfo().type == FarmMetaType::Barn) barn = item;
    }
    ASSERT_TRUE(barn);
    auto* tray = findNode<QNUseRecips>(findNode<FarmUI>());
    ASSERT_NE(tray, nullptr);
    play("tap picture \"farm/btnvukhi.png\"\nsleep 0.5");
    ASSERT_TRUE(tray->isOpen());
    farmShot(driver, "battle-tray");
    // The bomb is the only thing of its type held, and its strip is the first cell of the list.
    const Rect row = tray->getChildByTag<KVGridView>(QNUseRecips::kListTag)->getCell(0)->getWorldBox();
    // A point inside the strip, away from its corner.
    driver.tap({row.x + 30, row.y + 40});
    ASSERT_EQ(grid.getWeaponSelection(), 1) << "chosen on the strip";
    const int full = barn->getCellInfo().hp;
    driver.tap(grid.convertToWorldSpace(barn->getPosBattle()));
    farmShot(driver, "battle-tray-throw", 0.3F);
    driver.waitUntil([&] { return barn->getCellInfo().hp < full; }, "the blast");
    EXPECT_EQ(grid.getAttackWeaLost(), "101:1:1");
}

// On the own farm a weapon dropped from the tray is laid where the finger lifts: a trap only on a free cell, a cloud
// anywhere on the farm, a shield only on a barn.
TEST_F(FarmBattleOnScreen, WeaponsDroppedOnTheOwnFarmAreLaidWhereTheyMayLie) {
    server::market::MarketShops held(driver.server().game().hub().database);
    const int me = QNFarmManager::myUserId();
    // One piece of each. A refused drop therefore leaves 1 in stock and an accepted one 0, which
    // is how the checks below tell them apart.
    for (const auto& [metaType, metaId] : {std::pair{101, 1}, {103, 3}, {105, 5}})
        (void)held.changeStock(me, {metaType, metaId, 0}, 1);
    farm().pullFarmProductList();
    // Type 0 asks for the weapons of all types, hence three.
    driver.waitUntil([] { return farm().getItemRecipeMeta(5) && farm().getFarmProductionItems(0).size() == 3; },
                     "the weapons held");

    FarmMatrix& grid = *map()->getFarmMaxtrix();
    Ref<FarmItem> barn;
    for (const auto& item : grid.getItems()) {
        if (item->getCellInfo().type == FarmMetaType::Barn) barn = item;
    }
    ASSERT_TRUE(barn);
    const Point onBarn = barn->getPosBattle();
    // A value above zero marks a cell that a building occupies, and 0 a free one.
    ASSERT_GT(grid.getLayout().matrix[grid.getPosFormXYOver(onBarn)], 0);
    Point onFree{-1, -1};
    // Looks for a point whose own cell is free. The point is moved down by 50, which may put it
    // over another cell, so the cell under the moved point is tested and not the one the loop
    // counts. Testing that cell for above zero first keeps a point off the grid from being used as
    // an index.
    for (int cell = 1; cell < 30 * 30 && onFree.x < 0; ++cell) {
        const Point inside = grid.getXYFormPos(cell) - Point{0, 50};
        const int under = grid.getPosFormXYOver(inside);
        if (under > 0 && grid.getLayout().matrix[under] == 0) onFree = inside;
    }
    ASSERT_GE(onFree.x, 0);
    // Drops one weapon as a lifted finger would and returns what the server still holds of it. The
    // second of waiting gives the server time to answer.
    const auto drop = [&](int metaId, int metaType, Point at) {
        Touch touch(1, grid.convertToWorldSpace(at));
        grid.onEventWeaspon(metaId, metaType, touch);
        driver.sleep(1);
        EXPECT_EQ(grid.getWeaponSelection(), 0) << "the selection goes with the drop";
        return held.stock(me, metaType, metaId);
    };
    // The kind appears in no argument and cannot be deduced, so the calls below have to spell out
    // operator() with it.
    const auto count = [&]<typename Kind>() {
        return std::ranges::count_if(grid.getItems(), [](const auto& item) { return dynamic_cast<Kind*>(item.get()); });
    };

    // The refused drop comes first on purpose: the bomb stays in stock and the same piece can be
    // laid on the free cell next.
    EXPECT_EQ(drop(1, FarmMetaType::Bomb, onBarn), 1) << "a trap needs a free cell";
    EXPECT_EQ(drop(1, FarmMetaType::Bomb, onFree), 0);
    EXPECT_EQ(count.operator()<WaylayItem>(), 1) << "drawn on the server's answer";
    EXPECT_EQ(drop(3, FarmMetaType::Cloud, onBarn), 0) << "a cloud hangs anywhere";
    EXPECT_EQ(count.operator()<CloudItem>(), 1);
    EXPECT_EQ(drop(5, FarmMetaType::Shield, onFree), 1) << "no barn there";
    EXPECT_EQ(drop(5, FarmMetaType::Shield, onBarn), 0);
    // No list is pulled after the drops, so the client must have counted these down itself.
    for (const auto& [metaType, metaId] : {std::pair{101, 1}, {103, 3}, {105, 5}})
        EXPECT_EQ(farm().getFarmProductionItem(metaType, metaId)->getNum(), 0)
            << "the tray counts what the server does";
}

// Traps come with their own list, which may arrive after the farm is drawn: what it holds that is not drawn yet is
// drawn then, and only once.
TEST_F(FarmBattleOnScreen, ALateListOfTrapsDrawsTheMissingOnesOnce) {
    server::market::MarketShops(driver.server().game().hub().database)
        .changeStock(QNFarmManager::myUserId(), {FarmMetaType::Bomb, 1, 0}, 1);
    FarmMatrix& grid = *map()->getFarmMaxtrix();
    const auto traps = [&] {
        std::vector<Ref<FarmItem>> found;
        for (const auto& item : grid.getItems()) {
            if (dynamic_cast<WaylayItem*>(item.get())) found.push_back(item);
        }
        return found;
    };
    // The search starts at cell 1, so -1 can only mean that no free cell was found.
    int free = -1;
    for (int cell = 1; cell < 30 * 30 && free < 0; ++cell) {
        if (grid.getLayout().matrix[cell] == 0) free = cell;
    }
    ASSERT_GT(free, 0);
    farm().putFarmProductUsageList(free, FarmMetaType::Bomb, 1);
    driver.waitUntil([&] { return traps().size() == 1; }, "the trap laid");
    // Taken off the grid only; the server still lists the trap. This is the state of a farm drawn
    // before its list arrived.
    grid.removeItem(traps().front());
    ASSERT_TRUE(traps().empty());

    farm().pullFarmProductUsageList(QNFarmManager::myUserId());
    driver.waitUntil([&] { return !traps().empty(); }, "the trap drawn from the list");
    EXPECT_EQ(traps().front()->getCellInfo().pos, free);
    farm().pullFarmProductUsageList(QNFarmManager::myUserId());
    // A fixed pause, because waiting for a count of 1 would succeed at once, before the second
    // list has come.
    driver.sleep(1);
    EXPECT_EQ(traps().size(), 1u) << "a trap already drawn is not drawn again";
}

// A guard of the first horse kind on a barn's footprint, next to the drop zone.
Ref<DefenderBase> guardOn(FarmMatrix& grid, int horseMetaId) {
    // The cell is built by hand as the server would describe it. The caller picks the horse's
    // kind: a known one gives a guard that fights, and 9999 one that has no data to fight with.
    auto cell = makeRef<QNDefender>();
    cell->id = 4'242;
    cell->metaid = 401;
    cell->w = cell->h = 2;
    cell->capacity = 3;
    cell->pos = grid.getPosFormXY({850, 750});
    cell->horseid = 99;
    cell->horsemetaid = horseMetaId;
    cell->horseHP = 50;
    auto guard = DefenderBase::create(cell, &grid);
    // The guard joins the grid before it is moved to its place, and the grid point is worked out
    // from the cell's own position and size.
    grid.addItem(guard);
    guard->updatePos(grid.getXYFormPos(cell->pos, cell.get()), cell->pos);
    return guard;
}

TEST_F(FarmBattleOnScreen, AGuardTakesTheBuildingsShareOfHpFightsANearHorseAndLeavesNothingBehind) {
    FarmMatrix& grid = *attack().getFarmMaxtrix();
    const auto horse = farm().getAttackHorses().front();
    const auto kind = QNHorseManager::getInstance()->getHorseMeta(horse->metaId);
    ASSERT_TRUE(kind);
    const auto guard = guardOn(grid, horse->metaId);
    ASSERT_TRUE(guard->hasGuard());
    // Multiplied before it is divided, as whole numbers would otherwise lose the share. With a
    // getDefHP() of 20, the share is 160, the expected hp 50 + 160 - 20 = 190 and maxHp 20.
    const int share = 800 * kind->getDefHP() / 100;
    EXPECT_EQ(guard->getCellInfo().hp, 50 + share - kind->getDefHP());
    EXPECT_EQ(guard->getCellInfo().maxHp, kind->getDefHP());
    EXPECT_EQ(guard->getCounter(), 15) << "its first kick comes at once";

    grid.onEvent(horse->horseId, 1);
    grid.addAttackHorse({850, 600});
    ASSERT_EQ(grid.getAllAttackHorse().size(), 1u);
    // The horse has chosen its target as soon as it is set down, so no time needs to pass before
    // this check.
    EXPECT_EQ(grid.getAllAttackHorse().front()->getTargetCell(), guard->getCellRef()) << "the nearest guard first";
    // Read before any waiting, so that the first strike shows as a drop below it.
    const int full = grid.getAllAttackHorse().front()->getHP();
    driver.waitUntil([&] { return guard->getTarget() != nullptr; }, "the guard's attacker");
    EXPECT_TRUE(guard->hasHpBar());
    driver.waitUntil([&] { return grid.getAllAttackHorse().front()->getHP() < full; }, "the guard's strike");
    farmShot(driver, "battle-guard", 0.5F);

    // Frozen and with its bar showing, the guard now has everything that its removal must clear
    // away.
    guard->setIce(2, FarmMetaType::Ice, 5);
    EXPECT_TRUE(guard->isFrozen());
    guard->removeDefen();
    EXPECT_FALSE(guard->hasGuard());
    EXPECT_FALSE(guard->hasHpBar()) << "the bar went with the guard";
    EXPECT_FALSE(guard->hasIce());
    // Asked about its own position, at no distance at all, so only the missing guard can make this
    // false.
    EXPECT_FALSE(guard->isInRange(guard->getPosition(), true)) << "nobody guards it any more";
    guard->addDefen(98, horse->metaId);
    EXPECT_TRUE(guard->hasGuard());
    EXPECT_FALSE(guard->hasHpBar()) << "a new guard has no bar of the old one";
}

// Every farm that the search may find has a watchtower guarded by its owner's first horse.
TEST_F(FarmBattleOnScreen, ATargetsWatchtowerIsGuardedByTheHorseThatTheServerStationedThere) {
    auto& game = driver.server().game();
    auto& farms = *game.service<server::FarmService>();
    std::map<int, server::Horse> guards;
    // The search may pick any of the computer players, so each gets a tower, and the map remembers
    // whose horse stands where. This has to happen before attack() fetches a farm.
    for (const int computer : game.hub().computerPlayers) {
        auto& owned = farms.farmOf(computer);
        // Lifts the owner to level 5 at least and leaves a higher one as it is.
        owned.exp = std::max(owned.exp, server::farm::expForLevel(5));
        // Cell 302 of a grid 30 cells wide: 10 full rows and 2 more.
        const auto tower = server::farm::placeBuilding(owned, farms.ids(), 3101, 2 + 30 * 10).id;
        guards[computer] = game.hub().horses.team(computer).front();
        ASSERT_TRUE(game.service<server::FarmBattleService>()->stationGuard(computer, guards[computer].id,
                                                                            static_cast<int>(tower)));
    }
    FarmMatrix& grid = *attack().getFarmMaxtrix();
    // The attacked farm's owner is the key. at() throws if the search found somebody who was given
    // no tower.
    const server::Horse& guard = guards.at(grid.getUserId());
    DefenderBase* tower = nullptr;
    for (const auto& item : grid.getItems()) {
        if (auto* found = dynamic_cast<DefenderBase*>(item.get())) tower = found;
    }
    ASSERT_NE(tower, nullptr);
    // The building is drawn before its guard is complete, so the guard needs a wait of its own.
    driver.waitUntil([&] { return tower->hasGuard(); }, "the guard with its figure");
    EXPECT_EQ(tower->getDefender().horseid, guard.id);
    EXPECT_EQ(tower->getDefender().horsemetaid, guard.breed);
    EXPECT_GT(tower->getDefender().horseHP, 0) << "rested";
}

TEST_F(FarmBattleOnScreen, AGuardOfAnUnknownKindStandsStill) {
    FarmMatrix& grid = *attack().getFarmMaxtrix();
    const auto guard = guardOn(grid, 9'999);
    const Point start = guard->getPosHorse();
    // Twenty steps of one second with no horse near, then five seconds with one on the grid: the
    // guard must hold its place in both.
    for (int second = 0; second < 20; ++second) guard->updateAttack(1);
    grid.onEvent(farm().getAttackHorses().front()->horseId, 1);
    grid.addAttackHorse({850, 600});
    driver.sleep(5);
    EXPECT_LT(guard->getPosHorse().distanceTo(start), 1);
}

TEST_F(FarmBattleOnScreen, TrapsWhereTheHorseGoesDownBurstOnceEachAndAreCountedByKind) {
    FarmMatrix& grid = *attack().getFarmMaxtrix();
    driver.waitUntil([] { return farm().getItemRecipeMeta(2) != nullptr; }, "the workshop's recipes");
    const int cell = grid.getPosFormXY({850, 600});
    // One trap right where the horse comes down and one on the next cell, so both are within its
    // reach.
    for (int trap = 0; trap < 2; ++trap) {
        auto ice = makeRef<QNCell>();
        // The traps carry the id of the farm's owner, as they belong to the defender.
        ice->id = grid.getUserId();
        ice->type = FarmMetaType::Ice;
        ice->metaid = 2;
        ice->image = "ice1";
        ice->w = ice->h = 1;
        ice->pos = cell + trap;
        grid.addPlacedWeapon(ice, false);
    }
    const auto horse = farm().getAttackHorses().front();
    grid.onEvent(horse->horseId, 1);
    grid.addAttackHorse({850, 600});
    ASSERT_EQ(grid.getAllAttackHorse().size(), 1u);
    driver.sleep(1);
    EXPECT_TRUE(grid.getAllAttackHorse().front()->isFrozen());
    // Both traps are of type 102 with id 2, so they share one entry with a count of 2.
    EXPECT_EQ(grid.getDefenWeaLost(), "102:2:2");
    // The horse has had another second near the same cells, and a trap that stayed active would
    // raise the count.
    driver.sleep(1);
    EXPECT_EQ(grid.getDefenWeaLost(), "102:2:2") << "each bursts once";
}

TEST_F(FarmBattleOnScreen, AFriendsFarmIsAttackedOnlyWithFameAndTheServersYes) {
    // A farm from the target list, visited rather than searched.
    int visited = farm().getTargetId();
    // Once an id above zero has been seen it is kept and not asked for again, so the id that ended
    // the wait is the one visited.
    driver.waitUntil([&] { return visited > 0 || (visited = farm().getTargetId()) > 0; }, "a farm to visit");
    dynamic_cast<MapFarmScene*>(MainScene::running())->goFriend(visited);
    driver.waitUntil([&] { return !findNode<LoadingUI>() && map() && !map()->getFarmMaxtrix()->getItems().empty(); },
                     "the visited farm");
    auto* display = findNode<FarmUI>();
    auto me = QNProfileManager::getInstance()->getMyProfile();
    // Changes the client's profile only. With nine points the attack already stops at the display.
    me->setFamePoint(9);
    display->attackTouchUpInsideAction();
    driver.sleep(1);
    EXPECT_FALSE(map()->getAttacker()) << "nine points are not enough";

    // The display believes in ten points; the server, which holds none, says no.
    me->setFamePoint(10);
    display->attackTouchUpInsideAction();
    // Longer than the wait above, as this time the request goes to the server and its refusal has
    // to come back.
    driver.sleep(2);
    EXPECT_FALSE(map()->getAttacker());
    EXPECT_FALSE(map()->isBattleClockRunning());
    EXPECT_FALSE(display->getStartBattle());
}

TEST_F(FarmBattleOnScreen, AComputerPlayerRaidsTheFarmWhileThePlayerIsOnIt) {
    const auto raided = [] { return !farm().getFarmBattles().empty(); };
    // Steps of five minutes, twelve at most, which stop as soon as a raid is on record.
    for (int minutes = 0; minutes < 60 && !raided(); minutes += 5) driver.sleep(5 * 60);
    ASSERT_TRUE(raided()) << "within the hour";
    const auto raid = farm().getFarmBattles().front();
    EXPECT_NE(raid->getAttackerId(), QNFarmManager::myUserId());
    EXPECT_EQ(raid->getRevenge(), 1) << "it may be avenged";
    EXPECT_FALSE(raid->getUsername().empty()) << "the raider is named";

    // The history's revenge button: the raider's farm opens for a revenge, which ends as one.
    sendInEvent(-1, raid);
    driver.waitUntil([&] { return !findNode<LoadingUI>() && map() && map()->getAttacker(); }, "the raider's farm");
    driver.waitUntil([&] { return !map()->getFarmMaxtrix()->getItems().empty(); }, "the raider's farm drawn");
    FarmMatrix& grid = *map()->getFarmMaxtrix();
    // The grid must belong to the raider, which shows that the revenge did not open some farm
    // found by the search.
    EXPECT_EQ(grid.getUserId(), raid->getAttackerId());
    grid.onEvent(farm().getAttackHorses().front()->horseId, 1);
    grid.addAttackHorse({850, 600});
    driver.waitUntil([] { return farm().getBattleID() > 0; }, "the revenge's battle id");
    // Ends the battle by hand instead of fighting it out. The server's id has to be there first,
    // since the result belongs to that battle.
    findNode<FarmUI>()->endbattletutoTouchUpInsideAction();
    driver.waitUntil([] { return farm().getBattleID() == QNFarmManager::kNoBattle; }, "the revenge's result");
}

TEST_F(FarmBattleOnScreen, AHorseAimsBesideAWideObjectAtTheGridsEdgeAndNeverOffIt) {
    FarmMatrix& grid = *attack().getFarmMaxtrix();
    auto barn = makeRef<QNBarn>();
    barn->w = 4;
    barn->h = 4;
    // The last cell of the grid, so many of the places around the barn would lie outside it.
    barn->pos = FarmMatrix::getPosFormCellXY(29, 29);
    const auto item = makeRef<BarnItem>(barn);
    // Repeated, so that a bad cell is caught even if the answer varies from call to call. The
    // horse starts once from the far corner and once from the barn's own cell.
    for (int round = 0; round < 20; ++round) {
        for (const int from : {FarmMatrix::getPosFormCellXY(0, 0), FarmMatrix::getPosFormCellXY(29, 29)}) {
            const int cell = grid.getPosAttack(from, *item);
            ASSERT_TRUE(cell >= 0 && cell < FarmMatrix::kSide * FarmMatrix::kSide) << cell;
            // The remainder is the place within a row of 30. One step past the edge, as from cell
            // 329 to 330, makes it jump from 29 to 0, which this check refuses although 330 is
            // still a valid index.
            EXPECT_GE(cell % FarmMatrix::kSide, 27) << "beside the barn, not wrapped into another row";
        }
    }
}

}  // namespace
}  // namespace tovin::test
