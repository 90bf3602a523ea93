/*
 * Tests how scenes, layers and dialogs share events, popups and taps. Events come in through
 * postSceneEvent or, as server messages, through feed, and wait in queues that are worked off in
 * ticks. That is why a test usually lets the driver run some time before it looks at the result.
 * Messages that go out are checked in `sent`.
 */
#include "Dialog/EmptyPopup.h"
#include "Dialog/Popup.h"
#include "Dialog/PushBanner.h"
#include "Network/Race/QNGameRoomManager.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Screen/MainLayer.h"
#include "Support/Host.h"
#include "Support/QNSetting.h"
#include "tests/Fixtures/LogCapture.h"
#include "tests/Screen/ScreenTest.h"

namespace tovin::test {
namespace {

using Screens = ScreenTest;

template <class Base>
struct Counting : Base {
    using Base::Base;
    // Counts instead of handling, so the base's own reaction to the event is left out.
    void onProcessReceive(const SceneEvent& /*event*/) override { ++handled; }
    int handled = 0;
};

struct Radio : Host {
    // Keeps a reference to the caller's flag: flipping the flag changes the answer, and the flag
    // must outlive this host.
    explicit Radio(const bool& online) : online(online) {}
    bool isInternetConnection() override { return online; }
    const bool& online;
};

TEST_F(Screens, LayerTakesAllEventsInATickAndADialogOne) {
    const auto layer = scene->addChild(makeRef<Counting<MainLayer>>());
    const auto deaf = scene->addChild(makeRef<Counting<MainLayer>>(MainLayer::Events::Ignored));
    const auto dialog = scene->addChild(makeRef<Counting<DialogLayer>>());
    for (const int subcommand : {4, 5, 4, 6, 7}) postSceneEvent(1, subcommand);
    EXPECT_EQ(layer->countMessage(1, 4), 2);
    layer->removeMessages(1, 4);

    // Long enough for one tick. The layer has 5, 6 and 7 left after both 4s were removed and takes
    // all three; the dialog takes a single event.
    driver.sleep(0.6F);
    EXPECT_EQ(std::tuple(layer->handled, deaf->handled, dialog->handled), std::tuple(3, 0, 1));
}

TEST_F(Screens, NextSceneTakesOverUnhandledEventsAndTheBanner) {
    scene->showPush(10, "", "Fair opens at noon");
    postSceneEvent(1, 1);
    // Replaced at once by the next scene, yet the event and the banner must get through to the
    // last one.
    MainScene::show<BareScene>();
    const auto last = MainScene::show<Counting<BareScene>>();
    driver.sleep(1);
    EXPECT_EQ(last->handled, 1);
    EXPECT_TRUE(driver.find(Target::text("Fair opens at noon")));
    EXPECT_FALSE(shows("UI/okbtn.png"));
}

TEST_F(Screens, PopupRemovedByTagIsGoneForGood) {
    const WeakRef<Popup> first = Popup::createMessage(*scene, TAG_POPUP_EXIT, "one");
    Popup::createMessage(*scene, TAG_POPUP_EXIT, "two");
    driver.frame();
    EXPECT_FALSE(first);
    // No check follows: the point is that the event does not reach the popup that is gone.
    postSceneEvent(1, 1);
}

TEST_F(Screens, DialogBlocksWhatLiesBeneathUnlessTransparent) {
    int taps = 0;
    scene->add(ui::button("UI/okbtn.png").at(100, 100).onTap([&] { ++taps; }));
    EmptyPopup::create(*scene);
    // Neither the empty popup nor this transparent dialog stops the first tap. The plain dialog
    // added next stops the second, so the count stays at 1.
    scene->addChild(makeRef<DialogLayer>(true));
    driver.tap(Point{100, 100});
    scene->addChild(makeRef<DialogLayer>());
    driver.tap(Point{100, 100});
    EXPECT_EQ(taps, 1);
}

TEST_F(Screens, OfflineDeviceGetsOnePopupAndOnePingWhenItIsBack) {
    bool online = false;
    Host::install(std::make_unique<Radio>(online));
    QNSetting::getInstance()->setCheckNetwork(true);
    driver.sleep(8);
    EXPECT_EQ(std::ranges::count(scene->getChildren(), TAG_POPUP_NO_NETWORK, &Node::getTag), 1);
    EXPECT_TRUE(sent.empty());

    online = true;
    driver.sleep(8);
    EXPECT_FALSE(scene->getChildByTag(TAG_POPUP_NO_NETWORK));
    EXPECT_EQ(sent, std::vector{bodyOf(SystemMessageFactory::pingMessage())});
    // Takes the host out before `online` goes out of scope. The checks above are EXPECTs, so this
    // line is reached even if one of them fails.
    Host::install(nullptr);
}

TEST_F(Screens, WaitingDialogGivesUpAfterHalfAMinute) {
    scene->showWaiting();
    // 29 seconds and then 31 in all lie on either side of the half minute.
    driver.sleep(29);
    EXPECT_TRUE(scene->getChildByTag(TAG_WAITING));
    driver.sleep(2);
    EXPECT_FALSE(scene->getChildByTag(TAG_WAITING));
}

TEST_F(Screens, GiftOfKenShowsAPileThatFitsTheAmount) {
    // 199 and 200 lie on either side of one limit, 5000 and 5001 on either side of another.
    const std::pair<int, const char*> piles[] = {
        {199, "UI/ken1.png"}, {200, "UI/ken2.png"}, {501, "UI/ken3.png"}, {5000, "UI/ken4.png"}, {5001, "UI/ken5.png"}};
    for (const auto& [amount, picture] : piles) {
        feed(18888, 2222, 1, amount, "");
        driver.waitFor(Target::picture(picture));
        // Closed each time, so that the next round starts without the last gift's popup.
        driver.tap(Target::picture("UI/close.png"));
    }
    feed(18888, 2222, 4, 1, "");
    driver.sleep(1);
    EXPECT_FALSE(driver.find(Target::node("Popup")));
}

TEST_F(Screens, ServerNoticesReachAnyScene) {
    feed(10011, 49, "Room is full", "Phòng đã đầy");
    driver.waitFor(Target::text("Room is full"));

    feed(19999, 8888, "https://example.com", "News", "", "", "Tin", "", 0, Long{12'500});
    driver.waitFor(Target::text("News"));
    // The message gives the time in milliseconds, the banner in seconds: 12500 / 1000 = 12.5.
    EXPECT_FLOAT_EQ(scene->getPush().getSeconds(), 12.5F);

    feed(10011, 7777);
    driver.waitForScene("LoginLayerScene");
    driver.waitFor(Target::text(ui::text("disconnect")));
}

TEST_F(Screens, JoinOpensATableOnlyWithARoomAndOnlyOnce) {
    const auto accept = [] { postSceneEvent(10001, 10002, makeRef<QNBool>(true)); };
    QNSetting::getInstance()->setGameID(GameId::CrazyRace);
    accept();
    driver.sleep(1);
    EXPECT_EQ(MainScene::running(), scene.get());

    scene = MainScene::show<BareScene>();
    driver.frame();
    QNGameRoomManager::getInstance()->setGameRoom(makeRef<GameRoom>());
    accept();
    // Both events are waiting when the schedule is run by hand below. The first opens the table;
    // the second must not be handed on to it, as unhandled events otherwise are when the scene
    // changes.
    accept();
    scene->onProcessSchedue(0);
    const auto* table = dynamic_cast<MainScene*>(Stage::getInstance()->getNextScene());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->countMessage(10001, 10002), 0);
}

TEST_F(Screens, InvitationsAndLogoutsSpareTheScenesThatCannotTakeThem) {
    const struct {
        int sceneId;
        bool invited;
        bool loggedOut;
    } cases[] = {{SceneId::Ordinary, true, true},
                 {SceneId::Loading, false, false},
                 {SceneId::Login, false, false},
                 {SceneId::Shopping, false, true},
                 {5, true, true}};
    QNSetting::getInstance()->setLogout(true);
    for (const auto& [sceneId, invited, loggedOut] : cases) {
        SCOPED_TRACE(sceneId);
        scene = MainScene::show<BareScene>();
        // The scene class is the same in all cases, so the id alone makes the difference and must
        // be set before the events come.
        scene->setSceneID(sceneId);
        driver.frame();
        // New for each case, so that an invitation logged in an earlier one is not counted.
        const LogCapture log;
        postSceneEvent(10001, 18099, makeRef<GamePlayerProfile>());
        postSceneEvent(10011, 109);
        driver.sleep(1);
        EXPECT_EQ(log.holds("INVITED_GAME"), invited);
        EXPECT_EQ(MainScene::running() != scene.get(), loggedOut);
    }
}

}  // namespace
}  // namespace tovin::test
