// From the mode picker into a room, by taps, against the local server.
#include "Dialog/PushBanner.h"
#include "Engine/Services/UserDefault.h"
#include "LocalServer/Race/RaceControls.h"
#include "LocalServer/Rooms/RoomService.h"
#include "Network/Manager/QNFriendManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/Request/GameHallMessageFactory.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Rooms/RoomRow.h"
#include "Rooms/SelectRoomScene.h"
#include "Support/KenText.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"
#include "tests/Fixtures/GameTest.h"
#include "tests/Fixtures/LogCapture.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::test {
namespace {

// Walks from the mode picker through the room list into a room, with taps on the screen and a
// local server that holds the rooms. Tests open a list with openList(), act on what it shows and
// confirm the outcome in the server's own records through myRoom() or waitForSeat(). Others
// measure the boxes of what is drawn, to see that nothing covers anything else. Fields and rows
// are found by their text, which has to be on the screen at that moment.
class RoomList : public GameTest {
protected:
    RoomList() { driver.enterAsGuest(); }

    static int myId() { return QNProfileManager::getInstance()->getMyProfile()->getUserId(); }
    // Null as long as the player is in no room, which some tests check for.
    const server::Room* myRoom() {
        return driver.server().game().service<server::RoomService>()->rooms().roomOf(myId());
    }

    void setKen(Ken ken) {
        server::RaceControls(driver.server().game(), myId()).setBalance(myId(), ken);
        // The new balance is set on the server and needs time to reach the screen.
        driver.sleep(2);
    }

    void openList(const std::string& modeKey) {
        routes::openRaceModePicker(*MainScene::running());
        driver.tap(driver.key(modeKey));
        driver.waitFor(Target::picture("UI/Refresh.png"));
        driver.sleep(1);
    }

    // A row's touches go to the list, so it is tapped by its place.
    void tapRoom(const std::string& name) { driver.tap(driver.waitFor(Target::text(name))->getWorldBox().center()); }

    // The field is found by its placeholder, so it has to be called before anything has been typed
    // there.
    void fillIn(const std::string& placeholderKey, const std::string& text) {
        driver.tap(driver.waitFor(driver.key(placeholderKey))->getWorldBox().center());
        driver.type(text);
        driver.press(Key::Return);
    }

    const server::Room& waitForSeat() {
        // Joining takes a trip to the server, so the room cannot be read straight after the tap.
        driver.waitUntil([&] { return myRoom() != nullptr; }, "a place in a room");
        return *myRoom();
    }
};

TEST_F(RoomList, QuickJoinFindsARoomOfTheChosenModeAndEndsTheHint) {
    openList("crazy");
    driver.tap(driver.key("autojoin"));
    // The mode is checked on the room the server chose, since the button itself names none.
    EXPECT_EQ(waitForSeat().kind().gameId, GameId::CrazyRace);
    EXPECT_FALSE(UserDefault::getBool("SelectRoomLayer", true));
}

TEST_F(RoomList, NoticeScrollsClearOfTheBalanceTheHelpAndTheTitle) {
    openList("classic");
    MainScene::running()->showPush(60, "https://example.com", "Every race pays double until Sunday!");
    const Rect band = MainScene::running()->getPush().getWorldBox();
    const Rect button = driver.find(Target::picture("UI/okbtn.png"))->getWorldBox();
    // Boxes that share just an edge have an overlap with no area and do not count as meeting.
    const auto meets = [](const Rect& one, const Rect& other) {
        const Rect both = one.intersected(other);
        return both.width * both.height > 0;
    };
    for (const Target& target : {Target::text(kenText(100000)), Target::picture("UI/greenflag.png"),
                                 driver.key("classic"), Target::picture("UI/panel_title.png")}) {
        const Rect box = driver.find(target)->getWorldBox();
        EXPECT_FALSE(meets(box, band) || meets(box, button)) << box.x << "," << box.y;
    }
}

TEST_F(RoomList, TheChatButtonsCoverNoRoomAndNoButton) {
    // Both lists are laid out and checked, one after the other.
    for (const auto& modeKey : {"classic", "crazy"}) {
        openList(modeKey);
        // The rows as far as the list shows them.
        const Rect list = driver.find(Target::node("KVGridView"))->getWorldBox();
        std::vector<Rect> taken;
        const std::function<void(Node&)> collect = [&](Node& node) {
            // Rows are cut to the visible part of the list, since what is scrolled out of it
            // cannot be covered.
            if (dynamic_cast<RoomRow*>(&node) && node.isShown()) taken.push_back(node.getWorldBox().intersected(list));
            for (const Ref<Node>& child : node.getChildren()) collect(*child);
        };
        collect(*MainScene::running());
        // With hardly any rows on the list the test would prove little.
        ASSERT_GE(taken.size(), 3U);
        for (const Target& target : {driver.key("autojoin"), driver.key("invite"), Target::picture("UI/miniinvent.png"),
                                     Target::picture("UI/create.png")}) {
            taken.push_back(driver.find(target)->getWorldBox());
        }
        for (const Target& target : {Target::picture("UI/Messagebtn.png"), Target::picture("UI/Messagebtn1.png")}) {
            const Ref<Node> button = driver.find(target);
            ASSERT_TRUE(button) << target.describe();
            const Rect box = button->getWorldBox();
            // A button off the screen would cover nothing either, so its centre has to lie inside
            // the 960 by 640 area.
            EXPECT_TRUE((Rect{0, 0, 960, 640}).contains(box.center()));
            for (const Rect& other : taken) {
                const Rect both = box.intersected(other);
                EXPECT_EQ(both.width * both.height, 0) << target.describe() << " at " << box.x << "," << box.y;
            }
        }
        // Closes the list, so that the next mode is again opened from the main menu.
        driver.tap(Target::picture("UI/close.png"));
        driver.waitForScene("MainMenuScene");
    }
}

// A kicked player is told so on a list that has yet to be built.
TEST_F(RoomList, ToastRisesAboveTheButtonsAlongTheBottomEdge) {
    openList("classic");
    // One short text and one long one, because the bubble's size depends on what it says.
    for (const std::string text :
         {"Full", "The room is full: pick another one, or make one of your own and invite friends"}) {
        routes::showRoomList(GameId::ClassicRace);
        // The toast goes to the scene that is about to run and not to the one still on the screen,
        // hence getNextScene().
        dynamic_cast<MainScene&>(*Stage::getInstance()->getNextScene()).showToast(text);
        driver.sleep(1);
        const Rect bubble = driver.find(Target::picture("UI/chatbox.png"))->getWorldBox();
        for (const Target& target : {driver.key("autojoin"), driver.key("invite"), Target::picture("UI/blue.png"),
                                     Target::picture("UI/red.png"), Target::picture("UI/miniinvent.png")}) {
            const Rect both = driver.find(target)->getWorldBox().intersected(bubble);
            EXPECT_EQ(both.width * both.height, 0) << target.describe() << " under " << text;
        }
        // Clearing the buttons by moving far up the screen would not do.
        EXPECT_LT(bubble.y, 130) << "a toast stays at the bottom of the screen";
    }
}

TEST_F(RoomList, AListThatHasArrivedIsAskedForAgainAfterHalfAMinute) {
    openList("classic");
    // The list is let in first, so that the log starts after the first request.
    driver.sleep(2);
    const LogCapture log;
    driver.sleep(25);
    EXPECT_FALSE(log.holds("checking room"));
    // 2 + 25 seconds were still under the half minute; 7 more make 34.
    driver.sleep(7);
    EXPECT_TRUE(log.holds("checking room"));
}

TEST_F(RoomList, ReusedRowLightsALampForEachPlayer) {
    // One row serves all the cases, so lamps left on from the case before would be counted.
    const auto row = MainScene::running()->add(ui::make<KVSelectRoomItem>());
    // Counts the visible parts of the row that have a visible sprite with the given picture. Both
    // levels are checked, as a hidden part may hold a visible face.
    const auto lamps = [&](const char* picture) {
        return std::ranges::count_if(row->getChildren(), [&](const Ref<Node>& part) {
            return part->isVisible() && std::ranges::any_of(part->getChildren(), [&](const Ref<Node>& face) {
                       const auto* sprite = dynamic_cast<const Sprite*>(face.get());
                       return sprite && sprite->isVisible() &&
                              sprite->getTexture() == TextureCache::getInstance()->load(picture);
                   });
        });
    };
    // Counts outside the four seats are held to the range: 99 lights four lamps and -1 none.
    // Racing marks appear only while the room is playing, one for each player.
    const struct {
        int players;
        bool playing;
        int seated;
        int racing;
    } cases[] = {{3, true, 3, 3}, {2, false, 2, 0}, {99, true, 4, 4}, {-1, false, 0, 0}};
    for (const auto& [players, playing, seated, racing] : cases) {
        SCOPED_TRACE(players);
        GameRoom room;
        room.playerCount = players;
        room.playing = playing;
        row->setRoom(&room);
        EXPECT_EQ(lamps("UI/slot_true.png"), seated);
        EXPECT_EQ(lamps("UI/slot_false.png"), 4 - seated);
        EXPECT_EQ(lamps("UI/Userplay.png"), racing);
    }
}

// The dearest room of the VIP list, in the languages that group its figures with a dot and with a comma.
TEST_F(RoomList, ARowsFiguresEndBeforeTheNextBadgeAndInsideTheRow) {
    const auto row = MainScene::running()->add(ui::make<KVSelectRoomItem>());
    // A missing picture is reported as a failure and an empty box returned, so the rest of the
    // test still runs.
    const auto boxOf = [&](const char* picture) {
        for (const Ref<Node>& part : row->getChildren()) {
            const auto* sprite = dynamic_cast<const Sprite*>(part.get());
            if (sprite && sprite->getTexture() == TextureCache::getInstance()->load(picture)) {
                return sprite->getWorldBox();
            }
        }
        ADD_FAILURE() << picture;
        return Rect{};
    };
    const auto labelBox = [&](const std::string& text) {
        for (const Ref<Node>& part : row->getChildren()) {
            const auto* label = dynamic_cast<const Label*>(part.get());
            if (label && label->getString() == text) return label->getWorldBox();
        }
        ADD_FAILURE() << text;
        return Rect{};
    };
    // Each entry is a pointer to a member function that switches the language, called on the
    // manager below.
    for (const auto choose : {&QNLanguageManager::setLanguageVN, &QNLanguageManager::setLanguageEN}) {
        (QNLanguageManager::getInstance()->*choose)();
        // The room is filled and set again after the switch, so that the row writes its figures in
        // the new grouping.
        GameRoom room;
        room.betMoney = 50'000;
        room.setMatchMoney(100'000);
        row->setRoom(&room);
        const Rect prize = labelBox(kenText(100'000));
        const Rect stake = labelBox(kenText(50'000));
        SCOPED_TRACE(kenText(100'000));
        // The prize has the badge to its right as its limit, the stake the right edge of the row.
        EXPECT_LT(prize.x + prize.width, boxOf("UI/kenkick.png").x);
        EXPECT_LT(stake.x + stake.width, row->getWorldBox().x + row->getWorldBox().width);
    }
}

// A list to open and the stake that its slider gives at the far right.
struct Creation {
    const char* modeKey;
    int stake;
};

class RoomCreation : public RoomList, public testing::WithParamInterface<Creation> {};

TEST_P(RoomCreation, SendsWhatWasEntered) {
    // Set before the list is opened, because the balance limits how far the slider reaches.
    setKen(2000);
    openList(GetParam().modeKey);
    driver.tap(Target::picture("UI/create.png"));
    fillIn("roomname", "Lan's club");
    fillIn("pass", "carrot");
    driver.tap(Point{615, 340});  // two players,
    driver.tap(Point{555, 340});  // then three
    // Pulls the slider past its right end, to the highest stake on offer.
    driver.drag({335, 270}, {700, 270});
    driver.tap(Target::picture("UI/okbtn.png"));

    const server::RoomSettings& made = waitForSeat().settings();
    EXPECT_EQ(made.name, "Lan's club");
    EXPECT_EQ(made.password, "carrot");
    // The later of the two taps has to win.
    EXPECT_EQ(made.seats, 3);
    EXPECT_EQ(made.stake, GetParam().stake);
}

// 2,000 KEN let the slider reach a win of 500, which is a kick of 50; the VIP list halves the range.
INSTANTIATE_TEST_SUITE_P(Modes, RoomCreation, testing::Values(Creation{"classic", 50}, Creation{"degree", 200}),
                         [](const auto& each) { return each.param.modeKey; });

TEST_F(RoomList, PasswordDialogOutlastsAWrongTryAndANewList) {
    // A second client owns the room, so that the player under test comes to it as a stranger.
    server::TestClient host(driver.server().game(), "host");
    // The host picks the game before creating the room, as the room belongs to that game's list.
    host.send(*SystemMessageFactory::setGameTypeMessage(GameId::ClassicRace));
    host.send(*GameHallMessageFactory::createNewRoomMessage(1, 0, "Hideout", "carrot", 4, 10));
    openList("classic");
    // Scrolls down to bring the new room into view, since tapRoom() needs its name on the screen.
    driver.wheel(ui::kCenter, -20);
    driver.sleep(1);
    tapRoom("Hideout");

    const Point box{500, 335};
    driver.tap(box);
    // Half the password, which is refused but stays in the field.
    driver.type("car");
    driver.press(Key::Return);
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitFor(Target::text("The password is wrong."));
    EXPECT_EQ(myRoom(), nullptr);

    // Loads the list again underneath the open dialog, which has to survive it.
    findNode<RoomListLayer>()->autoLoadroom();
    driver.sleep(2);
    driver.tap(box);
    // Added to the "car" still there, this makes "carrot". Had the field been cleared, the try
    // would fail.
    driver.type("rot");
    driver.press(Key::Return);
    driver.tap(Target::picture("UI/okbtn.png"));
    EXPECT_EQ(waitForSeat().settings().name, "Hideout");
}

TEST_F(RoomList, TooLittleKenBarsPlayingButNotWatching) {
    openList("classic");
    // 200 is just enough for quick join; with 199 the button goes away.
    setKen(200);
    EXPECT_TRUE(driver.find(driver.key("autojoin")));
    setKen(199);
    EXPECT_FALSE(driver.find(driver.key("autojoin")));

    tapRoom("Pony Meadow");
    driver.waitFor(driver.key("notenoughken"));
    driver.tap(Target::picture("UI/cancelbtn.png"));
    driver.sleep(1);
    // Cancelling the notice must not have let the player in.
    EXPECT_EQ(myRoom(), nullptr);

    tapRoom("Sunday Derby");
    // The race there is already running, so the player becomes a member without a seat and needs
    // no stake.
    EXPECT_FALSE(waitForSeat().find(myId())->isSeated());
}

TEST_F(RoomList, SliderFiltersOnReleaseEvenForAFortune) {
    // 2 to the power of 33 is 8,589,934,592. Its low 32 bits are all zero, so a balance cut to 32
    // bits would read as nothing.
    setKen(Ken{1} << 33);
    openList("classic");
    driver.waitFor(Target::text(kenText(8589934592)));
    // Pulls the lower limit up, and the list is filtered once the finger lifts.
    driver.drag({335, 475}, {700, 475});
    EXPECT_FALSE(driver.find(Target::text("Pony Meadow")));
    EXPECT_TRUE(driver.find(Target::text("Sunday Derby"))) << "a running race is listed at any stake";

    // Starts where the knob came to rest and goes past the left end, which brings the cheap room
    // back.
    driver.drag({665, 475}, {320, 475});
    tapRoom("Pony Meadow");
    EXPECT_TRUE(waitForSeat().find(myId())->isSeated());
}

TEST_F(RoomList, InvitesOnlyTheTickedFriends) {
    // Keeps the computer players from declining, so that the wait for the guests below can end.
    driver.server().game().service<server::RoomService>()->setComputerRefusals(0);
    openList("classic");
    driver.tap(driver.key("invite"));
    driver.waitFor(Target::node("KVInvitePlay"));
    const List<QNNewFriend> friends = QNFriendManager::getInstance()->getSearchList();
    // The checks below use the first three friends.
    ASSERT_GE(friends.size(), 3U);

    driver.tap(Point{570, 470});                                                                  // all of them,
    driver.tap(driver.waitFor(Target::text(friends[0]->getUserName()))->getWorldBox().center());  // but the first
    driver.tap(Point{460, 120});
    driver.waitUntilGone(Target::node("InvitePlayPopup"));

    const server::Room& room = waitForSeat();
    // Being in the room is not enough: a computer may have come by itself, so the member has to be
    // marked as invited.
    const auto isGuest = [&](const Ref<QNNewFriend>& person) {
        const server::Member* member = room.find(person->getFriendID());
        return member && member->invited;
    };
    // The first friend is checked only after the other two have come, when an invitation sent by
    // mistake has had time to work.
    driver.waitUntil([&] { return isGuest(friends[1]) && isGuest(friends[2]); }, "the guests");
    EXPECT_FALSE(isGuest(friends[0]));
}

TEST_F(RoomList, TablePickerOffersEveryConfiguredGameWithinReach) {
    // A chosenGame of 0 means that the picture must not be offered. A 0 in third place removes one
    // game and a 0 in second place another, while a list of a single 0 still leaves Loto.
    const struct {
        const char* flags;
        const char* picture;
        int chosenGame;
    } cases[] = {
        {"1,1,1,1,1,1", "UI/ngaurua.png", GameId::NgauRua},
        {"1,1,1,1,1,1", "card/demlaicon.png", GameId::TienLenCounting},
        {"1,1,0,1,1,1", "card/demlaicon.png", 0},
        {"1,0,1,1,1,1", "UI/ngaucai.png", 0},
        {"0", "loto/logo2.png", GameId::Loto},
    };
    for (const auto& [flags, picture, chosenGame] : cases) {
        SCOPED_TRACE(std::string(flags) + " " + picture);
        routes::showMainMenu();
        driver.sleep(1);
        // Set before the picker opens, as it is built from these flags.
        QNSetting::getInstance()->setConfigGameCard(flags);
        routes::openTableGamePicker(*MainScene::running());
        if (chosenGame != 0) {
            driver.tap(Target::picture(picture));
            EXPECT_EQ(QNSetting::getInstance()->getGameID(), chosenGame);
        } else {
            EXPECT_FALSE(driver.find(Target::picture(picture)));
            // A tap beside the picker closes it.
            driver.tap(Point{320, 620});
            EXPECT_FALSE(driver.find(Target::node("MiniGame")));
        }
    }
}

}  // namespace
}  // namespace tovin::test
