// A logged-in farmer, and hand-written farm records.
#pragma once

#include <gmock/gmock.h>

#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNProfileManager.h"
#include "tests/Fixtures/ProtocolTest.h"

namespace tovin::test::farming {

// The command in front of every farm request and reply built through `ask` and `hear`; the code
// after it tells them apart.
inline constexpr int kHall = 10099;
inline constexpr int kMe = 7;
inline constexpr int kNeighbour = 8;

// Puts the number of entries before them, as lists travel on the wire. Without arguments it is
// just a zero.
template <class... Entries>
Record listOf(const Entries&... entries) {
    return Record(static_cast<int>(sizeof...(entries)), entries...);
}

// Two prices, then name and description in two languages, the block shared by the meta records.
// Long{} matters in all these builders: it writes eight bytes where a plain number writes four,
// and a wrong width shifts every field behind it.
inline Record pricesAndTexts() {
    return Record(Long{100}, Long{90}, "name", "about", "tên", "về");
}

// 2 by 3 cells with 50 hit points and room for 10; it upgrades to `next`.
inline Record itemMeta(int id, int type, int next = 0, int shopFlag = 1, int shopLevel = 1) {
    // The type is written twice, near the front and again after the hit points.
    return Record(id, type, 2, pricesAndTexts(), 2, 3, 40, 10, 50, type, next, Long{600}, 25, 1, "hut", shopFlag,
                  shopLevel);
}

inline Record toolMeta(int id, int shopFlag, int shopLevel) {
    return Record(id, 30, pricesAndTexts(), Long{60}, Long{5}, 1, "axe", shopFlag, shopLevel);
}

// Becomes crop id + 1, which falls ill 500 seconds after it is ripe.
inline Record seedMeta(int id) {
    return Record(id, pricesAndTexts(), Long{120}, id + 1, Long{500}, 6, 3, 1, "seed", 1, 1);
}

// Points back to seed id - 1, the counterpart of seedMeta: seed 1 and crop 2 belong together.
inline Record cropMeta(int id, const char* image = "corn") {
    return Record(id, pricesAndTexts(), id - 1, Long{30}, Long{4}, 1, image, 0, 1);
}

// The 900 is the experience a foal needs in full, which the layout shows as fullEXP.
inline Record foalMeta(int id) {
    return Record(id, pricesAndTexts(), Long{900}, Long{10}, 1, "foal", 1, 1);
}

// Effect time 20, 15 hit points, damage 33, range 4; made of three of crop 2.
inline Record recipe(int id, int type) {
    return Record(id, type, 1, listOf(Record(2, 7, 3)), pricesAndTexts(), 20, 15, 33, 4, Long{300}, 1, "mine", 1, 1);
}

inline Record questMeta(int id) {
    return Record(id, 1, "name", "about", "tên", "về", 1, "cup", 7, 2, 10, 0, id + 1, 500, 20, listOf(Record(6, 1, 5)),
                  listOf());
}

// Cell 31 is a valid place on the map, so tests name a position only when it matters.
inline Record item(Long id, int type, int metaId, int pos = 31, int userId = kMe) {
    return Record(userId, id, type, metaId, pos, 0, 0, Long{1000}, Long{1600});
}

// The time 7000 is sent even with shield 0, but the layout takes it as protection time only when
// the shield is not 0.
inline Record itemExtra(Long id, int slots, int shield = 0) {
    return Record(kMe, id, slots, shield, Long{7000});
}

// Sown at 1000 and ripe at 1120, with 4 of 6 crops left.
inline Record plot(Long id, Long landId, int seedId) {
    return Record(id, landId, kMe, seedId, Long{1000}, 4, 1, Long{1060}, Long{1120}, 6);
}

// The times all differ, so that a field read out of order shows: 12 is the digest, 14 ends the
// training and 16 the sleep.
inline Record foal(Long id, Long barnId = 1) {
    return Record(kMe, id, "Gió", 3, Long{10}, barnId, Long{55}, Long{0}, Long{11}, Long{12}, 2, Long{13}, 9, Long{14},
                  Long{15}, Long{16}, 0);
}

inline Record quest(int metaId, Long done = 0, Long claimed = 0) {
    return Record(kMe, Long{metaId}, metaId, 3, done, claimed);
}

// The workshop comes before the task's own id on the wire, the reverse of the parameters.
inline Record task(Long id, Long workshopId, int userId = kMe) {
    return Record(userId, workshopId, 40, id, Long{1000}, Long{1300});
}

inline Record stock(int type, int metaId, int count) {
    return Record(kMe, type, metaId, count);
}

// Meta id before type, the other way round from stock, though the parameters are in the same
// order.
inline Record product(int type, int metaId, int count) {
    return Record(kMe, metaId, type, count);
}

inline Record usage(int userId, int type, int pos) {
    return Record(userId, 40, type, pos, Long{1000});
}

inline Record battle(Long id, int attackerId) {
    return Record(id, attackerId, kMe, Long{1000}, "replay", "1", "2", "prize", 1, Long{0}, 4, "Lan", 9);
}

// Of kind 5.
inline Record raceHorse(Long id, int level = 3) {
    return Record(id, 0, "Bão", 5, Long{0}, -1, Long{0}, level, Long{0}, Long{0}, Long{0}, Long{0}, Long{0}, Long{0});
}

// A race horse with four more fields at its end, so a change to raceHorse reaches both.
inline Record battleHorse(Long id, int defencePos = 0, int level = 3) {
    return Record(raceHorse(id, level), defencePos, Long{0}, Long{0}, 10);
}

// The parts of a farm record that tests vary, each an empty list unless set. Designated
// initializers have to name them in the order declared here.
struct FarmRecord {
    int userId = kMe;
    Record items = listOf();
    Record defenders = listOf();
    Record plots = listOf();
    Record foals = listOf();
    Record quests = listOf();
    Record health = listOf();
    Record extras = listOf();

    // Lays the parts out in wire order. Note that `health` and `extras` come after several fixed
    // fields, not straight after the quests.
    Record record() const {
        return Record(userId, 0, 150, 200, 70, "layout", 12, 2, listOf(3005), items, defenders, plots, foals, quests, 1,
                      true, 4, 5, Long{900}, health, extras);
    }
};

// Collects one value from each model so that a whole list can be matched at once. std::invoke
// takes data members and getters alike, and the decay makes copies, so the values outlive a later
// change of the models.
template <class T, class Field>
auto each(const List<T>& models, Field field) {
    std::vector<std::decay_t<std::invoke_result_t<Field, T&>>> values;
    for (const auto& model : models) values.push_back(std::invoke(field, *model));
    return values;
}

class FarmTest : public ProtocolTest {
protected:
    // The manager and the layout tell the own farm from a neighbour's by this id, so it has to be
    // set before any record is heard.
    FarmTest() { QNProfileManager::getInstance()->getMyProfile()->setUserId(kMe); }

    template <class... Fields>
    SceneEvent hear(int code, const Fields&... fields) {
        return reply(kHall, code, fields...);
    }
    // Feeds the record in as the reply to a farm request. A second call stands for a newer state
    // of the same farm.
    void open(const FarmRecord& record) { hear(90001, record.record()); }

    QNFarmManager& farm = *QNFarmManager::getInstance();
    QNSettingFarm& settings = *QNSettingFarm::getInstance();
};

}  // namespace tovin::test::farming
