// Whole Ngau Cai games by taps, through the real screens, socket and server.
#include <algorithm>
#include <atomic>
#include <cmath>

#include "CustomControl/QNKENFly.h"
#include "CustomControl/QNPlayerProfileIngamePanel.h"
#include "Engine/Services/UserDefault.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Rooms/RoomService.h"
#include "LocalServer/Tables/NgauCaiRoom.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/MiniGames/NgauCai/QNNCGameRoomManager.h"
#include "Network/Subcommands.h"
#include "Screen/Routes.h"
#include "Shell/MainMenuScene.h"
#include "Support/KenText.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"
#include "Tables/NRSelectRoomScene.h"
#include "Tables/NgauCaiScene.h"
#include "Tables/TutoDice.h"
#include "tests/Fixtures/GameTest.h"
#include "tests/Tables/Drawn.h"

namespace tovin::test {
namespace {

// Plays the dice game through the client's real screens while reading the truth straight from the
// server running in the same process, so most checks compare what is drawn with what the room or
// the bank holds. The constructor logs a guest in, and the helpers then lead from the lobby
// through the room list to a table, in that order. The two sides talk over a socket, so a test
// waits for a change to arrive before it asserts on it. Error replies are counted from before the
// login on, and the count must still be zero at teardown.
class NgauCai : public GameTest {
protected:
    // The listener is set before the login so that an error during the entry counts too. The user
    // id can be read only afterwards, from the profile the login has filled.
    NgauCai() {
        driver.server().game().hub().clients.listenIn([this](const Message& reply) {
            if (reply.getCommand() == static_cast<int>(MessageCommand::System) &&
                reply.getSubcommand() == static_cast<int>(SystemSubcommand::Error)) {
                ++refusals;
            }
        });
        driver.enterAsGuest();
        me = QNProfileManager::getInstance()->getMyProfile()->getUserId();
    }

    // Null when the player is in no room or in a room of another game. The room is looked up
    // afresh on every call, so no pointer is kept across a move between rooms. A watcher has a
    // room here as well; being seated is asked separately.
    server::NgauCaiRoom* room() {
        auto& rooms = driver.server().game().service<server::RoomService>()->rooms();
        return dynamic_cast<server::NgauCaiRoom*>(rooms.roomOf(me));
    }
    // False without a room as well, so a loop that waits for the end of a game also stops when the
    // player is in no room.
    bool isPlaying() { return room() && room()->isPlaying(); }
    // The bank's own figure, not the client's copy. The tests wait for the profile to reach it.
    Ken balance() { return driver.server().game().hub().bank.balance(me); }

    // From the lobby's games building to the dice room list.
    void openRoomList() {
        driver.tap(Target::picture("UI/mini.png"));
        driver.tap(Target::picture("UI/ngaucai.png"));
        // Both dice games use the same room list scene, so the scene's name cannot tell which game
        // was opened; the game id can.
        driver.waitUntil([] { return QNSetting::getInstance()->getGameID() == GameId::NgauCai; }, "the game's name");
        driver.waitForScene("NRSelectRoomScene");
        driver.waitFor(Target::picture("UI/Refresh.png"));
    }

    // Returns as soon as the table's scene is up. Seats, chips and dice may still be on their way,
    // so callers wait for the part they need.
    void sitDown() {
        openRoomList();
        driver.tap(driver.key("autojoin"));
        driver.waitForScene("NgauCaiScene");
    }

    bool chipBarShown() {
        const auto k1 = driver.find(Target::picture("minigame/K1.png"));
        // Finding the picture is not enough: it must cover the point that the tests tap. A bar
        // that has slid elsewhere counts as hidden, and a true answer means the fixed points below
        // can be used.
        return k1 && k1->getWorldBox().contains(kChipK1);
    }

    // The chip bar's first and third chips, and the reset button.
    static constexpr Point kChipK1{40, 70};
    // Worth 1000 a tap: two taps raise the bet by 2000 in the test of the chips.
    static constexpr Point kChipK3{200, 70};
    // 0.64 of a width of 960 puts the button at x = 614.4.
    static constexpr Point kReset{0.64F * 960, 50};

    // Whatever the table sends, the server serves and takes.
    void TearDown() override { EXPECT_EQ(refusals, 0) << "refusals heard"; }

    int me = 0;
    // Atomic because the count goes up in the server's callback and is read by the test, which
    // need not be on the same thread.
    std::atomic<int> refusals = 0;
};

TEST_F(NgauCai, AWholeGameIsBetOpenedPaidAndPlayedAgain) {
    sitDown();
    // The second round shows that the table left by the first one can be played on.
    for (int game = 0; game < 2; ++game) {
        // The owner starts the game and a player reports ready, so the button depends on who owns
        // the room. It is asked again in each round.
        driver.tap(driver.key(room()->ownerId() == me ? "start" : "ready"));
        driver.waitUntil([&] { return isPlaying(); }, "the throw");
        // The own dice, under their bowl at the bottom of the table, open by a tap and tell the server.
        const auto& dice = findNode<NgauCaiLayer>()->ownDice();
        driver.waitUntil([&] { return dice.isEnabled(); }, "the own dice");
        driver.tap(dice.getWorldBox().center());
        // Checked without a wait: the tap itself must lock the dice at once, before any answer
        // from the server, so that a second tap cannot open them again.
        EXPECT_FALSE(dice.isEnabled());
        EXPECT_TRUE(dice.isOpening());
        driver.waitFor(driver.key("new"));
        // The payment reaches the client after the bank has booked it, so the profile is awaited
        // first and the drawn text after it.
        driver.waitUntil([&] { return QNProfileManager::getInstance()->getMyProfile()->getKen() == balance(); },
                         "the new balance");
        driver.waitFor(Target::text(kenText(balance())));
        driver.tap(driver.key("new"));
    }
}

// Every bet, the own raised one and the owner's stake too, stands by the seat that placed it: clear of its own name
// and KEN and of the other seats' panels, bowls and sums, and nearer to its own seat's panel or bowl than to any
// other's.
TEST_F(NgauCai, EveryBetStandsByItsOwnSeat) {
    sitDown();
    auto& table = *findNode<NgauCaiLayer>();
    driver.waitUntil([&] { return allOf<QNPlayerProfileIngamePanel>(table).size() == 6; }, "six seats");
    const auto seats = allOf<QNPlayerProfileIngamePanel>(table);
    // A panel exists for an empty seat too, with user id 0. The checks below need a bet at all
    // six.
    driver.waitUntil([&] { return std::ranges::all_of(seats, [](auto* seat) { return seat->getuserId() != 0; }); },
                     "a full table");
    driver.waitUntil([&] { return chipBarShown(); }, "the chip bar");
    // Raises the own bet above the stake before ready is sent, so that a raised bet is among those
    // measured.
    driver.tap(kChipK3);
    driver.tap(driver.key("ready"));
    const auto& dice = table.ownDice();
    driver.waitUntil([&] { return dice.isEnabled(); }, "the own dice");
    driver.tap(dice.getWorldBox().center());
    const auto bowls = allOf<QNMiniDiceButton>(table);
    // Stops the test here, because the bowls are indexed from 0 to 5 below, each paired with the
    // panel of the same index.
    ASSERT_EQ(bowls.size(), 6U);
    // All dice are open when the game ends.
    driver.waitFor(driver.key("new"));

    const auto distance = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
    // A seat counts with two marks, its panel and its bowl, and the nearer one decides. A point 40
    // from seat 2's panel and 30 from seat 3's bowl belongs to seat 3. On a tie the lower index
    // stays, as only a smaller distance replaces the best.
    const auto nearestSeat = [&](Point at) {
        std::size_t nearest = 0;
        float best = 1e9F;
        for (std::size_t seat = 0; seat < 6; ++seat) {
            for (const Point mark : {seats[seat]->getWorldBox().center(), bowls[seat]->getWorldBox().center()}) {
                if (distance(at, mark) < best) best = distance(at, mark), nearest = seat;
            }
        }
        return nearest;
    };
    std::size_t owners = 0;
    for (std::size_t seat = 0; seat < 6; ++seat) {
        const QNLabelBG& label = table.betLabel(seat);
        const bool owner = room()->ownerId() == seats[seat]->getuserId();
        owners += owner ? 1 : 0;
        ASSERT_TRUE(label.isShown()) << "seat " << seat;
        std::vector<Rect> bet{drawnBox(label)};
        // The owner has only the label; every other seat has chips beside it, which must pass the
        // same checks.
        if (!owner) bet.push_back(drawnBox(table.chips(seat)));
        // For a player the last box is that of the chips. One without width would show that no
        // chips are drawn, and the checks of its place would mean nothing.
        ASSERT_GT(bet.back().width, 0) << "the chips of seat " << seat;
        for (const Rect& box : bet) {
            EXPECT_EQ(nearestSeat(box.center()), seat) << "seat " << seat << "'s bet at " << box.x << "," << box.y;
            // Its own seat's name, KEN and sum stay whole beside it.
            for (const auto& part : seats[seat]->getChildren()) {
                // Only the texts of the own panel are kept clear, so a bet may touch the rest of
                // it. The other seats' panels are checked whole.
                if (!dynamic_cast<const Label*>(part.get()) && !dynamic_cast<const BitmapLabel*>(part.get())) continue;
                EXPECT_FALSE(overlaps(box, drawnBox(*part))) << "seat " << seat << "'s bet over its own name or KEN";
            }
            EXPECT_FALSE(overlaps(box, drawnBox(bowls[seat]->sumBubble()))) << "seat " << seat << "'s bet over its sum";
            for (std::size_t other = 0; other < 6; ++other) {
                if (other == seat) continue;
                for (const Rect& theirs :
                     {drawnBox(*seats[other]), bowls[other]->getWorldBox(), drawnBox(bowls[other]->sumBubble())}) {
                    EXPECT_FALSE(overlaps(box, theirs)) << "seat " << seat << "'s bet over seat " << other;
                }
            }
        }
    }
    EXPECT_EQ(owners, 1U);
    // The own bet is looked for in plain digits here, not in the form that kenText gives.
    EXPECT_TRUE(driver.find(Target::text(std::to_string(findNode<NgauCaiLayer>()->ownBet()))));
    // The KEN changes rise from the seats without passing under a bet, which would hide them.
    driver.waitUntil([&] { return !allOf<QNKENFly>(table).empty(); }, "the KEN changes");
    // Five looks 0.4 seconds apart follow the changes for about two seconds as they move. They are
    // collected anew each time, since one may be gone by the next look.
    for (int step = 0; step < 5; ++step) {
        for (auto* change : allOf<QNKENFly>(table)) {
            for (std::size_t seat = 0; seat < 6; ++seat) {
                EXPECT_FALSE(overlaps(drawnBox(*change), drawnBox(table.betLabel(seat))))
                    << "under the bet of " << seat;
            }
        }
        driver.sleep(0.4F);
    }
}

TEST_F(NgauCai, TheChipsRaiseTheBetAndTheResetPutsItBackToTheStake) {
    sitDown();
    // An owner places no bet, so the rest of the test makes sense only for an ordinary player.
    ASSERT_NE(room()->ownerId(), me) << "the quick join seats a player, not the owner";
    const int stake = QNNCGameRoomManager::getInstance()->getGameRoom()->betMoney;
    driver.waitUntil([&] { return chipBarShown(); }, "the chip bar");
    driver.waitFor(Target::text(kenText(stake)));

    driver.tap(kChipK3);
    driver.tap(kChipK3);
    // With a stake of 500, for example, the server must hold 2500 after the two taps. The taps add
    // to the stake and do not replace it.
    driver.waitUntil([&] { return room()->betOf(me) == stake + 2000; }, "the raised bet at the server");
    EXPECT_TRUE(driver.find(Target::text(kenText(stake + 2000)))) << "the own bet label";

    driver.tap(kReset);
    driver.waitUntil([&] { return room()->betOf(me) == stake; }, "the bet back at the stake");
    // No further wait: once the server has the reset bet, the table must already show the same.
    EXPECT_EQ(findNode<NgauCaiLayer>()->ownBet(), stake);

    // Ready sends the bet shown, and the chips go away for the game.
    driver.tap(driver.key("ready"));
    driver.waitUntil([&] { return isPlaying(); }, "the throw");
    EXPECT_EQ(room()->betOf(me), stake);
    driver.waitUntil([&] { return !chipBarShown(); }, "the chip bar hidden during the game");
}

TEST_F(NgauCai, AWatcherTakesASeatAfterTheGameAndBets) {
    openRoomList();
    driver.tap(Target::text("Rolling Hills"));
    driver.waitForScene("NgauCaiScene");
    // The room must be in the middle of a game, or the player would not come in as a watcher.
    ASSERT_TRUE(isPlaying());
    EXPECT_FALSE(room()->find(me)->isSeated());
    EXPECT_FALSE(chipBarShown());
    // While the own player watches, the bottom seat goes to another player.
    const auto& watched = *QNNCGameRoomManager::getInstance();
    EXPECT_TRUE(std::ranges::any_of(watched.getProfileKeys(), [&](int userId) {
        const auto name = driver.find(Target::text(watched.getPlayerProfile(userId)->getFullname()));
        // Heights count from the bottom of the window, so a name below 150 stands at the bottom
        // seat. A profile whose name is not drawn gives null and is passed over.
        return name && name->getWorldBox().y < 150;
    }));
    // A watcher sees the dice of the game under way.
    driver.waitUntil([&] { return driver.find(Target::node("QNMiniDiceButton")) != nullptr; }, "the players' dice");

    // Looks every 0.1 seconds, for at most 400 seconds, so a game that never ends cannot hang the
    // test.
    for (int waited = 0; isPlaying() && waited < 4000; ++waited) driver.sleep(0.1F);
    // The result has to be put away first; the button for joining is tapped after it.
    driver.tap(driver.key("new"));
    driver.tap(driver.key("join"));
    driver.waitUntil([&] { return room()->find(me)->isSeated(); }, "the seat");
    driver.waitFor(driver.key("ready"));
    driver.waitUntil([&] { return chipBarShown(); }, "the chip bar of a seated player");
    const auto ownName = driver.waitFor(Target::text(QNProfileManager::getInstance()->getMyProfile()->getFullname()));
    EXPECT_LT(ownName->getWorldBox().y, 150) << "at the own seat";
}

// The round button's words stand whole on it in every language, on two lines where they need them, and no smaller
// than a word that can be read.
TEST_F(NgauCai, TheWatchersSitDownFitsItsRoundButtonInEveryLanguage) {
    // The running room of the list, under its name in each language.
    for (const auto& [language, room] :
         {std::pair{"vi", "Đồi Xanh"}, {"en", "Rolling Hills"}, {"china", "起伏山丘"}, {"german", "Sanfte Hügel"}}) {
        // Names the language in any failure message from this round of the loop.
        SCOPED_TRACE(language);
        UserDefault::setString("lang", language);
        QNLanguageManager::getInstance()->loadLanguage();
        openRoomList();
        driver.tap(Target::text(room));
        driver.waitForScene("NgauCaiScene");
        for (int waited = 0; isPlaying() && waited < 4000; ++waited) driver.sleep(0.1F);
        driver.tap(driver.key("new"));
        const auto words = driver.waitFor(driver.key("join"));
        const Rect button = words->getParent()->getWorldBox();
        const Rect drawn = drawnBox(*words);
        // The part shared by both boxes equals the words' box only if the words lie wholly inside
        // the button. Words from 10 to 110 on a button from 0 to 100 share just 10 to 100, and the
        // check fails.
        EXPECT_TRUE(button.intersected(drawn) == drawn) << "the words on the button";
        // The size as seen is the font size times the scale: 32 at 0.5 gives 16 and passes, 20 at
        // 0.75 gives 15 and fails.
        EXPECT_GE(dynamic_cast<const Label&>(*words).getFontSize() * words->getScaleX(), 16);
        driver.tap(Target::picture("UI/close.png"));
        driver.waitForScene("NRSelectRoomScene");
        // Back to the main menu, because openRoomList begins with a tap there in the next round.
        driver.back();
        driver.waitForScene("MainMenuScene");
    }
}

TEST_F(NgauCai, TheOwnerLeavingMovesTheMarkAndLeavingReturnsToTheRooms) {
    sitDown();
    const int owner = room()->ownerId();
    ASSERT_NE(owner, me);
    // Takes the owner out on the server directly, so the client learns of it only through what the
    // room sends.
    room()->remove(owner);
    // An owner id of 0 means that nobody holds the room, so a change to 0 is not yet an heir.
    driver.waitUntil([&] { return room()->ownerId() != owner && room()->ownerId() != 0; }, "a new owner");
    const int heir = room()->ownerId();
    const auto name = QNNCGameRoomManager::getInstance()->getPlayerProfile(heir)->getFullname();
    const auto label = driver.waitFor(Target::text(name));
    driver.waitUntil(
        [&] {
            const auto mark = driver.find(Target::picture("UI/host.png"));
            return mark && mark->getWorldBox().center().distanceTo(label->getWorldBox().center()) < 120;
        },
        "the owner's mark beside " + name);
    // The owner holds the bank and places no bet.
    driver.waitUntil([&] { return chipBarShown() == (heir != me); }, "the chip bar of a player who bets");

    driver.tap(Target::picture("UI/close.png"));
    driver.waitForScene("NRSelectRoomScene");
}

// The list lets a player in only where the own KEN covers the stake.
TEST_F(NgauCai, ARoomAboveTheOwnKenCannotBeEntered) {
    auto& rooms = driver.server().game().service<server::RoomService>()->rooms();
    // Opened before the list is, so that the list includes it. The stake of 200,000 has to stay
    // above a new guest's KEN, or the entry would succeed.
    rooms.open(*rooms.findGame(GameId::NgauCai), {"Rich Table", 6, 200'000});
    openRoomList();
    scrollTo(driver, Target::text("Rich Table"));
    driver.tap(Target::text("Rich Table"));
    driver.waitFor(driver.key("notenoughken"));
    EXPECT_EQ(room(), nullptr);
}

TEST_F(NgauCai, OwnChatShowsOnTheOwnSeatAndFriendsChatWaitsUnseen) {
    sitDown();
    EXPECT_FALSE(driver.find(Target::node("QNListFriendChat"))) << "no panel over the table as it opens";
    driver.tap(Target::picture("UI/Messagebtn.png"));
    driver.type("xin chao");
    driver.press(Key::Return);
    const auto line = driver.waitFor(Target::text("xin chao"));
    // Climbs from the text to the seat panel that holds it. If the line were drawn outside every
    // seat, the climb would end at null and the assertion below would stop the test.
    const Node* holder = line->getParent();
    while (holder && !dynamic_cast<const QNPlayerProfileIngamePanel*>(holder)) holder = holder->getParent();
    ASSERT_TRUE(holder) << "in a seat's bubble";
    EXPECT_LT(holder->getWorldBox().y, 100) << "the own seat at the bottom";

    driver.tap(Target::picture("UI/Messagebtn1.png"));
    driver.waitFor(Target::node("QNListFriendChat"));
}

TEST_F(NgauCai, EachDiceRoomListsHelpShowsItsOwnRules) {
    const struct {
        const char* game;
        int gameId;
        const char* winnerKey;
    } cases[] = {{"cai", GameId::NgauCai, "minituto3"}, {"rua", GameId::NgauRua, "minituto4"}};
    for (const auto& each : cases) {
        driver.tap(Target::picture("UI/mini.png"));
        driver.tap(driver.key(each.game));
        driver.waitUntil([&] { return QNSetting::getInstance()->getGameID() == each.gameId; }, "the game's name");
        driver.waitForScene("NRSelectRoomScene");
        driver.waitFor(Target::node("NRSelectRoomLayer"));
        driver.tap(Target::picture("UI/icon_help.png"));
        driver.waitFor(driver.key("minituto1"));
        // Two steps lead from the first page to the third, the one that tells the two games' rules
        // apart.
        driver.tap(Target::picture("tuto/next.png"));
        driver.tap(Target::picture("tuto/next.png"));
        driver.waitFor(driver.key(each.winnerKey));
        driver.tap(Target::picture("UI/close.png"));
        // The dialog must be gone before the next round, whose first tap is meant for the main
        // menu.
        driver.waitUntilGone(driver.key(each.winnerKey));
        MainScene::show<MainMenuScene>();
        driver.waitForScene("MainMenuScene");
    }
}

TEST_F(NgauCai, TheTutorialsLeafRoundTheirFourPages) {
    sitDown();
    driver.tap(Target::picture("UI/icon_help.png"));
    ASSERT_TRUE(findNode<TutoNgauCai>());
    const struct {
        Ref<TutoDice> dialog;
        const char* winnerKey;
        const char* payout;
    } cases[] = {{nullptr, "minituto3", "minigame/tuto/ken_win2.png"},
                 {makeRef<TutoNgauRua>(), "minituto4", "minigame/tuto/ken_win1.png"}};
    for (const auto& each : cases) {
        if (each.dialog) MainScene::running()->addChild(each.dialog, 100);
        auto* dialog = each.dialog ? each.dialog.get() : findNode<TutoDice>();
        driver.waitFor(driver.key("minituto1"));
        // The nodes of the page on show carry tag 1, which sets them apart from the dialog's
        // lasting parts such as its buttons.
        const auto pageNodes = [&] {
            return std::ranges::count_if(dialog->getChildren(),
                                         [](const Ref<Node>& child) { return child->getTag() == 1; });
        };
        const auto firstPage = pageNodes();

        driver.tap(Target::picture("tuto/previous.png"));
        // Pages count from 0 to 3 and wrap both ways: previous leads from 0 to 3, next from 3 to
        // 0.
        EXPECT_EQ(dialog->getPage(), 3) << "back from the first page";
        driver.waitFor(Target::picture(each.payout));
        driver.tap(Target::picture("tuto/next.png"));
        EXPECT_EQ(dialog->getPage(), 0) << "on from the last page";
        driver.tap(Target::picture("tuto/next.png"));
        driver.tap(Target::picture("tuto/next.png"));
        driver.waitFor(driver.key(each.winnerKey));
        // From page 2 two more steps go to 3 and round to 0, so the count below is taken on the
        // same page as the first one. Nodes left behind by any page turned would make it larger.
        for (int page = 2; page < 4; ++page) driver.tap(Target::picture("tuto/next.png"));
        EXPECT_EQ(pageNodes(), firstPage) << "one page's nodes, whatever the leafing";
        EXPECT_TRUE(driver.find(driver.key("minituto1")));

        driver.tap(Target::picture("UI/close.png"));
        driver.waitUntilGone(driver.key("minituto1"));
    }
}

// The seats, captions, pictures and rules of every page lie on the board, none on the screen beneath, and no word
// lies on a picture or on other words, in both games and in every language.
TEST_F(NgauCai, EveryPageOfTheRulesLiesOnItsBoardInEveryLanguage) {
    openRoomList();
    for (const char* language : {"vi", "en", "china", "german"}) {
        SCOPED_TRACE(language);
        UserDefault::setString("lang", language);
        for (const Ref<TutoDice>& dialog :
             {Ref<TutoDice>(makeRef<TutoNgauCai>()), Ref<TutoDice>(makeRef<TutoNgauRua>())}) {
            MainScene::running()->addChild(dialog, 100);
            const Rect board = driver.waitFor(Target::picture("minigame/tuto/board.png"))->getWorldBox();
            for (int page = 0; page < TutoDice::kPages; ++page) {
                // Each tap at the end of the loop must have turned exactly one page, or the
                // messages would name the wrong one.
                ASSERT_EQ(dialog->getPage(), page);
                std::vector<const Node*> parts;
                for (const Ref<Node>& part : dialog->getChildren()) {
                    if (part->getTag() == 1) parts.push_back(part.get());
                }
                // The rules lie on their own backdrop, centred on them, which keeps clear of everything else; the
                // captions hang under their seats and keep clear of the other words.
                const auto words = [](const Node* part) { return dynamic_cast<const Label*>(part) != nullptr; };
                const auto backdrop = [](const Node* part) { return part->shownPicture() == "UI/chatbox.png"; };
                for (std::size_t one = 0; one < parts.size(); ++one) {
                    const Rect box = drawnBox(*parts[one]);
                    EXPECT_EQ(board.intersected(box), box)
                        << "page " << page << ": " << parts[one]->shownPicture() << " at " << box.x << "," << box.y;
                    // Starting after the first part takes each pair once and never compares a part
                    // with itself.
                    for (std::size_t other = one + 1; other < parts.size(); ++other) {
                        const Node* a = parts[one];
                        const Node* b = parts[other];
                        // The one overlap allowed is a backdrop with the words centred on it. The
                        // centres must be exactly equal; words shifted by even a little are
                        // treated as foreign and must keep clear.
                        const bool ownRules = (backdrop(a) || backdrop(b)) && (words(a) || words(b)) &&
                                              drawnBox(*a).center() == drawnBox(*b).center();
                        // A pair is compared when either part is a backdrop or when both are
                        // words; other pairs are passed over.
                        if (ownRules || !(backdrop(a) || backdrop(b) || (words(a) && words(b)))) continue;
                        const Rect theirs = drawnBox(*b);
                        EXPECT_FALSE(overlaps(box, theirs))
                            << "page " << page << ": " << a->shownPicture() << " at " << box.x << "," << box.y
                            << " and " << b->shownPicture() << " at " << theirs.x << "," << theirs.y;
                    }
                }
                driver.tap(Target::picture("tuto/next.png"));
            }
            driver.tap(Target::picture("UI/close.png"));
            // A closed dialog has no parent. The reference held by the loop keeps it alive, so it
            // can still be asked after its removal.
            driver.waitUntil([&] { return !dialog->getParent(); }, "the rules closed");
        }
    }
}

}  // namespace
}  // namespace tovin::test
