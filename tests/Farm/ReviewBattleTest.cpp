// The battle on a real target's farm, reached through the real screens: what strikes move between the fighters, where a
// guard looks for attackers, what a bomb does to a workshop, where rewards and laid weapons are shown, and the parts of
// the farm that a tap or an upgrade should reach.
#include "Engine/Graphics/Sprite.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/LoadingUI.h"
#include "FarmWorld/BarnItem.h"
#include "FarmWorld/DefenderBase.h"
#include "FarmWorld/FreezeEffect.h"
#include "FarmWorld/HorseAttack.h"
#include "FarmWorld/MapFarm.h"
#include "FarmWorld/WaylayItem.h"
#include "FarmWorld/WeasponHouseItem.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Market/MarketShops.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/Model/FarmMetaType.h"
#include "Network/Farm/Model/QNFarmItemProductUsage.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNHorseManager.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Screen/Ui.h"
#include "tests/Farm/FarmScreen.h"

namespace tovin::test {
namespace {

constexpr Point kDropZone{850, 600};

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

class ReviewBattle : public FarmScreen {
protected:
    void SetUp() override {
        enterFarm("DirtItem");
        driver.waitUntil([] { return !farm().getAttackHorses().empty() && farm().getKENSearch() > 0; },
                         "the horses chosen and the price of a search");
    }

    FarmMatrix& attack() {
        findNode<FarmUI>()->attackTouchUpInsideAction();
        driver.waitUntil([&] { return !findNode<LoadingUI>() && mapLayer() && mapLayer()->getAttacker(); },
                         "attack mode");
        driver.waitUntil([&] { return !battleGrid().getItems().empty(); }, "the target's farm drawn");
        return battleGrid();
    }

    MapFarm* mapLayer() { return findNode<MapFarm>(); }
    FarmMatrix& battleGrid() { return *mapLayer()->getFarmMaxtrix(); }

    HorseAttack& setDownFirstHorse() {
        battleGrid().onEvent(farm().getAttackHorses().front()->horseId, 1);
        battleGrid().addAttackHorse(kDropZone);
        EXPECT_EQ(battleGrid().getAllAttackHorse().size(), 1u);
        return *battleGrid().getAllAttackHorse().front();
    }

    // A building of our own making, drawn on the grid at the cell under a point.
    template <class Item, class Cell>
    Ref<Item> build(Ref<Cell> cell, Point at) {
        cell->pos = battleGrid().getPosFormXY(at);
        Ref<Item> item;
        if constexpr (std::is_same_v<Item, DefenderBase>) {
            item = DefenderBase::create(cell, &battleGrid());
        } else {
            item = makeRef<Item>(cell);
        }
        battleGrid().addItem(item);
        item->updatePos(battleGrid().getXYFormPos(cell->pos, cell.get()), cell->pos);
        return item;
    }

    // A guard of the first chosen horse's kind, next to the drop zone.
    Ref<DefenderBase> guard() {
        auto cell = makeRef<QNDefender>();
        cell->id = 4'242;
        cell->metaid = 401;
        cell->w = cell->h = 2;
        cell->capacity = 3;
        cell->horseid = 99;
        cell->horsemetaid = farm().getAttackHorses().front()->metaId;
        cell->horseHP = 50;
        return build<DefenderBase>(cell, {850, 750});
    }

    std::vector<Sprite*> circles(Node& root, const std::string& picture) {
        std::vector<Sprite*> found;
        if (auto* sprite = dynamic_cast<Sprite*>(&root); sprite && sprite->shownPicture() == picture)
            found.push_back(sprite);
        for (const auto& child : root.getChildren()) {
            for (auto* sprite : circles(*child, picture)) found.push_back(sprite);
        }
        return found;
    }

    void sendInEvent(FarmMessageCode code, Ref<QNBaseModel> object) {
        mapLayer()->onProcessReceive(
            SceneEvent::create(MessageCommand::GameHall, static_cast<int>(code), std::move(object)));
    }
};

// A strike takes the guard's battle experience down to nothing at worst, and the attacker gains its whole worth; a
// strike taken gives the guard the whole worth and leaves the attacker nothing at worst.
TEST_F(ReviewBattle, AStrikeGivesItsWholeWorthOfExperienceAndTakesWhatIsThere) {
    attack();
    const auto defender = guard();
    auto& cell = defender->getDefender();
    defender->setIce(0, FarmMetaType::Ice, 1000);
    HorseAttack& horse = setDownFirstHorse();
    ASSERT_EQ(horse.getTargetCell(), defender->getCellRef());
    cell.battleExp = 1;
    const int hp = cell.hp;
    driver.waitUntil([&] { return cell.hp < hp; }, "the horse's first strike");
    const int worth = QNSettingFarm::getReduceEXP(hp - cell.hp);
    ASSERT_GT(worth, 1);
    EXPECT_EQ(cell.battleExp, 0);
    EXPECT_EQ(horse.getAttackEXP() - horse.getFullAttackEXP(), worth);

    horse.setAttackEXP(3);
    horse.reducedHP(30);
    EXPECT_EQ(horse.getAttackEXP(), 0);
    EXPECT_EQ(cell.battleExp, QNSettingFarm::getReduceEXP(30));
}

TEST_F(ReviewBattle, AFreezeCountsItsWholeSecondsDownToNoughtAndThenShowsNothing) {
    auto label = ui::bitmapLabel("", "fonts/bluefont.fnt").node();
    struct Case {
        float seconds;
        std::vector<std::string> shown;
    };
    for (const Case& test : {Case{3, {"2", "1", "0", ""}}, Case{2.5F, {"1", "0", ""}}, Case{0.5F, {""}}}) {
        float left = test.seconds;
        std::vector<std::string> shown;
        while (shown.empty() || !shown.back().empty()) {
            freeze_effect::countDown(label.get(), left, 1);
            shown.push_back(label->getString());
        }
        EXPECT_EQ(shown, test.shown) << test.seconds;
        EXPECT_EQ(left, 0);
    }
}

// The battle's scan and a guard's chase take the building's wide reach as well as the guard's own.
TEST_F(ReviewBattle, AGuardAnswersAnAttackerWithinTheBuildingsReachBeyondItsOwn) {
    attack();
    const auto defender = guard();
    const auto kind = QNHorseManager::getInstance()->getHorseMeta(defender->getDefender().horsemetaid);
    ASSERT_TRUE(kind);
    const float reach = 3 * Sprite::create("farm/circle_range.png")->getContentSize().width * 0.35F;
    const Point centre = defender->getPosition() + Point{0, defender->getContentSize().height / 2};
    const Point near = centre + Point{-(reach - 5), 0};
    ASSERT_GT(near.distanceTo(defender->getPosHorse()), static_cast<float>(kind->getRange()));
    EXPECT_TRUE(defender->isInRange(near, false));
    EXPECT_TRUE(defender->isInRange(near, true));
    EXPECT_FALSE(defender->isInRange(centre + Point{-(reach + 5), 0}, false));

    HorseAttack& horse = setDownFirstHorse();
    horse.stopAllActions();
    horse.setPosition(near);
    defender->setAttacked(horse);
    EXPECT_EQ(defender->getTarget(), &horse) << "the guard sets off";
    EXPECT_FALSE(defender->isInRange(near, true)) << "a guard already fighting is skipped by the scan";
}

TEST_F(ReviewBattle, ABombOnAWorkshopShakesItShowsItsStrengthAndTakesItsShare) {
    attack();
    driver.waitUntil([] { return farm().getItemRecipeMeta(1) != nullptr; }, "the workshop's recipes");
    auto cell = makeRef<QNWeasponHouse>();
    cell->id = 7'001;
    cell->metaid = 3'201;
    cell->w = cell->h = 2;
    cell->hp = cell->maxHp = 900;
    cell->image = "workshop1";
    const auto workshop = build<WeasponHouseItem>(cell, {1500, 1400});
    battleGrid().onEvent(1, FarmMetaType::Bomb);
    battleGrid().addAttackHorse(workshop->getPosBattle());
    driver.waitUntil([&] { return cell->hp < 900; }, "the blast");
    EXPECT_TRUE(workshop->isUnderAttack()) << "its bar shows and it falls when nothing is left";
}

// A horse won in a battle leaves the defender's barn, and its reward flies from there.
TEST_F(ReviewBattle, AHorseWonLeavesTheBarnAndAPlotsStarFliesFromThePlot) {
    attack();
    BarnItem* barn = nullptr;
    for (const auto& item : battleGrid().getItems()) {
        if (auto* found = dynamic_cast<BarnItem*>(item.get())) barn = found;
    }
    ASSERT_TRUE(barn);
    const auto& horses = static_cast<QNBarn&>(barn->getCellInfo()).horses;
    ASSERT_FALSE(horses.empty());
    const int foal = horses.front()->id;
    const int barnId = barn->getCellInfo().id;
    sendInEvent(
        FarmMessageCode::UPDATE_FARM_BATTLE_MIDDLE_RESULT,
        ResultList::of(4, 0, std::int64_t{barnId}, true, 0, 1, horses.front()->metaid, std::int64_t{foal}, 1, 1));
    EXPECT_EQ(barn->getHorse(foal), nullptr);
    EXPECT_EQ(findNode<FarmUI>()->getStarsShown(), 1);
}

// Where the answer to a laid weapon starts its animation: the weapon's own cell, whichever item was drawn last.
TEST_F(ReviewBattle, ALaidWeaponIsShownWhereItLiesAndNowhereWhenOffTheGrid) {
    std::vector<int> free;
    for (int cell = 1; cell < 30 * 30 && free.size() < 2; ++cell) {
        if (battleGrid().getLayout().matrix[cell] == 0) free.push_back(cell);
    }
    ASSERT_EQ(free.size(), 2u);
    const auto usageAt = [](int pos) {
        auto usage = makeRef<QNFarmItemProductUsage>();
        usage->setUserId(QNFarmManager::myUserId());
        usage->setMetaType(FarmMetaType::Bomb);
        usage->setMetaId(1);
        usage->setPos(pos);
        return usage;
    };
    const Point first = battleGrid().getPosUI(battleGrid().getXYFormPos(free[0]));
    struct Case {
        int pos;
        Point shown;
    };
    for (const Case& test :
         {Case{free[0], first}, Case{free[1], battleGrid().getPosUI(battleGrid().getXYFormPos(free[1]))},
          Case{free[0], first}, Case{-1, {-1, -1}}}) {
        const Point shown = battleGrid().addWeaspon(*usageAt(test.pos));
        EXPECT_NEAR(shown.x, test.shown.x, 1) << test.pos;
        EXPECT_NEAR(shown.y, test.shown.y, 1) << test.pos;
    }
}

// A cloud hangs over the farm and lets taps through; the hint circle of a free cell stands on that cell.
TEST_F(ReviewBattle, ACloudTakesNoTapAndTheFreeCellHintCircleStandsOnTheFreeCell) {
    const Point hint = battleGrid().getPosTuto(0);
    ASSERT_GE(hint.x, 0);
    auto cloud = makeRef<QNCell>();
    cloud->type = FarmMetaType::Cloud;
    cloud->image = "cloud1";
    cloud->w = cloud->h = 1;
    cloud->pos = battleGrid().getPosFormXY(hint);
    cloud->lastUpgrade = static_cast<int>(QNSettingFarm::getInstance()->timenow());
    cloud->totalUpgrade = 600;
    battleGrid().addPlacedWeapon(cloud, false);
    const Ref<FarmItem> drawn = battleGrid().getItems().back();
    ASSERT_TRUE(dynamic_cast<CloudItem*>(drawn.get()));
    const Rect box = drawn->getBoundingBox();
    Touch touch(1, battleGrid().convertToWorldSpace({box.x + box.width / 2, box.y + box.height / 2}));
    EXPECT_NE(battleGrid().getTouchInItem(touch), drawn);

    battleGrid().addCircleAttack(-3, "farm/weaattack.png");
    const auto shown = circles(battleGrid(), "farm/weaattack.png");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->getPosition(), hint);
}

// A defender building under upgrade shows its building site until the next level is reported, then bursts out anew.
TEST_F(ReviewBattle, ADefenderUnderUpgradeShowsItsSiteUntilTheNextLevel) {
    const auto defender = guard();
    QNFarmItem upgrading;
    upgrading.setItemID(defender->getCellInfo().id);
    upgrading.setMetaType(FarmMetaType::Defender);
    upgrading.setMetaId(defender->getCellInfo().metaid);
    upgrading.setUpgradeTime(QNSettingFarm::getInstance()->timenow());
    battleGrid().upgrade(upgrading);
    EXPECT_TRUE(defender->isUpgrading());
    driver.sleep(2);
    EXPECT_TRUE(defender->isUpgrading()) << "until the server names the next level";
    defender->getCellInfo().metaChanged = 1;
    driver.sleep(1.5F);
    EXPECT_FALSE(defender->isUpgrading());
    EXPECT_TRUE(defender->getLevelUp()->isVisible());
}

// A horse and a bomb, and the battle stopped before anything falls: the server's result has no star, the horse takes
// the loss and the bomb is spent.
TEST_F(ReviewBattle, AnAttackWithAHorseAndABombStoppedAtOnceEndsWithoutAStar) {
    server::market::MarketShops held(driver.server().game().hub().database);
    const int me = QNFarmManager::myUserId();
    (void)held.changeStock(me, {FarmMetaType::Bomb, 1, 0}, 1);
    attack();
    driver.waitUntil([] { return farm().getItemRecipeMeta(1) != nullptr; }, "the workshop's recipes");
    const int bombs = held.stock(me, FarmMetaType::Bomb, 1);
    HorseAttack& horse = setDownFirstHorse();
    battleGrid().onEvent(1, FarmMetaType::Bomb);
    battleGrid().addAttackHorse(kDropZone + Point{400, 300});
    driver.waitUntil([] { return farm().getBattleID() > 0; }, "the server's battle id");
    driver.waitUntil([&] { return battleGrid().getAttackWeaLost() == "101:1:1"; }, "the bomb's blast");
    findNode<FarmUI>()->endbattletutoTouchUpInsideAction();
    driver.waitUntil([&] { return horse.getWin() != -1; }, "the result");
    EXPECT_EQ(findNode<FarmUI>()->getStarsShown(), 0);
    EXPECT_EQ(horse.getWin(), 0) << "the horse takes the loss";
    EXPECT_EQ(held.stock(me, FarmMetaType::Bomb, 1), bombs - 1);
}

}  // namespace
}  // namespace tovin::test
