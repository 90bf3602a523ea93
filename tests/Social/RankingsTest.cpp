// The rankings screen, over results and accounts that the server holds.
#include "LocalServer/Core/Timers.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Request/GameHallMessageFactory.h"
#include "Network/Request/GameRoomMessageFactory.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Screen/DialogLayer.h"
#include "Social/RankingScene.h"
#include "Support/KenText.h"
#include "tests/Social/SocialFixture.h"

namespace tovin::test {
namespace {

constexpr int kClassicRace = 2;

// Writes results straight into the server's store and then opens the screen on them. Tests that
// need results record them before they open it.
class Rankings : public SocialTest {
protected:
    // Twelve computer players with one to twelve wins this week, and the player with a loss.
    void recordRaces(std::int64_t age = 0) {
        // The age is in seconds and moves all the results back together; zero means that they were
        // made just now.
        const auto now = server::wallTimeIn<std::chrono::seconds>() - age;
        for (int place = 0; place < 12; ++place) {
            const int rider = hub().computerPlayers.at(place);
            // The bound includes the place itself, so the first rider gets one win and the last,
            // at place 11, gets twelve. No two riders tie, which keeps the order of the list
            // fixed.
            for (int win = 0; win <= place; ++win) hub().results.record(kClassicRace, rider, true, now);
        }
        // One loss is enough to be ranked, but without a win the player comes after all twelve
        // riders, in place 13.
        hub().results.record(kClassicRace, myId(), false, now);
    }

    // Waits for the scene and then for its list, so that a test may check at once that something
    // is absent. The reference is good only while this scene is there.
    RankingLayer& openRankings() {
        routes::showRanking();
        driver.waitForScene("RankingScene");
        driver.sleep(2);
        return *findNode<RankingLayer>();
    }

    // Places count from zero here and from one on the screen, so best(0) is the name in the row
    // that starts with \"1: \". It needs recorded results, as at() throws on an empty list.
    std::string best(int place) {
        const auto standings = hub().results.standings(kClassicRace, 0);
        return hub().accounts.get(standings.at(place).userId).name;
    }
};

TEST_F(Rankings, RidersShowTenRowsAndTheOwnPlaceBelow) {
    recordRaces();
    openRankings();
    // Ten rows for the list and one more for the player, whose place 13 lies outside it.
    EXPECT_EQ(QNGameHallManager::getInstance()->getTopPlayerList().size(), 11U);
    driver.waitFor(Target::text("1: " + best(0)));
    driver.waitFor(Target::text("13: Lan"));
    EXPECT_TRUE(driver.find(Target::text(ui::text("win") + " 12")));
}

TEST_F(Rankings, EveryTabShowsItsOwnRowOnlyWhenRanked) {
    recordRaces();
    auto& layer = openRankings();
    // The rank by money is worked out from the server's accounts, since it depends on what the
    // computer players own. The index counts from zero, so a player found at index 3 is in place
    // 4.
    const int myKenRank = [&] {
        const auto richest = hub().accounts.richest();
        return static_cast<int>(std::ranges::find(richest, myId(), &server::Account::id) - richest.begin()) + 1;
    }();

    driver.tap(driver.key("topken"));
    EXPECT_EQ(layer.getStatus(), RankingLayer::Ken);
    driver.waitFor(Target::text(std::to_string(myKenRank) + ": Lan"));
    EXPECT_FALSE(driver.find(Target::text("13: Lan")));

    driver.tap(driver.key("tophorse"));
    driver.sleep(1);
    // The recorded loss ranks the player among the riders only; it brings neither kicks nor a game
    // of Tien Len, so the next two lists have no row for Lan.
    EXPECT_FALSE(driver.find(Target::text("Lan")) != nullptr) << "no kicks, so unranked";

    // This tab leads to a choice of games, and the list loads only once one of them is tapped.
    driver.tap(driver.key("topmini"));
    driver.tap(driver.key("tlmn"));
    driver.sleep(2);
    EXPECT_EQ(layer.getLoadedKind(), 4);
    EXPECT_FALSE(driver.find(Target::text("Lan"))) << "no Tien Len played";
    EXPECT_TRUE(driver.find(driver.key("back")));

    driver.tap(driver.key("back"));
    EXPECT_EQ(layer.getStatus(), RankingLayer::Games);
    driver.tap(driver.key("topplayer"));
    // Coming back to the riders has to load their list anew, with the own row that the lists
    // between did not have.
    driver.waitFor(Target::text("13: Lan"));
    EXPECT_EQ(layer.getLoadedKind(), 1);
}

// On a fresh server only the richest are ranked; every other list says that it is empty, and the rows that there are
// stay inside the window.
TEST_F(Rankings, AListWithNobodyInItSaysSoAndRowsStayInTheWindow) {
    // Nothing is recorded first, so the store has no results for any period.
    openRankings();
    const Target nobody = driver.key("norank");
    driver.waitFor(nobody);
    for (const char* period : {"month", "topall"}) {
        driver.tap(driver.key(period));
        driver.sleep(2);
        EXPECT_TRUE(driver.find(nobody)) << period;
    }
    driver.tap(driver.key("tophorse"));
    driver.sleep(2);
    EXPECT_TRUE(driver.find(nobody)) << "horses";

    driver.tap(driver.key("topken"));
    driver.sleep(2);
    EXPECT_FALSE(driver.find(nobody)) << "the richest";
    int rows = 0;
    // A std::function, because the lambda calls itself for the children and needs a name to do so.
    const std::function<void(Node&)> check = [&](Node& node) {
        if (dynamic_cast<KVRankingItem*>(&node) && node.isShown()) {
            ++rows;
            for (const Ref<Node>& part : node.getChildren()) {
                if (part->isShown()) {
                    // The window is 960 wide, so a part may end at 960 but not beyond it.
                    EXPECT_LE(part->getWorldBox().right(), 960);
                }
            }
        }
        for (const Ref<Node>& child : node.getChildren()) check(*child);
    };
    check(*MainScene::running());
    // Without this the walk would also pass when it met no row at all.
    EXPECT_GE(rows, 3);
}

TEST_F(Rankings, PeriodTabsStandClearOfTheHeaderAndTheRows) {
    recordRaces();
    openRankings();
    driver.waitFor(Target::text("1: " + best(0)));
    std::vector<Rect> tabs;
    std::vector<Rect> rows;
    // The tabs are known by their texture, in the plain and in the chosen look. Comparing pointers
    // relies on the cache handing out the same texture that the sprites use.
    const auto* tab = TextureCache::getInstance()->load("UI/newredminibtn.png").get();
    const auto* chosenTab = TextureCache::getInstance()->load("UI/newredminibtn_tap.png").get();
    const std::function<void(Node&, Rect)> collect = [&](Node& node, Rect clip) {
        if (!node.isShown()) return;
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && (sprite->getTexture() == tab || sprite->getTexture() == chosenTab)) {
            tabs.push_back(node.getWorldBox());
        }
        // Rows are cut to the grid that holds them, so one scrolled partly out of view counts only
        // with its visible part. The clip is passed by value, which leaves the grid's siblings
        // with the wider one.
        if (dynamic_cast<KVGridView*>(&node)) clip = node.getWorldBox();
        if (dynamic_cast<KVRankingItem*>(&node)) rows.push_back(node.getWorldBox().intersected(clip));
        for (const Ref<Node>& child : node.getChildren()) collect(*child, clip);
    };
    collect(*MainScene::running(), Rect{0, 0, 960, 640});
    // The words are added to their buttons, as a label may reach beyond its picture. Three buttons
    // and three words make the six expected below.
    for (const char* word : {"week", "month", "topall"}) tabs.push_back(driver.find(driver.key(word))->getWorldBox());
    ASSERT_EQ(tabs.size(), 6U);
    ASSERT_GE(rows.size(), 3U);
    std::vector<Rect> others = rows;
    // The coin and its plus fill a square as wide as their picture, in its middle.
    const Rect coin = driver.find(Target::picture("UI/Ken_add_big.png"))->getWorldBox();
    // With a picture 60 wide, 100 high and centred at y = 500, the square starts at y = 470 and is
    // 60 by 60.
    others.push_back({coin.x, coin.center().y - coin.width / 2, coin.width, coin.width});
    for (const Target& target : {Target::text(kenText(100'000)), Target::picture("UI/playerlvl_big.png")}) {
        others.push_back(driver.find(target)->getWorldBox());
    }
    for (const Rect& box : tabs) {
        for (const Rect& other : others) {
            const Rect both = box.intersected(other);
            // Boxes that only touch along an edge have an overlap of no width or no height, so
            // their area is zero and they pass.
            EXPECT_EQ(both.width * both.height, 0) << box.x << "," << box.y << " meets " << other.x << "," << other.y;
        }
    }
}

TEST_F(Rankings, OlderResultsCountForTheMonthButNotTheWeek) {
    // Ten days are 864,000 seconds, too old for the week and recent enough for the month.
    recordRaces(std::chrono::seconds(std::chrono::days(10)).count());
    openRankings();
    // The screen opens on the week. The absence means something because openRankings has already
    // given the list time to load.
    EXPECT_FALSE(driver.find(Target::text("1: " + best(0))));
    driver.tap(driver.key("month"));
    driver.waitFor(Target::text("1: " + best(0)));
    driver.waitFor(Target::text("13: Lan"));
    driver.tap(driver.key("week"));
    driver.waitUntilGone(Target::text("13: Lan"));
}

TEST_F(Rankings, NoInvitationIsShownOrAnsweredThere) {
    server::TestClient host(driver.server().game(), "host");
    openRankings();
    host.send(*SystemMessageFactory::setGameTypeMessage(GameId::ClassicRace));
    host.send(*GameHallMessageFactory::createNewRoomMessage(1, 0, "Hideout", "", 4, 10));
    // Clears away the answers to opening the room before the invitation is sent.
    host.takeAll();
    host.send(*GameRoomMessageFactory::inviteRoomMessage(0, myId()));
    // Longer than the sixteen and a half seconds after which an ignored invitation declines, so a
    // popup kept back but still counting would have answered by now.
    driver.sleep(20);
    for (const auto& child : MainScene::running()->getChildren()) EXPECT_NE(child->getTag(), TAG_INVITATION);
    EXPECT_FALSE(std::ranges::any_of(host.inbox, [](const Message& message) { return holds(message, "declined"); }));
}

TEST_F(Rankings, TheFarmPopupOpensOnDefenceAndHidesAnEventWithoutRows) {
    routes::openFarmRankings(*MainScene::running());
    driver.waitFor(driver.key("topdefen"));
    driver.sleep(2);
    EXPECT_FALSE(driver.find(Target::picture("farm/eventicon.png"))) << "the event list holds only the own row";
    EXPECT_FALSE(driver.find(Target::text("This is not available on this server.")));
    driver.tap(Target::picture("farm/attack.png"));
    // The title tells which list is open: the popup starts on defence, and the tap has to change
    // it to attack.
    driver.waitFor(driver.key("topattack"));
    driver.tap(Target::picture("farm/exit.png"));
    driver.waitUntilGone(driver.key("topattack"));
}

}  // namespace
}  // namespace tovin::test
