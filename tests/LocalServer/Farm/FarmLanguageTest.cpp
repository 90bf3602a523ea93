/*
 * Checks that the farm's texts exist in four languages and reach each player in the chosen one.
 * The first test reads the catalogues directly; the others go through a TestClient, set a language
 * with 10011/333 and read the names out of the server's messages. Those messages are read strictly
 * in order, so each layout string has to cover exactly the fields ahead of the names.
 */
#include "LocalServer/Farm/FarmBattleWeapons.h"
#include "LocalServer/Farm/FarmShopRules.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using FarmLanguage = ServerTest;

// Every name and description the farm's shop, storehouse, workshop and achievements show, with what it names.
std::vector<std::pair<std::string, farm::Names>> everyName() {
    // The label beside each text holds the kind and metaId, so a failure names the entry at once.
    std::vector<std::pair<std::string, farm::Names>> names;
    for (const auto& meta : farm::buildings()) names.emplace_back(fmt::format("building {}", meta.metaId), meta.names);
    for (const auto& meta : farm::seeds()) names.emplace_back(fmt::format("seed {}", meta.metaId), meta.names);
    for (const auto& meta : farm::tools()) names.emplace_back(fmt::format("tool {}", meta.metaId), meta.names);
    for (const auto& meta : farm::foals()) names.emplace_back(fmt::format("foal {}", meta.metaId), meta.names);
    for (const auto& meta : farm::recipes()) names.emplace_back(fmt::format("recipe {}", meta.metaId), meta.names);
    for (const auto& meta : farm::questMetas()) names.emplace_back(fmt::format("quest {}", meta.metaId), meta.names);
    return names;
}

// A Chinese or German text that repeats the English or Vietnamese one was never written.
TEST(FarmCatalogueTexts, EveryNameAndDescriptionIsWrittenInFourLanguages) {
    for (const auto& [what, names] : everyName()) {
        for (const Text& text : {names.name, names.description}) {
            SCOPED_TRACE(fmt::format("{}: {}", what, text.english));
            EXPECT_FALSE(text.english.empty());
            EXPECT_FALSE(text.vietnamese.empty());
            EXPECT_FALSE(text.chinese.empty());
            EXPECT_FALSE(text.german.empty());
            // Chinese must differ from both other texts, but German is compared with Vietnamese
            // alone: a German word may rightly equal the English one, as "Hammer" does.
            EXPECT_NE(text.chinese, text.english);
            EXPECT_NE(text.chinese, text.vietnamese);
            EXPECT_NE(text.german, text.vietnamese);
        }
    }
}

// The texts kept from one catalogue entry: name and description in the player's language, then the
// Vietnamese name.
struct Named {
    std::string own;
    std::string ownDescription;
    std::string vietnamese;
};

Named readNames(Message& message) {
    Named named;
    named.own = message.readStringUTF();
    named.ownDescription = message.readStringUTF();
    named.vietnamese = message.readStringUTF();
    // The fourth string is read and dropped, which leaves the message just past the entry's texts.
    message.readStringUTF();
    return named;
}

// The first entry of each catalogue, read up to its names.
std::vector<Named> firstNames(TestClient& client) {
    // The order of the reads below is the order of the names in the test's table: building, seed,
    // crop, tool, foal, quest, recipe. A catalogue added here needs its name at the same place
    // there.
    std::vector<Named> read;
    auto buildings = client.ask(10099, 90011);
    readLayout(buildings, "iiiill");
    read.push_back(readNames(buildings));
    // Seeds and crops share one layout, and wheat comes first in both, which is why the expected
    // names hold it twice.
    for (const int seedsOrCrops : {90021, 90022}) {
        auto seeds = client.ask(10099, seedsOrCrops);
        readLayout(seeds, "iill");
        read.push_back(readNames(seeds));
    }
    auto tools = client.ask(10099, 90016);
    readLayout(tools, "iiill");
    read.push_back(readNames(tools));
    auto foals = client.ask(10099, 90040);
    readLayout(foals, "iill");
    read.push_back(readNames(foals));
    auto quests = client.ask(10099, 90091);
    readLayout(quests, "iii");
    read.push_back(readNames(quests));
    auto recipes = client.ask(10099, 900991);
    readLayout(recipes, "iiii[iii]ll");
    read.push_back(readNames(recipes));
    return read;
}

TEST_F(FarmLanguage, EachPlayerReadsTheCatalogueInTheOwnLanguageBesideTheVietnamese) {
    const struct {
        int code;
        std::vector<std::string> names;
        std::string farmhouseSays;
    } cases[] = {
        {1, {"Farmhouse", "Wheat", "Wheat", "Hammer", "Foal", "Full sacks", "Bomb"}, "Where the farm is run from."},
        {2, {"Farmhouse", "Wheat", "Wheat", "Hammer", "Foal", "Full sacks", "Bomb"}, "Where the farm is run from."},
        {3, {"农舍", "小麦", "小麦", "锤子", "小马", "装满种子", "炸弹"}, "经营农场的地方。"},
        {4,
         {"Bauernhaus", "Weizen", "Weizen", "Hammer", "Fohlen", "Volle Säcke", "Bombe"},
         "Von hier aus wird der Hof geführt."},
    };
    // Codes 1 and 2 both expect the English texts, since the Vietnamese name travels beside them
    // in any case.
    for (const auto& [code, names, farmhouseSays] : cases) {
        SCOPED_TRACE(code);
        TestClient client(server(), fmt::format("device {}", code));
        client.send(10011, 333, code);
        // Changing the language makes the server send catalogues unasked; they are dropped here so
        // that they don't mix with the answers read next.
        client.takeAll();
        const auto read = firstNames(client);
        // The loop below indexes names by the position in read, so a difference in length has to
        // stop the test here.
        ASSERT_EQ(read.size(), names.size());
        for (std::size_t at = 0; at < read.size(); ++at) {
            EXPECT_EQ(read[at].own, names[at]);
            EXPECT_FALSE(read[at].vietnamese.empty());
        }
        EXPECT_EQ(read[0].ownDescription, farmhouseSays);
        EXPECT_EQ(read[0].vietnamese, "Nhà chính");
    }
}

TEST_F(FarmLanguage, AChangeOfLanguageBringsTheCatalogueAgainAndTheNoticesFollowIt) {
    TestClient client(server(), "device");
    client.takeAll();
    client.send(10011, 333, 4);
    auto buildings = client.take(10099, 90011);
    readLayout(buildings, "iiiill");
    EXPECT_EQ(readNames(buildings).own, "Bauernhaus");
    // The other catalogues are taken without being asked for: the change of language alone must
    // have brought them.
    for (const int catalogue : {90016, 90021, 90022, 90040, 90091, 900991}) client.take(10099, catalogue);

    // A new farm's first field is ripe: sown again with wheat, it ripens in two minutes.
    client.takeAll();
    auto farm = client.ask(10099, 90001, client.userId);
    // Skips the farm's own fields and its lists up to the plots, so that the count and the first
    // plot's id come next.
    readLayout(farm, "iiiiisii[i][iliiiiill][]");
    ASSERT_GT(farm.readCount(), 0);
    const std::int64_t plotId = farm.readLong();
    // The ripe crop has to come off first, as a field that is still sown refuses new seed.
    client.ask(10099, 90033, plotId);
    client.takeAll();
    client.ask(10099, 90032, 601, 6, plotId);
    client.takeAll();
    // Three minutes carry the clock past the two that wheat needs, so the notice is due by now.
    wait(std::chrono::minutes(3));
    auto notice = client.take(10099, 900001);
    readLayout(notice, "iii");
    EXPECT_EQ(notice.readStringUTF(), "Ein Feld ist reif.");
}

}  // namespace
}  // namespace tovin::server
