// A test on the player's own farm, entered from the lobby, with the option bar's icons dragged as a finger would.
#pragma once

#include "FarmPanels/FarmUI.h"
#include "FarmPanels/LoadingUI.h"
#include "FarmPanels/QNFarmControl.h"
#include "FarmWorld/BarnItem.h"
#include "FarmWorld/DirtItem.h"
#include "FarmWorld/MapFarm.h"
#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "Screen/Routes.h"
#include "tests/Farm/FarmShots.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {

class FarmScreen : public GameTest {
protected:
    // Enters the own farm and waits for a drawn item of that class.
    void enterFarm(const std::string& waitForNode) {
        useFarmLanguage();
        driver.enterAsGuest();
        finishFarmTutorial();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node " + waitForNode);
        map = findNode<MapFarm>();
        ASSERT_NE(map, nullptr);
        grid = map->getFarmMaxtrix();
    }

    // Goes to that farm, the own one too, and waits until it is drawn anew from the server's record, fields and all.
    void goToFarm(int userId) {
        routes::goFriend(userId);
        driver.waitUntil(
            [&] {
                map = findNode<MapFarm>();
                return map && !findNode<LoadingUI>() && map->getFarmMaxtrix() &&
                       map->getFarmMaxtrix()->getUserId() == userId;
            },
            "the farm drawn");
        grid = map->getFarmMaxtrix();
        driver.waitUntil([&] { return !drawn<DirtItem>(FarmMetaType::Plot).empty(); }, "its fields");
    }

    static Point middleOf(const Node& node) {
        const Rect box = node.getWorldBox();
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    // Taps the object, and drags the option bar's only icon of that type onto it.
    void dragIconOnto(Node& target, int type) {
        driver.tap(middleOf(target));
        auto* bar = &findNode<FarmUI>()->getOptionBar();
        driver.waitUntil([&] { return bar->isVisible(); }, "the option bar");
        auto* icon = findNode<QNItemControl>(bar);
        ASSERT_NE(icon, nullptr);
        ASSERT_EQ(icon->getItem().type, type);
        driver.drag(middleOf(*icon), middleOf(target));
        EXPECT_FALSE(bar->isVisible()) << "the bar closes when the icon is let go";
    }

    // The farm as the server keeps it.
    server::farm::Farm& serverFarm(int userId) {
        return driver.server().game().service<server::FarmService>()->farmOf(userId);
    }

    template <class Item>
    std::vector<Item*> drawn(int type) const {
        std::vector<Item*> found;
        for (const auto& item : grid->getItems()) {
            if (item->getCellInfo().type == type) found.push_back(static_cast<Item*>(item.get()));
        }
        return found;
    }

    MapFarm* map = nullptr;
    FarmMatrix* grid = nullptr;
};

}  // namespace tovin::test
