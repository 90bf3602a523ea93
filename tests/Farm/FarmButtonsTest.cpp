/*
 * Plays the farm map's sign buttons and the farm display in a running game. A test enters the farm
 * as a guest whose tutorial is done, acts by taps, drags or posted scene events, and then waits
 * for what should follow: a layer, an invitation, a chooser or a gliding map. Layout is judged by
 * world boxes, so nodes with different parents can be compared. The two free helpers find a node
 * by its picture and tell whether two boxes overlap.
 */
#include "Dialog/Waiting.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "FarmPanels/Battle/QNAddAttack.h"
#include "FarmPanels/Battle/QNHorseHero.h"
#include "FarmPanels/FarmUI.h"
#include "FarmWorld/MapFarm.h"
#include "Network/MessageCommand.h"
#include "Network/QNSceneCallback.h"
#include "Network/RoomSubcommand.h"
#include "Screen/Ui.h"
#include "Shop/Market/MarketLayer.h"
#include "Social/RankingFarmLayer.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class FarmButtons : public GameTest {
protected:
    // The waits run in order: the map, the loading screen gone, then a first field, so a test
    // starts on a drawn farm. A null map is reported by EXPECT, since a fatal ASSERT cannot stand
    // in a function that returns a value.
    MapFarm& enterFarm() {
        driver.enterAsGuest();
        finishFarmTutorial();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
        auto* map = findNode<MapFarm>();
        EXPECT_NE(map, nullptr);
        return *map;
    }

    // The point {150, 150} is in the button's own coordinates and is converted to the world's, so
    // the tap follows the sign wherever the map has been moved.
    void tapButton(const MapFarm& map, MapFarm::MapButton id) {
        auto* button = map.getButton(id);
        ASSERT_NE(button, nullptr);
        driver.tap(button->convertToWorldSpace({150, 150}));
    }
};

TEST_F(FarmButtons, TheMapsSignsStandOnTheOwnFarmAndTheCartOpensTheMarket) {
    MapFarm& map = enterFarm();
    using enum MapFarm::MapButton;
    for (const auto id : {HorseGame, MiniGames, Market, Attack, Ranking, Consume}) {
        EXPECT_NE(map.getButton(id), nullptr) << static_cast<int>(id);
    }
    EXPECT_TRUE(map.getButton(Attack)->isVisible()) << "on the own farm";
    driver.sleep(2);
    if (const char* shot = std::getenv("FARM_BUTTONS_SHOT")) driver.shot(shot);

    tapButton(map, Market);
    driver.waitUntil([&] { return findNode<MarketLayer>() != nullptr; }, "the market");
}

TEST_F(FarmButtons, TheTrophyOpensTheFarmsRankings) {
    MapFarm& map = enterFarm();
    tapButton(map, MapFarm::MapButton::Ranking);
    driver.waitUntil([&] { return findNode<RankingFarmLayer>() != nullptr; }, "the farm's rankings");
}

TEST_F(FarmButtons, InvitationsFloatOverTheirGamesSignOncePerPlayer) {
    MapFarm& map = enterFarm();
    // Posts the invitation as a scene event, so no second player is needed, and lets the game run
    // on a little before the test looks at the signs.
    const auto invite = [&](int userId, int gameId) {
        auto inviter = makeRef<GamePlayerProfile>();
        inviter->setUserId(userId);
        inviter->setGameId(gameId);
        postSceneEvent(MessageCommand::GameRoom, RoomSubcommand::INVITED_GAME_WITH_USERNAME, inviter);
        driver.sleep(0.6F);
    };
    using enum MapFarm::MapButton;
    invite(7001, 2);
    invite(7002, 3);
    ASSERT_NE(map.getButton(HorseGame)->getCurrent(), nullptr);
    EXPECT_EQ(map.getButton(HorseGame)->getCurrent()->getUserId(), 7001) << "the race's invitation";
    ASSERT_NE(map.getButton(MiniGames)->getCurrent(), nullptr);
    EXPECT_EQ(map.getButton(MiniGames)->getCurrent()->getUserId(), 7002) << "a table game's invitation";
    // Player 7001 is already on show with game 2. The same player with game 6 adds nothing to the
    // queue, while the new player 7003 does, so repeats are told by the player and not by the
    // game.
    invite(7001, 6);
    EXPECT_EQ(map.getButton(HorseGame)->getInviteCount(), 0u) << "the invitation on show is not queued again";
    invite(7003, 7);
    EXPECT_EQ(map.getButton(HorseGame)->getInviteCount(), 1u);
    driver.sleep(5);
    EXPECT_EQ(map.getButton(HorseGame)->getCurrent()->getUserId(), 7003) << "the next one, when the first has flown";
}

// The first node under `root`, itself included, that shows this picture.
const Node* showing(const Node& root, const std::string& picture) {
    // Depth first: a node is tested before its children, and the first match in drawing order of
    // the children is returned. The whole picture name must be equal; null means that no node
    // shows it.
    if (root.shownPicture() == picture) return &root;
    for (const auto& child : root.getChildren()) {
        if (const Node* found = showing(*child, picture)) return found;
    }
    return nullptr;
}

// Boxes that share only an edge have an intersection without width or height, so they count as
// clear of each other.
bool meet(const Rect& one, const Rect& other) {
    const Rect both = one.intersected(other);
    return both.width > 0 && both.height > 0;
}

// The tray's tab stands whole in the window, the search price beside its coin rather than over it, and the horses
// chosen for an attack wait clear of the cart, whose attack button alone shows while it is open.
TEST_F(FarmButtons, TheDisplaysButtonsStandWholeAndClearOfEachOther) {
    enterFarm();
    const Node& hud = *findNode<FarmUI>();
    const Node* tab = showing(hud, "farm/btnvukhi.png");
    ASSERT_NE(tab, nullptr);
    EXPECT_GE(tab->getWorldBox().x, 0) << "the weapon tray's tab";

    // The attack button.
    const Node* attack = hud.getChildByTag<Node>(200);
    ASSERT_NE(attack, nullptr);
    const Node* coin = showing(*attack, "farm/skipbyken.png");
    ASSERT_NE(coin, nullptr);
    const Node* price = nullptr;
    // The price has no tag to ask for, so it is found as the bitmap label that shares the coin's
    // parent. With several labels the last one would be taken.
    for (const auto& child : coin->getParent()->getChildren()) {
        if (dynamic_cast<const BitmapLabel*>(child.get())) price = child.get();
    }
    ASSERT_NE(price, nullptr);
    // The coin's disc, from its middle.
    constexpr float kCoinRadius = 17;
    const Rect label = price->getWorldBox();
    const Point middle = coin->getWorldBox().center();
    // One unit of overlap is allowed: with the coin's middle at x 100, the label may reach 84 at
    // most.
    EXPECT_GE(middle.x - label.right(), kCoinRadius - 1) << "the price over its coin";

    findNode<FarmUI>()->showAddAttack(0, 0);
    // The chooser can be there while its waiting dialog is still up, so both conditions must hold
    // before anything is measured.
    driver.waitUntil([] { return findNode<QNAddAttack>() && !findNode<Waiting>(); }, "the horses to choose from");
    driver.sleep(1);
    const Node* bar = findNode<QNAttackHorses>(findNode<QNAddAttack>());
    const Node* cart = showing(hud, "farm/button_shop.png");
    ASSERT_TRUE(bar && cart);
    EXPECT_FALSE(meet(bar->getWorldBox(), cart->getWorldBox())) << "the waiting horses over the cart";
    // The chooser's attack button stands where the display's does, which waits hidden until the chooser goes.
    EXPECT_FALSE(attack->isVisible()) << "two attack buttons on one another";
    findNode<QNAddAttack>()->exitTouchUpInsideAction();
    driver.sleep(1);
    EXPECT_TRUE(attack->isVisible()) << "the attack button after the chooser";
}

TEST_F(FarmButtons, AFlickedMapGlidesOnAndComesToRest) {
    MapFarm& map = enterFarm();
    const Node& meadow = *map.getFarmMaxtrix()->getParent();
    const Point before = meadow.getPosition();
    driver.drag({700, 300}, {500, 300});
    // Read straight after the drag, so that any further movement to the left can only come from
    // the glide.
    const Point released = meadow.getPosition();
    EXPECT_LT(released.x, before.x) << "the map follows the finger";
    driver.sleep(2);
    const Point rested = meadow.getPosition();
    EXPECT_LT(rested.x, released.x) << "and glides on after it lifts";
    driver.sleep(1);
    // Two equal positions a second apart show a map at rest, not one that is merely slow.
    EXPECT_EQ(meadow.getPosition(), rested) << "until it comes to rest";
    // A move of {30, 40} is 50 long, and 50 / 0.01 is 5000; the force has to come out above that.
    EXPECT_GT(MapFarm::calculateForce(0, 0.01F, {30, 40}), 5000);
}

}  // namespace
}  // namespace tovin::test
