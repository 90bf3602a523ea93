/*
 * Sends hall replies under command 10099 and checks what they leave in the hall, horse and item
 * managers and in the player's own profile. Most tests send a few replies in a fixed order and
 * read the managers in between, since amendments only make sense for records that an earlier reply
 * brought in. The helpers at the top build bodies field by field in the order the readers expect,
 * so a changed reader needs a matching change there. The last test bypasses the managers' replies
 * for the fighter itself and parses it straight from a message.
 */
#include <limits>

#include "Engine/Base/Clock.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Manager/QNHorseManager.h"
#include "Network/Manager/QNItemManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "tests/Fixtures/ProtocolTest.h"

namespace tovin::test {
namespace {

using std::tuple;

constexpr int kMaxInt = std::numeric_limits<int>::max();

// The values differ from one another where a test reads them, so swapped fields show: 4 is the
// player limit, 2 the player count, 500 the bet and 900 the match money.
Record room(int channelId, int roomId, const char* name) {
    return Record(1, channelId, roomId, 4, 2, 6, 7, 500, true, name, "pw", 900);
}

// The 200 near the end is read back as expLevelStart, and the 100 follows it.
Record horse(Long id, int level = 3, int metaId = 11) {
    return Record(id, 0, "Gio", metaId, Long{0}, -1, Long{250}, level, Long{1}, Long{2}, Long{3}, Long{4}, Long{200},
                  Long{100});
}

// One kind, with the id 11. The part for the unknown kind 99 must not put the reader out of step.
Record catalogue() {
    // Each part is a count followed by that many records, and each record names its kind first.
    // The last value, 2^32 + 40, is read back as 40, its low 32 bits.
    return Record(1, Record(11, 0, 0, Long{900}, Long{700}, 5, 12, 1, 10, 2, "Bay", "en", "Hong", "vi", ""))
        .add(2, Record(99, 0, 0, 0), Record(11, 1, 2, 3))
        .add(1, Record(11, "ghost", 4))
        .add(1, Record(11, 5, 6, 7, 100, 9))
        .add(1, Record(11, 1, "image", "atlas"))
        .add(1, Record(11, 10, 20))
        .add(1, Record(11, 30, (Long{1} << 32) + 40));
}

class HallReplies : public ProtocolTest {
protected:
    QNGameHallManager& hall = *QNGameHallManager::getInstance();
    QNHorseManager& horses = *QNHorseManager::getInstance();
    QNItemManager& items = *QNItemManager::getInstance();
};

TEST_F(HallReplies, RoomListReplacesTheLastAndHoldsEachRoomOnce) {
    // Room 9 must be gone after the next list, even though that list arrives under another
    // subcommand.
    reply(10099, 10000, 1, room(0, 9, "stale"));
    // Channel 0 gets three records for two rooms. The second record for room 1 replaces the first
    // and moves to the end, so the order is 2, 1. The room in channel 5 does not count here.
    reply(10099, 10004, 4, room(0, 1, "first"), room(0, 2, "other"), room(5, 1, "far"), room(0, 1, "again"));
    const auto rooms = hall.getRoomList(1, 0);
    ASSERT_EQ(rooms.size(), 2U);
    const GameRoom& last = *rooms[1];
    EXPECT_EQ(tuple(last.name, last.maxPlayers, last.playerCount, last.spareValue1, last.betMoney, last.password,
                    last.getMatchMoney()),
              tuple("again", 4, 2, 6, 500, "pw", 900));
    // The list holds a different object from the one getRoom() gives.
    EXPECT_NE(rooms[1], hall.getRoom(1, 0, 1));

    reply(10099, 10003, 2, Record(1, 0, 0, 0, "old"), Record(1, 0, 0, 0, "new"));
    EXPECT_EQ(hall.getChannelList().at(0)->name, "new");
}

TEST_F(HallReplies, MadeUpCountsYieldOnlyTheRecordsThatAreThere) {
    // The first body claims the largest possible count but holds one whole room and the start of a
    // second, so one room is kept. A negative count and an empty body give none.
    const std::pair<Record, std::size_t> cases[] = {
        {Record(kMaxInt, room(0, 1, "whole"), 1, 0, 2), 1},
        {Record(-1, room(0, 1, "whole")), 0},
        {Record(), 0},
    };
    for (const auto& [body, rooms] : cases) {
        EXPECT_EQ(feed(10099, 10000, body).size(), 1U);
        EXPECT_EQ(hall.getRoomList().size(), rooms) << body;
    }

    for (const int subcommand : {10008, 36002, 66000, 66002, 66009}) feed(10099, subcommand, kMaxInt, kMaxInt);
    // The horse itself is missing after the id, so the result is false although the reply begins
    // with true.
    EXPECT_EQ(valueOf<QNBool>(feed(10099, 66001, true, Long{5}).at(0)), false);
    EXPECT_TRUE(hall.getTopKenList().empty() && hall.getTopHorseList().empty() && items.getUserItemsKey().empty());
    EXPECT_TRUE(horses.getHorseMetas().empty() && horses.getUserHorses().empty());
}

TEST_F(HallReplies, EveryRankingEndsWithTheOwnRow) {
    const Record record(0, 5, Long{30}, Long{20});
    // The lists are held by pointer, so each row reads the list as it is after its own reply. 2^40
    // does not fit in 32 bits and would show a score cut on the way.
    const tuple<int, Record, List<QNRankingProfile>*, Ken, Long> cases[] = {
        {10008, Record(Long{1} << 40), &hall.getTopKenList(), Long{1} << 40, 0},
        {10009, record, &hall.getTopPlayerList(), 0, 30},
        {40002, record, &hall.getTopPlayerList(), 0, 30},
        {400021, Record(record, 77), &hall.getTopFamePointList(), 77, 30},
        {66009, Record(horse(5), 8, 9), &hall.getTopHorseList(), 0, 0},
    };
    for (const auto& [subcommand, score, rows, ken, wins] : cases) {
        reply(10099, subcommand, 1, Record(1, "best", 0, score), 42, Record(7, "me", 0, score));
        // Two subcommands share getTopPlayerList(), so a size of 2 for both also shows that the
        // list is replaced and not extended.
        ASSERT_EQ(rows->size(), 2U) << subcommand;
        const auto mine = rows->back()->getPlayerProfile();
        // Listed rows carry no rank and show -1, while 42 is sent just before the own row.
        EXPECT_EQ(tuple(rows->front()->getRank(), rows->back()->getRank()), tuple(-1, 42));
        EXPECT_EQ(tuple(mine->getUserId(), mine->getKen(), mine->winCount), tuple(7, ken, wins));
    }
    EXPECT_EQ(hall.getTopHorseList()[0]->getHorseProfile()->getKicked(), 9);
}

TEST_F(HallReplies, GameProfileAndOwnFameReachMyProfile) {
    const auto me = QNProfileManager::getInstance()->getMyProfile();
    // Needed first, because 400001 applies the fame only if its user id is the player's own.
    me->setUserId(7);
    reply(10099, 40000, 0, Long{1}, 2, Long{3}, Long{4}, Long{5}, Long{6}, 7);
    // Meant for user 8: the event reports 50, but the own fame stays at the 7 from the profile.
    EXPECT_EQ(valueOf<QNInteger>(reply(10099, 400001, 8, 50)), 50);
    EXPECT_EQ(
        tuple(me->exp, me->level, me->winCount, me->loseCount, me->expLevelStart, me->expNextLevel, me->getFamePoint()),
        tuple(1, 2, 3, 4, 5, 6, 7));
    reply(10099, 400001, 7, 50);
    EXPECT_EQ(me->getFamePoint(), 50);
}

TEST_F(HallReplies, HorseCatalogueIsFilledPartByPart) {
    reply(10099, 66000, catalogue());
    ASSERT_EQ(horses.getHorseMetas().size(), 1U);
    const auto meta = horses.getHorseMeta(11);
    EXPECT_EQ(tuple(meta->dPrice, meta->getEvoMetaId(), meta->nameVi, meta->getExpPerKick(), meta->getHiddenMetaId()),
              tuple(700, 12, "Hong", 3, "ghost"));
    EXPECT_EQ(tuple(meta->getDefHP(), meta->getAtlas(), meta->getSkillCoolDown(), meta->getConsumedTime()),
              tuple(100, "atlas", 20, 40));
}

TEST_F(HallReplies, OwnHorsesAreListedAmendedAndCombined) {
    reply(10099, 66001, true, horse(1));
    // Two horses, then three lists that amend them by id. Horse 9 is not owned, so its record must
    // be skipped.
    reply(10099, 66002, 2, horse(5), horse(6), 2, Record(Long{9}, true), Record(Long{5}, false), 1,
          Record(Long{6}, 2, Long{70}), 1, Record(Long{6}, 8, Long{90}));
    // Horse 1 is gone, as the list replaces what was owned before.
    EXPECT_EQ(horses.getUserHorses().keys(), (std::vector{5, 6}));
    // Lookup uses the low 32 bits, so 2^32 + 6 finds horse 6.
    const auto spare = horses.getUserHorse((Long{1} << 32) + 6);
    EXPECT_EQ(tuple(spare->getDefPos(), spare->getLastBattleTime(), spare->getConsumeTime(), spare->expLevelStart),
              tuple(2, 70, 90, 200));

    // Fetched before the merge on purpose: level 4 must appear in this very object, so holders of
    // it see the change. Horse 6 is used up.
    const auto main = horses.getUserHorse(5);
    reply(10099, 66027, true, Long{5}, horse(5, 4), 1, Long{6});
    EXPECT_EQ(horses.getUserHorses().keys(), std::vector{5});
    EXPECT_EQ(tuple(main->level, main->getHidden()), tuple(4, false));
    reply(10099, 66025, true, Long{5});
    EXPECT_TRUE(main->getHidden());
}

TEST_F(HallReplies, EquippingCountsUpAndUnequippingResets) {
    reply(10099, 36000, 1, Record(3, 0, 0, Long{50}, Long{40}, Long{0}, Long{0}, Long{0}, "Whip", "", "Roi", "", ""));
    EXPECT_EQ(items.getItemMeta(3)->nameVi, "Roi");
    reply(10099, 36001, true, Record(Long{5}, 3, Long{0}, Long{0}, -1));
    reply(10099, 66001, true, horse(5));

    // Each step gives the action, the flag, the id and the index expected afterwards. Equipping
    // twice counts 1, 2. A refusal and an unknown id 9 both leave 2, and a successful 24 for id 5
    // resets it to -1.
    const tuple<int, bool, Long, int> steps[] = {
        {26, true, 5, 1}, {26, true, 5, 2}, {24, false, 5, 2}, {24, true, 9, 2}, {24, true, 5, -1}};
    for (const auto& [action, ok, id, index] : steps) {
        EXPECT_EQ(valueOf<QNBool>(reply(10099, 36000 + action, ok, id)), ok);
        // Items and horses use the same action numbers, 26 and 24, above their own base, so one
        // table drives both.
        EXPECT_EQ(valueOf<QNBool>(reply(10099, 66000 + action, ok, id)), ok);
        EXPECT_EQ(items.getUserItem(5)->equipIndex, index);
        EXPECT_EQ(horses.getUserHorse(5)->equipIndex, index);
    }
}

TEST_F(HallReplies, BattleHorseRegainsHpUpToItsKindsLimit) {
    const SteppedClock clock;
    reply(10099, 66000, catalogue());
    auto* farm = QNSettingFarm::getInstance();
    farm->setHpTimeExchangeRate(60);

    struct Case {
        int metaId, rate;
        Long rested;
        int hp, fullHp;
    };
    // All start at 40. With rate 2, 100 units give 100 * 2 / 60 = 3 points, and -100 units take 3
    // away. With rate 0, 15 units give 15 points, one per unit, and a very long rest stops at the
    // limit of 100. Kind 99 is unknown, so its limit is 0 and the 40 stays untouched.
    for (const Case& c : {Case{11, 2, 100, 43, 100}, Case{11, 2, -100, 37, 100}, Case{11, 0, 15, 55, 100},
                          Case{11, 0, kMaxInt, 100, 100}, Case{99, 2, 100, 40, 0}}) {
        farm->setHpExchangeRate(c.rate);
        Message message = Record(0, 0, horse(5, 3, c.metaId), 1, farm->timenow() - c.rested, Long{8}, 40).toMessage();
        const auto fighter = GameHorseProfile::parseBattleProfile(message);
        // The last battle time moves up to now, since the rest before it has already been turned
        // into health. The comparison needs a clock that stands still between the calls.
        EXPECT_EQ(tuple(fighter->getHP(), fighter->getFullHP(), fighter->getLastBattleTime()),
                  tuple(c.hp, c.fullHp, farm->timenow()))
            << c.rested;
    }
}

}  // namespace
}  // namespace tovin::test
