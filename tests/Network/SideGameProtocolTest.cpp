// The auction, the lucky ball and the lucky spin.
#include "Network/Auction/AuctionMessageFactory.h"
#include "Network/Auction/QNAuctionManager.h"
#include "Network/LuckyBall/LuckyBallManager.h"
#include "Network/LuckySpin/LSSpin.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "tests/Fixtures/ProtocolTest.h"

namespace tovin::test {
namespace {

using Auction = ProtocolTest;
using LuckyBall = ProtocolTest;
using LuckySpin = ProtocolTest;

// getProducts is called twice, yet sent ends with a single 80002 request, so the second call is
// served from what the reply stored.
TEST_F(Auction, ProductsAreAskedForOnceAndFiledByTheirStart) {
    auto* auction = QNAuctionManager::getInstance();
    auction->getProducts();
    const auto product = [](Long id, Long begin) { return Record(id, "", "", "", begin, Long{0}, Long{5}, "", ""); };
    // Starts arrive in milliseconds and are kept in whole seconds, so 1,700,000,000,999 becomes
    // 1,700,000,000. That moment has passed and product 1 counts as current; 9,000,000,000,000 is
    // far in the future, so product 2 goes to the coming list.
    reply(10071, 80002, 2, product(1, 1'700'000'000'999), product(2, 9'000'000'000'000));

    EXPECT_EQ(auction->getProducts().at(0)->getDateBegin(), 1'700'000'000);
    EXPECT_EQ(auction->getProductsComming().at(0)->getProductID(), 2);
    EXPECT_EQ(sent, (std::vector{Record(10071, 80002, 2), Record(10071, 80011)}));
    reply(10011, 109);
    EXPECT_TRUE(auction->getProductsComming().empty());
}

TEST_F(Auction, BidLogGrowsByBidsAndIsReplacedByAList) {
    const auto* auction = QNAuctionManager::getInstance();
    // A list with a count of 0 leaves lot 7 without a log, and the refused bid after it yields an
    // empty result list and adds no entry either.
    reply(10071, 80006, 0, Long{7}, 0);
    EXPECT_EQ(reply(10071, 80004, false).getObject<ResultList>()->size(), 0U);
    EXPECT_FALSE(auction->getBidLog(7));

    // The same list arrives twice and must replace the log, not extend it: one listed entry plus
    // the one accepted bid below makes the expected size of 2.
    for (int asked = 0; asked < 2; ++asked) reply(10071, 80006, 0, Long{7}, 1, 12.9, Long{55});
    // 1e300 does not fit into Ken, so the amount is held at the largest Ken value; a plain cast
    // from such a double would be undefined. In the list above, 12.9 is cut to 12.
    reply(10071, 80004, true, 1, Long{7}, Long{66}, 1e300, 3, 0);
    // The update names lot 7, 12.0 and 55, the values of the listed entry, and sets that entry's
    // rank to 4 and its same to 2.
    reply(10071, 80014, Long{7}, 12.0, Long{55}, 4, 2);

    const auto& log = *auction->getBidLog(7);
    ASSERT_EQ(log.size(), 2U);
    EXPECT_EQ(std::tuple(log[0]->getAmount(), log[0]->getRank(), log[0]->getSame()), std::tuple(12, 4, 2));
    EXPECT_EQ(log[1]->getAmount(), std::numeric_limits<Ken>::max());
    // The body holds the last two arguments in reverse order and as doubles: 900, 300 goes out as
    // 300.0, 900.0.
    EXPECT_EQ(bodyOf(AuctionMessageFactory::placeBetAuctionActionMessage("", 7, 900, 300)),
              Record(10071, 80004, "", Long{7}, "BET", 300.0, 900.0));
}

TEST_F(Auction, WinnersAndPrizesAreReadInStep) {
    const SceneEvent ranking = reply(10071, 80005, Long{7}, 1, "Lan", 101, 30.0, Long{1});
    // The result list starts with the lot number, so the first action sits at index 1, not 0.
    EXPECT_EQ(ranking.getObject<ResultList>()->valueAt<QNInteger>(0), 7);
    EXPECT_EQ(ranking.getObject<ResultList>()->at<QNAuctionAction>(1)->getAmount(), 30);
    reply(10071, 80008, 1, "Lan", 101, "p.png");
    reply(10071, 80009, 1, "Lan", 101, 30.0, Long{1000}, "p.png", "en", "vi", Long{2000}, 1, "o");
    reply(10071, 80010, 1, 7, "en", "vi", "p.png", 30.0, 1);
    reply(10071, 80011, 1, 7, "en", "vi", "p.png", "", "", Long{2000}, "Lan", 101);
    // Seven fields describe the first winner, then a count of 1 announces one further prize, whose
    // 500.0 is read back as 500. A field skipped before that count would shift everything behind
    // it.
    const SceneEvent detail =
        reply(10071, 80012, "Lan", 101, "Hue", Long{1000}, 30.0, "o", 1, 1, "Minh", 102, Long{3000}, 31.0, 500.0, 2);

    EXPECT_TRUE(QNAuctionManager::getInstance()->isMyPrize(7));
    EXPECT_EQ(QNAuctionManager::getInstance()->getProductWon(7)->getUserName(), "Lan");
    EXPECT_EQ(detail.getObject<QNAuctionPrizeDetail>()->getPrizes().at(0)->getKen(), 500);
}

// The reply names no lot, so each is filed under the lot that was asked for first and is not yet answered.
TEST_F(Auction, PrizeDetailsAreFiledUnderTheLotsAskedForInOrder) {
    auto* auction = QNAuctionManager::getInstance();
    // With nothing stored, getWinnerDetail returns nothing and sends a request. The order of these
    // two calls decides where the replies below are filed.
    EXPECT_FALSE(auction->getWinnerDetail(7));
    EXPECT_FALSE(auction->getWinnerDetail(8));
    const auto detail = [](const char* winner) { return Record(winner, 101, "", Long{1000}, 30.0, "", 1, 0); };
    reply(10071, 80012, detail("Lan"));
    reply(10071, 80012, detail("Minh"));
    // By now both requests are answered, so this third detail has no lot to go to and must not
    // overwrite Lan or Minh.
    reply(10071, 80012, detail("Stray"));

    // findWinnerDetail only looks: sent, compared after both lookups, still holds just the two
    // requests. The later getWinnerDetail finds its lot stored and sends nothing more.
    EXPECT_EQ(auction->findWinnerDetail(7)->getPrimary()->getUserName(), "Lan");
    EXPECT_EQ(auction->findWinnerDetail(8)->getPrimary()->getUserName(), "Minh");
    EXPECT_EQ(sent, (std::vector{Record(10071, 80012, Long{7}), Record(10071, 80012, Long{8})}));
    EXPECT_TRUE(auction->getWinnerDetail(7));
    EXPECT_EQ(sent.size(), 2U);
}

TEST_F(LuckyBall, BetsFindTheirMatchesThroughTheirRates) {
    const auto match = [](int id) {
        return Record(id, 1, 0, 0, -1, -1, "", "", "A", "B", "", "", 1, id * 10, id, 2, 1, "1:5");
    };
    const auto bet = [](Long id, int rate) { return Record(id, rate, 100, 0); };
    auto* cache = LuckyBallManager::getInstance();
    // Each match carries one rate numbered ten times its id, so rate 30 leads to match 3 and rate
    // 40 to match 4. No match has rate 99, which is why bet 3 is in the history but adds nothing
    // to the match list.
    reply(33333, 1, 2, 1, 0, 0, "Cup", "", "", 2, match(3), match(4), 2, 0, 0, "League", "", "", 0);
    reply(33333, 4, 3, bet(1, 30), bet(2, 40), bet(3, 99));
    // Bet 1 is already in the history, so sending it again leaves the size at 3.
    reply(33333, 18, true, bet(1, 30));

    EXPECT_EQ(cache->getBetHistory().size(), 3U);
    EXPECT_EQ(cache->getBetMatchList(1), (std::vector{3, 4}));
    reply(33333, 3, 4, 1, 41, 4, 0, 0, "1:9");
    EXPECT_EQ(cache->getRateInfo(1, 4, 41)->getRateStr(), "1:9");
    // A new list is merged into the cache: tournament 1, sent again, moves behind tournament 2,
    // which stays although this list omits it.
    reply(33333, 1, 1, 1, 0, 0, "Cup", "", "", 0);
    EXPECT_EQ(cache->getAllKeysTournament(), (std::vector{2, 1}));
    reply(10011, 7777);
    EXPECT_TRUE(cache->getAllKeysTournament().empty());
}

TEST_F(LuckyBall, RankingEndsWithTheOwnRow) {
    // The count of 1 covers Lan's row alone. The own row follows uncounted, with its rank of 12
    // ahead of the same four fields.
    reply(33333, 22, 1, 5, "Lan", 101, Long{900}, 12, 6, "Me", 0, Long{40});
    const auto& rows = QNGameHallManager::getInstance()->getTopPlayerList();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]->getPlayerProfile()->winCount, 900);
    EXPECT_EQ(rows[1]->getRank(), 12);
}

TEST_F(LuckySpin, DefinitionFillsTheWheelAndASpinSetsTheBalance) {
    const Record texts("en", "vn", "ch", "gm", "den", "dvn", "dch", "dgm");
    const auto reward = [&](Long id) { return Record(id, 3, texts, "coin", 1, "", 5, 1, 0); };
    Record rewards(13);
    // Thirteen rewards are sent but the wheel has places for twelve: 111 gets index 11, while 112
    // gets -1.
    for (Long id = 100; id < 113; ++id) rewards.add(reward(id));
    const auto* spin = LSSpin::getInstance();

    EXPECT_EQ(valueOf<QNInteger>(reply(22222, 8888, 3, 500, 1, 4, texts, "image", "link", rewards)), 1);
    EXPECT_FALSE(reply(22222, 8888, 0).getObject());
    // Each record breaks off at a different depth. None may give a result, and the 4 free spins
    // and the reward indexes checked below must still be those of the full definition.
    for (const Record& cutShort : {Record(8888, 3, 500), Record(8), Record(2, 70, 0, 4, true, Long{101})}) {
        EXPECT_FALSE(feed(22222, cutShort).at(0).getObject()) << cutShort;
    }
    EXPECT_EQ(std::tuple(spin->getFreeSpin(), spin->getIndex(111), spin->getIndex(112)), std::tuple(4, 11, -1));

    EXPECT_EQ(reply(22222, 2, 70, 0, 3, true, reward(101), "CODE").getObject<LSReward>()->getGiftCode(), "CODE");
    EXPECT_FALSE(reply(22222, 2, -1, 0, 2, false).getObject());
    // This spin has no fields after its number, so the balance of -1 and the 2 free spins from the
    // reply before it must stand.
    feed(22222, 2);
    EXPECT_EQ(QNProfileManager::getInstance()->getMyProfile()->getKen(), -1);
    EXPECT_EQ(spin->getFreeSpin(), 2);
}

}  // namespace
}  // namespace tovin::test
