// The stable: four horses race, one board is the player's, and horses are given, received and sold.
#include "CustomControl/QNPlayerProfileIngamePanel.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/Shop/StableService.h"
#include "Network/Manager/QNFriendManager.h"
#include "Network/Manager/QNHorseManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Race/QNGameRoomManager.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Screen/Routes.h"
#include "Shop/InventMini.h"
#include "Shop/KVItemInvent.h"
#include "Shop/SelectToGive.h"
#include "Support/KenText.h"
#include "tests/Fixtures/TempFolder.h"
#include "tests/LocalServer/TestClient.h"
#include "tests/Shop/ShopTest.h"

namespace tovin::test {
namespace {

// Plays the stable through taps and checks the outcome in the hub of the server, which runs in the
// same process. A test logs in first, because give needs the player's id, and adds its horses
// before it calls open. The client follows the server by messages, so the tests wait for a text or
// a state, and sleep where nothing visible marks the end. The StableGifts tests at the end use no
// screen: test clients send the commands straight to a server of their own.
class Stable : public ShopTest {
protected:
    // Goes down the tree depth first and appends to found without clearing it, so the caller
    // passes an empty vector. The children of a match are searched too.
    template <class T>
    static void collect(Node* root, std::vector<T*>& found) {
        if (auto* match = dynamic_cast<T*>(root)) found.push_back(match);
        for (const Ref<Node>& child : root->getChildren()) collect(child.get(), found);
    }

    server::Hub& hub() { return driver.server().game().hub(); }

    // Puts the horse in the server's store directly, past the shop and its price. The breed has to
    // be one that findBreed knows, as its result is dereferenced here.
    server::Horse give(int breed) {
        const auto horse = hub().horses.add(myId(), *server::findBreed(breed));
        return horse;
    }

    // The reference points into the running scene and keeps nothing alive, so use it only while
    // the panel is open.
    InventMini& open() {
        routes::openInventory(*MainScene::running());
        driver.waitFor(Target::node("InventMini"));
        driver.sleep(1);
        return *findNode<InventMini>();
    }

    // New rows get ids beyond 32 bits, which requests must carry whole.
    void useLongIds(const char* table) {
        // SQLite hands out the next id above seq, so the first new row gets 5,000,000,001. Cut to
        // 32 bits that would be 705,032,705, which names no such row.
        const std::int64_t start = 5'000'000'000;
        // SQLite writes a table's line in sqlite_sequence at the first insert into that table.
        // Before that the update changes no line, and the line has to be inserted.
        if (hub().database.run("UPDATE sqlite_sequence SET seq = ? WHERE name = ?", start, table) == 0) {
            hub().database.run("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)", table, start);
        }
    }

    // A horse races while its slot is above 0; a horse that only waits in the stable has slot 0.
    int equipped() {
        return static_cast<int>(std::ranges::count_if(hub().horses.ownedBy(myId()),
                                                      [](const server::Horse& horse) { return horse.slot > 0; }));
    }

    // A horse's row, by the name that its breed gives it.
    void tapHorse(const std::string& name) {
        // The y axis points up, so this taps 60 units below the middle of the name, on the row and
        // not on its label. The name must be in sight and belong to one row.
        driver.tap(driver.waitFor(Target::text(name))->getWorldBox().center() - Point{0, 60});
    }
};

// The guest starts with four horses in their slots, so the given Pinto is the fifth. The test
// tries it with no slot free, then frees a slot in two ways, by a tap and on the server, and
// equips it each time.
TEST_F(Stable, FourHorsesRaceAndAFifthWaitsForAFreeSlot) {
    enter("en");
    useLongIds("horses");
    // Proves that useLongIds took effect: 2 to the power of 32 is 4,294,967,296. With a smaller id
    // the taps below would pass even if requests cut ids short.
    ASSERT_GT(give(5).id, std::int64_t{1} << 32);
    InventMini& stable = open();
    driver.waitFor(Target::text("4/4"));
    EXPECT_EQ(stable.getEquippedCount(), 4);

    tapHorse("Pinto");
    // A refused tap changes nothing that could be waited for, so a wrongly accepted one gets two
    // seconds to show itself.
    driver.sleep(2);
    EXPECT_EQ(equipped(), 4);
    EXPECT_FALSE(std::ranges::any_of(hub().horses.ownedBy(myId()),
                                     [](const server::Horse& horse) { return horse.breed == 5 && horse.slot > 0; }));

    tapHorse("Palomino");
    driver.waitFor(Target::text("3/4"));
    tapHorse("Pinto");
    driver.waitFor(Target::text("4/4"));
    EXPECT_TRUE(std::ranges::any_of(hub().horses.ownedBy(myId()),
                                    [](const server::Horse& horse) { return horse.breed == 5 && horse.slot > 0; }));

    // A horse taken off elsewhere frees a slot as soon as the stable hears of it.
    const auto owned = hub().horses.ownedBy(myId());
    // The find result is dereferenced at once, which relies on the Pinto, breed 5, still being
    // among the player's horses.
    const auto pinto = std::ranges::find(owned, 5, &server::Horse::breed)->id;
    hub().horses.unequip(myId(), pinto);
    // The slot was freed directly in the server's store. This request fetches the list that brings
    // the change to the client.
    sendRequest(GameHorseMessageFactory::getMyHorseListMessage());
    driver.waitFor(Target::text("3/4"));
    tapHorse("Pinto");
    driver.waitFor(Target::text("4/4"));

    // And the pinto races.
    driver.tap(Target::picture("UI/close.png"));
    driver.enterRace();
    // Reads the team that the client holds for the race, so this covers the way from the slot in
    // the stable to the start, not just the server's store.
    const auto team = QNGameRoomManager::getInstance()->getUserHorses(myId());
    EXPECT_TRUE(std::ranges::any_of(team, [](const auto& horse) { return horse->metaId == 5; }));
}

// The cards stand inside the panel's wooden frame, three of them whole, and the gift tab stands in the tabs' row.
TEST_F(Stable, CardsStandWholeInsideTheFrameAndTheTabsInOneRow) {
    enter("german");
    give(5);
    InventMini& stable = open();
    const Rect panel = driver.find(Target::picture("UI/popup.png"))->getWorldBox();
    std::vector<KVGridView*> grids;
    collect(&stable, grids);
    for (const KVGridView* grid : grids) {
        const Rect box = grid->getWorldBox();
        // Twelve units on either side belong to the wooden frame, so a grid has to start and end
        // that far inside the panel's picture.
        EXPECT_GE(box.x, panel.x + 12) << "over the frame's left side";
        EXPECT_LE(box.right(), panel.right() - 12) << "over the frame's right side";
    }
    // Counts the cards in sight and fails the test for each one that the view cuts. It looks
    // everything up anew on each call, because scrolling moves the cards.
    const auto wholeCards = [&] {
        const Rect view = driver.find(Target::node("KVGridView"))->getWorldBox();
        std::vector<KVItemInvent*> cards;
        collect(&stable, cards);
        int whole = 0;
        for (const KVItemInvent* card : cards) {
            const Rect box = card->getWorldBox();
            const Rect shown = box.intersected(view);
            // Hidden cards and cards scrolled wholly out of the view don't overlap it and are
            // passed over. What is left is at least partly in sight.
            if (!card->isShown() || shown.width <= 0) continue;
            // The overlap is as wide as the card only if neither side is cut off. Heights are not
            // compared, as the grid scrolls sideways.
            EXPECT_EQ(shown.width, box.width) << "a card cut at the edge";
            ++whole;
        }
        return whole;
    };
    EXPECT_EQ(wholeCards(), 3);
    // The finger moves 700 - 486 = 214 units to the left, the width of one card, so the view
    // should again begin at the edge of a card.
    driver.drag({700, 350}, {486, 350});
    driver.sleep(1);
    EXPECT_EQ(wholeCards(), 3) << "after a card's width of scrolling";

    const Rect horses = driver.find(Target::picture("UI/horse_tap.png"))->getWorldBox();
    const Rect gifts = driver.find(Target::picture("UI/red.png"))->getWorldBox();
    // The middles are compared and not the edges, so the two pictures may differ in height and
    // still stand in one row.
    EXPECT_EQ(gifts.center().y, horses.center().y);
}

// Buys a board in the shop, goes from there to the stable and switches the board on and off by
// taps. The bought item's id is beyond 32 bits, so the requests that equip it must carry it whole.
TEST_F(Stable, ABoughtBoardIsEquippedFromTheStable) {
    enter("en");
    useLongIds("items");
    routes::showShop();
    driver.tap(Target::picture("UI/decor.png"));
    driver.waitFor(Target::text("Autumn fair"));
    driver.tap(driver.key("buy"));
    driver.tap(Target::picture("UI/okbtn.png"));
    // The purchase has to be confirmed before the stable is opened, or the board might not be
    // there to tap.
    driver.waitFor(driver.key("buysuccess"));
    driver.tap(Target::picture("UI/miniinvent.png"));
    driver.waitFor(Target::node("InventMini"));
    driver.tap(Target::picture("UI/decor.png"));
    driver.tap(driver.waitFor(Target::text("Autumn fair"))->getWorldBox().center() - Point{0, 60});
    // The hub is asked and not the screen, so the wait ends only when the server has taken the
    // change. Board 0 stands for the packaged one, which is back after the second tap.
    driver.waitUntil([&] { return hub().items.boardOf(myId()) == 1; }, "the autumn board");
    // A second tap takes it off again.
    driver.sleep(1);
    // The same tap means on or off depending on the state. The hub changes before the client has
    // heard of it, so the pause above lets the client catch up first.
    driver.tap(driver.waitFor(Target::text("Autumn fair"))->getWorldBox().center() - Point{0, 60});
    driver.waitUntil([&] { return hub().items.boardOf(myId()) == 0; }, "the packaged board");
}

TEST_F(Stable, AHorseIsGivenToAFriendAndOpenedByThem) {
    enter("en");
    // Breed 5 would not do here: the server refuses to give it away, as the first StableGifts test
    // shows, while breed 8 goes.
    const auto horse = give(8);
    open();
    driver.waitFor(Target::picture("market/gift.png"));
    driver.tap(Target::picture("market/gift.png"));
    driver.waitFor(Target::node("SelectFriend"));
    driver.sleep(1);
    // Friends come first, then the players suggested.
    auto* friends = QNFriendManager::getInstance();
    // A player without friends is offered suggestions instead, and then there must be at least
    // one, because front needs a list that is not empty.
    const std::string first = friends->getFriendList().empty() ? friends->getSuggestList().front()->getUserName()
                                                               : friends->getFriendList().front()->getUserName();
    driver.tap(driver.waitFor(Target::text(first))->getWorldBox().center());
    driver.tap(Target::picture("UI/okbtn.png"));
    // The horse changes owner on the server as soon as it is given, not when the gift is opened.
    driver.waitUntil([&] { return hub().horses.find(horse.id)->owner != myId(); }, "the gift on its way");
    // The client drops the horse only after it has heard from the server, so this needs a wait of
    // its own.
    driver.waitUntil([&] { return !QNHorseManager::getInstance()->getUserHorse(horse.id); }, "the stable without it");
}

// A fresh account has nothing in either; each says so rather than showing an empty frame.
TEST_F(Stable, TheEmptyGiftTabAndGiftDialogSaySo) {
    enter("en");
    open();
    // Looking before the tab is chosen shows that the notice found afterwards comes from the gift
    // tab.
    EXPECT_FALSE(driver.find(driver.key("emptygifts"))) << "only on the gift tab";
    driver.tap(Target::picture("market/gifticon.png"));
    driver.waitFor(driver.key("emptygifts"));
    driver.tap(Target::picture("UI/close.png"));
    driver.waitUntilGone(Target::node("InventMini"));

    // The guest owns the four horses that race, yet the dialog offers none of them as a gift, so
    // its notice appears.
    routes::openGift(*MainScene::running(), myId(), "Mai", 1'000'000);
    driver.waitFor(driver.key("emptygivehorses"));
}

TEST_F(Stable, AHorseOfLevelNinetyIsSoldToTheHouse) {
    enter("en");
    const auto horse = give(12);
    const Ken before = myKen();
    open();
    driver.waitFor(Target::picture("market/sell.png"));
    driver.tap(Target::picture("market/sell.png"));
    driver.waitFor(Target::picture("UI/okbtn.png"));
    driver.tap(Target::picture("UI/okbtn.png"));
    // The expected price comes from the service's own rule for the breed, so a change to the breed
    // table needs no change here. The sum has to match exactly, or the wait runs out.
    driver.waitUntil([&] { return myKen() == before + server::StableService::leastPrice(*server::findBreed(12)); },
                     "the house's price");
    // A sold horse leaves the store altogether; it does not pass to another owner.
    EXPECT_FALSE(hub().horses.find(horse.id));
}

TEST_F(Stable, AGiftOfKenFromARoomIsCappedAndRoundedDown) {
    enter("en");
    const int receiver = hub().computerPlayers.front();
    // Read before the loop below, which closes its dialogs without giving anything, so the amount
    // still holds for the real gift at the end.
    const Ken theirs = hub().bank.balance(receiver);
    struct Case {
        int cap;
        float step;
        int amount;
    };
    // The first two rows stand on either side of a threshold: with a cap of 3,000,000 the slider
    // at 499 gives 0 and at 500 gives 50,000. In the third the amount stops exactly at the cap of
    // 120,000. In the last a negative cap gives 0 and not a negative gift.
    for (const Case& gift :
         {Case{3'000'000, 499, 0}, {3'000'000, 500, 50'000}, {120'000, 5'000, 120'000}, {-5, 10, 0}}) {
        routes::openGift(*MainScene::running(), receiver, "A rider with a very long name", gift.cap);
        auto* dialog = findNode<SelectToGive>();
        ASSERT_TRUE(dialog);
        driver.sleep(1);
        dialog->setMAXKEN(gift.cap);
        findNode<QNControlSlider>(dialog)->setValue(gift.step);
        EXPECT_EQ(dialog->getAmount(), gift.amount) << gift.cap << " " << gift.step;
        // The old dialog has to be gone before the next one opens, or findNode could return the
        // old one.
        dialog->closeTouchUpInsideAction();
        driver.sleep(1);
    }
    routes::openGift(*MainScene::running(), receiver, "Mai", 1'000'000);
    driver.sleep(1);
    findNode<QNControlSlider>()->setValue(800);
    driver.tap(driver.key("giveKEN"));
    // The slider at 800 stands for 80,000 KEN here, well under the cap of 1,000,000.
    driver.waitUntil([&] { return hub().bank.balance(receiver) == theirs + 80'000; }, "the gift");
}

// A rich player's KEN is shown whole, and the cap of a gift in a room stays a positive 32-bit amount.
TEST_F(Stable, ThreeBillionKenIsShownWholeAndGiftsFromARoomStayPositive) {
    enter("en");
    // A signed 32-bit number ends at 2,147,483,647, and 3,000,000,000 would wrap to -1,294,967,296
    // in it.
    setKen(3'000'000'000);
    // The plus turns each lambda into a plain function pointer. Two lambdas have two types, and
    // the list in braces needs a single one.
    for (const auto open :
         {+[] { routes::openTopUp(*MainScene::running()); }, +[] { routes::openInventory(*MainScene::running()); }}) {
        open();
        driver.waitFor(Target::text(kenText(3000000000)));
        driver.tap(Target::picture("UI/close.png"));
        driver.sleep(1);
    }
    driver.enterRace();
    std::vector<QNPlayerProfileIngamePanel*> seats;
    collect(MainScene::running(), seats);
    SelectToGive* dialog = nullptr;
    for (QNPlayerProfileIngamePanel* seat : seats) {
        // Empty seats are passed over, and so are all that follow once a dialog has been found.
        if (!seat->getHasUser() || dialog) continue;
        driver.tap(seat->getWorldBox().center());
        driver.sleep(0.2F);
        // An occupied seat may offer no gift button; the search then goes on with the next seat.
        if (!driver.find(Target::picture("UI/gift.png"))) continue;
        driver.tap(Target::picture("UI/gift.png"));
        dialog = findNode<SelectToGive>();
    }
    ASSERT_TRUE(dialog);
    driver.sleep(1);
    auto* slider = findNode<QNControlSlider>(dialog);
    slider->setValue(slider->getMaximumValue());
    // A cap that had wrapped below zero would give 0 here, like the cap of -5 in the test before.
    EXPECT_GT(dialog->getAmount(), 2'000'000'000);
    const int receiver = dialog->getUserid();
    // Taken as late as possible, since the race changes balances while the dialog is open.
    const Ken theirs = hub().bank.balance(receiver);
    slider->setValue(800);
    driver.tap(driver.key("giveKEN"));
    // Kicks in the race move a KEN or two meanwhile.
    driver.waitUntil([&] { return hub().bank.balance(receiver) >= theirs + 79'000; }, "the gift");
}

// Between two players, on the server alone: only a horse of level 40 goes, and it waits until it is opened.
TEST(StableGifts, AGiftWaitsForItsReceiverToOpenIt) {
    // Declared before the server, so it is destroyed after it and the folder outlives the server
    // that works in it.
    TempFolder folder;
    server::GameServer game(folder.path(), 1);
    server::TestClient giver(game, "giver");
    server::TestClient receiver(game, "receiver");
    using server::Command;
    using server::MarketCode;
    const auto young = game.hub().horses.add(giver.userId, *server::findBreed(5));
    const auto grown = game.hub().horses.add(giver.userId, *server::findBreed(8));

    giver.send(Command::Hall, MarketCode::GiveHorse, receiver.userId, young.id, "");
    // The refusal is seen by the owner staying the same.
    EXPECT_EQ(game.hub().horses.find(young.id)->owner, giver.userId);
    giver.send(Command::Hall, MarketCode::GiveHorse, receiver.userId, grown.id, "for you");
    EXPECT_EQ(game.hub().horses.find(grown.id)->owner, receiver.userId);

    // This list reached the receiver without a request, which is why it is taken and not asked
    // for. It holds a count and then the ids; the count of 1 shows that the refused horse is not
    // in it.
    auto gifts = receiver.take(Command::Hall, MarketCode::GiftedHorses);
    ASSERT_EQ(gifts.readInt(), 1);
    EXPECT_EQ(gifts.readLong(), grown.id);
    receiver.send(Command::Hall, MarketCode::OpenGift, grown.id);
    EXPECT_EQ(receiver.ask(Command::Hall, MarketCode::GiftedHorses).readInt(), 0);
    // Nobody opens a gift twice, nor another's.
    giver.send(Command::Hall, MarketCode::OpenGift, grown.id);
    // The giver no longer owns the horse, so opening it brings an error and leaves the owner as it
    // was.
    EXPECT_EQ(giver.take(Command::System, server::SystemCode::Error).getCommand(), 10011);
    EXPECT_EQ(game.hub().horses.find(grown.id)->owner, receiver.userId);
}

// A gift belongs to its receiver before it is opened, so it may go on to another player or to the house; the list of
// waiting gifts then holds only horses that are still there and still the receiver's.
TEST(StableGifts, AnUnopenedGiftCanBePassedOnOrSold) {
    TempFolder folder;
    server::GameServer game(folder.path(), 1);
    server::TestClient giver(game, "giver");
    server::TestClient receiver(game, "receiver");
    server::TestClient third(game, "third");
    using server::Command;
    using server::MarketCode;
    const auto passedOn = game.hub().horses.add(giver.userId, *server::findBreed(8));
    const auto sold = game.hub().horses.add(giver.userId, *server::findBreed(12));
    giver.send(Command::Hall, MarketCode::GiveHorse, receiver.userId, passedOn.id, "");
    giver.send(Command::Hall, MarketCode::GiveHorse, receiver.userId, sold.id, "");
    // Clears the messages that the two gifts caused, so that the list read next is the answer to
    // the request.
    receiver.takeAll();
    EXPECT_EQ(receiver.ask(Command::Hall, MarketCode::GiftedHorses).readInt(), 2);

    // The receiver passes the horse on without having opened it: owning it is enough.
    receiver.send(Command::Hall, MarketCode::GiveHorse, third.userId, passedOn.id, "");
    EXPECT_EQ(game.hub().horses.find(passedOn.id)->owner, third.userId);
    third.takeAll();
    auto theirs = third.ask(Command::Hall, MarketCode::GiftedHorses);
    ASSERT_EQ(theirs.readInt(), 1);
    EXPECT_EQ(theirs.readLong(), passedOn.id);

    receiver.send(Command::Hall, MarketCode::SellToHouse, sold.id);
    EXPECT_FALSE(game.hub().horses.find(sold.id));
    receiver.takeAll();
    auto left = receiver.ask(Command::Hall, MarketCode::GiftedHorses);
    EXPECT_EQ(left.readInt(), 0);
    // A list that counted 0 but still wrote the horses it left out would pass the check above and
    // leave bytes here.
    EXPECT_EQ(left.bytesLeft(), 0U);
}

}  // namespace
}  // namespace tovin::test
