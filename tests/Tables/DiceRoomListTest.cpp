// The dice room list through the real screens, socket and server: reached from the picker, titled by its game, and
// its create dialog opening a room with the seats that its boxes choose; and every table game reached from the lobby.
#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/QNPlayerProfileIngamePanel.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Rooms/RoomService.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Rooms/RoomRow.h"
#include "Screen/Routes.h"
#include "Support/QNSetting.h"
#include "Tables/NRSelectRoomScene.h"
#include "Tables/NgauCaiScene.h"
#include "tests/Fixtures/GameTest.h"
#include "tests/Tables/Drawn.h"

namespace tovin::test {
namespace {

class DiceRoomList : public GameTest {
protected:
    DiceRoomList() {
        driver.enterAsGuest();
        me = QNProfileManager::getInstance()->getMyProfile()->getUserId();
    }

    const server::Room* room() { return driver.server().game().service<server::RoomService>()->rooms().roomOf(me); }

    // The picker names the game to the server, which opens the list.
    void openList(const std::string& key) {
        routes::openTableGamePicker(*MainScene::running());
        driver.tap(driver.key(key));
        const int game = key == "cai" ? GameId::NgauCai : GameId::NgauRua;
        driver.waitUntil([&] { return QNSetting::getInstance()->getGameID() == game; }, "the server to name the game");
        driver.waitForScene("NRSelectRoomScene");
        driver.waitFor(Target::picture("UI/Refresh.png"));
    }

    static void collect(Node* node, std::vector<KVControlCheckBox*>& boxes) {
        if (auto* box = dynamic_cast<KVControlCheckBox*>(node)) boxes.push_back(box);
        for (const auto& child : node->getChildren()) collect(child.get(), boxes);
    }

    int me = 0;
};

TEST_F(DiceRoomList, EachDiceGameOpensItsOwnListFromThePicker) {
    for (const std::string key : {"cai", "rua"}) {
        openList(key);
        EXPECT_TRUE(driver.find(driver.key(key))) << "the title of " << key;
        EXPECT_TRUE(driver.find(Target::picture(key == "cai" ? "minigame/caocairoom.png" : "minigame/cairuaroom.png")))
            << "the rows of " << key;
        routes::showMainMenu();
        driver.waitForScene("MainMenuScene");
    }
}

// The rules are read on a panel of their own, not over the rooms beneath.
TEST_F(DiceRoomList, TheRulesLieOnAPanelOnEveryPageWithText) {
    openList("cai");
    driver.tap(Target::picture("UI/greenflag.png"));
    driver.waitFor(Target::node("TutoNgauCai"));
    for (const std::string key : {"minituto1", "minituto2", "minituto3"}) {
        const Ref<Node> text = driver.waitFor(driver.key(key));
        const Ref<Node> panel = driver.find(Target::picture("UI/chatbox.png"));
        ASSERT_TRUE(panel) << key;
        const Rect around = panel->getWorldBox();
        const Rect words = text->getWorldBox();
        EXPECT_TRUE(around.contains(words.center())) << key;
        EXPECT_GE(around.width, words.width) << key;
        driver.tap(Target::picture("tuto/next.png"));
    }
}

// A row's name and stake are written on its card, apart from each other, and not across the card's edge.
TEST_F(DiceRoomList, EveryRowIsWrittenOnItsCard) {
    openList("cai");
    driver.waitUntil([&] { return !allOf<KVNRSelectRoomItem>(*Stage::getInstance()->getRunningScene()).empty(); },
                     "the rows");
    for (auto* row : allOf<KVNRSelectRoomItem>(*Stage::getInstance()->getRunningScene())) {
        Rect card;
        std::vector<const Label*> words;
        for (const auto& child : row->getChildren()) {
            if (dynamic_cast<const Button*>(child.get())) card = child->getWorldBox();
            if (const auto* label = dynamic_cast<const Label*>(child.get()); label && !label->getString().empty()) {
                words.push_back(label);
            }
        }
        ASSERT_EQ(words.size(), 2u);
        for (const auto* label : words) {
            const Rect box = label->getWorldBox();
            EXPECT_TRUE(card.contains({box.x, box.y}) && card.contains({box.right(), box.top()})) << label->getString();
        }
        EXPECT_FALSE(overlaps(words[0]->getWorldBox(), words[1]->getWorldBox())) << words[0]->getString();
    }
}

TEST_F(DiceRoomList, TheCreateDialogOpensARoomWithTheSeatsItsBoxesChoose) {
    // The boxes from left to right stand for 6, 5, 4, 3 and 2 players.
    const struct {
        const char* name;
        std::vector<int> taps;
        int seats;
    } cases[] = {
        {"untouched", {}, 6},
        {"two ticked", {4}, 2},
        {"five ticked", {1}, 5},
        {"six cleared and none ticked", {0}, 6},
    };
    for (const auto& each : cases) {
        openList("cai");
        driver.tap(Target::picture("UI/create.png"));
        driver.waitFor(Target::picture("UI/okbtn.png"));
        std::vector<KVControlCheckBox*> boxes;
        collect(Stage::getInstance()->getRunningScene(), boxes);
        ASSERT_EQ(boxes.size(), 5u);
        std::ranges::sort(boxes, {}, [](const auto* box) { return box->getWorldBox().center().x; });
        for (const int tap : each.taps) driver.tap(boxes[static_cast<std::size_t>(tap)]->getWorldBox().center());
        const int before = room() ? room()->id() : 0;
        driver.tap(Target::picture("UI/okbtn.png"));
        driver.waitUntil([&] { return room() && room()->id() != before; }, "the new room");
        EXPECT_EQ(room()->settings().seats, each.seats) << each.name;
        EXPECT_EQ(room()->kind().gameId, GameId::NgauCai) << each.name;
        // The new room opens its table with the room's seats, the free ones for the owner to fill; leaving it frees
        // the player for the next room.
        driver.waitForScene("NgauCaiScene");
        const auto seats = allOf<QNPlayerProfileIngamePanel>(*findNode<NgauCaiLayer>());
        EXPECT_EQ(std::ranges::count_if(seats, [](auto* seat) { return seat->isShown(); }), each.seats) << each.name;
        findNode<NgauCaiLayer>()->leaveTable(false);
        driver.waitUntil([&] { return !room(); }, "the room left");
        routes::showMainMenu();
        driver.waitForScene("MainMenuScene");
    }
}

// With the flags that the web server hands out, the lobby's games building leads to every table game's room list.
TEST_F(DiceRoomList, EveryTableGameIsReachedFromTheLobby) {
    const struct {
        const char* picture;
        int gameId;
        const char* list;
    } cases[] = {
        {"UI/ngaurua.png", GameId::NgauRua, "NRSelectRoomScene"},
        {"UI/ngaucai.png", GameId::NgauCai, "NRSelectRoomScene"},
        {"card/tienlenicon.png", GameId::TienLen, "CardSelectRoomScene"},
        {"card/demlaicon.png", GameId::TienLenCounting, "CardSelectRoomScene"},
        {"card/mauthauicon.png", GameId::MauBinh, "CardSelectRoomScene"},
        {"loto/logo2.png", GameId::Loto, "CardSelectRoomScene"},
    };
    EXPECT_EQ(QNSetting::getInstance()->getConfigGameCard(), "1,1,1,1,1,1");
    for (const auto& [picture, gameId, list] : cases) {
        SCOPED_TRACE(picture);
        driver.tap(Target::picture("UI/mini.png"));
        driver.tap(Target::picture(picture));
        driver.waitForScene(list);
        driver.waitFor(Target::picture("UI/Refresh.png"));
        EXPECT_EQ(QNSetting::getInstance()->getGameID(), gameId);
        routes::showMainMenu();
        driver.waitForScene("MainMenuScene");
    }
}

}  // namespace
}  // namespace tovin::test
