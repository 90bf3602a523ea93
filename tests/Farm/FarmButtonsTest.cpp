#include "FarmWorld/MapFarm.h"
#include "Shop/Market/MarketLayer.h"
#include "Social/RankingFarmLayer.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class FarmButtons : public GameTest {
protected:
    MapFarm& enterFarm() {
        driver.enterAsGuest();
        finishFarmTutorial();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
        auto* map = findNode<MapFarm>();
        EXPECT_NE(map, nullptr);
        return *map;
    }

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

}  // namespace
}  // namespace tovin::test
