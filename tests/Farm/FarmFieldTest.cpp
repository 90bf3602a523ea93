/*
 * Works the fields of a new farm as a player does, by dragging the sickle or seeds onto them. Most
 * tests look twice: first at the field on the map, which changes at once, then at the farm
 * manager's records, which follow the server's answer. Others look at the status bubble and its
 * countdown, the flight of reaped seeds, a server restart and a full storehouse. The fixture waits
 * until the first field is ripe, since the tests build on that state.
 */
#include "FarmPanels/ActionEXP.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/Shop/QNFarmInvent.h"
#include "FarmWorld/DirtItem.h"
#include "FarmWorld/MapFarm.h"
#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSceneCallback.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLanguageManager.h"
#include "tests/Farm/FarmScreen.h"

namespace tovin::test {
namespace {

// The first field of a new farm is ripe, the others bare.
class FarmField : public FarmScreen {
protected:
    void SetUp() override {
        enterFarm("DirtItem");
        fields = drawn<DirtItem>(FarmMetaType::Plot);
        // A fatal failure in SetUp keeps the test body from running, so the tests may index the
        // three fields without asking again.
        ASSERT_EQ(fields.size(), 3u);
        driver.waitUntil([&] { return fields[0]->getStage() == DirtStage::Ripe; }, "the ripe field");
    }

    // Reads the client's copy of the storehouse, where wheat has the id 601. No entry for it
    // counts as 0.
    int heldWheat() const {
        for (const auto& crop : QNFarmManager::getInstance()->getFarmVegeItems(FarmMetaType::Crop)) {
            if (crop->getMetaId() == 601) return crop->getNum();
        }
        return 0;
    }

    std::vector<DirtItem*> fields;
};

TEST_F(FarmField, TheSickleReapsARipeFieldIntoTheStorehouse) {
    const int before = heldWheat();
    dragIconOnto(*fields[0], ItemObjectType::Sickle);
    // Looked at without a wait: the client clears the field before the server has answered.
    EXPECT_EQ(fields[0]->getStage(), DirtStage::Empty) << "reaped at once";
    driver.waitUntil([&] { return heldWheat() == before + 4; }, "the wheat in the storehouse");
    // Gives the answer time to arrive and be applied, in case it would put the crop back.
    driver.sleep(1);
    EXPECT_EQ(fields[0]->getStage(), DirtStage::Empty) << "and still bare once the server has answered";
    EXPECT_EQ(fields[0]->getDirt().seedMetaId, 0);
}

// A reap may bring seeds in: they fly into the storehouse as seeds, with the seed's own picture.
TEST_F(FarmField, SeedsReapedFlyIntoTheStorehouseWithTheSeedsPicture) {
    auto& farm = *QNFarmManager::getInstance();
    // A seed already in the storehouse supplies an id that surely has a picture and a description
    // on this farm.
    const auto held = farm.getFarmVegeItems(FarmMetaType::Seed);
    ASSERT_FALSE(held.empty());
    const int seedId = held.front()->getMetaId();
    const auto seedMeta = farm.getSeedMeta(seedId);
    ASSERT_TRUE(seedMeta);
    const std::string picture = ActionItemAnim::pictureOf(seedMeta->getImage(), FarmMetaType::Seed);
    // The thumbnail is fetched first and awaited, so that the flight can show this picture from
    // its start.
    fetchFarmThumb(picture);
    driver.waitUntil([&] { return QNFileCacheManager::isCached(picture); }, "the seed's thumbnail");
    const auto dirtId = fields[0]->getDirt().dirtId;
    // A copy of the field's record, so the answer posted below carries an object of its own and
    // not the one the manager holds.
    auto plot = makeRef<QNFarmDirt>(*farm.getFarmDirt(QNFarmManager::myUserId(), dirtId));
    auto seeds = makeRef<QNFarmVegeItem>();
    seeds->setMetaType(FarmMetaType::Seed);
    seeds->setMetaId(seedId);
    seeds->setNum(2);
    // The harvest's answer is posted by hand, with two seeds in it, so the test does not depend on
    // what a real reap happens to bring.
    postSceneEvent(MessageCommand::GameHall, FarmMessageCode::HARVEST_SEED_ON_DIRT,
                   ResultList::of(std::int64_t{dirtId}, true, plot, seeds, 3));
    const auto showsSeed = [&](const Node& flight) {
        for (const auto& child : flight.getChildren()) {
            if (child->shownPicture() == picture) return true;
        }
        return false;
    };
    driver.waitUntil(
        [&] {
            // The flight is a passing child of the display, so it is looked for anew on each turn
            // of the wait and no pointer to it is kept.
            for (const auto& child : findNode<FarmUI>()->getChildren()) {
                if (dynamic_cast<ActionItemAnim*>(child.get()) && showsSeed(*child)) return true;
            }
            return false;
        },
        "the seeds' flight");
}

TEST_F(FarmField, ASeedDraggedOntoABareFieldSowsItAndTheServerKeepsIt) {
    dragIconOnto(*fields[1], ItemObjectType::Seed);
    EXPECT_EQ(fields[1]->getStage(), DirtStage::Planted);
    const auto dirtId = fields[1]->getDirt().dirtId;
    // The stage on the map has already changed, so it proves nothing about the server. The
    // manager's record is asked instead, and a missing record only means waiting on.
    driver.waitUntil(
        [&] {
            const auto plot = QNFarmManager::getInstance()->getFarmDirt(QNFarmManager::myUserId(), dirtId);
            return plot && plot->getSeedMetaId() > 0;
        },
        "the sown field on the server");
    EXPECT_EQ(fields[1]->getStage(), DirtStage::Planted);
}

TEST_F(FarmField, TheBubbleOverAGrowingFieldCountsDownAndKenRipensItAtOnce) {
    dragIconOnto(*fields[1], ItemObjectType::Seed);
    driver.sleep(1);
    driver.tap(middleOf(*fields[1]));
    auto& bubble = findNode<FarmUI>()->getStatusBubble();
    driver.waitUntil([&] { return bubble.isVisible(); }, "the status bubble");
    // Searched within the bubble alone, since the display has other bitmap labels.
    const auto* countdown = findNode<BitmapLabel>(&bubble);
    ASSERT_NE(countdown, nullptr);
    if (const char* shot = std::getenv("TOVIN_FARM_SHOT")) driver.shot(shot);

    // Must be read before the skip button is tapped, as the price is checked by the difference.
    const Ken before = QNProfileManager::getInstance()->getMyProfile()->getKen();
    play("tap picture \"farm/skip.png\"");
    driver.waitUntil([&] { return fields[1]->getStage() == DirtStage::Ripe; }, "the field ripened for KEN");
    // About a second after sowing, some 119 of wheat's 120 seconds remain: one full minute and one
    // begun, so 2 KEN.
    driver.waitUntil([&] { return QNProfileManager::getInstance()->getMyProfile()->getKen() == before - 2; },
                     "two started minutes of wheat paid");
    EXPECT_FALSE(bubble.isVisible());
}

TEST_F(FarmField, ACountdownShowsItsTwoLargestUnitsAndRefreshesAsOftenAsTheyChange) {
    struct Case {
        std::int64_t seconds;
        std::string text;
        float refresh;
    };
    // 3,700 seconds are 1 h 1 min 40 s: the seconds are dropped, so the text changes once a minute
    // and refresh is 60. With days on show it is 0. A time already past is shown as "0 s" and not
    // as a negative number.
    const Case cases[] = {
        {59, "59 s", 1}, {61, "1 min 1 s", 1}, {3'700, "1 h 1 min", 60}, {2 * 86'400 + 3 * 3'600, "2 d 3 h", 0},
        {-4, "0 s", 1},
    };
    // The unit names come from the language in use, so it is set before the texts are compared.
    QNLanguageManager::getInstance()->setLanguageEN();
    for (const auto& [seconds, text, refresh] : cases) {
        const auto countdown = QNFarmControlStatus::countdownText(seconds);
        SCOPED_TRACE(seconds);
        EXPECT_EQ(countdown.text, text);
        EXPECT_EQ(countdown.refresh, refresh);
    }
}

// Once a seed has begun on the field it was offered for, it sows every bare field the finger passes over.
TEST_F(FarmField, ADragOfSeedsSowsThreeFieldsOneAfterAnother) {
    // Reaps the one ripe field, so that all three are bare.
    dragIconOnto(*fields[0], ItemObjectType::Sickle);
    driver.sleep(1);
    auto* grid = map->getFarmMaxtrix();
    struct Case {
        const char* what;
        std::vector<int> path;
        int sown;
    };
    // Begun away from the field that was tapped, nothing is sown until the finger reaches it.
    const Case cases[] = {{"from elsewhere", {1, 2}, 0}, {"from the field tapped", {0, 1, 2}, 3}};
    for (const auto& [what, path, sown] : cases) {
        SCOPED_TRACE(what);
        // Field 0 is tapped before either drag, as this is what makes it the field the seed is
        // offered for.
        auto tap = makeRef<Touch>(1, middleOf(*fields[0]));
        map->onTouchBegan(*tap);
        map->onTouchEnded(*tap);
        // The start and stop calls enclose one drag, so whether sowing has begun is settled anew
        // for each case.
        grid->onStartSelect();
        int used = 0;
        for (const int index : path) {
            auto touch = makeRef<Touch>(1, middleOf(*fields[index]));
            used += grid->onTouchItem({ItemObjectType::Seed, 5, 601, "wheat"}, *touch);
        }
        grid->onStopSelect();
        EXPECT_EQ(used, sown);
    }
    for (auto* field : fields) EXPECT_EQ(field->getStage(), DirtStage::Planted);
    driver.waitUntil(
        [&] {
            return std::ranges::all_of(fields, [](DirtItem* field) {
                const auto plot =
                    QNFarmManager::getInstance()->getFarmDirt(QNFarmManager::myUserId(), field->getDirt().dirtId);
                return plot && plot->getSeedMetaId() == 601;
            });
        },
        "all three sown on the server");
}

// The built-in server keeps the farm when it stops: back on the farm after a restart, the field is still sown.
TEST_F(FarmField, AFieldSownBeforeTheServerRestartsIsStillSownAfterIt) {
    dragIconOnto(*fields[1], ItemObjectType::Seed);
    const auto dirtId = fields[1]->getDirt().dirtId;
    // The server must have taken the seed before it is stopped, or there would be nothing for it
    // to keep.
    driver.waitUntil(
        [&] {
            const auto plot = QNFarmManager::getInstance()->getFarmDirt(QNFarmManager::myUserId(), dirtId);
            return plot && plot->getSeedMetaId() > 0;
        },
        "the sown field on the server");
    // The farm is left before the server stops, and the sleep after its start gives the game time
    // to connect again. Popups have to be gone before the tap on the lobby's building, which they
    // could cover.
    play(
        "tap picture \"farm/exit.png\"\nwait scene MainMenuScene\nserver stop\nserver start\nsleep 10\n"
        "wait gone node Popup\ntap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\n"
        "wait node DirtItem");
    // The pointers in `fields` belong to the map that was left, so the field is looked up on the
    // new one by its id, which outlives the restart.
    std::vector<DirtItem*> again;
    for (const auto& item : findNode<MapFarm>()->getFarmMaxtrix()->getItems()) {
        if (auto* plot = dynamic_cast<DirtItem*>(item.get()); plot && plot->getDirt().dirtId == dirtId) {
            again.push_back(plot);
        }
    }
    ASSERT_EQ(again.size(), 1u) << "the same field, by its id";
    EXPECT_EQ(again[0]->getStage(), DirtStage::Planted);
    EXPECT_EQ(again[0]->getDirt().seedMetaId, 601);
}

// The client knows what its storehouse holds, and refuses a harvest that would overfill it before asking.
TEST_F(FarmField, AHarvestThatWouldOverfillTheStorehouseIsRefusedAndTheCropStays) {
    // A reference into the server's own farm, so the change made here is real for the server and
    // the later check reads its current state.
    auto& own = driver.server().game().service<server::FarmService>()->farmOf(QNFarmManager::myUserId());
    own.crops[602] = 50;
    // The client judges by its own copy and knows nothing of the crops just added, so it has to
    // pull the list and the drag must wait for it.
    QNFarmManager::getInstance()->pullFarmVegeItemList(QNFarmManager::myUserId());
    driver.waitUntil(
        [&] { return QNFarmManager::getInstance()->getCurrentCapacityInvent(QNFarmManager::myUserId()) > 57; },
        "the storehouse nearly full");
    dragIconOnto(*fields[0], ItemObjectType::Sickle);
    // Long enough for an answer to come back had the client asked, which gives the two checks
    // below their weight.
    driver.sleep(1);
    EXPECT_EQ(fields[0]->getStage(), DirtStage::Ripe) << "the crop stays in the field";
    // The wheat a new farm starts with; a reap would have made it 3 + 4 = 7.
    EXPECT_EQ(own.crops[601], 3) << "nothing was reaped on the server";
    // The storehouse's own panel opens, with its room.
    auto* invent = findNode<QNFarmInvent>();
    ASSERT_NE(invent, nullptr);
    EXPECT_TRUE(invent->isShown());
    const auto storage = QNFarmManager::getInstance()->getFarmInvent(QNFarmManager::myUserId());
    ASSERT_NE(storage, nullptr);
    // The capacity is taken from the client's record and not written out, so the check holds
    // whatever size the storehouse has.
    driver.waitFor(Target::text("/" + std::to_string(storage->getCapacity())));
}

}  // namespace
}  // namespace tovin::test
