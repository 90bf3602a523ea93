// The village auction, from the prize notice to a lot won, against the local server.
#include "CustomControl/KVControlCheckBox.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/SideGames/AuctionService.h"
#include "Network/Auction/QNAuctionManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Screen/Routes.h"
#include "Social/Auction/AuctionPopups.h"
#include "Social/Auction/BidForm.h"
#include "Social/Auction/DetailProduct.h"
#include "Social/Auction/SelectProduct.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"
#include "tests/Fixtures/GameTest.h"
#include "tests/Tables/Drawn.h"

namespace tovin::test {
namespace {

// Checks the rules of the bid form as a plain function, then plays the auction as a guest against
// the local server. The Auction fixture logs in when it is built, and openLot leads from the prize
// notice past the rules to the details of an ongoing lot, where prices are typed. Results are
// compared on both sides: the client's profile, log and screens, and the server's house and bank.
// The client hears of changes by messages, so the tests wait for a state before they check it.
TEST(BidForm, ChecksTheBoxesAndTotalsTheRangeInSixtyFourBits) {
    // Each row holds a price, the two ends of a range, the expected warning and the expected cost.
    // A range costs the sum of its prices, whichever end comes first: 10 to 1 makes 55, and with a
    // price of 100 beside it 155. From 1 to 65536 the sum is 65536 * 65537 / 2 = 2,147,516,416,
    // just past the 32-bit limit of 2,147,483,647. Beside a valid price, a range with an empty end
    // is left out, so 100 and 1 cost 100.
    const std::tuple<std::string, std::string, std::string, std::string, std::int64_t> cases[] = {
        {"", "", "", "notinputprice", 0},
        {"", "", "5", "notinputstart", 0},
        {"", "5", "", "notinputend", 0},
        {"", "10", "1", "", 55},
        {"", "x", "5", "invalidinput", 0},
        {"", "2147483647", "2147483647", "", 2'147'483'647},
        // Added up in 32 bits this wrapped round and asked to confirm a negative cost.
        {"", "1", "65536", "", 2'147'516'416},
        {"0", "", "", "invalidinput", 0},
        {"-5", "", "", "", -5},
        {"12abc", "", "", "", 12},
        {"3000000000", "", "", "invalidinput", 0},
        {"100", "1", "10", "", 155},
        {"100", "1", "", "", 100},
        {"100", "a", "5", "invalidinput", 0},
    };
    for (const auto& [price, from, to, warning, total] : cases) {
        const BidCheck check = checkBid(price, from, to);
        EXPECT_EQ(check.warningKey, warning) << price << "|" << from << "|" << to;
        // The total is compared only for accepted forms, so the 0 in the refused rows is not
        // checked.
        if (warning.empty()) {
            EXPECT_EQ(check.total, total) << price << "|" << from << "|" << to;
        }
    }
}

class Auction : public GameTest {
protected:
    // The login happens here and not in the tests, so me is set before any test body runs.
    Auction() {
        driver.enterAsGuest();
        driver.sleep(2);
        me = QNProfileManager::getInstance()->getMyProfile()->getUserId();
    }

    server::AuctionService& service() { return *driver.server().game().service<server::AuctionService>(); }
    Ken serverKen() { return driver.server().game().hub().bank.balance(me); }
    static Ken ownKen() { return QNProfileManager::getInstance()->getMyProfile()->getKen(); }

    void fill(EditBox& box, const std::string& text) {
        driver.tap(box.getWorldBox().center());
        driver.type(text);
        driver.press(Key::Return);
    }

    // Ends on the details of a lot that is open for bids. It needs the prize notice to come up
    // when asked for, and the rules to be shown on this first visit.
    void openLot() {
        routes::openAuctionPrizes(*MainScene::running());
        driver.waitFor(Target::node("NotifyWin"));
        driver.tap(Target::picture("UI/okbtn.png"));
        driver.waitForScene("SelectProduct");
        // The rules come first.
        driver.waitFor(Target::text(ui::text("auctionfinal")));
        driver.tap(Target::picture("UI/close.png"));
        driver.waitUntilGone(Target::text(ui::text("auctionfinal")));
        // Coming from the prize notice, the lists open on the winners, so the ongoing lots have to
        // be chosen before a lot can be tapped.
        EXPECT_EQ(findNode<SelectProductLayer>()->getTab(), SelectProductLayer::Tab::Winners);
        driver.tap(driver.key("ongoing"));
        driver.sleep(0.5F);
        driver.tap(Target::node("KVProduct"));
        driver.waitForScene("DetailProduct");
        driver.sleep(0.5F);
    }

    int me = 0;
};

// Bids 1 alone and the range 4 to 2, typed from high to low, which cost 1 + 2 + 3 + 4 = 10
// together. The lot is then closed by hand, and the prize has to reach both balances.
TEST_F(Auction, APriceAndARangeAreBidTheirLogKeptAndTheLowestUniqueWins) {
    openLot();
    DetailProductLayer& screen = *findNode<DetailProductLayer>();
    const int lot = screen.getProduct().getProductID();
    fill(screen.priceBox(), "1");
    fill(screen.rangeStartBox(), "4");
    fill(screen.rangeEndBox(), "2");
    driver.tap(driver.key("bid"));
    driver.waitFor(Target::text(langText("conrfimauctionmulti", 10LL)));
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitFor(Target::node("PlaceResult"));
    // The guest starts with 100,000 KEN. Both sides have to show the cost, since the client's copy
    // may lag behind the bank.
    driver.waitUntil([&] { return ownKen() == 100'000 - 10 && serverKen() == ownKen(); }, "the cost");
    driver.waitUntil(
        [&] {
            // The log may not be there yet, hence the check for null. Four entries are due: one
            // for the single price and three for the range.
            const auto* log = QNAuctionManager::getInstance()->getBidLog(lot);
            return log && log->size() == 4;
        },
        "both bids in the log");
    driver.tap(Target::picture("UI/close.png"));
    driver.waitUntilGone(Target::node("PlaceResult"));

    driver.tap(driver.key("bidlog"));
    driver.waitFor(Target::node("BidLog"));
    EXPECT_EQ(findNode<BidLog>()->getListItem().size(), 4U);
    driver.tap(Target::picture("UI/close.png"));
    driver.waitUntilGone(Target::node("BidLog"));

    const auto& house = service().house();
    const auto leaders = house.leaders(*house.find(lot));
    ASSERT_FALSE(leaders.empty());
    // Computer players bid as well. If one of them had also bid 1, that price would not be unique,
    // and the sums below would not hold.
    ASSERT_EQ(leaders.front().userId, me) << "a computer player took the lowest price";
    const Ken prize = server::auction::prizes()[house.find(lot)->prize].ken;
    // Moves the lot's end to the present, and closeDue then settles it, so the test need not wait
    // for the real end.
    service().house().closeEarly(lot, server::wallTimeIn<std::chrono::milliseconds>());
    service().closeDue();
    driver.waitFor(Target::node("NotifyWin"));
    EXPECT_TRUE(QNAuctionManager::getInstance()->isMyPrize(lot));
    // Lan's other prices, 2 to 4, were the next unique ones.
    const Ken runnersUp = server::auction::kRunnerUpTimes * (2 + 3 + 4);
    // The cost of 10 is not paid back: the prize and the runner-up amounts come on top of what was
    // left after bidding.
    driver.waitUntil([&] { return ownKen() == 100'000 - 10 + prize + runnersUp; }, "the prize");
    EXPECT_EQ(serverKen(), ownKen());
}

// A bid counts at once among the lot's bidders, whose empty list said so; back at the lists the rules stay away, and an
// empty list says so.
TEST_F(Auction, ABidCountsAtOnceAndTheListsComeBackWithoutTheRules) {
    openLot();
    DetailProductLayer& screen = *findNode<DetailProductLayer>();
    driver.waitFor(Target::text(langText("bidders", 0)));
    driver.waitFor(driver.key("noauctionbids"));
    // Nothing of the side's own lies over the lot's panel.
    const Rect panel{15, 15, 575, 470};
    for (const Target& target :
         {Target::picture("UI/Messagebtn.png"), Target::picture("UI/Messagebtn1.png"), Target::picture("UI/red.png")}) {
        const Rect box = driver.find(target)->getWorldBox();
        const bool inside = box.x >= panel.x && box.right() <= panel.right() && box.top() <= panel.top();
        const Rect both = box.intersected(panel);
        // A picture passes if it lies within the panel's sides and top or does not touch the panel
        // at all. One that straddles the edge fails.
        EXPECT_TRUE(inside || both.width * both.height == 0) << target.describe();
    }
    fill(screen.priceBox(), "3");
    driver.tap(driver.key("bid"));
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitFor(Target::node("PlaceResult"));
    driver.tap(Target::picture("UI/close.png"));
    driver.waitFor(Target::text(langText("bidders", 1)));
    driver.waitUntilGone(driver.key("noauctionbids"));

    driver.back();
    driver.waitForScene("SelectProduct");
    driver.sleep(2);
    // The two seconds before this give the rules time to appear, so their absence means something.
    EXPECT_FALSE(driver.find(Target::text(ui::text("auctionfinal"))));
    driver.tap(driver.key("winners"));
    driver.waitFor(driver.key("noauctionwinners"));
    driver.tap(driver.key("ongoing"));
    driver.waitUntilGone(driver.key("noauctionwinners"));
}

// The tabs hang below the header, clear of the top-up coin: a tap on its plus opens the top-up, and a tap on each tab's
// upper edge chooses that tab.
TEST_F(Auction, TheTabsLeaveTheTopUpCoinItsTaps) {
    openLot();
    driver.back();
    driver.waitForScene("SelectProduct");
    driver.sleep(1);
    auto& screen = *findNode<SelectProductLayer>();
    auto boxes = allOf<KVControlCheckBox>(screen);
    ASSERT_EQ(boxes.size(), 3u);
    // The tabs are found in the order of the tree. Sorting by the left edge makes the index match
    // the list below, which runs from left to right.
    std::ranges::sort(boxes, {}, [](const auto* box) { return box->getWorldBox().x; });
    const SelectProductLayer::Tab tabs[] = {SelectProductLayer::Tab::Ongoing, SelectProductLayer::Tab::Upcoming,
                                            SelectProductLayer::Tab::Winners};
    for (std::size_t each = 0; each < boxes.size(); ++each) {
        const Rect box = boxes[each]->getWorldBox();
        // Three units below the top edge is where a header reaching too far down would take the
        // tap away from the tab.
        driver.tap(Point{box.center().x, box.top() - 3});
        EXPECT_EQ(screen.getTab(), tabs[each]) << each;
    }
    // The coin's plus sits a quarter of the picture's width right of and below its middle.
    const Rect coin = driver.find(Target::picture("UI/Ken_add_big.png"))->getWorldBox();
    driver.tap(coin.center() + Point{coin.width / 4, -coin.width / 4});
    driver.waitFor(Target::node("BuyPopup"));
}

TEST_F(Auction, ACardThatShowsAnotherLotForgetsTheCountdownOfTheLast) {
    const auto card = makeRef<KVProduct>();
    const auto lot = [](int id, std::int64_t begin, std::int64_t end) {
        const auto product = makeRef<QNAuctionProduct>();
        product->setProductID(id);
        product->setDateBegin(begin);
        product->setDateEnd(end);
        return product;
    };
    const std::int64_t now = server::wallTimeIn<std::chrono::seconds>();
    card->setProduct(lot(1, now - 10, now + 59).get());
    EXPECT_EQ(card->getCountdown(), "0:0:59");
    // A lot that has not begun counts down to its start, not its end: 90,061 seconds are 86,400 +
    // 3,600 + 60 + 1, a day, an hour, a minute and a second.
    card->setProduct(lot(2, now + 90'061, now + 100'000).get());
    EXPECT_EQ(card->getCountdown(), "1 d 1:1:1");
    // Ended lots keep what they showed, but not what another showed.
    card->setProduct(lot(2, now - 100, now - 10).get());
    EXPECT_EQ(card->getCountdown(), "1 d 1:1:1");
    // The id differs from the one before, so the old text is cleared. The ended lot above had the
    // same id 2 and kept its text.
    card->setProduct(lot(3, now - 100, now - 10).get());
    EXPECT_EQ(card->getCountdown(), "");
}

TEST_F(Auction, PicturesComeOnlyFromWebAddressesInTheScreensSize) {
    // The folder named Normal is swapped for the one of the screen's size, Small or HD. A web
    // address without that folder stays as it is, and an address that is not http or https gives
    // an empty one.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"http://web/filemgr/auction/Normal/pot.png", QNSetting::kSizeMini, "http://web/filemgr/auction/Small/pot.png"},
        {"http://web/filemgr/auction/Normal/pot.png", QNSetting::kSizeNormal,
         "http://web/filemgr/auction/Normal/pot.png"},
        {"https://web/filemgr/auction/Normal/pot.png", QNSetting::kSizeHD, "https://web/filemgr/auction/HD/pot.png"},
        {"http://web/pot.png", QNSetting::kSizeHD, "http://web/pot.png"},
        {"file:///etc/passwd", QNSetting::kSizeNormal, ""},
        {"../../settings/Normal/x.png", QNSetting::kSizeNormal, ""},
        {"", QNSetting::kSizeNormal, ""},
    };
    // The size is a setting shared with other tests, so it is kept here and put back at the end.
    // The checks between don't leave the test early, so the last line is reached even when one
    // fails.
    const int size = QNSetting::getInstance()->getSizeScreen();
    for (const auto& [address, sizeClass, url] : cases) {
        QNSetting::getInstance()->setSizeScreen(sizeClass);
        EXPECT_EQ(productPictureURL(address), url) << address;
    }
    QNSetting::getInstance()->setSizeScreen(size);
}

}  // namespace
}  // namespace tovin::test
