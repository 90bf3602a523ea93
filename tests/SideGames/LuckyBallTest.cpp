// A bet on a football match, from the games menu to the payout, against the local server.
#include "LocalServer/GameServer.h"
#include "LocalServer/SideGames/LuckyBallService.h"
#include "Network/LuckyBall/LuckyBallManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Social/LuckyBall/BetLog.h"
#include "Social/LuckyBall/BetRate.h"
#include "Social/LuckyBall/DeviceClock.h"
#include "Social/LuckyBall/FootballCells.h"
#include "Social/LuckyBall/SelectRate.h"
#include "Social/LuckyBall/SelectTour.h"
#include "Support/QNLanguageManager.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

// Every test starts with a guest who has had three seconds to log in, and whose id is kept for
// asking the server's bank. The helpers then look at the same game from both ends: league() and
// serverKen() at the server, ownKen() and the grid helpers at what the client holds and shows.
class LuckyBall : public GameTest {
protected:
    LuckyBall() {
        driver.enterAsGuest();
        driver.sleep(3);
        me = QNProfileManager::getInstance()->getMyProfile()->getUserId();
    }

    server::LuckyBallService& league() { return *driver.server().game().service<server::LuckyBallService>(); }
    // The balance the server's bank holds. The client's figure from ownKen() can lag behind it, so
    // a test waits for ownKen() before it compares the two.
    Ken serverKen() { return driver.server().game().hub().bank.balance(me); }
    static Ken ownKen() { return QNProfileManager::getInstance()->getMyProfile()->getKen(); }

    // Taps the cell of a grid, on show, that holds this index.
    template <class Holder>
    void tapCell(int gridTag, int index) {
        KVGridView* grid = nullptr;
        driver.waitUntil(
            [&] {
                // The search starts at the Holder, not at the scene, because tags repeat: the
                // tours and the matches both use a grid tagged 2. A holder or cell that isn't
                // there yet only prolongs the wait.
                Holder* holder = findNode<Holder>();
                grid = holder ? findGrid(gridTag, holder) : nullptr;
                return grid && grid->getCell(index);
            },
            "the cell");
        // A list that has just been filled is still settling, and takes no tap.
        driver.sleep(0.5F);
        driver.tap(grid->getCell(index)->getChildren().front()->getWorldBox().center());
    }

    static KVGridView* findGrid(int tag, Node* root) {
        // The root itself is tested first, then its children depth first, and the first match
        // wins. A hidden grid is never returned, though the search still goes on beneath it.
        if (auto* grid = dynamic_cast<KVGridView*>(root); grid && grid->getTag() == tag && grid->isShown()) return grid;
        for (const Ref<Node>& child : root->getChildren()) {
            if (auto* found = findGrid(tag, child.get())) return found;
        }
        return nullptr;
    }

    int me = 0;
};

TEST_F(LuckyBall, ABetOnTheRightScoreIsPaidAtItsRateWhenTheMatchIsPlayed) {
    driver.tap(Target::picture("UI/mini.png"));
    driver.tap(Target::picture("luckyball/gl4.png"));
    driver.waitForScene("SelectTour");
    tapCell<SelectTourLayer>(2, 0);
    driver.waitForScene("SelectMatch");

    LuckyBallManager& cache = *LuckyBallManager::getInstance();
    const int tourId = cache.getAllKeysTournament().front();
    const List<LBMatch>& matches = *cache.getMatchList(tourId);
    // Finds the first match whose kick-off is further off than the closing time for bets. The
    // comparison is strict: a match exactly kBettingCloses seconds away already counts as closed.
    const auto open = std::ranges::find_if(matches, [](const Ref<LBMatch>& match) {
        return deviceSeconds() + SelectRate::kBettingCloses < match->getStartTime();
    });
    ASSERT_NE(open, matches.end());
    const int matchId = (*open)->getMatchID();
    tapCell<SelectMatchLayer>(2, static_cast<int>(open - matches.begin()));
    driver.waitFor(Target::node("SelectRate"));

    const List<LBRate>& rates = (*open)->getRateList();
    // This is the score the match is later made to end with. The rate found gives both the cell to
    // tap and, further down, the figure for the expected payout.
    const auto twoOne =
        std::ranges::find_if(rates, [](const Ref<LBRate>& r) { return r->getRateA() == 2 && r->getRateB() == 1; });
    tapCell<SelectRate>(1, static_cast<int>(twoOne - rates.begin()));
    driver.waitFor(Target::text(langText("betrate", 2, 1)));
    // The slider's far end stakes the most, written as the plain figure.
    const Rect slider = findNode<QNControlSlider>()->getWorldBox();
    // The drop point lies 20 past the slider's right end, so the handle is carried all the way and
    // doesn't stop short of the largest stake.
    driver.drag(driver.waitFor(Target::picture("UI/newredminibtn.png"))->getWorldBox().center(),
                {slider.right() + 20, slider.center().y});
    driver.waitFor(Target::text("50000"));
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitUntil([&] { return cache.getBetHistory().size() == 1; }, "the bet");
    EXPECT_EQ(cache.getBetHistory().front()->getBet(), 50'000);
    EXPECT_EQ(cache.getBetHistory().front()->getmatchID(), matchId);
    EXPECT_EQ(serverKen(), 100'000 - 50'000);

    // Giving the match its score and settling at once spares the test the wait for the match to be
    // played. The score comes first, since settling has to find it.
    league().league().rig(matchId, 2, 1, deviceSeconds());
    league().settleNow();
    driver.waitUntil([&] { return cache.getMatchInfo(matchId) && cache.getMatchInfo(matchId)->getResultA() == 2; },
                     "the result");
    const std::string payout = (*twoOne)->getRateStr();
    // The rate text is one leading character and a number. Rounding to whole tenths keeps the sum
    // in integers, free of the error a decimal fraction brings: a number of 7.5 becomes 75, and 75
    // * 50'000 / 10 gives 375'000. The balance awaited next would then be 50'000 + 375'000 =
    // 425'000.
    const Ken paid = std::llround(std::stod(payout.substr(1)) * 10) * 50'000 / 10;
    driver.waitUntil([&] { return ownKen() == 100'000 - 50'000 + paid; }, "the payout");
    EXPECT_EQ(serverKen(), ownKen());

    driver.tap(Target::picture("UI/close.png"));
    driver.waitUntilGone(Target::node("SelectRate"));
    // The dialog has a button with the same text, so it must be gone before this tap, which is
    // meant for the list's own.
    driver.tap(driver.key("betlog"));
    driver.waitFor(Target::node("BetLog"));
    driver.waitFor(Target::text("2 - 1"));
    driver.waitFor(Target::node("KVRateBetLog"));
    EXPECT_TRUE(findNode<KVRateBetLog>()->isWinning());
}

// The matches listed at login have all closed by then: only a league sent anew leaves something to bet on.
TEST_F(LuckyBall, AMatchListLeftOpenForFifteenMinutesStillOffersMatchesToBetOn) {
    driver.tap(Target::picture("UI/mini.png"));
    driver.tap(Target::picture("luckyball/gl4.png"));
    driver.waitForScene("SelectTour");
    tapCell<SelectTourLayer>(2, 0);
    driver.waitForScene("SelectMatch");
    // The cells on show of matches that still take bets.
    const auto open = [] {
        int count = 0;
        const std::function<void(Node&)> visit = [&](Node& node) {
            if (const auto* cell = dynamic_cast<KVMatch*>(&node); cell && cell->isShown() && !cell->isClosed()) ++count;
            for (const Ref<Node>& child : node.getChildren()) visit(*child);
        };
        visit(*Stage::getInstance()->getRunningScene());
        return count;
    };
    EXPECT_GT(open(), 0);

    driver.sleep(15 * 60);
    EXPECT_GT(open(), 0);
    // The cache is asked only after the wait, so this is the league it holds now; the start times
    // are checked as well as the cells' own word.
    const int tourId = LuckyBallManager::getInstance()->getAllKeysTournament().front();
    const auto& matches = *LuckyBallManager::getInstance()->getMatchList(tourId);
    EXPECT_TRUE(std::ranges::any_of(matches, [](const Ref<LBMatch>& match) {
        return deviceSeconds() + SelectRate::kBettingCloses < match->getStartTime();
    }));
}

// The rate dialog brings its own button for the bets, so the list's one beneath it steps aside until it closes; the
// competitions' names stay on their planks.
TEST_F(LuckyBall, OneButtonForTheBetsAtATimeAndNamesOnTheirPlanks) {
    driver.tap(Target::picture("UI/mini.png"));
    driver.tap(Target::picture("luckyball/gl4.png"));
    driver.waitForScene("SelectTour");
    driver.waitFor(driver.key("luckyballhint"));
    driver.sleep(1);
    const std::function<void(Node&, std::vector<Node*>&, const std::string&)> gather =
        [&](Node& node, std::vector<Node*>& found, const std::string& text) {
            if (node.isShown() && node.shownText() == text) found.push_back(&node);
            for (const Ref<Node>& child : node.getChildren()) gather(*child, found, text);
        };
    for (const char* competition : {"Meadow Cup", "Valley Cup"}) {
        std::vector<Node*> names;
        gather(*MainScene::running(), names, competition);
        ASSERT_EQ(names.size(), 1U);
        const Rect name = names.front()->getWorldBox();
        Rect plank;
        for (const Ref<Node>& part : names.front()->getParent()->getChildren()) {
            if (part->shownPicture() == "UI/panel_title.png") plank = part->getWorldBox();
        }
        // The frame takes a tenth of the plank at each end; the name keeps clear of it.
        const float frame = plank.width / 10;
        // For a plank 300 wide at x = 50 the frame is 30, and the name has to lie strictly between
        // 80 and 320.
        EXPECT_GT(name.x, plank.x + frame) << competition;
        EXPECT_LT(name.right(), plank.right() - frame) << competition;
    }

    tapCell<SelectTourLayer>(2, 0);
    driver.waitForScene("SelectMatch");
    const auto betButtons = [&] {
        std::vector<Node*> found;
        gather(*MainScene::running(), found, ui::text("betlog"));
        return found.size();
    };
    EXPECT_EQ(betButtons(), 1U);
    const int tourId = LuckyBallManager::getInstance()->getAllKeysTournament().front();
    const List<LBMatch>& matches = *LuckyBallManager::getInstance()->getMatchList(tourId);
    const auto open = std::ranges::find_if(matches, [](const Ref<LBMatch>& match) {
        return deviceSeconds() + SelectRate::kBettingCloses < match->getStartTime();
    });
    ASSERT_NE(open, matches.end());
    tapCell<SelectMatchLayer>(2, static_cast<int>(open - matches.begin()));
    driver.waitFor(Target::node("SelectRate"));
    EXPECT_EQ(betButtons(), 1U);
    findNode<SelectRate>()->closeTouchUpInsideAction();
    driver.waitUntilGone(Target::node("SelectRate"));
    EXPECT_EQ(betButtons(), 1U);
}

TEST_F(LuckyBall, TheStakeFollowsTheSliderAndNeverPassesTheBalance) {
    // Slider value, balance, expected stake. A value between two steps counts as the lower one, so
    // 1.99 still stakes 100. At 5 a balance of 3'000 is staked whole, while step 4 takes only
    // 1'000 of it. The last balance is beyond a 32-bit int, and the stake must still come out as
    // 50'000.
    const std::tuple<float, Ken, int> cases[] = {
        {1, 100'000, 100},  {1.99F, 100'000, 100}, {4, 3'000, 1'000},           {5, 3'000, 3'000},
        {10, 3'000, 3'000}, {10, 100'000, 50'000}, {10, 3'000'000'000, 50'000},
    };
    for (const auto& [value, ken, stake] : cases)
        EXPECT_EQ(BetRate::stakeFor(value, ken), stake) << value << " " << ken;
}

TEST_F(LuckyBall, TheMatchClockCountsToKickOffThenSinceItAndShowsTheResultOnceKnown) {
    const auto match = makeRef<LBMatch>();
    match->setStartTime(1'000'000);
    match->setEndTime(1'000'000 + 120);
    match->setResultA(-1);
    match->setResultB(-1);
    // Seconds now, expected text, whether closed. 90'061 before kick-off is 86'400 + 3'600 + 60 +
    // 1, hence one day and 1:1:1, without padding zeros. At exactly 86'400 the day part is there;
    // a second less reads 23:59:59. After kick-off the clock counts upwards and the match is
    // closed.
    const std::tuple<std::int64_t, std::string, bool> cases[] = {
        {1'000'000 - 90'061, "1 d 1:1:1", false}, {1'000'000 - 86'400, "1 d 0:0:0", false},
        {1'000'000 - 86'399, "23:59:59", false},  {1'000'000 - 59, "0:0:59", false},
        {1'000'000 + 300, "0:5:0", true},
    };
    for (const auto& [now, text, closed] : cases) {
        const MatchClock clock = MatchClock::at(*match, now);
        EXPECT_EQ(clock.text, text) << now;
        EXPECT_EQ(clock.closed, closed) << now;
    }
    // Over, but not yet settled: the clock goes on rather than show a score that is none.
    EXPECT_EQ(MatchClock::at(*match, 1'000'000 + 600).text, "0:10:0");
    match->setResultA(2);
    match->setResultB(1);
    // The same moment gave 0:5:0 above, so the known score alone changes the text.
    EXPECT_EQ(MatchClock::at(*match, 1'000'000 + 300).text, "2 - 1");
}

}  // namespace
}  // namespace tovin::test
