/*
 * Plays the farm's loading screen against the local server, from a guest's login to the farm that
 * is drawn in the end. The cases withhold the farm's archive and then serve it, send a target list
 * in the middle of a load, ask for an unknown farm and tap while the loader is up. The load has to
 * be running when such a disturbance comes, so these steps follow each other without a wait for
 * the loader's end.
 */
#include "Engine/Services/UserDefault.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/LoadingUI.h"
#include "FarmPanels/MapFarmScene.h"
#include "FarmWorld/MapFarm.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/MessageCommand.h"
#include "Network/QNSceneCallback.h"
#include "Screen/Ui.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"
#include "Support/Utilities.h"
#include "tests/Fixtures/GameTest.h"
#include "tests/Fixtures/ZipOf.h"

namespace tovin::test {
namespace {

constexpr const char* kArchive = "farmpack.zip";

class FarmLoader : public GameTest {
protected:
    void enterFarm() { play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI"); }

    MapFarmScene& scene() {
        auto* farmScene = dynamic_cast<MapFarmScene*>(MainScene::running());
        EXPECT_NE(farmScene, nullptr);
        return *farmScene;
    }

    // The same address, hashed, is the key under which the version of the archive is looked up in
    // UserDefault, so it must match the loader's own address to the letter.
    static std::string archiveUrl() {
        return QNFileCacheManager::getInstance()->getURLWithSize(resourceURL("/resource/tovin/farm/")) + kArchive;
    }

    // The archive as the web server holds it for every size of screen; none takes it away.
    void serveArchive(const std::optional<std::string>& bytes) {
        for (const char* size : {"Mini/", "Norm/", "HD/"}) {
            driver.server().replaceWebFile(std::string("/resource/tovin/farm/") + size + kArchive, bytes);
        }
    }
};

TEST_F(FarmLoader, AnArchiveCutOffOnTheWayIsFetchedAgainAndCountsAsCurrentOnlyOnceItHasCome) {
    driver.enterAsGuest();
    // The 7 in this line is the version that the test later finds stored for the archive. It has
    // to be in place before the farm is entered.
    driver.server().replaceWebFile("/resource/tovin/farm/config", std::string("1,0,7,") + kArchive);
    serveArchive(std::nullopt);
    play("tap picture \"UI/market.png\"\nwait node LoadingUI");
    driver.sleep(20);
    ASSERT_NE(findNode<LoadingUI>(), nullptr) << "the farm waits for its archive";
    EXPECT_EQ(UserDefault::getString(hasdcode(archiveUrl())), "") << "a failed download is not current";

    serveArchive(zipOf({{"farmpack.txt", "7"}}));
    // The loader asks again once its patience with a running download is over.
    driver.sleep(150);
    play("wait gone node LoadingUI\nwait node MapFarm");
    EXPECT_EQ(UserDefault::getString(hasdcode(archiveUrl())), "7");
    // True means a fetch is due: the stored 7 equals the 7 asked for, while 8 differs from it.
    EXPECT_FALSE(LoadingUI::checkUpdate(archiveUrl(), "7"));
    EXPECT_TRUE(LoadingUI::checkUpdate(archiveUrl(), "8"));
}

TEST_F(FarmLoader, ATargetListThatComesWhileAFarmLoadsChangesNotWhichFarmItIs) {
    driver.enterAsGuest();
    enterFarm();
    // A friend's farm, the own farm and a revenge are loads that no target list may turn into a search.
    scene().goFriend(QNFarmManager::myUserId());
    // Posted straight after goFriend(), with no frame between, so that the list meets a load that
    // is still under way.
    postSceneEvent(MessageCommand::GameHall, FarmMessageCode::GET_FARM_BATTLE_TARGET_LIST);
    play("wait gone node LoadingUI");
    const auto* map = findNode<MapFarm>();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getFarmMaxtrix(), nullptr);
    EXPECT_EQ(map->getFarmMaxtrix()->getUserId(), QNFarmManager::myUserId());
    EXPECT_FALSE(findNode<FarmUI>()->getAttacker());
}

TEST_F(FarmLoader, AFarmThatTheServerDoesNotKnowGivesWayToTheOwnFarmOnce) {
    driver.enterAsGuest();
    enterFarm();
    scene().goFriend(-5);
    play("wait gone node LoadingUI");
    // Three more seconds give a second fallback the time to show itself as another loader.
    driver.sleep(3);
    EXPECT_EQ(findNode<LoadingUI>(), nullptr) << "no loader is left behind";
    EXPECT_EQ(findNode<MapFarm>()->getFarmMaxtrix()->getUserId(), QNFarmManager::myUserId());
}

TEST_F(FarmLoader, TheFarmUnderTheLoaderTakesNoTouch) {
    driver.enterAsGuest();
    enterFarm();
    const Point exit{ui::kWidth - 20, ui::kHeight - 20};
    scene().goFriend(QNFarmManager::myUserId());
    // One frame brings the loader up. The tap has to fall while it is there, and the two frames
    // after it would let a change of scene happen before the check.
    driver.frame();
    ASSERT_NE(findNode<LoadingUI>(), nullptr);
    driver.tap(exit);
    driver.frame();
    driver.frame();
    EXPECT_NE(dynamic_cast<MapFarmScene*>(MainScene::running()), nullptr) << "the exit under the loader stayed shut";
    play("wait gone node LoadingUI");
}

}  // namespace
}  // namespace tovin::test
