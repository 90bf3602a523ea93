/*
 * Runs the game from loading through login to the lobby against the local server, and checks how
 * it copes with absent files, changed settings and late events. Tests alter the server's web files
 * or the stored settings before the step that reads them, then drive the screens by script or call
 * a scene's method directly. Results are read from the screen, from the stored settings or from
 * the managers. Launching stands apart from the Shell fixture, as it needs a driver with a window
 * size of its own.
 */
#include "CustomControl/KVControlProgressBar.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/UserDefault.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Screen/Routes.h"
#include "Shell/KVAvatarProfile.h"
#include "Shell/LoadingScene.h"
#include "Shell/LogoScene.h"
#include "Shell/Select_Server.h"
#include "Support/Endpoints.h"
#include "Support/KenText.h"
#include "Support/PlatformHelper.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"
#include "tests/Fixtures/GameTest.h"
#include "tests/Fixtures/LogCapture.h"

namespace tovin::test {
namespace {

class Shell : public GameTest {
protected:
    // An empty optional takes the file away, so that a request for it fails; a string becomes its
    // new content.
    void serve(const std::string& name, std::optional<std::string> body) {
        driver.server().replaceWebFile("/resource/tovin/" + name, std::move(body));
    }
    static Ref<GamePlayerProfile> me() { return QNProfileManager::getInstance()->getMyProfile(); }
    static std::string picturesVersion() {
        // The version is stored under a key hashed from the archive's full address, and reads as
        // an empty string when none was stored.
        return UserDefault::getString(hasdcode(resourceURL("/resource/tovin/imagesvn.zip")));
    }
};

TEST_F(Shell, LoadingGoesOnWithoutItsFilesAndStoresAVersionOnlyOnArrival) {
    // Taken away before the driver runs the game to the login screen, so loading meets all three
    // failures.
    for (const char* name : {"reload.txt", "newconfig", "imagesvn.zip"}) serve(name, std::nullopt);
    driver.waitForScene("LoginLayerScene");
    driver.sleep(1);
    EXPECT_EQ(picturesVersion(), "");
    EXPECT_FALSE(driver.find(Target::picture("UI/btn_google.png")));
}

TEST_F(Shell, LoadingLayerThatHasLeftTheStageDoesNotNavigate) {
    driver.waitForScene("LoadingScene");
    // This reference keeps the layer alive after its scene has been replaced, which is what allows
    // relogin to be called on it off the stage.
    const Ref<LoadingLayer> layer = findNode<LoadingLayer>();
    driver.enterAsGuest();
    EXPECT_EQ(picturesVersion(), "1");

    UserDefault::setInt("sharelogin", 0);
    layer->relogin();
    EXPECT_FALSE(Stage::getInstance()->getNextScene());
}

TEST_F(Shell, NameFormBlocksTheLoginButtonsBeneathIt) {
    play("wait scene LoginLayerScene \n tap key notnow \n wait key email");
    // The point lies over the button that opens the language dialog; the form has to swallow the
    // tap.
    driver.tap(Point{900, 580});
    EXPECT_FALSE(driver.find(Target::node("Language_Popup")));
}

TEST_F(Shell, NameFormsToastLeavesItsButtonInSight) {
    play("wait scene LoginLayerScene \n tap key notnow \n tap key ok \n wait key inputname");
    const Rect button = driver.find(driver.key("ok"))->getParent()->getWorldBox();
    // The toast's box is the first child of the node that holds its text, whereas the button is
    // the direct parent of its label.
    const Rect toast = driver.find(driver.key("inputname"))->getParent()->getChildren().front()->getWorldBox();
    EXPECT_EQ(toast.intersected(button).height, 0) << "toast up to " << toast.top() << ", button from " << button.y;
    EXPECT_GE(toast.y, 0);
}

TEST_F(Shell, NewReloadStampStartsOverAndEndsInTheLobbyAgain) {
    driver.waitForScene("LoginLayerScene");
    // Changed only after the first loading is over, so that the stamp differs from the one the
    // game started with and entering leads back to the loading scene.
    serve("reload.txt", "2,71,71");
    driver.enterAsGuest();
    driver.waitForScene("LoadingScene");
    driver.waitFor(driver.key("reload"));
    driver.waitForScene("MainMenuScene");
    driver.waitFor(Target::text("Lan"));
}

TEST_F(Shell, StripFollowsTheBalanceAlsoWhenTheSpinIsSwitchedOff) {
    serve("updatenew", "71;0;;;;71");
    driver.enterAsGuest();
    driver.sleep(3);
    EXPECT_FALSE(driver.find(Target::picture("luckywheel/turnleft.png")));
    // Three billion is more than a signed 32-bit number holds (2,147,483,647), so the balance must
    // stay wide all the way to its text. It is set before the event is posted, so that a strip
    // refreshed by the event reads the new figure.
    me()->setKen(3'000'000'000);
    postSceneEvent(13001, 911);
    driver.waitFor(Target::text(kenText(3000000000)));
}

// The built-in server runs the invite event, so the task opens by itself on the first menu of the day.
TEST_F(Shell, FirstVisitOfADayOffersTheInviteTask) {
    driver.waitForScene("LoginLayerScene");
    driver.tap(driver.key("notnow"));
    driver.fillInNameForm("Lan");
    driver.waitForScene("MainMenuScene");
    driver.waitFor(Target::node("TaskInvite"));
    driver.waitFor(Target::text("Today's task: invite your friends to a race. Press OK to choose them."));
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitUntilGone(Target::node("TaskInvite"));
    driver.waitFor(Target::node("InvitableFriendPopup"));

    routes::showSocial();
    driver.waitForScene("SocialScene");
    routes::showMainMenu();
    // Gives the task time to open, as a check made at once would prove nothing.
    driver.sleep(2);
    EXPECT_FALSE(driver.find(Target::node("TaskInvite"))) << "once a day, also after the social screen";

    // Dropping the player's day mark makes the next menu count as the first of the day again.
    UserDefault::remove("newday" + std::to_string(me()->getUserId()));
    routes::showMainMenu();
    driver.waitFor(Target::node("TaskInvite"));
    driver.tap(Target::picture("UI/cancelbtn.png"));
    driver.waitUntilGone(Target::node("TaskInvite"));
}

TEST_F(Shell, LevelBarIsEmptyBeforeTheGameProfileArrives) {
    driver.frame();
    const auto strip = makeRef<KVAvatarProfile>();
    // A profile nobody has filled in must give a plain 0 on the bar.
    strip->setProfile(makeRef<GamePlayerProfile>().get());
    EXPECT_EQ(findNode<KVControlProgressBar>(strip.get())->getPercent(), 0);
}

TEST_F(Shell, DroppedPictureIsShrunkAndBecomesTheAvatar) {
    Picture photo(600, 400);
    // Noise hardly compresses, so the PNG is large for its 600 by 400 pixels. The generator has
    // its default seed and gives the same picture on every run.
    std::ranges::generate(photo.pixels, std::mt19937());
    const std::string file = dataFolder.write("photo.png", photo.toPng());
    driver.enterAsGuest();

    // Handing over a file without opening the picture dialog first leaves the avatar at 100 or
    // below; the drop after the tap on the frame takes it above 100.
    findNode<KVAvatarProfile>()->didPickImage(file);
    driver.sleep(3);
    EXPECT_LE(me()->getAvatar(), 100);

    play("tap picture UI/avatarframe.png \n wait key droppicture \n drop " + file);
    driver.waitUntilGone(Target::picture("UI/avatar_default.png"));
    EXPECT_GT(me()->getAvatar(), 100);
}

TEST_F(Shell, TutorialWrapsAroundInBothDirections) {
    driver.enterAsGuest();
    play("tap picture UI/setting.png \n tap picture UI/help.png \n tap picture tuto/previous.png \n wait key tuto7");
    // One step back from the first page led to the last, tuto7. These eight steps go once round
    // all pages and end there again; the pages do not follow their numbers, as tuto6, tuto5 and
    // tuto4 come after tuto3.
    for (const char* step : {"picture tuto/0_en.jpg", "key tuto1", "key tuto2", "key tuto3", "key tuto6", "key tuto5",
                             "key tuto4", "key tuto7"}) {
        play(std::string("tap picture tuto/next.png \n wait ") + step);
    }
}

TEST_F(Shell, SwitchesAreStoredAndApplied) {
    driver.enterAsGuest();
    play("tap picture UI/setting.png \n tap picture UI/music.png \n tap picture UI/about.png \n wait text Tovin");
    EXPECT_FALSE(QNSetting::getInstance()->getMusic());
    // The fallback is true, so only a stored false passes. The sound switch was not touched and
    // must still be on.
    EXPECT_FALSE(UserDefault::getBool("music", true));
    EXPECT_TRUE(QNSetting::getInstance()->getSound());
}

TEST_F(Shell, SizePickerSwitchesToHighDefinition) {
    driver.frame();
    MainScene::show<LogoScene>(true);
    play("tap picture UI/hd.png \n tap picture UI/okbtn.png");
    driver.enterAsGuest();
    EXPECT_EQ(UserDefault::getInt("size"), 3);
    // A scale of 2 shows that the file search now picks the double-sized picture, so the choice
    // reached the files as well as the stored size.
    EXPECT_EQ(Files::find("UI/close.png")->scale, 2);
}

TEST_F(Shell, ServerPickerSetsLanguageAndServerName) {
    driver.waitForScene("LoginLayerScene");
    // The order of 20 is meant to lift the picker over the login screen's own nodes, so that the
    // taps reach it.
    MainScene::running()->addChild(makeRef<Select_Server>(), 20);
    play("tap picture UI/vn.png \n wait text \"Máy chủ\" \n tap picture UI/okbtn.png \n wait gone node Select_Server");
    EXPECT_EQ(QNSetting::getInstance()->getServerName(), "vi");
}

TEST_F(Shell, DownloadedLobbyMapBringsItsOwnCaptionsAndABrokenOneGivesWay) {
    driver.enterAsGuest();
    // Writes the map to disk before the menu is built, because the menu looks for it while it is
    // being made. The assertions leave only this lambda when they fail, and the test goes on.
    const auto enterWithMap = [&](const std::string& id, const std::string& groups) {
        driver.sleep(1);
        ASSERT_TRUE(QNFileCacheManager::createDirectory("main" + id));
        ASSERT_TRUE(QNFileCacheManager::writeFileData(
            "main" + id + "/newmain.tmx",
            R"(<map orientation="orthogonal" width="30" height="20" tilewidth="32" tileheight="32">)" + groups +
                "</map>"));
        QNSetting::getInstance()->setMainID(id);
        routes::showMainMenu();
        driver.frame();
    };
    // Next to one good caption the map holds an unknown button, a picture name leading out of the
    // folder, a caption without English and a huge font size. None of them may keep the menu from
    // opening.
    enterWithMap("5", R"(
        <objectgroup name="button"><object name="unknown" x="1" y="1"/></objectgroup>
        <objectgroup name="deco1"><object name="../../logo" type="1" x="1" y="1"/></objectgroup>
        <objectgroup name="label">
          <object name="play" x="400" y="300"><properties>
            <property name="vn" value="Đua"/><property name="en" value="Gallop"/><property name="size" value="30"/>
          </properties></object>
          <object name="shop" x="600" y="300"><properties>
            <property name="vn" value="Chợ"/><property name="size" value="2000000000"/>
          </properties></object>
        </objectgroup>)");
    EXPECT_TRUE(driver.find(Target::text("Gallop")));
    // The shop's caption has no English text, so the game's own word for the key is shown.
    EXPECT_TRUE(driver.find(driver.key("shop")));
    EXPECT_FALSE(driver.find(Target::picture("UI/play.png")));

    // A map without any groups has nothing to build a menu from, so the built-in one with its play
    // picture must return.
    enterWithMap("6", "");
    EXPECT_TRUE(driver.find(Target::picture("UI/play.png")));
}

struct Launch {
    float windowWidth;
    int storedSize;
    int sizeClass;
    bool fetchesAll;
};

class Launching : public testing::TestWithParam<Launch> {};

TEST_P(Launching, WindowWidthPicksTheSizeClassAndAChangeFetchesEverything) {
    const TempFolder dataFolder;
    GameDriver driver({.dataFolder = dataFolder.path(), .windowSize = {GetParam().windowWidth, 540}});
    QNFileCacheManager::getInstance();
    QNSetting* settings = QNSetting::getInstance();
    settings->setDowloadAll(false);
    // Stored before the first frame, which is when the window's width is compared with it.
    UserDefault::setInt("size", GetParam().storedSize);
    driver.frame();
    EXPECT_EQ(settings->getSizeScreen(), GetParam().sizeClass);
    EXPECT_EQ(settings->getDowloadAll(), GetParam().fetchesAll);
    EXPECT_EQ(settings->getResourceURL().ends_with("/mini/resource.zip"), GetParam().sizeClass == 1);
}

// The two widths sit on either side of the border: 799 gives class 1, which differs from the
// stored 2 and so fetches everything, while 800 gives class 2 and fetches nothing anew.
INSTANTIATE_TEST_SUITE_P(Windows, Launching, testing::Values(Launch{799, 2, 1, true}, Launch{800, 2, 2, false}));

}  // namespace
}  // namespace tovin::test
