// Every request that the farm's panels and the market send has its handler on the built-in server: none comes back
// as "not available", whatever the server then makes of its values.
#include "LocalServer/Core/Protocol.h"
#include "LocalServer/Core/Refusals.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNFarmMessageFactory.h"
#include "Network/Market/QNMarketMessageFactory.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

// Sends the requests of the farm and the market one after another to the built-in server and fails
// for each that is answered as not served. A listener on the server's replies counts those answers
// in a field that the fixture shares with the sending loop. The loop sends, pauses, checks the
// count under the request's name and sets it back to zero. Refusals for other reasons leave the
// count alone, so the made-up ids and prices in the tables need not be valid. The listener must be
// in place before the guest enters, and is taken off again at the end.
QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

// Holds the listener, the count it raises and the loop that reads it. Both tests only supply a
// table of names and sending functions.
class ReviewServedRequests : public GameTest {
protected:
    // Installs the listener, then enters and walks to the farm, so the requests sent on the way
    // are counted as well. The farm must be open before a test begins, as the requests go out
    // through its managers.
    void SetUp() override {
        // The server hands its replies to the listener of the time a connection is made.
        driver.server().game().hub().clients.listenIn([this](const Message& reply) {
            // Replies pass three filters: the system command, its error code, and the wording of
            // the "not served" refusal. Ordinary answers and other errors drop out here.
            if (reply.getCommand() != static_cast<int>(server::Command::System)) return;
            if (reply.getSubcommand() != static_cast<int>(server::SystemCode::Error)) return;
            // A view onto the reply's own bytes, not a copy; it must not be kept beyond this call.
            const std::string_view body(reinterpret_cast<const char*>(reply.getBody().data()), reply.getBody().size());
            // Searches for the English wording anywhere in the body, so whatever stands around the
            // text does not matter. If the server sent this refusal without its English text, the
            // count would stay at zero and the tests would pass unnoticed.
            if (body.find(server::refusal::kNotServed.english) != std::string_view::npos) ++unserved;
        });
        driver.enterAsGuest();
        finishFarmTutorial();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI");
        // The count has to start at zero, or the first request of the table would be blamed for
        // something sent on the way. As a fatal check in SetUp it also keeps the test body from
        // running.
        ASSERT_EQ(unserved, 0) << "on the way to the farm";
    }

    // The listener captured this fixture, so the hub must let go of it before the fixture is
    // destroyed.
    void TearDown() override { driver.server().game().hub().clients.listenIn(nullptr); }

    // Runs the table in order against one server, so a request meets whatever state the earlier
    // ones left behind. A failure does not stop the loop: the remaining requests are still sent
    // and reported by name.
    void expectServed(const std::vector<std::pair<const char*, std::function<void()>>>& requests) {
        for (const auto& [name, send] : requests) {
            send();
            // The reply comes back after the send, so time has to pass before the count means
            // anything. An answer later than this pause would be counted under the next request's
            // name.
            driver.sleep(0.2F);
            EXPECT_EQ(unserved, 0) << name;
            // Cleared for the next request. If the second of three is not served, the count is 1
            // at its check, that name is reported, and the third again starts from 0 and passes.
            unserved = 0;
        }
    }

    // Number of "not served" replies since the last reset; raised by the listener, read and
    // cleared by expectServed().
    int unserved = 0;
};

// Covers what the player sets off in the panels and the market. To cover a new request, add a row
// with a name that tells it apart, since the name is all that a failure prints.
TEST_F(ReviewServedRequests, NoPanelOrMarketRequestIsLeftUnserved) {
    const int me = QNFarmManager::myUserId();
    // An empty list is enough for the requests that take horses, as only the presence of a handler
    // is judged. The table's functions capture it by reference, so it must outlive the call that
    // runs them.
    const List<GameHorseProfile> noHorses;
    // The functions are only stored here; nothing is sent until expectServed() calls them. Some go
    // through the farm manager's methods, others hand a factory's message straight to
    // sendRequest().
    const std::vector<std::pair<const char*, std::function<void()>>> requests{
        {"seed pack", [] { farm().buyFarmSeed(1, 6, 1); }},
        {"tool pack", [] { farm().buyFarmConsumableItem(21, 21, 1); }},
        {"building", [] { farm().buyFarmItem(401, 4, 10, 10, 0); }},
        {"upgrade", [] { farm().upgradeFarmItem(1); }},
        {"helper switch", [] { farm().updateFarmLock(1); }},
        {"quest claim", [me] { farm().claimFarmQuestReward(me, 1); }},
        {"production", [] { farm().addFarmProduction(1, 1); }},
        {"cancel", [] { farm().cancelProduceFarmItem(1); }},
        {"slot", [] { farm().expandFarmProduction(1); }},
        {"hurry", [] { farm().quickProduceFarmItem(1); }},
        {"stored goods", [] { farm().pullMyFarmVegeItemList(); }},
        {"products", [] { farm().pullFarmProductList(); }},
        {"shield", [] { farm().useFarmProduct(105, 5, 1); }},
        {"trap", [] { farm().putFarmProductUsageList(10, 101, 1); }},
        {"attack horses", [] { farm().pullAttackHorseList(); }},
        {"chosen horses", [&] { sendRequest(QNFarmMessageFactory::setAttackHorseList(noHorses)); }},
        {"friend attack", [&] { farm().startFarmBattleWithFame(noHorses, 1); }},
        {"target", [] { farm().pullFarmBattleTarget(1, 0); }},
        {"revenge target", [] { farm().pullFarmBattleRevengeTarget(1, 1); }},
        {"defender", [] { farm().setDefendHorse(1, 1); }},
        {"history", [me] { farm().pullFarmBattleHistory(me); }},
        {"gifts", [] { sendRequest(QNMarketMessageFactory::listHorseAsGift()); }},
        {"horses for sale", [] { sendRequest(QNMarketMessageFactory::getHorseAvailableForSaleMessage()); }},
        {"own horses", [] { sendRequest(GameHorseMessageFactory::getMyHorseListMessage()); }},
        {"combine", [&] { sendRequest(GameHorseMessageFactory::combineHorseMessage(1, noHorses)); }},
        {"slot prices", [] { sendRequest(QNMarketMessageFactory::getHorseShopExpandPrices()); }},
        {"unlock", [] { sendRequest(QNMarketMessageFactory::expandHorseShopSize()); }},
        {"sell to the game", [] { sendRequest(QNMarketMessageFactory::sellHorseToSystemMessage(1)); }},
        {"horse shop", [me] { sendRequest(QNMarketMessageFactory::getHorseInShopMessage(me)); }},
        {"fame shop", [me] { sendRequest(QNMarketMessageFactory::getFameInShopMessage(me)); }},
        {"farm shop", [me] { sendRequest(QNMarketMessageFactory::getFarmInShopMessage(me)); }},
        {"weapon shop", [me] { sendRequest(QNMarketMessageFactory::getWeaponInShopMessage(me)); }},
        {"horse ads", [] { sendRequest(QNMarketMessageFactory::getHorseInAdvertisementMessage(0, 100)); }},
        {"fame ads", [] { sendRequest(QNMarketMessageFactory::getFameInAdvertisementMessage(0, 100)); }},
        {"farm ads", [] { sendRequest(QNMarketMessageFactory::getFarmInAdvertisementMessage(0, 100)); }},
        {"weapon ads", [] { sendRequest(QNMarketMessageFactory::getWeaponInAdvertisementMessage(0, 100)); }},
        {"put horse", [] { sendRequest(QNMarketMessageFactory::putHorseInShopMessage(1, 100, 1, 0)); }},
        {"put fame", [] { sendRequest(QNMarketMessageFactory::putFameInShopMessage(10, 100, 1, 0)); }},
        {"put goods", [] { sendRequest(QNMarketMessageFactory::putFarmInShopMessage(7, 1, 10, 0, 100, 1, 0)); }},
        {"put weapon", [] { sendRequest(QNMarketMessageFactory::putWeaponInShopMessage(101, 1, 1, 100, 1, 0)); }},
        {"buy horse", [] { sendRequest(QNMarketMessageFactory::buyHorseInShopMessage(1)); }},
        {"buy fame", [] { sendRequest(QNMarketMessageFactory::buyFameInShopMessage(1)); }},
        {"buy goods", [] { sendRequest(QNMarketMessageFactory::buyFarmInShopMessage(1)); }},
        {"buy weapon", [] { sendRequest(QNMarketMessageFactory::buyWeaponInShopMessage(1)); }},
        {"take back horse", [] { sendRequest(QNMarketMessageFactory::removeHorseInShopMessage(1)); }},
        {"take back fame", [] { sendRequest(QNMarketMessageFactory::removeFameInShopMessage(1)); }},
        {"take back goods", [] { sendRequest(QNMarketMessageFactory::removeFarmInShopMessage(1)); }},
        {"take back weapon", [] { sendRequest(QNMarketMessageFactory::removeWeaponInShopMessage(1)); }},
        {"collect horse", [] { sendRequest(QNMarketMessageFactory::checkHorseInShopMessage(1)); }},
        {"collect fame", [] { sendRequest(QNMarketMessageFactory::checkFameInShopMessage(1)); }},
        {"collect goods", [] { sendRequest(QNMarketMessageFactory::checkFarmInShopMessage(1)); }},
        {"collect weapon", [] { sendRequest(QNMarketMessageFactory::checkWeaponInShopMessage(1)); }},
    };
    expectServed(requests);
}

// What the grid, the map, the loader and the heads-up display send on their own.
TEST_F(ReviewServedRequests, NoFarmWorldOrDisplayRequestIsLeftUnserved) {
    const int me = QNFarmManager::myUserId();
    const List<GameHorseProfile> noHorses;
    // The table is built for this call alone and lives until it returns, which is as long as its
    // functions are needed. The first row sends two requests under one name, so a failure there
    // may come from either of them.
    expectServed({
        {"clock and rates", [] { farm().syncTime(), farm().syncTimeKenRate(); }},
        {"catalogue", [] { farm().pullFarmMeta(); }},
        {"own farm", [] { farm().pullMyFarmData(); }},
        {"visited farm", [] { farm().pullFarmProfile(1); }},
        {"quests", [] { farm().pullMyFarmQuestList(); }},
        {"layout", [] { farm().updateFarmJson("{}"); }},
        {"land", [] { farm().expandFarmSize(1); }},
        {"move", [] { farm().updateFarmItemPosition(1, 40, 0, 0); }},
        {"tool", [] { farm().consumeFarmConsumableItem(21, 21, 1); }},
        {"sow", [] { farm().plantSeedOnDirt(1, 6, 1); }},
        {"harvest", [] { farm().harvestSeedOnDirt(1); }},
        {"friend harvest", [] { farm().harvestSeedOnFriendDirt(1, 1); }},
        {"plot helper", [] { farm().clearFarmLandHelpers(1); }},
        {"quick grow", [] { farm().quickGrowDirt(1); }},
        {"quick upgrade", [] { farm().quickUpgradeFarmItem(1); }},
        {"foal helper", [] { farm().clearFarmHorseHelperList(1); }},
        {"foal", [] { farm().buyFarmHorse(1, 1, 1, 0); }},
        {"export", [] { farm().exportFarmHorse(1); }},
        {"feed", [] { farm().feedFarmHorse(1, 1, 7); }},
        {"friend feed", [] { farm().feedFriendFarmHorse(1, 1, 1, 7); }},
        {"train", [] { farm().trainFarmHorse(1, 21, 21); }},
        {"friend train", [] { farm().trainFriendFarmHorse(1, 1, 21, 21); }},
        {"quick feed", [] { farm().quickFeedFarmHorse(1); }},
        {"quick train", [] { farm().quickTrainFarmHorse(1); }},
        {"quick sleep", [] { farm().quickSleepFarmHorse(1); }},
        {"workshop queue", [me] { farm().pullFarmProductionTaskList(me); }},
        {"workshop claim", [] { farm().claimFarmProductList(1); }},
        {"trap lifted", [me] { farm().removeFarmProductUsageList(me, 10, 101); }},
        {"next targets", [] { farm().pullFarmBattleNextTargetList(); }},
        {"attack", [&] { farm().startFarmBattle(noHorses, 1); }},
        {"revenge", [&] { farm().startFarmRevengeBattle(noHorses, 1); }},
        {"battle event", [] { farm().updateFarmBattleMiddleResult(1, 1, 3, 1, 1, false); }},
        {"battle end", [me] { farm().updateFarmBattleResult(1, me, 1, "", "", "", "", ""); }},
        {"revenge end", [me] { farm().updateFarmBattleRevengeResult(1, me, 1, "", "", "", "", ""); }},
        {"new raids", [me] { farm().pullFarmBattleHistoryNew(me); }},
        {"defender off", [] { farm().unsetDefendHorse(1); }},
    });
}

}  // namespace
}  // namespace tovin::test
