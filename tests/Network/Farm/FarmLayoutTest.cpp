/*
 * Checks how QNMapObject builds the farm map from the matrix in the settings, from a stored
 * document and from server lists, and what it writes back. Stored text goes through
 * parseCompressed, plain JSON through readDocument, and writeBack sends the natural objects as
 * request 90003. Server lists take another path: the farm manager hears them, and mergeOwnFarm
 * then carries its models into the layout, as often as wanted. Bad input is expected to cost a
 * cell, a picture or the whole document, depending on where it sits.
 */
#include "Engine/Services/Codec.h"
#include "Engine/Services/Files.h"
#include "Network/Farm/Layout/QNMapObject.h"
#include "Support/QNFileCacheManager.h"
#include "tests/Fixtures/TempFolder.h"
#include "tests/Network/Farm/FarmFixture.h"

namespace tovin::test::farming {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FarmLayout : public FarmTest {
protected:
    // Dumps of rejected documents go below the writable path, so each test gets a folder of its
    // own. The destructor shuts the file cache down while that folder still exists.
    FarmLayout() { Files::setWritablePath(folder.path()); }
    ~FarmLayout() override { QNFileCacheManager::getInstance()->shutdown(); }

    // The order matters on an empty layout: a horse goes into its barn and a dirt onto its land,
    // so the items have to be there first. Removal comes before all updates and clears out what
    // the server no longer lists.
    void mergeOwnFarm() {
        layout->checkAndRemoveItems(farm.getFarmItems(kMe, 0), farm.getFarmHorses(kMe));
        for (const auto& each : farm.getFarmItems(kMe, 0)) layout->updateItem(*each);
        for (const auto& each : farm.getFarmHorses(kMe)) layout->updateHorse(*each);
        for (const auto& each : farm.getFarmDirts(kMe)) layout->updateDirt(*each);
        for (const auto& each : farm.getFarmProductUsages(kMe)) layout->updateProductUse(*each);
    }

    TempFolder folder;
    Ref<QNMapObject> layout = makeRef<QNMapObject>();
};

TEST_F(FarmLayout, MatrixComesFromTheSettingsOrIsTheDefault) {
    layout->loadMatrix();
    layout->unlockLands({3005});
    for (const auto& [index, value] : {std::pair(9, 0), {13, 3010}, {173, -13009}, {873, -2}, {899, -1}}) {
        EXPECT_EQ(layout->matrix.at(index), value) << index;
    }
    // Line breaks do not count as entries, an empty entry and the unreadable x become 0, and the
    // cells behind the last entry are -1. That gives 1, 2, 0, 0, -2 and then -1.
    settings.setMatrix(codec::compressToText("1,\n2,,x,-2,\n"));
    layout->loadMatrix();
    EXPECT_THAT(std::span(layout->matrix).first(6), ElementsAre(1, 2, 0, 0, -2, -1));
}

TEST_F(FarmLayout, OnlyNaturalObjectsOfTheOwnFarmAreWrittenBack) {
    settings.setStoneName("snowy");
    // The house and the item of type 2 are there to be left out of the text. Both oaks share the
    // id -5000, so only the cell can tell them apart: removing the one at 3 must leave the one at
    // 4.
    ASSERT_TRUE(layout->parseCompressed(codec::compressToText(R"({"house": {"id": 1, "type": 8, "pos": 5, "level": 3},
        "items": [{"id": 2, "type": 2, "pos": 1},
                  {"id": -5002, "type": 13, "pos": 2, "w": 1, "h": 2, "z": 9, "rotation": 4, "image": "rock"},
                  {"id": -5000, "type": 12, "pos": 3, "image": "oak"},
                  {"id": -5000, "type": 12, "pos": 4, "image": "oak"}]})")));
    EXPECT_EQ(layout->house->level, 3);
    layout->removeitem(*layout->getCellFormPos(3));
    // A quote in a picture name has to be escaped, or the written document would no longer parse.
    layout->getCellFormPos(4)->image = "a\"b";

    // A neighbour's farm is never sent: the expected list below holds only the one message of the
    // own farm.
    EXPECT_FALSE(layout->writeBack(kNeighbour));
    EXPECT_TRUE(layout->writeBack(kMe));
    // The rock takes the stone name from the settings in place of its stored picture, and its
    // rotation 4 is written as 1. The oak keeps its own picture.
    const std::string written =
        R"({"items":[{"id":-5002,"type":13,"w":1,"h":2,"z":9,"pos":2,"rotation":1,"metaid":0,"image":"snowy"},)"
        R"({"id":-5000,"type":12,"w":0,"h":0,"z":0,"pos":4,"rotation":0,"metaid":0,"image":"a\"b"}]})";
    EXPECT_THAT(sent, ElementsAre(Record(kHall, 90003, codec::compressToText(written))));
}

// Each text is read in and printed again, and must come out letter for letter. Member order and
// odd spellings such as seedharvestNum are therefore part of the format.
TEST_F(FarmLayout, PrintedCellsReadBack) {
    const std::string foalText =
        R"({"id":4,"type":1,"pos":2,"rotation":0,"metaid":3,"horseId":4,"barnId":1,"exp":5,"fullEXP":6,)"
        R"("digest":7,"finishTrainTime":8,"finishSleepTime":9,"lasteatingTime":10,"lastTrainTime":11,"lastSleepTime":12})";
    const std::string barn =
        R"({"id":1,"type":4,"pos":2,"rotation":1,"metaid":3,"capacity":4,"level":5,"lastUpgrade":0,)"
        R"("totalUpgrade":0,"horses":[)" +
        foalText + "]}";
    const std::string land =
        R"({"id":1,"type":5,"pos":2,"rotation":0,"metaid":3,"dirtId":4,"seedMetaId":5,"seedTime":6,)"
        R"("seedharvestNum":7,"illtime":8})";
    const std::string tower =
        R"({"id":1,"type":31,"pos":2,"rotation":0,"metaid":3,"capacity":4,"level":5,"lastUpgrade":0,)"
        R"("totalUpgrade":0,"horseid":6,"horsemetaid":7,"horseHP":8})";
    // Unlike the other cells, the storage prints its own key along with the object, so the text
    // goes into the document without one.
    const std::string storage =
        R"("invent":{"id":1,"type":11,"pos":2,"rotation":0,"metaid":3,"level":4,"lastUpgrade":5,"totalUpgrade":6})";

    ASSERT_TRUE(layout->readDocument(
        fmt::format(R"({{{},"barns":[{}],"lands":[{}],"defenders":[{}]}})", storage, barn, land, tower)));
    EXPECT_EQ(layout->barns.at(0)->getStrJson(), barn);
    EXPECT_EQ(layout->lands.at(0)->getStrJson(), land);
    EXPECT_EQ(layout->defenders.at(0)->getStrJson(), tower);
    EXPECT_EQ(layout->invent->getStrJson(), storage);
}

TEST_F(FarmLayout, HostileCellsAreDroppedAndHostilePicturesBlanked) {
    // A position must lie within 0 to 899 and on the farm, and the whole w by h area must fit.
    // 4294967327 is 2^32 + 31: cut down to 32 bits it would pass as cell 31. A picture with path
    // parts or quotes is blanked but its cell stays, and so does a cell whose members have the
    // wrong types.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"("pos": 31, "image": "oak_2")", {"oak_2"}},
        {R"("pos": -1)", {}},
        {R"("pos": 900)", {}},
        {R"("pos": 4294967327)", {}},
        {R"("pos": 1e300)", {}},
        {R"("pos": 29)", {}},  // not part of the farm
        {R"("pos": 873, "w": 1, "h": 2)", {}},
        {R"("pos": 31, "w": 2000000000, "h": 1)", {}},
        {R"("pos": 31, "w": -1)", {}},
        {R"("pos": 31, "image": "../../secret")", {""}},
        {R"("pos": 31, "image": "..")", {""}},
        {R"("pos": 31, "image": "a\",\"b")", {""}},
        {R"("pos": [1], "w": "wide", "image": {})", {""}},
    };
    for (const auto& [members, pictures] : cases) {
        QNMapObject fresh;
        // The bare 5 in front is no object; it must be passed over without spoiling the cell
        // behind it.
        ASSERT_TRUE(fresh.readDocument(fmt::format(R"({{"items": [5, {{"type": 12, {}}}]}})", members))) << members;
        EXPECT_EQ(each(fresh.items, &QNCell::image), pictures) << members;
    }
    ASSERT_TRUE(layout->readDocument(R"({"house": {"pos": 900}, "invent": [], "barns": [{"pos": -4}], "lands": 3})"));
    EXPECT_FALSE(layout->house || layout->invent);
    EXPECT_THAT(layout->barns, IsEmpty());
}

TEST_F(FarmLayout, RejectedDocumentIsDumpedAndNeverOverwritten) {
    // Two bytes over the limit once unpacked, yet small when packed and otherwise a valid object,
    // so only the size can be the reason to reject it.
    const std::string bomb = codec::compressToText("{" + std::string(QNMapObject::kMaxTextBytes, ' ') + "}");
    const std::string deep = "{\"items\":" + std::string(5000, '[');
    // Text that unpacks is dumped unpacked; what is not base64 or grows too large is dumped as it
    // was stored. "[]" is valid JSON but not an object.
    const std::pair<std::string, std::string> cases[] = {
        {codec::compressToText("{\"items\":["), "{\"items\":["},
        {codec::compressToText("[]"), "[]"},
        {codec::compressToText(deep), deep},
        {"not base64!", "not base64!"},
        {bomb, bomb},
    };
    for (const auto& [stored, dump] : cases) {
        EXPECT_FALSE(layout->parseCompressed(stored));
        // After a failed read the layout is empty, and sending it would replace the stored one;
        // the refusal prevents that.
        EXPECT_FALSE(layout->writeBack(kMe));
        EXPECT_EQ(Files::read(QNFileCacheManager::getInstance()->getPathRoot() + "farm/error"), dump);
    }
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(FarmLayout, ServerListsFillUpgradeAndRemoveCells) {
    // The metas are heard first because size, hit points, capacity and picture come from them, not
    // from the item records.
    hear(90011, listOf(itemMeta(10, 4), itemMeta(11, 4), itemMeta(12, 5), itemMeta(13, 32), itemMeta(14, 9)));
    hear(90021, listOf(seedMeta(1)));
    hear(90022, listOf(cropMeta(2)));
    hear(90040, listOf(foalMeta(3)), listOf());
    hear(9009921, kMe, listOf(task(50, 3), task(51, 99)));
    open({.items = listOf(item(1, 4, 10), item(2, 5, 12), item(3, 32, 13), item(4, 9, 14, 5000)),
          .plots = listOf(plot(20, 2, 1), plot(21, 99, 1)),
          .foals = listOf(foal(30), foal(31), foal(32, 99)),
          .extras = listOf(itemExtra(1, 0), itemExtra(3, 2))});
    mergeOwnFarm();

    const auto barn = layout->barns.at(0);
    EXPECT_EQ(std::tuple(barn->w, barn->h, barn->z, barn->hp, barn->capacity, barn->protectionTime, barn->metaChanged),
              std::tuple(2, 3, 40, 50, 10, 0, 0));
    const auto horse = barn->getHorse(31);
    EXPECT_EQ(std::tuple(horse->digest, horse->finishTrainTime, horse->finishSleepTime, horse->exp, horse->fullEXP),
              std::tuple(12, 14, 16, 55, 900));
    const auto land = layout->lands.at(0);
    // Ripe at 1120 and ill 500 seconds later gives 1620. The picture takes two steps: seed 1 names
    // crop 2, and crop 2 has "corn".
    EXPECT_EQ(std::tuple(land->dirtId, land->growTime, land->illtime, land->harvestNum, land->image),
              std::tuple(20, 120, 1620, 4, "corn"));
    EXPECT_EQ(layout->workshops.at(0)->slotExpand, 2);
    // Task 51 belongs to workshop 99, which is not on this farm, so just task 50 is left.
    EXPECT_EQ(layout->workshops.at(0)->tasks.size(), 1U);
    // A server item at 5000 is kept with position -1, whereas a stored cell off the map is
    // dropped.
    EXPECT_EQ(layout->items.at(0)->pos, -1);

    // Barn 1 now has meta 11, a shield and only foal 31; everything else is gone from the lists.
    open({.items = listOf(item(1, 4, 11)), .foals = listOf(foal(31)), .extras = listOf(itemExtra(1, 0, 44))});
    mergeOwnFarm();
    EXPECT_EQ(std::tuple(barn->metaChanged, barn->protectionTime), std::tuple(1, 7000));
    // The same horse object as before: the merge updates cells in place, so handles taken earlier
    // stay current.
    EXPECT_THAT(barn->horses, ElementsAre(horse));
    EXPECT_THAT(layout->lands, IsEmpty());
    EXPECT_THAT(layout->items, IsEmpty());
}

TEST_F(FarmLayout, WeaponsDoNotPileUp) {
    hear(900991, listOf(recipe(40, 101)));
    // The last but two lies on the cell whose index is the owner's id.
    hear(9009953, kMe,
         listOf(usage(kMe, 101, 31), usage(kMe, 103, 31), usage(kMe, 101, kMe), usage(kMe, 105, 2),
                usage(kMe, 102, 900)));
    mergeOwnFarm();
    mergeOwnFarm();
    // Cell 900 lies just past the map and type 105 adds no weapon. The second merge must not
    // double the other three, two of which share a cell.
    EXPECT_THAT(each(layout->weapons, &QNCell::pos), ElementsAre(31, 31, kMe));
    // The level 4 comes from the recipe with id 40 and type 101; type 103 has no recipe here and
    // gets 0.
    EXPECT_THAT(each(layout->weapons, &QNCell::level), ElementsAre(4, 0, 4));
    // The id of a weapon is its owner's, so it cannot serve to tell two weapons apart.
    EXPECT_THAT(each(layout->weapons, &QNCell::id), testing::Each(kMe));
}

}  // namespace
}  // namespace tovin::test::farming
