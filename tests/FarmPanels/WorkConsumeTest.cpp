/*
 * Plays the feeding of horses through its two dialogs, from choosing the main horse to the result
 * on the server. The fixture gives the player spare horses and fame, then opens the chooser; a tap
 * on a row there leads to the feeding dialog, where horses move between a candidate list and a
 * chosen list. Horses and fame exist on both sides, so the tests compare what the client shows
 * with what the server's hub holds. Fame has to be set on the server and pushed to the client, or
 * the two disagree, which one test uses on purpose.
 */
#include "Engine/Scene/Stage.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/Work/QNConsume.h"
#include "FarmPanels/Work/QNSelectConsume.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Market/MarketRules.h"
#include "LocalServer/Market/MarketShops.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNHorseManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

// The subcommand under which the hub sends a new fame total to the client, together with the Hall
// command.
constexpr int kFamePush = 400001;

// A player with three more spare horses than a newcomer has, and fame to feed two of them; the chooser open.
class WorkConsume : public GameTest {
protected:
    // Horses and fame are set up before the farm opens, and the chooser is ready only when it
    // lists as many horses as the server holds for the player.
    void SetUp() override {
        driver.enterAsGuest();
        finishFarmTutorial();
        me = QNFarmManager::myUserId();
        auto& hub = driver.server().game().hub();
        // Two dapple greys carry a first-level chestnut, the newest, past its next two levels on the farm's curve.
        const auto& fed = *std::ranges::find(server::breeds(), 6, &server::Breed::level);
        // Order matters: the two horses to be fed take places 0 and 1 of spares, and the later
        // main horse is added last, so spares.back() finds it.
        for (int i = 0; i < 2; ++i) spares.push_back(hub.horses.add(me, fed).id);
        spares.push_back(hub.horses.add(me, server::breeds().front()).id);
        // Exactly the price of feeding both, so a successful feed leaves a fame of 0.
        setFame(2 * static_cast<int>(fed.consumedTime()));
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI");
        findNode<FarmUI>()->showConsume();
        driver.waitUntil(
            [&] {
                auto* chooser = findNode<QNSelectConsume>();
                return chooser && chooser->getHorses().size() == owned();
            },
            "the horses to choose from");
    }

    // The stock takes a change, not a total, so the difference is passed: from 500 to 1 it is
    // -499. The push then tells the client the total, and the wait makes sure that later taps are
    // judged by the new value.
    void setFame(int fame) {
        auto& hub = driver.server().game().hub();
        server::market::MarketShops stock(hub.database);
        const server::market::Lot lot{server::market::kFameType, 0, 0};
        (void)stock.changeStock(me, lot, fame - stock.stock(me, server::market::kFameType, 0));
        hub.clients.send(me, server::Command::Hall, kFamePush, me, fame);
        driver.waitUntil([&] { return QNProfileManager::getInstance()->getMyProfile()->getFamePoint() == fame; },
                         "the fame on the client");
    }

    // Taps the row of a list of the dialog.
    template <class Dialog, class Row>
    void tapRow(Dialog& dialog, int listTag, int index) {
        const TableViewCell* cell = dialog.template getChildByTag<KVGridView>(listTag)->getCell(index);
        ASSERT_NE(cell, nullptr);
        // Row is the type of the icon in the cell, which differs between the candidate list and
        // the chosen list. The tap goes to the icon's centre, not the cell's.
        const Rect box = cell->template getChildByTag<Row>(1)->getWorldBox();
        driver.tap(Point{box.x + box.width / 2, box.y + box.height / 2});
    }

    std::size_t owned() { return driver.server().game().hub().horses.ownedBy(me).size(); }
    // Horses without a slot, counted on the server; the main horse is among them if it has no slot
    // either.
    std::size_t spareCount() {
        const auto horses = driver.server().game().hub().horses.ownedBy(me);
        return std::ranges::count(horses, server::kNoSlot, &server::Horse::slot);
    }

    int me = 0;
    std::vector<std::int64_t> spares;
};

TEST_F(WorkConsume, FeedingTwoSpareHorsesLevelsTheMainOneAndTakesTheirFame) {
    auto* chooser = findNode<QNSelectConsume>();
    const std::int64_t mainId = spares.back();
    ASSERT_EQ(chooser->getHorses().front()->horseId, mainId) << "the newest first";
    tapRow<QNSelectConsume, QNHorseConsume>(*chooser, QNSelectConsume::kListTag, 0);
    driver.waitUntil([&] { return findNode<QNConsume>() && !findNode<QNSelectConsume>(); }, "the feeding dialog");
    auto* dialog = findNode<QNConsume>();
    driver.sleep(0.5F);
    // The chestnut picked as main horse is itself a spare one, so one is taken off.
    const std::size_t candidates = spareCount() - 1;
    ASSERT_EQ(dialog->getCandidates().size(), candidates) << "neither the main horse nor those that race";

    for (const std::int64_t fed : {spares[0], spares[1]}) {
        // Fetched anew in each round, because the first tap takes a horse out of the list and
        // shifts the places of those behind it.
        const auto& candidates = dialog->getCandidates();
        const auto at = std::ranges::find(candidates, fed, &GameHorseProfile::horseId);
        ASSERT_NE(at, candidates.end());
        tapRow<QNConsume, QNHorseConsume>(*dialog, QNConsume::kCandidateListTag, int(at - candidates.begin()));
    }
    EXPECT_EQ(dialog->getChosen().size(), 2u);
    EXPECT_EQ(dialog->getCandidates().size(), candidates - 2);
    const std::size_t before = owned();
    const int levelBefore = QNHorseManager::getInstance()->getUserHorse(mainId)->level;
    ASSERT_GT(dialog->getGainLevels(), 0) << dialog->getGainExp() << " from level " << levelBefore;
    // Worked out before the feed is sent, since the dialog's gain belongs to the horses chosen at
    // this moment.
    const int promised = levelBefore + dialog->getGainLevels();

    play("tap picture \"farm/done.png\"");
    // Waits for any rise in level, so that a wrong level shows up in the exact comparison below
    // and not as a timeout.
    driver.waitUntil([&] { return QNHorseManager::getInstance()->getUserHorse(mainId)->level > levelBefore; },
                     "the main horse levelled");
    EXPECT_EQ(QNHorseManager::getInstance()->getUserHorse(mainId)->level, promised) << "as the dialog said";
    driver.waitUntil([&] { return QNProfileManager::getInstance()->getMyProfile()->getFamePoint() == 0; },
                     "the fame paid");
    EXPECT_EQ(owned(), before - 2) << "the two fed horses are gone";
    EXPECT_EQ(QNHorseManager::getInstance()->getUserHorses().size(), before - 2);
    // Time for the dialog to take in the new horse list; the fed horses must not reappear among
    // its candidates.
    driver.sleep(1);
    EXPECT_EQ(dialog->getCandidates().size(), candidates - 2);
    EXPECT_TRUE(dialog->getChosen().empty());
}

// One point of fame cannot pay for a horse, and the client knows it, so the message appears and
// the server's horses stay as they are. Before that, a horse is chosen and taken back to see where
// it lands.
TEST_F(WorkConsume, TooLittleFameSendsNothingAndATakenBackHorseGoesToTheEnd) {
    setFame(1);
    auto* chooser = findNode<QNSelectConsume>();
    tapRow<QNSelectConsume, QNHorseConsume>(*chooser, QNSelectConsume::kListTag, 0);
    driver.waitUntil([&] { return findNode<QNConsume>() != nullptr; }, "the feeding dialog");
    auto* dialog = findNode<QNConsume>();
    driver.sleep(0.5F);
    const std::int64_t first = dialog->getCandidates().front()->horseId;
    tapRow<QNConsume, QNHorseConsume>(*dialog, QNConsume::kCandidateListTag, 0);
    tapRow<QNConsume, QNHorseConsumeSelect>(*dialog, QNConsume::kChosenListTag, 0);
    EXPECT_EQ(dialog->getCandidates().back()->horseId, first);

    // The horse taken back now stands last, so this tap chooses a different one if there are
    // several candidates.
    tapRow<QNConsume, QNHorseConsume>(*dialog, QNConsume::kCandidateListTag, 0);
    play("tap picture \"farm/done.png\"\nwait key notfamepoint");
    const std::size_t before = owned();
    driver.sleep(1);
    EXPECT_EQ(owned(), before);
    EXPECT_EQ(dialog->getChosen().size(), 1u) << "kept for another try";
}

TEST_F(WorkConsume, ARefusedFeedShowsNoLevelUpAndAFreshHorseListKeepsTheChoice) {
    auto* chooser = findNode<QNSelectConsume>();
    tapRow<QNSelectConsume, QNHorseConsume>(*chooser, QNSelectConsume::kListTag, 0);
    driver.waitUntil([&] { return findNode<QNConsume>() != nullptr; }, "the feeding dialog");
    auto* dialog = findNode<QNConsume>();
    driver.sleep(0.5F);
    const std::size_t candidates = dialog->getCandidates().size();
    tapRow<QNConsume, QNHorseConsume>(*dialog, QNConsume::kCandidateListTag, 0);
    const std::int64_t chosen = dialog->getChosen().front()->horseId;

    // Asks for the horse list while a horse is chosen. The reply must not put that horse back
    // among the candidates, where it could be chosen a second time.
    sendRequest(GameHorseMessageFactory::getMyHorseListMessage());
    driver.sleep(1.5F);
    EXPECT_EQ(dialog->getCandidates().size(), candidates - 1);
    EXPECT_TRUE(
        std::ranges::none_of(dialog->getCandidates(), [&](const auto& horse) { return horse->horseId == chosen; }));

    // The server has spent the fame meanwhile, and refuses.
    server::market::MarketShops stock(driver.server().game().hub().database);
    (void)stock.changeStock(me, {server::market::kFameType, 0, 0}, -stock.stock(me, server::market::kFameType, 0));
    // The stock was changed without the push that setFame() sends, so the client still counts on
    // the old fame and lets the request go out.
    play("tap picture \"farm/done.png\"");
    driver.sleep(2);
    EXPECT_EQ(findNode<ParticleSystem>(dialog), nullptr) << "no level-up for a refusal";
    // The bracket is the number of horses in slots and the 1 is the main horse; the candidates
    // must make up the rest. With 6 owned and 2 in slots, that is 3 + 1 + 2.
    EXPECT_EQ(owned(), dialog->getCandidates().size() + 1 + (owned() - spareCount()));
}

TEST_F(WorkConsume, PressingAHorseShowsItsCardUntilTheFingerLifts) {
    // Lifted, the press is a tap too, which closes the chooser.
    const Ref<QNSelectConsume> chooser{findNode<QNSelectConsume>()};
    const TableViewCell* cell = chooser->getChildByTag<KVGridView>(QNSelectConsume::kListTag)->getCell(0);
    ASSERT_NE(cell, nullptr);
    const Point at = cell->getWorldBox().center();
    // Begins a touch without ending it, which the driver's tap would do, so the card can be looked
    // at while the finger is down.
    Stage::getInstance()->beginTouch(0, at);
    driver.sleep(0.5F);
    EXPECT_TRUE(chooser->getHorseInfo().isVisible());
    const Rect card = chooser->getHorseInfo().getWorldBox();
    EXPECT_LE(card.x + card.width, ui::kWidth) << "on screen";
    // From here the chooser may have left the scene; the reference held above keeps it alive for
    // the last check.
    Stage::getInstance()->endTouch(0, at);
    driver.frame();
    EXPECT_FALSE(chooser->getHorseInfo().isVisible());
}

}  // namespace
}  // namespace tovin::test
