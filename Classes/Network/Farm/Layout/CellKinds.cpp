/*
 * Reads the cells with a state of their own from the layout document and prints them back. Each
 * parseObject here lets QNCell read place and look first and then adds its own members; the
 * printing side likewise puts its members after the common ones. What the catalogue knows, such as
 * a crop's growing time, is looked up again on reading instead of being printed.
 */
#include "Network/Farm/Layout/CellKinds.h"

#include <fmt/format.h>

#include "Network/Farm/QNFarmManager.h"

namespace tovin {
namespace {

using layout_json::number;

constexpr int kPlotHP = 10;

}  // namespace

QNDirt::QNDirt() {
    type = FarmMetaType::Plot;
    // A starting value: QNCell::parseObject replaces it when the catalogue has an item entry for
    // the plot.
    hp = maxHp = kPlotHP;
}

QNCell* QNDirt::parseObject(const Json::Value& object) {
    // Has to run before showCrop, since it sets the plot's own name and picture, which the crop
    // then replaces.
    QNCell::parseObject(object);
    dirtId = number(object, "dirtId");
    seedMetaId = number(object, "seedMetaId");
    seedTime = number(object, "seedTime");
    seedharvestNum = number(object, "seedharvestNum");
    illtime = number(object, "illtime");
    // With no seed, or one that the catalogue lacks, the plot keeps its own look, and harvestNum
    // and growTime are left as they were.
    if (const auto seed = QNFarmManager::getInstance()->getSeedMeta(seedMetaId); seed && seedMetaId > 0) {
        showCrop();
        harvestNum = seed->getHarvestNum();
        growTime = low32(seed->getGrowTime());
    }
    return this;
}

std::string QNDirt::getStrJson() const {
    // The doubled braces print as single ones. harvestNum and growTime are left out because
    // parseObject takes them from the seed's catalogue entry.
    return fmt::format(R"({{{},"dirtId":{},"seedMetaId":{},"seedTime":{},"seedharvestNum":{},"illtime":{}}})",
                       printPlace(), dirtId, seedMetaId, seedTime, seedharvestNum, illtime);
}

// The name, the place and dirtId stay, so the plot can be sown again where it is.
void QNDirt::resetDirt() {
    image.clear();
    level = seedMetaId = seedTime = harvestNum = growTime = illtime = seedharvestNum = skipPrice = 0;
}

void QNDirt::showCrop() {
    const auto* farm = QNFarmManager::getInstance();
    const auto seed = farm->getSeedMeta(seedMetaId);
    // Goes from seed to harvest id to crop; if either entry is missing, the present look stays.
    if (const auto crop = seed ? farm->getHarvestMeta(seed->getHarvestMetaId()) : nullptr) takeNameAndPicture(*crop);
}

QNCell* QNHorseBaby::parseObject(const Json::Value& object) {
    QNCell::parseObject(object);
    horseId = number(object, "horseId");
    barnId = number(object, "barnId");
    exp = number(object, "exp");
    fullEXP = number(object, "fullEXP");
    digest = number(object, "digest");
    // Times pass through number like any other value, so one beyond the int range becomes the
    // nearest int.
    finishTrainTime = number(object, "finishTrainTime");
    finishSleepTime = number(object, "finishSleepTime");
    lasteatingTime = number(object, "lasteatingTime");
    lastSleepTime = number(object, "lastSleepTime");
    lastTrainTime = number(object, "lastTrainTime");
    return this;
}

std::string QNHorseBaby::getStrJson() const {
    // The two literals join into one format string, and its arguments are matched by position
    // alone. Here training comes before sleep at the end, so a new member must go into the same
    // place in both lists.
    return fmt::format(R"({{{},"horseId":{},"barnId":{},"exp":{},"fullEXP":{},"digest":{},"finishTrainTime":{},)"
                       R"("finishSleepTime":{},"lasteatingTime":{},"lastTrainTime":{},"lastSleepTime":{}}})",
                       printPlace(), horseId, barnId, exp, fullEXP, digest, finishTrainTime, finishSleepTime,
                       lasteatingTime, lastTrainTime, lastSleepTime);
}

QNCell* QNBarn::parseObject(const Json::Value& object) {
    QNCell::parseObject(object);
    capacity = number(object, "capacity");
    level = number(object, "level");
    for (const auto* horse : layout_json::objectsAt(object, "horses")) {
        // Appends to the horses already there, so this expects a newly made barn. Array elements
        // that are not objects have been left out by objectsAt.
        horses.emplace_back(makeRef<QNHorseBaby>())->parseObject(*horse);
    }
    return this;
}

std::string QNBarn::getStrJson() const {
    const std::string members = fmt::format(R"({},"capacity":{},{})", printPlace(), capacity, printUpgrade());
    // The member can be missing, since the reader takes a missing array for an empty one.
    if (horses.empty()) return "{" + members + "}";

    std::vector<std::string> printed;
    for (const auto& horse : horses) {
        // Horses without a positive id are skipped: ids 0 and 7 print one horse, and if none is
        // left the array is printed empty.
        if (horse->id > 0) printed.push_back(horse->getStrJson());
    }
    return fmt::format(R"({{{},"horses":[{}]}})", members, fmt::join(printed, ","));
}

Ref<QNHorseBaby> QNBarn::getHorse(int horseId) const {
    // The number is compared with the cell's id, not with its horseId member.
    return findCell(horses, horseId);
}

QNCell* QNHouse::parseObject(const Json::Value& object) {
    QNCell::parseObject(object);
    // The constructor sets no type, so the one read by QNCell decides under which key
    // printAsBuilding files the cell.
    level = number(object, "level");
    lastUpgrade = number(object, "lastUpgrade");
    totalUpgrade = number(object, "totalUpgrade");
    return this;
}

QNCell* QNDefender::parseObject(const Json::Value& object) {
    QNCell::parseObject(object);
    capacity = number(object, "capacity");
    level = number(object, "level");
    horseid = number(object, "horseid");
    horsemetaid = number(object, "horsemetaid");
    horseHP = number(object, "horseHP");
    return this;
}

std::string QNDefender::getStrJson() const {
    // The level comes out of printUpgrade, together with the upgrade times.
    return fmt::format(R"({{{},"capacity":{},{},"horseid":{},"horsemetaid":{},"horseHP":{}}})", printPlace(), capacity,
                       printUpgrade(), horseid, horsemetaid, horseHP);
}

}  // namespace tovin
