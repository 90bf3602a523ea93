#include "Engine/Controls/Button.h"
#include "FarmPanels/ActionEXP.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/MapFarmScene.h"
#include "FarmPanels/Shop/QNFarmShop.h"
#include "FarmPanels/Tutorial/QNFarmIntro.h"
#include "FarmPanels/Tutorial/QNFarmScareCrow.h"
#include "FarmPanels/Tutorial/QNFarmTuto.h"
#include "FarmWorld/DirtItem.h"
#include "FarmWorld/MapFarm.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/Model/QNFarmItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSceneCallback.h"
#include "Screen/Ui.h"
#include "tests/Farm/FarmShots.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

using Step = FarmTutorialStep;

class FarmTutorial : public GameTest {
protected:
    void enterFarm() {
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
    }

    static Point middleOf(const Node& node) {
        const Rect box = node.getWorldBox();
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    std::vector<DirtItem*> fields() const {
        std::vector<DirtItem*> found;
        for (const auto& item : findNode<MapFarm>()->getFarmMaxtrix()->getItems()) {
            if (auto* plot = dynamic_cast<DirtItem*>(item.get())) found.push_back(plot);
        }
        return found;
    }

    void dragIconOnto(DirtItem& field) {
        driver.tap(middleOf(field));
        auto* bar = &findNode<FarmUI>()->getOptionBar();
        driver.waitUntil([&] { return bar->isVisible(); }, "the option bar");
        auto* icon = findNode<QNItemControl>(bar);
        ASSERT_NE(icon, nullptr);
        driver.drag(middleOf(*icon), middleOf(field));
    }

    // The step on the panel, once it has popped up, and the words of the guide beside it.
    void expectPanel(int step, const std::string& titleKey, const std::string& actionKey) {
        SCOPED_TRACE(titleKey);
        auto* panel = findNode<QNFarmTuto>();
        ASSERT_NE(panel, nullptr);
        driver.waitUntil([&] { return panel->isShown() && panel->getStep() == step; }, "the step's panel");
        play("wait text \"" + ui::text(titleKey) + "\"\nwait text \"" + ui::text(actionKey) + "\"");
    }

    void expectGuide(const std::string& key) { play("wait text \"" + ui::text(key) + "\""); }

    static bool flag(const char* key) { return QNSettingFarm::getInstance()->isFlag(key); }

    // For looking at the pages: TOVIN_FARM_SHOTS names a folder to take them into.
    void shot(const std::string& name) { farmShot(driver, name); }
};

TEST_F(FarmTutorial, ANewPlayerIsLedFromTheIntroThroughEachStepToTheEndPage) {
    useFarmLanguage();
    driver.enterAsGuest();
    enterFarm();
    // Two pages: a tap turns the first, the next closes the intro.
    play(
        "wait node QNFarmIntro\nwait key \"intro1\"\ntap 480 100\nwait key \"intro2\"\ntap 480 100\n"
        "wait gone node QNFarmIntro");
    EXPECT_TRUE(flag(FarmFlag::IntroSeen));

    expectPanel(Step::Harvesting, "harvesting", "harvestingaction");
    shot("harvesting");
    auto plots = fields();
    ASSERT_EQ(plots.size(), 3u);
    driver.waitUntil([&] { return plots[0]->getStage() == DirtStage::Ripe; }, "the ripe field");
    dragIconOnto(*plots[0]);
    // Watched from the drag on, since the flight may be over by the time the next panel has popped up.
    driver.waitUntil([&] { return findNode<ActionItemAnim>() != nullptr; }, "the wheat to fly into the storehouse");
    expectPanel(Step::Sowing, "seeding", "seedingaction");
    shot("seeding");
    EXPECT_TRUE(flag("key_harvesting")) << "done once the server reaped it";

    dragIconOnto(*plots[1]);
    expectPanel(Step::GrowingCrops, "cropsmultiply", "seedneed");
    shot("cropsmultiply");
    // The lesson without a task ends when its panel is closed.
    auto* panel = findNode<QNFarmTuto>();
    driver.tap(middleOf(*findNode<Button>(panel)));
    expectPanel(Step::BuyHorses, "buyhorses", "buyhorsesaction");
    shot("buyhorses");
    EXPECT_TRUE(flag("key_GROWUP"));

    // Buying and feeding a horse are the shop's and the barn's to report.
    auto* display = findNode<FarmUI>();
    display->finishTuto(Step::BuyHorses);
    expectPanel(Step::Feeding, "eating", "eatingaction");
    shot("eating");
    display->finishTuto(Step::Feeding);
    expectGuide("tutoattack");
    shot("attack");
    EXPECT_EQ(QNSettingFarm::getInstance()->peekIdTuto(), Step::Attack);

    // The attack button rides out to a target; the battle's start, here when the time to prepare runs out, ends the
    // lesson, and the next display asks for the hero.
    play("tap picture \"farm/attack.png\"\nwait node LoadingUI\nwait gone node LoadingUI");
    auto* attackView = findNode<FarmUI>();
    ASSERT_NE(attackView, nullptr);
    EXPECT_TRUE(attackView->getAttacker());
    shot("attackview");
    EXPECT_FALSE(flag("key_attack")) << "not before the battle starts";
    driver.waitUntil([&] { return attackView->getStartBattle(); }, "the battle's start");
    EXPECT_TRUE(flag("key_attack"));
    EXPECT_EQ(QNSettingFarm::getInstance()->peekIdTuto(), Step::Hero) << "the hero waits for the next display";
    dynamic_cast<MapFarmScene*>(MainScene::running())->goFriend(QNFarmManager::myUserId());
    play("wait gone node LoadingUI");
    expectGuide("buyhero");
    shot("hero");

    // Looking ahead leaves the end page due; the tutorial then shows it once.
    EXPECT_EQ(QNSettingFarm::getInstance()->peekIdTuto(), Step::Hero);
    auto* shop = findNode<QNFarmShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isShown()) << "the hero lesson opens the shop on its horses";
    EXPECT_TRUE(shop->getList(QNFarmShop::kHorseTab).isVisible());
    // Closing the shop ends the lesson.
    play("sleep 0.5\ntap picture \"farm/button_shop.png\"");
    EXPECT_TRUE(flag("key_hero"));
    EXPECT_EQ(QNSettingFarm::getInstance()->peekIdTuto(), Step::None) << "the end page has been taken";
    play("wait node QNFarmIntroEnd\nwait key \"endintro\"");
    shot("end");
    play("tap 480 100\nsleep 0.5");
    EXPECT_NE(findNode<QNFarmIntroEnd>(), nullptr) << "a first tap leaves the end page up";
    play("tap 480 100\nwait gone node QNFarmIntroEnd");
}

// The horse lessons end when the server confirms them, each in its turn.
TEST_F(FarmTutorial, AHorseBoughtAndThenFedAreLearntWhenTheServerSaysSo) {
    driver.enterAsGuest();
    for (const char* learnt : {FarmFlag::IntroSeen, "key_harvesting", "key_seeding", "key_GROWUP"}) {
        QNSettingFarm::getInstance()->checkFlag(learnt, true);
    }
    enterFarm();
    expectPanel(Step::BuyHorses, "buyhorses", "buyhorsesaction");
    const auto fed = [](bool ok) {
        postSceneEvent(MessageCommand::GameHall, FarmMessageCode::FEED_FARM_HORSE,
                       ResultList::of(std::int64_t{77}, 0, ok));
    };
    const auto bought = [](int metaType) {
        auto item = makeRef<QNFarmItem>();
        item->setItemID(88);
        item->setMetaType(metaType);
        item->setPosX(-1);
        postSceneEvent(MessageCommand::GameHall, FarmMessageCode::BUY_FARM_ITEM, ResultList::of(-1, true, item, 0));
    };
    fed(true);
    bought(FarmMetaType::Plot);
    driver.sleep(0.5F);
    EXPECT_FALSE(flag("key_eating")) << "feeding is not yet the lesson";
    EXPECT_FALSE(flag("key_shop")) << "a field is not a horse";

    bought(FarmMetaType::Horse);
    // The lesson's end opens the shop on its horses again; the next lesson waits beside it until it closes.
    play("sleep 0.5\ntap picture \"farm/button_shop.png\"");
    expectPanel(Step::Feeding, "eating", "eatingaction");
    EXPECT_TRUE(flag("key_shop"));
    fed(false);
    driver.sleep(0.5F);
    EXPECT_FALSE(flag("key_eating")) << "a refused meal teaches nothing";
    fed(true);
    expectGuide("tutoattack");
    EXPECT_TRUE(flag("key_eating"));
}

TEST_F(FarmTutorial, AwayFromABeginnersOwnFarmTheFarmingLessonsCountAsLearntAndTheAttackIsNext) {
    driver.enterAsGuest();
    QNSettingFarm::getInstance()->checkFlag(FarmFlag::IntroSeen, true);
    enterFarm();
    // A farm that is not the player's own.
    auto visited = makeRef<FarmUI>(QNFarmManager::myUserId() + 1, false, false);
    findNode<FarmUI>()->getParent()->addChild(visited, 2);
    for (const char* learnt : {"key_harvesting", "key_seeding", "key_GROWUP", "key_shop", "key_eating"}) {
        EXPECT_TRUE(flag(learnt)) << learnt;
    }
    EXPECT_EQ(QNSettingFarm::getInstance()->peekIdTuto(), Step::Attack) << "the tutorial goes on";
    expectGuide("tutoattack");
}

bool meet(const Rect& one, const Rect& other) {
    const Rect both = one.intersected(other);
    return both.width > 0 && both.height > 0;
}

// The lesson steps aside while the shop is open, and comes back when it closes.
TEST_F(FarmTutorial, TheLessonPanelStandsClearOfTheOpenShop) {
    useFarmLanguage();
    driver.enterAsGuest();
    for (const char* learnt : {FarmFlag::IntroSeen, "key_harvesting", "key_seeding", "key_GROWUP"}) {
        QNSettingFarm::getInstance()->checkFlag(learnt, true);
    }
    enterFarm();
    expectPanel(Step::BuyHorses, "buyhorses", "buyhorsesaction");
    auto* panel = findNode<QNFarmTuto>();
    auto* shop = findNode<QNFarmShop>();
    ASSERT_NE(shop, nullptr);
    const auto apart = [&] { return !meet(panel->getWorldBox(), shop->getWorldBox()) || !panel->isVisible(); };
    play("tap picture \"farm/button_shop.png\"\nsleep 1");
    shot("lesson-shop");
    EXPECT_TRUE(shop->isShown());
    EXPECT_TRUE(apart()) << "the lesson steps aside";
    expectGuide("buyhorsesaction");
    play("tap picture \"farm/button_shop.png\"\nsleep 1");
    EXPECT_FALSE(shop->isShown());
    EXPECT_TRUE(panel->isShown() && panel->getStep() == Step::BuyHorses) << "and comes back when the shop closes";
    EXPECT_EQ(panel->getPosition(), QNFarmTuto::kShownAt);
}

// A field's bubble opened where the lesson's panel stands is read first: the panel waits aside, on its step, and
// comes back once the bubble has gone.
TEST_F(FarmTutorial, TheLessonPanelWaitsAsideWhileAFieldsBubbleStandsWhereItWould) {
    driver.enterAsGuest();
    for (const char* learnt : {FarmFlag::IntroSeen, "key_harvesting"}) {
        QNSettingFarm::getInstance()->checkFlag(learnt, true);
    }
    enterFarm();
    expectPanel(Step::Sowing, "seeding", "seedingaction");
    auto plots = fields();
    ASSERT_EQ(plots.size(), 3u);
    dragIconOnto(*plots[1]);
    expectPanel(Step::GrowingCrops, "cropsmultiply", "seedneed");
    auto* panel = findNode<QNFarmTuto>();
    const Size size = QNFarmTuto::kSize;
    const Rect lesson = Rect::of(QNFarmTuto::kShownAt - Point{size.width / 2, size.height / 2}, size);
    auto& bubble = findNode<FarmUI>()->getStatusBubble();
    driver.tap(middleOf(*plots[1]));
    driver.waitUntil([&] { return bubble.isVisible(); }, "the field's bubble");
    ASSERT_TRUE(meet(bubble.getWorldBox(), lesson)) << "the bubble stands where the panel would";
    driver.waitUntil([&] { return panel->isAside(); }, "the panel to wait aside");
    driver.sleep(1);
    EXPECT_FALSE(meet(bubble.getWorldBox(), panel->getWorldBox()));
    shot("lesson-field-bubble");
    driver.tap({600, 120});
    driver.waitUntil([&] { return !bubble.isVisible(); }, "the bubble to go");
    driver.waitUntil([&] { return panel->isShown(); }, "the panel back");
    EXPECT_EQ(panel->getStep(), Step::GrowingCrops);
}

// The guide's bubble stays on the screen while the farm moves under it: the map brings what each lesson points at,
// the new foal's yard or the field, out from under the bubble.
TEST_F(FarmTutorial, WhatALessonPointsAtIsNotUnderTheGuidesBubble) {
    useFarmLanguage();
    driver.enterAsGuest();
    struct Case {
        int step;
        std::vector<const char*> learnt;
        int type;
    };
    const Case cases[] = {
        {Step::Harvesting, {FarmFlag::IntroSeen}, FarmMetaType::Plot},
        {Step::Feeding,
         {FarmFlag::IntroSeen, "key_harvesting", "key_seeding", "key_GROWUP", "key_shop"},
         FarmMetaType::Barn},
    };
    for (const auto& [step, learnt, type] : cases) {
        SCOPED_TRACE(step);
        for (const char* key : learnt) QNSettingFarm::getInstance()->checkFlag(key, true);
        enterFarm();
        driver.waitUntil([&] { return findNode<QNFarmTuto>() && findNode<QNFarmTuto>()->getStep() == step; },
                         "the lesson");
        driver.sleep(1);
        shot("guide-clear-" + std::to_string(step));
        const Rect bubble = findNode<FarmUI>()->guideBubble();
        ASSERT_GT(bubble.width, 0) << "the guide speaks";
        const FarmItem* target = nullptr;
        for (const auto& item : findNode<MapFarm>()->getFarmMaxtrix()->getItems()) {
            if (!target && item->getCellInfo().type == type) target = item.get();
        }
        ASSERT_NE(target, nullptr);
        EXPECT_FALSE(meet(target->getWorldBox(), bubble)) << "the lesson's object is in sight";
        auto* panel = findNode<QNFarmTuto>();
        driver.waitUntil([&] { return panel->getScaleX() == 1; }, "the lesson's panel");
        EXPECT_FALSE(meet(findNode<Button>(panel)->getWorldBox(), bubble)) << "the panel's door is on the bubble";
        const Rect screen{0, 0, ui::kWidth, ui::kHeight};
        EXPECT_EQ(target->getWorldBox().intersected(screen), target->getWorldBox()) << "and on the screen";
        // The key puts the lesson's panel away first, and then leaves.
        play("back\nsleep 1\nback\nwait scene MainMenuScene");
    }
}

// A panel opened over the guide's bubble would cut its words: the guide waits out of sight until it closes.
TEST_F(FarmTutorial, TheGuideStepsAsideWhileAPanelCoversItsBubble) {
    useFarmLanguage();
    driver.enterAsGuest();
    for (const char* learnt : {FarmFlag::IntroSeen, "key_harvesting", "key_seeding", "key_GROWUP"}) {
        QNSettingFarm::getInstance()->checkFlag(learnt, true);
    }
    enterFarm();
    expectPanel(Step::BuyHorses, "buyhorses", "buyhorsesaction");
    auto* guide = findNode<QNFarmScareCrow>();
    ASSERT_NE(guide, nullptr);
    driver.sleep(1);
    EXPECT_TRUE(guide->isVisible());
    auto* display = findNode<FarmUI>();
    display->showHistoryBattle();
    driver.sleep(1);
    shot("guide-aside");
    EXPECT_FALSE(guide->isVisible()) << "the report covers the bubble";
    display->hideHistoryBattle();
    driver.sleep(1);
    EXPECT_TRUE(guide->isVisible()) << "and the guide is back once it closes";
}

// One drag of the seed over two bare fields sows both; the second sowing is no lesson, and marks none unseen.
TEST_F(FarmTutorial, OneSowingDragOverSeveralFieldsEndsTheSowingLessonOnly) {
    driver.enterAsGuest();
    for (const char* learnt : {FarmFlag::IntroSeen, "key_harvesting"}) {
        QNSettingFarm::getInstance()->checkFlag(learnt, true);
    }
    enterFarm();
    expectPanel(Step::Sowing, "seeding", "seedingaction");
    auto plots = fields();
    ASSERT_EQ(plots.size(), 3u);
    driver.tap(middleOf(*plots[1]));
    auto* bar = &findNode<FarmUI>()->getOptionBar();
    driver.waitUntil([&] { return bar->isVisible(); }, "the option bar");
    auto* icon = findNode<QNItemControl>(bar);
    ASSERT_NE(icon, nullptr);
    auto& stage = *Stage::getInstance();
    constexpr int kFinger = 3;
    Point at = middleOf(*icon);
    stage.beginTouch(kFinger, at);
    for (const auto* field : {plots[1], plots[2]}) {
        const Point from = at;
        for (int step = 1; step <= 10; ++step) {
            driver.frame();
            at = lerp(from, middleOf(*field), static_cast<float>(step) / 10);
            stage.moveTouch(kFinger, at);
        }
        driver.sleep(0.2F);
    }
    stage.endTouch(kFinger, at);
    driver.waitUntil(
        [&] { return plots[1]->getStage() != DirtStage::Empty && plots[2]->getStage() != DirtStage::Empty; },
        "both fields sown");
    driver.sleep(1.5F);
    EXPECT_TRUE(flag("key_seeding"));
    EXPECT_FALSE(flag("key_GROWUP")) << "the lesson on crops that multiply has not been seen";
    EXPECT_EQ(QNSettingFarm::getInstance()->peekIdTuto(), Step::GrowingCrops);
    expectPanel(Step::GrowingCrops, "cropsmultiply", "seedneed");
    EXPECT_FALSE(findNode<QNFarmShop>()->isShown()) << "the foal shop waits for its own lesson";
    shot("sown-two-fields");
}

// The guide's bubble opens the lesson's panel only for a lesson that has one: the attack lesson has none.
TEST_F(FarmTutorial, TheAttackLessonsGuideOpensNoPanel) {
    driver.enterAsGuest();
    for (const char* learnt : {FarmFlag::IntroSeen, "key_harvesting", "key_seeding", "key_GROWUP", "key_shop"}) {
        QNSettingFarm::getInstance()->checkFlag(learnt, true);
    }
    enterFarm();
    expectPanel(Step::Feeding, "eating", "eatingaction");
    findNode<FarmUI>()->finishTuto(Step::Feeding);
    expectGuide("tutoattack");
    auto* panel = findNode<QNFarmTuto>();
    driver.waitUntil([&] { return !panel->isShown(); }, "the feeding panel gone");
    driver.sleep(1);
    driver.tap(Target::picture("farm/tuto/callout.png"));
    driver.sleep(1);
    EXPECT_FALSE(panel->isShown()) << "no reaping scene for the attack";
    shot("attack-callout");
    EXPECT_EQ(QNSettingFarm::getInstance()->peekIdTuto(), Step::Attack);
}

}  // namespace
}  // namespace tovin::test
