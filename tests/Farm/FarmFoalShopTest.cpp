#include "FarmPanels/ActionEXP.h"
#include "FarmPanels/LoadingUI.h"
#include "FarmPanels/Shop/QNFarmShop.h"
#include "FarmPanels/Shop/QNFarmShopItem.h"
#include "FarmWorld/AnimItem.h"
#include "FarmWorld/BarnItem.h"
#include "LocalServer/Farm/FarmFoalRules.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNHorseManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Screen/Routes.h"
#include "Screen/Ui.h"
#include "tests/Farm/FarmScreen.h"
#include "tests/Farm/FarmShots.h"
#include "tools/driver/Sight.h"

namespace tovin::test {
namespace {

constexpr int kFinger = 7;
constexpr int kFoal = 101;
constexpr int kFoalPrice = 2000;
constexpr int kFoalBreed = 1;
constexpr int kShieldRecipe = 5;
// Two foals and the watchtower.
constexpr int kHorseRows = 3;

// Foals bought from the shop into the barn, and grown ones sent to the stable, against the built-in server.
class FarmFoalShop : public FarmScreen {
protected:
    FarmFoalShop() {
        driver.server().game().hub().clients.listenIn([this](const Message& reply) {
            if (reply.getCommand() != static_cast<int>(server::Command::Hall)) return;
            if (reply.getSubcommand() == static_cast<int>(server::FarmCode::BuyFoal)) ++purchases;
            if (reply.getSubcommand() == static_cast<int>(server::FarmCode::ExportFoal)) ++exports;
        });
    }

    void SetUp() override {
        useFarmLanguage();
        enterFarm("BarnItem");
        barn = drawn<BarnItem>(FarmMetaType::Barn).front();
    }

    int me() const { return QNFarmManager::myUserId(); }
    server::farm::Farm& ownFarm() { return serverFarm(me()); }
    std::int64_t barnId() const { return barn->getCellInfo().id; }
    Ken ken() { return driver.server().game().hub().bank.balance(me()); }
    std::size_t raceHorses() { return driver.server().game().hub().horses.ownedBy(me()).size(); }

    // Over the barn's yard, where a foal is let go.
    Point overBarn() const { return barn->convertToWorldSpace({300, 150}); }

    static Point centreOf(const Node& node) {
        const Size size = node.getContentSize();
        return node.convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // The foal's row of the horse list, in any language.
    QNFarmShopItem& foalRow(const QNFarmShop& shop) {
        const KVGridView& list = shop.getList(QNFarmShop::kHorseTab);
        QNFarmShopItem* found = nullptr;
        driver.waitUntil(
            [&] {
                for (int index = 0; index < kHorseRows && !found; ++index) {
                    const auto* cell = list.getCell(index);
                    auto* row = cell ? cell->getChildByTag<QNFarmShopItem>(1) : nullptr;
                    if (row && row->getMeta() && row->getMeta()->getMetaId() == kFoal) found = row;
                }
                return found != nullptr;
            },
            "the foal's row");
        return *found;
    }

    // Opens the shop on its horses, presses the foal's row and drags it out to the farm and on, where it is let go.
    void dragFoalOutOfTheShop(Point to) {
        auto* hud = findNode<FarmUI>();
        hud->showShop();
        auto* shop = findNode<QNFarmShop>();
        shop->setTab(QNFarmShop::kHorseTab);
        driver.sleep(0.5F);
        ASSERT_TRUE(shop->isShown());
        const Point start = centreOf(foalRow(*shop));
        Stage::getInstance()->beginTouch(kFinger, start);
        driver.frame();
        for (const Point step : {start + Point{60, 0}, start + Point{200, 0}, Point{500, start.y}}) {
            Stage::getInstance()->moveTouch(kFinger, step);
            driver.frame();
        }
        driver.sleep(0.2F);
        ASSERT_FALSE(shop->isShown()) << "the shop closes as the finger leaves it";
        Stage::getInstance()->moveTouch(kFinger, to);
        driver.frame();
        farmShot(driver, "foal-dragged");
        Stage::getInstance()->endTouch(kFinger, to);
        driver.sleep(1);
    }

    // Home again, so that the farm is drawn as the server now has it.
    void reload() {
        routes::goFriend(me());
        driver.waitUntil([&] { return !findNode<LoadingUI>(); }, "the farm reloaded");
        map = findNode<MapFarm>();
        grid = map->getFarmMaxtrix();
        barn = drawn<BarnItem>(FarmMetaType::Barn).front();
    }

    // A foal already in the server's barn, drawn once the farm is entered again.
    Ref<QNHorseBaby> foalInTheBarn(std::int64_t exp) {
        ownFarm().foals.push_back({.id = 99001, .barnId = barnId(), .metaId = kFoal, .exp = exp});
        reload();
        driver.waitUntil([&] { return !barn->getBarn().horses.empty() && barn->getBarn().horses[0]->node; },
                         "the foal drawn");
        return barn->getBarn().horses[0];
    }

    Point overFoal(const QNHorseBaby& foal) const {
        return barn->convertToWorldSpace(foal.node->getPosition() + Point{0, 20});
    }

    BarnItem* barn = nullptr;
    int purchases = 0;
    int exports = 0;
};

TEST_F(FarmFoalShop, AFoalDraggedOntoTheBarnIsBoughtOnceAndDrawnWhenTheServerSaysSo) {
    const Ken before = ken();
    dragFoalOutOfTheShop(overBarn());
    driver.waitUntil([&] { return ownFarm().foals.size() == 1; }, "the foal bought");
    EXPECT_EQ(purchases, 1) << "one request for one drop";
    EXPECT_EQ(ken(), before - kFoalPrice);
    const auto& sold = ownFarm().foals.front();
    EXPECT_EQ(sold.barnId, barnId());
    EXPECT_EQ(sold.metaId, kFoal);
    ASSERT_EQ(barn->getBarn().horses.size(), 1u);
    const auto foal = barn->getBarn().horses.front();
    driver.waitUntil([&] { return foal->node.get() != nullptr; }, "the new foal drawn in the barn");
    farmShot(driver, "foal-bought");
    EXPECT_EQ(foal->id, low32(sold.id)) << "it takes the server's id";
    EXPECT_EQ(QNFarmManager::getInstance()->getFarmHorses(me()).size(), 1u);

    // Let go away from any barn, it goes back to the shop and nothing is asked.
    dragFoalOutOfTheShop(centreOf(*findNode<FarmUI>()) + Point{-200, -150});
    EXPECT_TRUE(findNode<QNFarmShop>()->isShown()) << "the shop opens again";
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(ownFarm().foals.size(), 1u);
    EXPECT_EQ(barn->getBarn().horses.size(), 1u);
}

// The server refuses what the screen cannot know: a barn full on the server's side, a purse too light. The drawn foal
// leaves the barn again and nothing is paid.
TEST_F(FarmFoalShop, AFoalForAFullBarnOrWithoutTheKenIsRefusedAndLeavesTheBarn) {
    auto& bank = driver.server().game().hub().bank;
    const std::function<void()> cases[] = {
        [&] {
            for (int i = 0; i < server::farm::roomOf(ownFarm(), barnId()); ++i) {
                ownFarm().foals.push_back({.id = 98001 + i, .barnId = barnId(), .metaId = kFoal});
            }
        },
        [&] {
            ownFarm().foals.clear();
            bank.transfer(me(), server::kHouse, ken() - (kFoalPrice - 1), "test: a light purse");
        },
    };
    for (const auto& refuse : cases) {
        refuse();
        const Ken before = ken();
        const int asked = purchases;
        dragFoalOutOfTheShop(overBarn());
        driver.waitUntil([&] { return purchases == asked + 1; }, "the answer");
        driver.sleep(1);
        EXPECT_EQ(ken(), before) << "nothing paid";
        EXPECT_TRUE(barn->getBarn().horses.empty()) << "the refused foal is taken out again";
    }
    EXPECT_TRUE(ownFarm().foals.empty());
}

// The barn asks for the foal's package by its address, which the foal under the finger has asked for already: the
// barn draws it when that download arrives.
TEST_F(FarmFoalShop, AFoalLetGoBeforeItsPackageArrivedIsDrawnWhenItDoes) {
    const auto meta = QNFarmManager::getInstance()->getHorseMeta(kFoal);
    ASSERT_TRUE(meta);
    auto touch = makeRef<Touch>(1, centreOf(*findNode<FarmUI>()) + Point{-200, -150});
    grid->onBuyItem(*meta, *touch);
    touch->moveTo(overBarn());
    map->onTouchMoved(*touch);
    map->onTouchEnded(*touch);
    ASSERT_EQ(barn->getBarn().horses.size(), 1u);
    const auto foal = barn->getBarn().horses.front();
    EXPECT_EQ(foal->node.get(), nullptr) << "the package was not here yet";
    driver.waitUntil([&] { return foal->node.get() != nullptr; }, "the foal drawn");
    EXPECT_EQ(purchases, 1);

    // A foal's package unpacks into the horses' folder, where the next foal finds it.
    auto cell = makeRef<QNHorseBaby>(static_cast<QNHorseBaby&>(*foal));
    auto second = makeRef<HorseBaby>(cell);
    EXPECT_FALSE(second->getChildren().empty()) << "drawn at once, from what is cached";
}

TEST_F(FarmFoalShop, AGrownFoalTappedOnceGoesToTheStableAndAYoungOneStays) {
    const auto* meta = server::farm::findFoal(kFoal);
    const auto foal = foalInTheBarn(meta->fullExp);
    const std::size_t horses = raceHorses();
    driver.sleep(4);
    farmShot(driver, "foal-grown");

    // Touches that only test what lies under the finger send nothing.
    const Point at = overFoal(*foal);
    auto touch = makeRef<Touch>(1, at);
    for (int i = 0; i < 3; ++i) {
        grid->getTouchInItem(*touch);
        map->onTouchBegan(*touch);
        map->onTouchMoved(*touch);
        map->onTouchCancelled(*touch);
    }
    driver.sleep(1);
    EXPECT_EQ(exports, 0);

    driver.tap(barn->convertToWorldSpace({barn->getContentSize().width / 2, 40}));
    driver.tap(at);
    driver.waitUntil([&] { return exports == 1; }, "the export");
    driver.waitUntil([&] { return findNode<ActionItemAnim>() != nullptr; }, "its picture flying off");
    farmShot(driver, "foal-export");
    driver.sleep(2);
    EXPECT_EQ(exports, 1) << "once for the tap";
    EXPECT_TRUE(ownFarm().foals.empty());
    EXPECT_TRUE(barn->getBarn().horses.empty());
    ASSERT_EQ(raceHorses(), horses + 1) << "a race horse now";
    EXPECT_TRUE(QNFarmManager::getInstance()->getFarmHorses(me()).empty());
    // The stable lists it among the race horses.
    const std::int64_t raced = driver.server().game().hub().horses.ownedBy(me()).back().id;
    QNSystemManager::getInstance()->sendMessage(GameHorseMessageFactory::getMyHorseListMessage());
    auto& stable = QNHorseManager::getInstance()->getUserHorses();
    driver.waitUntil([&] { return stable.contains(low32(raced)); }, "the race horse in the stable");
    EXPECT_EQ(stable.find(low32(raced))->metaId, kFoalBreed);
}

TEST_F(FarmFoalShop, AFoalNotGrownOrNotOwnIsNotSentAway) {
    const auto foal = foalInTheBarn(0);
    driver.sleep(1);
    driver.tap(overFoal(*foal));
    driver.sleep(1);
    EXPECT_EQ(exports, 0) << "a young foal tapped is only selected";
    const std::size_t horses = raceHorses();
    QNFarmManager::getInstance()->exportFarmHorse(foal->horseId);
    driver.waitUntil([&] { return exports == 1; }, "the refusal");
    driver.sleep(1);
    EXPECT_EQ(ownFarm().foals.size(), 1u);
    EXPECT_EQ(raceHorses(), horses);
    EXPECT_EQ(barn->getBarn().horses.size(), 1u);

    // A friend's grown foal is only looked at.
    const int friendId = driver.server().game().hub().computerPlayers.front();
    for (auto& grown : serverFarm(friendId).foals) grown.exp = server::farm::findFoal(grown.metaId)->fullExp;
    routes::goFriend(friendId);
    driver.waitUntil(
        [&] {
            map = findNode<MapFarm>();
            grid = map ? map->getFarmMaxtrix() : nullptr;
            return !findNode<LoadingUI>() && grid && grid->getUserId() == friendId &&
                   !drawn<BarnItem>(FarmMetaType::Barn).empty();
        },
        "the friend's farm");
    barn = drawn<BarnItem>(FarmMetaType::Barn).front();
    driver.waitUntil([&] { return !barn->getBarn().horses.empty() && barn->getBarn().horses[0]->node; },
                     "the friend's foals");
    driver.sleep(4);
    const auto theirs = barn->getBarn().horses[0];
    driver.tap(barn->convertToWorldSpace({barn->getContentSize().width / 2, 40}));
    driver.tap(overFoal(*theirs));
    driver.sleep(1);
    EXPECT_EQ(exports, 1) << "nothing asked on a visited farm";
    EXPECT_EQ(serverFarm(friendId).foals.size(), 2u);
}

// A shield put on the barn stands over it until its time is up.
TEST_F(FarmFoalShop, AShieldStandsOverTheBarnForItsTime) {
    EXPECT_FALSE(barn->hasShield());
    auto& item = *server::farm::findItem(ownFarm(), barnId());
    item.shieldMetaId = kShieldRecipe;
    item.shieldUntil = server::wallTimeIn<std::chrono::seconds>() + 20;
    reload();
    driver.waitUntil([&] { return barn->hasShield(); }, "the shield");
    farmShot(driver, "barn-shield");
    driver.sleep(25);
    EXPECT_FALSE(barn->hasShield()) << "gone when its time is up";
}

// A newcomer's lesson on buying a foal: closing its panel opens the shop's horses, and the lesson ends when the foal
// let go over the barn is sold.
class FarmFoalLesson : public FarmFoalShop {
protected:
    void SetUp() override {
        driver.enterAsGuest();
        for (const char* learnt : {FarmFlag::IntroSeen, "key_harvesting", "key_seeding", "key_GROWUP"}) {
            QNSettingFarm::getInstance()->checkFlag(learnt, true);
        }
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node BarnItem");
        map = findNode<MapFarm>();
        grid = map->getFarmMaxtrix();
        barn = drawn<BarnItem>(FarmMetaType::Barn).front();
    }
};

TEST_F(FarmFoalLesson, BuyingAFoalThroughTheBarnEndsTheLesson) {
    play("wait key \"buyhorsesaction\"");
    EXPECT_EQ(QNSettingFarm::getInstance()->peekIdTuto(), FarmTutorialStep::BuyHorses);
    dragFoalOutOfTheShop(overBarn());
    driver.waitUntil([&] { return ownFarm().foals.size() == 1; }, "the foal bought");
    driver.waitUntil([&] { return QNSettingFarm::getInstance()->isFlag("key_shop"); }, "the lesson learnt");
    play("wait key \"eatingaction\"");
}

}  // namespace
}  // namespace tovin::test
