// Whole Tien Len games by taps, through the real screens, socket and server.
#include "CustomControl/QNChatBox.h"
#include "CustomControl/QNPlayerProfileIngamePanel.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Services/UserDefault.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Rooms/RoomService.h"
#include "LocalServer/Tables/TienLenRoom.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/MiniGames/TLMN/TLMNGameRoomManager.h"
#include "Screen/Routes.h"
#include "Support/KenText.h"
#include "Tables/BoardCards.h"
#include "Tables/MyCards.h"
#include "Tables/TienLenScene.h"
#include "tests/Fixtures/GameTest.h"
#include "tests/Tables/Drawn.h"

namespace tovin::test {
namespace {

class TienLen : public GameTest {
protected:
    TienLen() {
        driver.enterAsGuest();
        me = QNProfileManager::getInstance()->getMyProfile()->getUserId();
    }

    server::TienLenRoom* room() {
        auto& rooms = driver.server().game().service<server::RoomService>()->rooms();
        return dynamic_cast<server::TienLenRoom*>(rooms.roomOf(me));
    }
    bool isPlaying() { return room() && room()->isPlaying(); }
    int mySeat() { return room()->find(me)->seat; }
    bool isMyTurn() {
        return isPlaying() && !server::tienlen::isOver(room()->game()) && room()->game().turn == mySeat();
    }
    std::size_t cardsInHand() { return findNode<MyCards>()->getCardIDs().size(); }
    Ken balance() { return driver.server().game().hub().bank.balance(me); }

    void sitDown(const std::string& gameKey) {
        routes::openTableGamePicker(*MainScene::running());
        driver.tap(driver.key(gameKey));
        driver.waitFor(Target::picture("UI/Refresh.png"));
        driver.tap(driver.key("autojoin"));
        driver.waitForScene("TienLenScene");
    }

    void getReady() {
        driver.tap(driver.key("ready"));
        driver.waitUntil([&] { return isPlaying(); }, "the deal");
        driver.waitUntil([&] { return cardsInHand() == server::tienlen::kHand; }, "the own hand");
    }

    // Plays what the server suggests, or passes when it suggests nothing; a passive player passes whenever a pass is
    // allowed.
    void playTurn(bool passive = false) {
        driver.waitFor(driver.key("fire"));
        const auto held = cardsInHand();
        const bool canBeat = !server::tienlen::weakestPlay(room()->game(), mySeat()).empty();
        if (canBeat && !(passive && !server::tienlen::isLeading(room()->game()))) {
            driver.tap(driver.key("autoselect"));
            driver.waitUntil([&] { return std::ranges::any_of(findNode<MyCards>()->getCards(), &Card::getSelectCard); },
                             "the picked cards");
            driver.tap(driver.key("fire"));
            driver.waitUntil([&] { return cardsInHand() < held; }, "the play");
            ++plays;
        } else {
            driver.tap(driver.key("skip"));
            driver.tap(Target::picture("UI/okbtn.png"));
            driver.waitUntil([&] { return !isMyTurn(); }, "the pass");
        }
    }

    void playToTheEnd(bool passive = false) {
        while (isPlaying()) {
            driver.waitUntil([&] { return isMyTurn() || !isPlaying(); }, "the own turn or the end");
            if (isMyTurn()) playTurn(passive);
        }
        driver.waitFor(driver.key("new"));
    }

    // The own KEN on the toolbar and in the seat are the server's.
    void expectKenShown() {
        driver.waitUntil([&] { return QNProfileManager::getInstance()->getMyProfile()->getKen() == balance(); },
                         "the new balance");
        driver.waitFor(Target::text(kenText(balance())));
    }

    // The counts of cards left, with their signs, at the middle of the table.
    static std::vector<std::string> countsShown() {
        std::vector<std::string> counts;
        for (const auto& child : findNode<BoardCards>()->container().getChildren()) {
            if (const auto* count = dynamic_cast<const BitmapLabel*>(child.get())) counts.push_back(count->getString());
        }
        return counts;
    }

    // The losers' counts, negative, and the winner's.
    static std::pair<int, int> countedSums() {
        int lost = 0;
        int won = 0;
        for (const std::string& count : countsShown()) (count.front() == '+' ? won : lost) += std::stoi(count);
        return {lost, won};
    }

    bool isInView(const std::string& name) {
        const Ref<Node> label = driver.find(Target::text(name));
        return label && label->getWorldBox().x > 0 && label->getWorldBox().x + label->getWorldBox().width < 950;
    }

    static int shownTexts(const std::string& text, const Node* root = Stage::getInstance()->getRunningScene()) {
        const auto* label = dynamic_cast<const Label*>(root);
        int count = label && label->isShown() && label->getString() == text ? 1 : 0;
        for (const Ref<Node>& child : root->getChildren()) count += shownTexts(text, child.get());
        return count;
    }

    int me = 0;
    int plays = 0;
};

class WholeGame : public TienLen, public testing::WithParamInterface<const char*> {};

// At the counting table the cards left are counted at the seats, and "new" clears the counts.
TEST_P(WholeGame, IsPlayedPaidAndPlayedAgain) {
    const bool counting = std::string_view(GetParam()) == "tldl";
    sitDown(GetParam());
    for (int game = 0; game < 2; ++game) {
        getReady();
        playToTheEnd();
        expectKenShown();
        // Each loser's cards left, and their sum at the winner's seat.
        const auto [lost, won] = countedSums();
        EXPECT_EQ(lost < 0, counting);
        EXPECT_EQ(won, -lost);
        driver.tap(driver.key("new"));
        EXPECT_TRUE(countsShown().empty());
    }
    EXPECT_GT(plays, 2);
}

INSTANTIATE_TEST_SUITE_P(TienLen, WholeGame, testing::Values("tlmn", "tldl"),
                         [](const auto& each) { return std::string(each.param); });

// A loser's cards are opened at his seat for all to see, the own ones too, and at the counting table their count
// stands beside them. A player who passes whenever he may is soon the one left with cards.
TEST_P(WholeGame, TheOwnCardsLeftAreOpenedAtTheOwnSeat) {
    sitDown(GetParam());
    server::tienlen::Cards left;
    for (int game = 0; game < 5 && left.empty(); ++game) {
        if (game > 0) driver.tap(driver.key("new"));
        getReady();
        playToTheEnd(true);
        left = room()->game().hands[mySeat()];
    }
    ASSERT_FALSE(left.empty()) << "the own hand left at the end of a game";
    std::vector<std::string> opened;
    const Rect ownSeat = drawnBox(*driver.find(Target::text("Lan"))->getParent());
    for (const auto& child : findNode<BoardCards>()->container().getChildren()) {
        const auto* card = dynamic_cast<const Sprite*>(child.get());
        if (!card || card->getPosition().y != BoardCards::openedAt(0, 1).y) continue;
        opened.push_back(card->shownPicture());
        EXPECT_FALSE(overlaps(card->getWorldBox(), ownSeat)) << "the own name stays in sight";
    }
    for (const int card : left) EXPECT_EQ(std::ranges::count(opened, Card::getName(card)), 1) << card;
    // No count, nor the ring 96 across that its label hangs in, lies on the own cards left above the own seat.
    for (const auto& count : findNode<BoardCards>()->container().getChildren()) {
        if (!dynamic_cast<const BitmapLabel*>(count.get())) continue;
        const Point middle = count->getWorldBox().center() + Point{0, 25};
        const Rect ring{middle.x - 48, middle.y - 48, 96, 96};
        for (const auto& child : findNode<BoardCards>()->container().getChildren()) {
            const auto* card = dynamic_cast<const Sprite*>(child.get());
            if (!card || card->getPosition().y != BoardCards::openedAt(0, 1).y) continue;
            EXPECT_FALSE(overlaps(ring.united(count->getWorldBox()), card->getWorldBox())) << card->shownPicture();
        }
    }
    // They lie there alone: the hand they were held in has gone from over the seat.
    EXPECT_TRUE(findNode<MyCards>()->getCards().empty());
    // The hands opened at the bottom and the top leave every seat's name and KEN in sight.
    for (const auto& child : findNode<BoardCards>()->container().getChildren()) {
        const auto* card = dynamic_cast<const Sprite*>(child.get());
        const float row = card ? card->getPosition().y : -1;
        if (row != BoardCards::openedAt(0, 1).y && row != BoardCards::openedAt(2, 1).y) continue;
        for (const auto* seat : allOf<QNPlayerProfileIngamePanel>(*findNode<TienLenLayer>())) {
            // A chat bubble says its line over whatever lies there, for a moment.
            for (const auto& part : seat->getChildren()) {
                if (dynamic_cast<const QNChatBox*>(part.get())) continue;
                EXPECT_FALSE(overlaps(card->getWorldBox(), drawnBox(*part))) << card->shownPicture() << " at " << row;
            }
        }
    }
    const Rect bigButton = drawnBox(*driver.find(driver.key("new")));
    for (const auto& child : findNode<BoardCards>()->container().getChildren()) {
        if (const auto* count = dynamic_cast<const BitmapLabel*>(child.get())) {
            EXPECT_FALSE(overlaps(count->getWorldBox(), bigButton)) << count->getString() << " is not under \"new\"";
        }
    }
}

// The whole hand lies inside the window and above the toolbar, and a tap on any card's visible part picks that card:
// no button of the toolbar lies over a card and takes its taps. The turn bell stays behind the cards played.
TEST_F(TienLen, EveryCardIsInSightAndTakesItsOwnTaps) {
    sitDown("tlmn");
    getReady();
    driver.sleep(3);  // the deal
    MyCards& hand = *findNode<MyCards>();
    const Rect bar = driver.find(Target::picture("card/Toolbar.png"))->getWorldBox();
    const Rect coin = driver.find(Target::picture("UI/Ken_add_big.png"))->getWorldBox();
    for (std::size_t i = 0; i < hand.getCards().size(); ++i) {
        const Card& card = *hand.getCards()[i];
        const Rect box = card.getWorldBox();
        EXPECT_GE(box.x, 0) << i;
        EXPECT_LE(box.right(), ui::kWidth) << i;
        EXPECT_GE(box.y, bar.top()) << i;
        EXPECT_FALSE(overlaps(box, coin)) << i;
        // The face just above the card's foot, where the coin's canvas used to reach.
        driver.tap(Point{box.x + 5, box.y + 45});
        EXPECT_TRUE(card.getSelectCard()) << i;
        driver.tap(Point{box.x + 5, box.y + 45});
        EXPECT_FALSE(card.getSelectCard()) << i;
    }
    EXPECT_FALSE(driver.find(Target::node("BuyPopup")));
    const auto& table = *findNode<TienLenLayer>();
    EXPECT_LT(table.turnBell().getZOrder(), table.tableCentre().getZOrder());
}

// Entering a running game, the own hand is dealt again before the player's eyes.
TEST_F(TienLen, TheHandOfARunningGameIsDealtAgainOnEntering) {
    sitDown("tlmn");
    getReady();
    const Scene* before = MainScene::running();
    routes::showTable(GameId::TienLen);
    auto dealing = [] {
        const auto* hand = findNode<MyCards>();
        if (!hand) return false;
        std::size_t cards = 0;
        for (const auto& child : hand->getChildren()) cards += dynamic_cast<const Card*>(child.get()) ? 1 : 0;
        // The backs that fly in with the cards outnumber nothing once the deal is over.
        return cards > hand->getCards().size() && !hand->getCards().empty();
    };
    driver.waitUntil([&] { return MainScene::running() != before && dealing(); }, "the hand dealt again");
    EXPECT_EQ(cardsInHand(), server::tienlen::kHand);
}

TEST_F(TienLen, AnIllegalPlayIsRefusedWithTheHandIntact) {
    sitDown("tlmn");
    getReady();
    driver.waitUntil([&] { return isMyTurn(); }, "the own turn");
    driver.waitFor(driver.key("fire"));
    // The weakest and the strongest card of a dealt hand make no combination. Each is picked by its left edge,
    // where the strongest covers the card beneath it.
    MyCards& hand = *findNode<MyCards>();
    for (const auto& card : {hand.getCards().front(), hand.getCards().back()}) {
        const Rect box = card->getWorldBox();
        driver.tap(Point{box.x + 3, box.y + 100});
    }
    std::vector<int> picked;
    for (const auto& card : hand.getCards()) {
        if (card->getSelectCard()) picked.push_back(card->getTag());
    }
    EXPECT_EQ(picked, (std::vector{hand.getCards().front()->getTag(), hand.getCards().back()->getTag()}));
    driver.tap(driver.key("fire"));
    driver.waitFor(Target::text("Those cards cannot be played now."));
    EXPECT_EQ(cardsInHand(), server::tienlen::kHand);
    EXPECT_TRUE(isMyTurn());
}

TEST_F(TienLen, ARoomAboveTheOwnKenCannotBeEntered) {
    auto& rooms = driver.server().game().service<server::RoomService>()->rooms();
    rooms.open(*rooms.findGame(GameId::TienLen), {"Rich Table", 4, 200'000});
    routes::openTableGamePicker(*MainScene::running());
    driver.tap(driver.key("tlmn"));
    // The new room is listed last, beyond the right edge of the list.
    driver.waitFor(Target::picture("UI/Refresh.png"));
    for (int swipe = 0; swipe < 4 && !isInView("Rich Table"); ++swipe) driver.drag({850, 250}, {150, 250});
    driver.tap(Target::text("Rich Table"));
    driver.waitFor(driver.key("notenoughken"));
    EXPECT_FALSE(room());
}

TEST_F(TienLen, WhenTheOwnerLeavesTheMarkAndTheStartMoveOn) {
    sitDown("tlmn");
    const int owner = room()->ownerId();
    ASSERT_NE(owner, me);
    room()->remove(owner);
    driver.waitFor(driver.key("start"));
    const auto mark = driver.waitFor(Target::picture("UI/host.png"));
    EXPECT_LT(mark->getWorldBox().y, 150) << "at the own seat";
    driver.tap(driver.key("start"));
    driver.waitUntil([&] { return isPlaying(); }, "the start");
}

TEST_F(TienLen, AWatcherTakesASeatAfterTheGame) {
    routes::openTableGamePicker(*MainScene::running());
    driver.tap(driver.key("tlmn"));
    driver.tap(Target::text("Lantern Night"));
    driver.waitForScene("TienLenScene");
    ASSERT_TRUE(isPlaying());
    EXPECT_FALSE(room()->find(me)->isSeated());
    // The computer players deal again a few seconds after the result.
    for (int waited = 0; isPlaying() && waited < 4000; ++waited) driver.sleep(0.1F);
    driver.tap(driver.key("new"));
    driver.tap(driver.key("join"));
    driver.waitUntil([&] { return room()->find(me)->isSeated(); }, "the seat");
    driver.waitFor(driver.key("ready"));
    getReady();
}

TEST_F(TienLen, AWatcherOfTheCountingGameSeesEachGameCountedApart) {
    routes::openTableGamePicker(*MainScene::running());
    driver.tap(driver.key("tldl"));
    driver.tap(Target::text("Harvest Moon"));
    driver.waitForScene("TienLenScene");
    ASSERT_TRUE(isPlaying());
    EXPECT_FALSE(room()->find(me)->isSeated());
    // The game under way, then a whole one, with no "new" pressed between them.
    for (const bool playing : {true, false, true}) {
        for (int waited = 0; isPlaying() == playing && waited < 4000; ++waited) driver.sleep(0.1F);
    }
    driver.waitUntil([&] { return std::ranges::any_of(countsShown(), [](auto& count) { return count[0] == '+'; }); },
                     "the winner's count");
    const auto [lost, won] = countedSums();
    EXPECT_EQ(won, -lost);
}

TEST_F(TienLen, TheArrowPointsAtTheBigButtonUntilItIsFirstPressed) {
    sitDown("tlmn");
    const auto arrow = driver.waitFor(Target::picture("GameAnimation/arrow.json"));
    const auto button = driver.waitFor(driver.key("ready"))->getParent();
    EXPECT_EQ(arrow->getPosition(), (button->getPosition() + Point{45, 30}));
    driver.tap(driver.key("ready"));
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_FALSE(UserDefault::getBool("TienLenLayer", true));
}

TEST_F(TienLen, ALineLostInTheMiddleOfAGameComesBackToTheSameHand) {
    sitDown("tlmn");
    getReady();
    driver.waitUntil([&] { return isMyTurn(); }, "the own turn");
    const auto held = cardsInHand();
    driver.server().dropConnections();
    driver.sleep(5);
    EXPECT_TRUE(dynamic_cast<TienLenScene*>(MainScene::running()));
    EXPECT_EQ(cardsInHand(), held);
    playToTheEnd();
    expectKenShown();
}

TEST_F(TienLen, ChatIsShownOnceAndALostLineEndsAtTheRoomList) {
    sitDown("tlmn");
    driver.tap(Target::picture("UI/Messagebtn.png"));
    driver.type("xin chao");
    driver.press(Key::Return);
    driver.waitFor(Target::text("xin chao"));
    driver.sleep(2);
    EXPECT_EQ(shownTexts("xin chao"), 1) << "shown at once, and not echoed";

    // The client connects again, and the server, which has let the room go, says so.
    play("server drop");
    driver.waitForScene("CardSelectRoomScene");
}

}  // namespace
}  // namespace tovin::test
