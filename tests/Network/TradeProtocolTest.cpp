// Top-up and the player market.
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Market/QNMarketManager.h"
#include "Network/Market/QNMarketMessageFactory.h"
#include "Network/TopUp/ObjectPayment.h"
#include "Network/TopUp/QNAppotaCallback.h"
#include "Network/TopUp/StorePurchases.h"
#include "Network/TopUp/TopUpMessageFactories.h"
#include "Network/TopUp/TopUpMessageHandlers.h"
#include "Support/QNSetting.h"
#include "tests/Fixtures/ProtocolTest.h"

namespace tovin::test {
namespace {

using TopUp = ProtocolTest;
using Market = ProtocolTest;

// Only the id varies; the other fields are fixed filler, but their number and types must match
// what the market reads, or the records behind it shift.
Record horse(Long id) {
    return Record(id, 0, "Star", 4, Long{0}, -1, Long{10}, 2, Long{0}, Long{0}, Long{0}, Long{0}, Long{0}, Long{100});
}

// The 77 is the owner under whom an offer can be looked up together with its position.
Record offer(Long marketId, int price, int position = 0) {
    return Record(marketId, Long{1}, Long{2}, price, 77, 101, "Seller", 0, 0, "", Long{1}, position, 1);
}

TEST_F(TopUp, OnlyAListWithPackagesReplacesTheStoreList) {
    const auto package = [](const char* id) { return Record(id, 9900, "en", "vi", "", "", "app", Long{500}); };
    // A reference to the manager's own list, so the sizes below follow each reply without asking
    // again.
    const auto& items = QNGameHallManager::getInstance()->getAndroidIABItemList();
    reply(88888, 10000, 2, package("a"), package("b"));
    // A list with a count of 0 must leave the two packages in place; the next one, with a single
    // package, replaces both.
    reply(88888, 10000, 0);
    EXPECT_EQ(items.size(), 2U);
    reply(88888, 10000, 1, package("c"));
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0]->getProductID(), "c");
    EXPECT_EQ(items[0]->getValue(), 500);

    reply(88888, 10002, "c");
    EXPECT_EQ(QNSetting::getInstance()->getPID(), "c");
    // This channel's package has one text less than the one above, with no "app" before the value.
    reply(88889, 10000, 1, "i", 9900, "en", "vi", "", "", Long{500});
    EXPECT_EQ(QNGameHallManager::getInstance()->getIOSIAPItemList().size(), 1U);
}

TEST_F(TopUp, SmsTargetComesOnlyWithASuccess) {
    for (const int channel : {88999, 89999}) {
        EXPECT_EQ(valueOf<QNString>(reply(channel, 10001, true, "T42")), "T42");
        EXPECT_FALSE(reply(channel, 10001, false).getObject());
        // The success flag is there but the text is missing, so the reply counts as cut off and
        // gives no result, not an empty text.
        EXPECT_FALSE(feed(channel, 10001, true).at(0).getObject());
    }
    EXPECT_EQ(bodyOf(MWMessageFactory::verifyMWCard("VT", "serial", "pin", "ref")),
              Record(89999, 10000, "VT", "serial", "pin", "ref"));
}

TEST_F(TopUp, UnroutedRecordsAreReadInStep) {
    const Record callback(88899, 10000, true, 1, "url", "target", 2, 10, "A", "a", 1, 20, "B", "b", 1);
    // No handler is registered for this record, so feeding it raises no event. The test therefore
    // hands the message to the handler itself and reads the event from there.
    EXPECT_TRUE(feed(callback).empty());
    Message message = callback.toMessage();
    QNAppotaMessageHandler::handleMessage(message);
    EXPECT_EQ(events.at(0).getObject<QNAppotaCallback>()->getDesc(), "a\nb\n");

    // The two leading zeros are taken off as command and subcommand. The text "dropped" must be
    // read and discarded; left in the stream, it would come back as the transaction id.
    message = Record(0, 0, Long{1}, Long{2}, false, true, "data", "dropped", "tx", "tx0", "p", "b", "v", "app", "ext")
                  .toMessage();
    const auto receipt = QNIOSIAPReceipt::parseItem(message);
    EXPECT_EQ(receipt->getTransactionID(), "tx");
    EXPECT_EQ(receipt->getVersionExternalID(), "ext");
}

TEST(PaymentConfiguration, IsOnByDefaultAndSurvivesWrongTypes) {
    // A missing setting leaves payment on. Version 70 switches it off and 71 does not, as does
    // flag 2. Values of the wrong type, and even a top level that is no object, are passed over
    // without failing the parse.
    const std::pair<const char*, bool> cases[] = {
        {"{}", true},
        {R"({"version": 70})", false},
        {R"({"version": 71})", true},
        {R"({"flag": 2})", false},
        {R"({"flag": "x", "cards": 3, "sms": [1, {"menhgia": [[]]}]})", true},
        {"[1]", true},
    };
    for (const auto& [text, on] : cases) {
        ObjectPayment payment;
        ASSERT_TRUE(payment.parseText(text)) << text;
        EXPECT_EQ(payment.isSwitchedOn(), on) << text;
    }
    EXPECT_FALSE(ObjectPayment().parseText("<html>"));
    // Deep nesting must end as an ordinary failed parse, not by using up the stack.
    EXPECT_FALSE(ObjectPayment().parseText(std::string(5000, '[')));
}

TEST(PaymentConfiguration, OperatorsAreReversedButANameFindsTheFirstInTheFile) {
    ObjectPayment payment;
    // Both operators are called X. Reversal puts the second at index 0, so index lookup gives "2",
    // while the name finds the one written first and gives "1".
    ASSERT_TRUE(payment.parseText(R"({"cards": ["A,,B"], "sms": [{"ten": "X", "menhgia": [{"dauso": 1}]},
                                                                 {"ten": "X", "menhgia": [{"dauso": 2}]}]})"));
    // The empty piece between the commas stays, so that later names keep their index.
    EXPECT_EQ(payment.card.names, (std::vector<std::string>{"A", "", "B"}));
    EXPECT_TRUE(payment.card.codes.empty());
    EXPECT_EQ(payment.getMenhgia(0, 0)->shortNumber, "2");
    EXPECT_EQ(payment.getMenhgia("X", 0)->shortNumber, "1");
    // Each operator has one entry, so a second index of 1 is out of range; it and the negative
    // index yield nothing.
    EXPECT_FALSE(payment.getMenhgia(0, 1));
    EXPECT_FALSE(payment.getMenhgia(-1, 0));
}

TEST_F(Market, ShopReplyKeepsKnownOffersInPlace) {
    const auto* market = QNMarketManager::getInstance();
    // After the subcommand come the value that is returned, 9, the shop size, 6, and the number of
    // offers.
    reply(10099, 1, 9, 6, 2, offer(2, 100), horse(20), offer(3, 100), horse(30));
    const auto kept = market->getHorseInShop(2);
    EXPECT_EQ(valueOf<QNInteger>(reply(10099, 1, 9, 6, 2, offer(1, 100, 4), horse(10), offer(2, 250), horse(20))), 9);

    ASSERT_EQ(market->gethorseInShopList().size(), 2U);
    // Offer 2 was first before and comes second in the new reply, yet it keeps index 0 and is the
    // same object with its price raised from 100 to 250, so pointers held elsewhere stay current.
    // Offer 3 is gone, and offer 1 joins behind.
    EXPECT_EQ(market->gethorseInShopList()[0], kept);
    EXPECT_EQ(kept->getPrice(), 250);
    EXPECT_EQ(market->getHorseInShop(77, 4)->horseId, 10);
    EXPECT_EQ(market->getShopSize(), 6);

    // The removal names the horse, 20, not the offer, 2, and takes effect only when the leading
    // number is 1.
    reply(10099, 9, 0, Long{20});
    EXPECT_TRUE(market->getHorseInShop(2));
    reply(10099, 9, 1, Long{20});
    EXPECT_FALSE(market->getHorseInShop(2));
}

TEST_F(Market, EachKindOfGoodsHasItsOwnRecordAndLists) {
    const auto* market = QNMarketManager::getInstance();
    // The three kinds share one numbering, shifted by their base: base 20 makes an addition 23,
    // base 40 makes it 43 and base 60 makes it 63.
    const std::pair<int, Record> kinds[] = {{20, Record(10)}, {40, Record(7, 3, 10, Long{5})}, {60, Record(101, 3, 1)}};
    for (const auto& [base, goods] : kinds) {
        EXPECT_EQ(valueOf<QNBool>(reply(10099, base + 3, false)), false);
        // An accepted addition whose goods are missing must report false and file nothing.
        EXPECT_EQ(valueOf<QNBool>(feed(10099, base + 3, true, offer(5, 50)).at(0)), false);
        reply(10099, base + 1, 9, 1, offer(1, 50), goods);
        reply(10099, base + 3, true, offer(2, 50), goods);
        // Here the removal goes by the offer's id. Offer 1 leaves, so only offer 2, added by the
        // line before, remains in the shop list.
        reply(10099, base + 9, 1, Long{1});
        EXPECT_EQ(valueOf<QNInteger>(reply(10099, base + 7, 0, 20, 1, offer(3, 50), goods)), 1);
        // Four numbers precede the search results, and the second of them, 2, is the maximum point
        // checked below.
        reply(10099, base + 8, 1, 2, 3, 4, 0, 20, 1, offer(4, 50), goods);
    }
    EXPECT_EQ(market->getFameInShopList().size(), 1U);
    EXPECT_EQ(market->getFameInShop(2)->getFamePoint(), 10);
    EXPECT_EQ(market->getFarmInAdvertisement(3)->getObjectId(), 5);
    EXPECT_EQ(market->getWeaponInSearch(4)->getMetaType(), 101);
    EXPECT_EQ(market->getMaxPoint(), 2);
    for (const int silent : {6, 12, 16, 22, 26, 32, 46, 72}) EXPECT_FALSE(reply(10099, silent).getObject());
}

TEST_F(Market, HorsesForSaleGiftsAndSlotPrices) {
    const auto* market = QNMarketManager::getInstance();
    reply(10099, 2, 1, 1, horse(5), Long{300}, Long{900});
    EXPECT_EQ(market->getHorseForSale(5)->getMaxPrice(), 900);
    reply(10099, 14, 1, Long{1}, Long{2}, 3, 4, 101, "Lan", "", 1, horse(6));
    EXPECT_EQ(market->getHorseAsGift(6)->getSenderName(), "Lan");
    // The 2 is a count, followed by the prices 5 and 6. Index 2 lies past them and falls back to
    // 3000.
    reply(10099, 11, 2, 5, 6);
    reply(10099, 10, 7);
    // Without its number the reply is cut off, and the shop size must stay 7 and not drop to 0.
    feed(10099, 10);
    EXPECT_EQ(market->getShopSize(), 7);
    EXPECT_EQ(market->getShopUnlockPrice(1), 6);
    EXPECT_EQ(market->getShopUnlockPrice(2), 3000);

    // The body turns the first two arguments round and sends the horse id as a Long.
    EXPECT_EQ(bodyOf(QNMarketMessageFactory::sendHorseAsGift(8, 3, "")), Record(10099, 13, 3, Long{8}, ""));
    EXPECT_EQ(bodyOf(QNMarketMessageFactory::putFarmInShopMessage(7, 3, 10, 0, 50, 1, 2)),
              Record(10099, 43, 7, 3, 10, Long{0}, 50, 1, 2));
}

}  // namespace
}  // namespace tovin::test
