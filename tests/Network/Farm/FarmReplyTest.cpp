/*
 * Feeds hand-built farm replies to the client through the fixture, then checks the object in the
 * resulting event and the state left behind in `farm` and `settings`. A table pairs reply codes
 * and bodies with a short text, and shapeOf() turns an event's object into the same kind of text
 * for comparison. The table is used once with whole bodies and once with bodies cut short. The
 * remaining tests play short sequences in which a later reply builds on what an earlier one
 * stored, so the order of the hear() and open() calls inside a test matters.
 */
#include "Engine/Base/Clock.h"
#include "Network/Manager/QNHorseManager.h"
#include "tests/Network/Farm/FarmFixture.h"

namespace tovin::test::farming {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using FarmReplies = FarmTest;

// Gives null when the model is of another type, so shapeOf() can try one type after another.
template <class T>
const T* as(const QNBaseModel* model) {
    return dynamic_cast<const T*>(model);
}

// A result as the screens find it: "[7L true plot 5]".
std::string shapeOf(const QNBaseModel* result) {
    // A null object prints as "none". That is how the table states that a reply gives no result,
    // and a null element inside a list prints the same way.
    if (!result) return "none";
    if (const auto* box = as<QNBool>(result)) return box->getValue() ? "true" : "false";
    if (const auto* box = as<QNInteger>(result)) return std::to_string(box->getValue());
    // The suffix keeps the two integer widths apart: 9 in a QNInteger64 prints as "9L" and in a
    // QNInteger as "9". A reply that boxes an id in the wrong width therefore fails the
    // comparison.
    if (const auto* box = as<QNInteger64>(result)) return std::to_string(box->getValue()) + "L";
    if (const auto* box = as<QNString>(result)) return "'" + box->getValue() + "'";
    // Lists recurse, so nesting stays visible. A refused 900997 holds a bool and an inner list,
    // which prints as "[false [ingredient]]".
    if (const auto* list = as<ResultList>(result)) {
        std::vector<std::string> parts;
        for (const auto& element : list->items) parts.push_back(shapeOf(element.get()));
        return fmt::format("[{}]", fmt::join(parts, " "));
    }
    // All the casts run while the array is built, and each leaves null unless the model has that
    // type. The pointers serve only as a null test, which is why they can share the type const
    // void*.
    const std::pair<const void*, const char*> kinds[] = {
        {as<QNFarmCatalogueEntry>(result), "meta"},
        {as<QNFarmProfile>(result), "farm"},
        {as<QNFarmItem>(result), "item"},
        {as<QNFarmDirt>(result), "plot"},
        {as<QNFarmHorse>(result), "foal"},
        {as<QNFarmQuest>(result), "quest"},
        {as<QNFarmItemProduct>(result), "product"},
        {as<QNFarmConsumableItem>(result), "tool"},
        {as<QNFarmVegeItem>(result), "crop"},
        {as<QNFarmProductionTask>(result), "task"},
        {as<QNFarmItemProductUsage>(result), "usage"},
        {as<QNFarmBattle>(result), "battle"},
        {as<QNFarmItemIngredient>(result), "ingredient"},
        {as<GameHorseProfile>(result), "horse"},
    };
    // The first match wins. If one of these types derived from another, the derived one would have
    // to stand earlier to keep its own name.
    for (const auto& [model, name] : kinds) {
        if (model) return name;
    }
    // A type without a row here still gives a text, so the comparison fails with a readable
    // message instead of passing unnoticed.
    return "unknown";
}

// One body and the text expected from it. A test that checks results sends the body once under
// each of the codes, so codes may share a row only if they read the same fields and give the same
// result.
struct ReplyCase {
    std::vector<int> codes;
    Record body;
    // In the notation of shapeOf(). It is compared with a std::string, so the characters count and
    // not the pointer.
    const char* shape;
};

// The rows run from top to bottom against one farm, and some need what earlier rows stored. The
// two 90044 rows have identical bodies, but the first result ends in a 3 that is not in the body
// and the second lacks it, because the foal is gone by then. Moving, removing or sorting rows can
// change such results.
std::vector<ReplyCase> everyReply() {
    const Long id = 9;
    // Serves both as a listed row and as the player's own row that closes a ranking.
    const Record row(3, "Lan", 2, 50);
    const Record theirFarm = FarmRecord{.userId = kNeighbour}.record();
    // A code has several rows where its outcome changes the fields that follow, as with 90013,
    // whose refusal is shorter. Records may also name unknown ids such as 99, which must not
    // disturb the result. In the 90091 row two quests go in and one comes out: quest 2 has a
    // record in the second list and quest 1 has none. The 90040 row differs, since its foal is
    // kept although the second list speaks only of 99.
    return {
        {{90000}, Record(Long{5000}), "5000L"},
        {{900600, 900601}, Record(2, 60), "[2 60]"},
        {{90001}, FarmRecord{}.record(), "farm"},
        {{90002}, Record(3005, false, listOf(3005, 3010)), "[3005 false]"},
        {{900021, 900013}, Record(kMe, 800), "800"},
        {{90003}, Record(kMe, "eJw"), "'eJw'"},
        {{900011}, Record(99, 2, 3, 4, 5), "[99 2 3 4 5]"},
        {{900001}, Record(1, 2, 3, "hi", 4), "[1 2 3 'hi' 4]"},
        {{9000100, 9000101}, Record(listOf(row), 4, row), "none"},
        {{9000102}, Record("Fair", "Hội", listOf(), 4, row), "none"},
        {{90004, 90005, 90060, 90061, 900002, 900003, 900602}, Record(), "none"},

        {{90011}, listOf(itemMeta(1, 4), itemMeta(2, 5)), "[meta meta]"},
        {{90016}, listOf(toolMeta(1, 1, 1)), "[meta]"},
        {{90021}, listOf(seedMeta(1)), "[meta]"},
        {{90022}, listOf(cropMeta(2)), "[meta]"},
        {{90040}, Record(listOf(foalMeta(3)), listOf(Record(99, 1, 2))), "[meta]"},
        {{90091},
         Record(listOf(questMeta(1), questMeta(2)),
                listOf(Record(99, listOf(Record(101, 40, 1))), Record(2, listOf()))),
         "[meta]"},
        {{900991}, listOf(recipe(40, 101)), "[meta]"},

        {{90017}, listOf(stock(30, 1, 2)), "[tool]"},
        {{90024}, listOf(stock(6, 1, 2)), "[crop]"},
        {{90018, 90019}, Record(true, stock(30, 1, 2)), "tool"},
        {{90023}, Record(true, stock(6, 1, 2)), "crop"},
        {{90018, 90023, 90052, 90054}, Record(false), "none"},
        {{900171}, stock(30, 1, 2), "tool"},
        {{900241}, stock(6, 1, 2), "crop"},
        {{90012}, Record(listOf(item(id, 4, 1)), listOf(itemExtra(99, 2))), "[item]"},
        {{90013}, Record(31, true, item(id, 4, 1), 5, itemExtra(id, 2)), "[31 true item 5]"},
        {{90013}, Record(31, false, 0), "[31 false 0]"},
        {{90014}, Record(31, true, item(id, 4, 1), itemExtra(id, 2)), "[31 true item]"},
        {{90015}, Record(id, true, item(id, 4, 1), itemExtra(id, 2)), "[9L true item]"},
        {{90015}, Record(id, false), "[9L false]"},
        {{900121}, Record(item(id, 4, 1), 5, itemExtra(id, 2)), "[item 5]"},
        {{90031}, listOf(plot(id, 1, 1)), "[plot]"},
        {{90032}, Record(id, 1, false, plot(id, 1, 1), 5), "[9L 1 false plot 5]"},
        {{90033, 90034}, Record(id, true, plot(id, 1, 0), stock(7, 2, 6), 5), "[9L true plot crop 5]"},
        {{90033}, Record(id, false, plot(id, 1, 1), 0), "[9L false plot 0]"},
        {{900311}, plot(id, 1, 1), "plot"},
        {{900312}, listOf(Record(kMe, Long{99}, 3)), "none"},
        {{900341}, Record(kMe, Long{99}), "none"},
        {{90070, 90080, 90081, 90082}, Record(-1, true, 3), "[-1L true 3]"},

        {{90041, 90043}, listOf(foal(id)), "[foal]"},
        {{90042}, Record(2, Long{1}, true, foal(id)), "[2 1L true foal]"},
        {{90042}, Record(2, Long{1}, false), "[2 1L false]"},
        {{90045, 900451, 90047, 900471}, Record(id, 2, false, foal(id), 5), "[9L 2 false foal 5]"},
        {{90046}, Record(id, true, foal(id)), "[9L true foal]"},
        {{900411}, foal(id), "foal"},
        {{900412}, listOf(Record(kMe, Long{99}, listOf(1, 2))), "none"},
        {{90048}, Record(kMe, id, true), "none"},
        {{90044}, Record(true, id, Long{70}), "[true 9L 70L 3]"},
        // The foal has left the farm by now.
        {{90044}, Record(true, id, Long{70}), "[true 9L 70L]"},

        {{900511}, Record(20, 30, 180, listOf(8, 9)), "none"},
        {{90051}, Record(true, theirFarm, "Lan", 4, 25, 0), "0"},
        {{90051}, Record(false, 3), "3"},
        {{900512}, Record(true, theirFarm, "Lan", 4), "true"},
        {{900513, 900514, 9005131}, Record(true, id), "[true 9L]"},
        {{900513}, Record(false), "[false]"},
        {{900522}, Record(1, 2, Long{3}, true, Long{5}, 6, 7, Long{8}, 9, 10), "[1 2 3L true 5L 6 7 8L 9 10]"},
        {{90052, 900521}, Record(true, battle(id, kMe), 5, Long{0}, "a", "d"), "battle"},
        {{90053, 900531},
         Record(listOf(battle(1, 8), battle(2, 8)),
                listOf(Record(Long{2}, "a", "d"), Record(Long{99}, "", ""), Record(Long{2}, "a", "d"))),
         "[battle]"},
        {{90054, 90055}, Record(true, battleHorse(id)), "horse"},
        {{900541, 90056, 90057}, listOf(battleHorse(id)), "[horse]"},
        {{900561}, Record(false, listOf(battleHorse(id))), "none"},

        {{90092}, listOf(quest(1)), "[quest]"},
        {{90093, 90095}, quest(1), "quest"},
        {{90094}, Record(kMe, 1, false, quest(1)), "[7 1 false quest]"},
        {{900992}, listOf(product(101, 40, 1)), "[product]"},
        {{900993}, Record(id, listOf(product(101, 40, 1), product(102, 41, 1)), 5), "[9L product product 5]"},
        {{900995}, Record(true, product(101, 40, 1)), "true"},
        {{900996}, product(101, 40, 1), "none"},
        {{9009921}, Record(kMe, listOf(task(1, id))), "[task]"},
        {{900997}, Record(true, task(1, id)), "[true task]"},
        {{900997}, Record(false, listOf(Record(2, 7, 3))), "[false [ingredient]]"},
        {{9009931}, Record(4, id, true, 5, task(id, 1)), "[4 9L true 5 task]"},
        {{9009932}, Record(4, id, true), "[4 9L true]"},
        {{9009961}, task(1, id), "task"},
        {{900994}, Record(id, false, 3), "false"},
        {{9009922}, listOf(100, 200), "2"},
        {{9009951},
         Record(31, 101, 40, true, product(101, 40, 0), usage(kMe, 101, 31)),
         "[31 101 40 true product usage]"},
        {{9009952}, Record(kMe, 31, 101, true), "[7 31 101 true]"},
        {{9009953}, Record(kMe, listOf(usage(kMe, 101, 31))), "[7]"},
    };
}

TEST_F(FarmReplies, EachIsReadToItsEndAndGivesItsResult) {
    // `codes` goes into the failure message below, because a row's text alone would not tell which
    // reply failed.
    for (const auto& [codes, body, shape] : everyReply()) {
        for (const int code : codes) EXPECT_EQ(shapeOf(hear(code, body).getObject()), shape) << code;
    }
}

// Asks for exactly one event, whatever its content, so a broken reply can neither vanish nor be
// announced twice.
TEST_F(FarmReplies, CutOffOrOverflowingOnesStillGiveOneEvent) {
    for (const auto& [codes, body, shape] : everyReply()) {
        // Cuts after 0, 3, 6 and so on bytes, always short of the whole body. The last step is
        // shortened so that the iterator never passes the end: with 8 bytes the cuts are at 0, 3
        // and 6, and the next step is 2. An empty body gives no cuts. Steps of three keep the run
        // short and still land inside fields.
        for (auto end = body.bytes.begin(); end < body.bytes.end(); end += std::min<Long>(3, body.bytes.end() - end)) {
            const Bytes start(body.bytes.begin(), end);
            ASSERT_EQ(feed(kHall, codes[0], start).size(), 1U) << codes[0];
            // The same cut followed by filler. A four-byte count read entirely from it is
            // 0x7F7F7F7F, or 2139062143, far more records than 64 bytes can hold, so a reader must
            // stop at the end of the data and not trust the count.
            ASSERT_EQ(feed(kHall, codes[0], start, Bytes(64, 0x7F)).size(), 1U) << codes[0];
        }
    }
}

TEST_F(FarmReplies, CutOffOnesHaveNoResultAndSpoilNothing) {
    // Gives the watched values a known start that differs from what the cut replies carry: time
    // 5000 against 1, rates 2 and 60 against 1 and 1, and a crop count of 3 against 1. A value
    // applied too early then shows up.
    hear(90000, Long{5000});
    hear(900600, 2, 60);
    hear(90024, listOf(stock(7, 2, 3)));
    open({.items = listOf(item(1, 32, 10)), .plots = listOf(plot(9, 1, 1)), .extras = listOf(itemExtra(1, 2))});
    // Collects values, not pointers, so `before` stays as it was even if the stored objects are
    // changed in place. To watch a further reply, add a value here that the reply would alter.
    const auto state = [&] {
        const auto mine = farm.getMyFarmProfile();
        // May be null if a reply wrongly drops the item. The -1 then makes the comparison fail
        // instead of ending the run on a null pointer.
        const auto workshop = farm.getFarmItem(kMe, 1);
        return std::tuple(settings.getSynTime(), settings.getTimeExchangeRate(), mine->getFarmJson(),
                          mine->getFarmExp(), workshop ? workshop->getSlotExpand() : -1,
                          farm.getFarmVegeItem(7, 2)->getNum(),
                          each(farm.getFarmDirts(kMe), &QNFarmDirt::getSeedMetaId), farm.getBattleID());
    };
    const auto before = state();

    const std::pair<int, Record> cases[] = {
        {90000, Record(Long{1})},         {900600, Record(1, 1)},
        {90001, FarmRecord{}.record()},   {900512, Record(true, FarmRecord{}.record())},
        {90003, Record(kMe, "new")},      {900011, Record(kMe, 2, 3, 4, 5)},
        {900121, item(1, 32, 11)},        {900994, Record(Long{1}, true, 3)},
        {900241, stock(7, 2, 1)},         {900311, plot(9, 1, 0)},
        {900513, Record(true, Long{77})}, {90051, Record(false, 3)},
    };
    for (const auto& [code, body] : cases) {
        // Tries each prefix from the empty one to the one lacking a single byte. The whole body is
        // left out, since it would be a valid reply and could change the state.
        for (auto end = body.bytes.begin(); end != body.bytes.end(); ++end) {
            ASSERT_FALSE(feed(kHall, code, Bytes(body.bytes.begin(), end)).at(0).getObject()) << code;
            // Checked after each cut, so a failure points at the code that caused it and damage
            // cannot pile up across cases.
            ASSERT_EQ(state(), before) << code;
        }
    }
}

TEST_F(FarmReplies, AnswerToRipeningAPlotIsNotRead) {
    EXPECT_EQ(shapeOf(feed(kHall, 900602, 5, true, 1).at(0).getObject()), "none");
    // The two ints and the bool take 4 + 1 + 4 = 9 bytes, so nothing of the body was consumed.
    EXPECT_EQ(bytesUnread, 9U);
}

TEST_F(FarmReplies, ProfileFillsTheFarmAndHealsItsDefenders) {
    // Healing depends on the time passed, so the clock is put under the test's control before the
    // server time is set.
    const SteppedClock clock;
    const auto kind = makeRef<GameHorseMeta>();
    kind->metaId = 5;
    // This limit caps the healing of the second defender below.
    kind->setDefHP(100);
    QNHorseManager::getInstance()->setHorseMeta(kind);
    // Time and healing rate must be known before the profile arrives, because the defenders'
    // health is worked out from them: 1 point for each 10 units of time, counted up to 1001.
    hear(90000, Long{1001});
    hear(900601, 1, 10);

    // The extras and the health list each start with a record for 99, which matches nothing and
    // must be skipped without losing the ones after it. The third item's id is 2^32 + 1, whose low
    // 32 bits are 1, the same as the first item's.
    open({.items = listOf(item(1, 4, 10), item(2, 32, 11), item((Long{1} << 32) + 1, 4, 12)),
          .defenders = listOf(Record(raceHorse(20), 3, Long{900}), Record(raceHorse(21), 4, Long{0})),
          .health =
              listOf(Record(Long{99}, Long{0}, 1), Record(Long{20}, Long{2000}, 40), Record(Long{21}, Long{0}, 40)),
          .extras = listOf(itemExtra(99, 9), itemExtra(2, 3))});

    const auto mine = farm.getMyFarmProfile();
    EXPECT_EQ(std::tuple(mine->getFarmExp(), mine->getFarmNextExp(), mine->getFarmLastExp(), mine->getTrophy(),
                         mine->getFarmLevel(), mine->getFarmWin(), mine->getFarmLose()),
              std::tuple(150, 200, 70, 12, 2, 4, 5));
    // The third item has the first one's key, and takes the last place.
    EXPECT_THAT(each(farm.getFarmItems(kMe, 0), &QNFarmItem::getMetaId), ElementsAre(11, 12));
    EXPECT_EQ(farm.getFarmItem(kMe, 2)->getSlotExpand(), 3);
    // Horse 20 last fought at 900, so 101 units have passed: 101 * 1 / 10 = 10 points on top of
    // 40.
    EXPECT_EQ(farm.getHorseDefender(kMe, 3)->getHP(), 50);
    EXPECT_EQ(farm.getHorseDefender(kMe, 3)->getNextBattleTime(), 2000);
    // Horse 21 has rested for 1001 units, which would make 40 + 100 = 140. The kind's limit holds
    // it at 100.
    EXPECT_EQ(farm.getHorseDefender(kMe, 4)->getHP(), 100);

    // The event's object and the lists handed out are copies. Writing a 0 into either must leave
    // the stored item at 3, or a screen could change the farm by accident.
    events.back().getObject<QNFarmProfile>()->getFarmItems().find(2)->setSlotExpand(0);
    farm.getFarmItems(kMe, 32).at(0)->setSlotExpand(0);
    EXPECT_EQ(farm.getFarmItem(kMe, 2)->getSlotExpand(), 3);
}

TEST_F(FarmReplies, LaterBlocksCompleteTheCatalogue) {
    // The second list is matched to the first by id, here 3, and adds the skill values that the
    // first does not carry.
    hear(90040, listOf(foalMeta(3)), listOf(Record(3, 25, 8)));
    EXPECT_EQ(farm.getHorseMeta(3)->getSkillDmg(), 25);
    EXPECT_EQ(farm.getHorseMeta(3)->getSkillCoolDown(), 8);

    hear(90091, listOf(questMeta(1)), listOf(Record(1, listOf(Record(101, 40, 2)))));
    // An empty catalogue reply must not clear what is known, as quest 1 is looked up right after
    // it.
    hear(90091, listOf(), listOf());
    const auto meta = farm.getQuestMeta(1);
    EXPECT_EQ(std::tuple(meta->getRequirement(), meta->getNextQuestId(), meta->getKen()), std::tuple(10, 2, 500));
    EXPECT_THAT(each(meta->getVItems(), &QNFarmVegeItem::getMetaType), ElementsAre(6));
    EXPECT_THAT(each(meta->getPItems(), &QNFarmVegeItem::getMetaId), ElementsAre(40));

    hear(90022, listOf(cropMeta(2, "../../key")));
    EXPECT_EQ(farm.getHarvestMeta(2)->getImage(), "");
}

TEST_F(FarmReplies, HarvestsAndClaimsAddWhilePurchasesReplace) {
    // Two entries for the same crop in one list: the later one replaces the earlier, so the count
    // is 3 and not 4.
    hear(90024, listOf(stock(7, 2, 1), stock(7, 2, 3)));
    hear(90033, Long{9}, true, plot(9, 1, 0), stock(7, 2, 6), 5);
    // The harvest adds its 6 to the 3 in stock.
    EXPECT_EQ(farm.getFarmVegeItem(7, 2)->getNum(), 9);
    hear(90023, true, stock(7, 2, 4));
    // A purchase reports the new total, so 4 takes the place of 9. Adding it would give 13.
    EXPECT_EQ(farm.getFarmVegeItem(7, 2)->getNum(), 4);

    hear(900992, listOf(product(101, 40, 2)));
    hear(900993, Long{1}, listOf(product(101, 40, 3)), 5);
    // Claimed products add up, 2 + 3 = 5, while the 900995 below sets the count to 1.
    EXPECT_EQ(farm.getFarmProductionItem(101, 40)->getNum(), 5);
    hear(900995, true, product(101, 40, 1));
    EXPECT_EQ(farm.getFarmProductionItem(101, 40)->getNum(), 1);
}

TEST_F(FarmReplies, ChangesReachTheOwnFarm) {
    open({.plots = listOf(plot(9, 1, 1)),
          .foals = listOf(foal(4)),
          .quests = listOf(quest(1, 50), quest(2), quest(3, 5, 6))});
    // The item is built with kNeighbour, yet it must be found under kMe afterwards.
    hear(90014, 62, true, item(5, 4, 1, 62, kNeighbour), itemExtra(5, 2));
    EXPECT_EQ(farm.getFarmItem(kMe, 5)->getPosX(), 62);
    // The slot count is taken over although the flag is false.
    hear(900994, Long{5}, false, 4);
    EXPECT_EQ(farm.getFarmItem(kMe, 5)->getSlotExpand(), 4);

    hear(90002, 3010, false, listOf(3005, 3010));
    // A reply with an empty list leaves the lands as they were.
    hear(90002, 3008, true, listOf());
    EXPECT_THAT(farm.getMyFarmProfile()->getFarmLands(), ElementsAre(3005, 3010));

    hear(900312, listOf(Record(kMe, Long{9}, kNeighbour)));
    EXPECT_EQ(farm.getFarmDirt(kMe, 9)->getHelperID(), kNeighbour);
    // Helper ids of zero or below are dropped, so 0 and -1 do not reach the list.
    hear(900412, listOf(Record(kMe, Long{4}, listOf(0, 8, -1, 9))));
    EXPECT_THAT(farm.getFarmHorse(kMe, 4)->getHelperList(), ElementsAre(8, 9));

    // An empty quest list does not remove the quests that are there. Quest 3, opened with a third
    // argument, is not listed.
    hear(90092, listOf());
    EXPECT_THAT(each(farm.getFarmQuests(kMe), &QNFarmQuest::getQuestMetaId), ElementsAre(2, 1));
    EXPECT_TRUE(farm.checkDoneQuests(kMe));
    // Quest 1 comes back with a third argument as well, and from then on no finished quest is
    // waiting.
    hear(90094, kMe, 1, true, quest(1, 50, 60));
    EXPECT_FALSE(farm.checkDoneQuests(kMe));
}

TEST_F(FarmReplies, UsageListReplacesOnlyThatFarmsWeapons) {
    // A million times these two ids is the same in 32 bits.
    const int big = 2'000'000'000;
    // 1000000 is 2^6 * 15625, so adding 2^26 to an id adds 15625 * 2^32 to the product, which
    // vanishes in 32 bits. The sum, 2067108864, still fits an int.
    const int twin = big + (1 << 26);
    hear(9009953, big, listOf(usage(big, 101, 31), usage(big, 102, 32)));
    // Shares an item and a position with the other farm, so a mixed-up key would overwrite or
    // remove the wrong usage.
    hear(9009953, twin, listOf(usage(twin, 102, 32)));
    EXPECT_EQ(farm.getFarmProductUsages(big).size(), 2U);

    hear(9009953, big, listOf(usage(big, 102, 32)));
    EXPECT_THAT(each(farm.getFarmProductUsages(big), &QNFarmItemProductUsage::getPos), ElementsAre(32));
    hear(9009952, big, 32, 102, true);
    EXPECT_THAT(farm.getFarmProductUsages(big), IsEmpty());
    // Still there after the other farm's list was replaced and then emptied.
    EXPECT_TRUE(farm.getFarmProductUsage(twin, 32, 102));
}

TEST_F(FarmReplies, BattleRunsFromChoosingHorsesToItsHistory) {
    open({});
    hear(900561, true, listOf(battleHorse(1), battleHorse(2), battleHorse(3), battleHorse(4), battleHorse(5)));
    // Horse 2 leaves the attackers to take post 6 as a defender. Horse 5 does not move up in its
    // place.
    hear(90054, true, battleHorse(2, 6));
    EXPECT_THAT(each(farm.getAttackHorses(), &GameHorseProfile::horseId), ElementsAre(1, 3, 4));
    EXPECT_EQ(farm.getHorseDefender(kMe, 6)->horseId, 2);

    hear(90051, true, FarmRecord{.userId = kNeighbour}.record(), "Lan", 4, 25, 0);
    EXPECT_TRUE(farm.getFarmProfile(kNeighbour));
    EXPECT_EQ(std::tuple(farm.getNameTarger(), farm.getAvatarTarger(), farm.getKENSearch()), std::tuple("Lan", 4, 25));
    hear(900513, true, Long{77});
    EXPECT_EQ(farm.getBattleID(), 77);
    // A refusal resets the battle id to -1, so 77 cannot be used for a later battle.
    hear(90052, false);
    EXPECT_EQ(farm.getBattleID(), -1);

    // Battle 1 has no record in the second list and is missing from the history, while battle 2
    // receives its losses from there.
    hear(90053, listOf(battle(1, kMe), battle(2, kNeighbour)), listOf(Record(Long{2}, "bombs", "mines")));
    EXPECT_THAT(each(farm.getFarmBattles(), &QNFarmBattle::getDefenderWeaponLost), ElementsAre("mines"));

    // The listed row comes without a rank and shows -1. The 12 belongs to the own row, which is
    // added last, and its score may be negative.
    hear(9000102, "Fair", "Hội", listOf(Record(3, "Lan", 2, 50)), 12, Record(kMe, "Me", 1, -5));
    EXPECT_THAT(each(farm.getTopEventList(), &QNRankingProfile::getRank), ElementsAre(-1, 12));
    EXPECT_EQ(farm.getTopEventList().back()->getPlayerProfile()->getKen(), -5);
    EXPECT_EQ(farm.getEventNameVi(), "Hội");
}

}  // namespace
}  // namespace tovin::test::farming
