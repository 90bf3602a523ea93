// The cells that are more than a picture: plots, barns with their foals, and the other buildings.
#pragma once

#include <algorithm>

#include "Network/Farm/Layout/QNCell.h"
#include "Network/Farm/Model/QNFarmProductionTask.h"

namespace tovin {

class Node;

class QNDirt : public CellKind<QNDirt> {
public:
    QNDirt();
    QNCell* parseObject(const Json::Value& object) override;
    std::string getStrJson() const override;
    // Takes the crop away.
    void resetDirt();
    // Takes name and picture from the crop that the planted seed becomes.
    void showCrop();

    int dirtId = 0;
    int seedMetaId = 0;
    int seedTime = 0;
    int growTime = 0;
    // When the crop falls ill.
    int illtime = 0;
    // The crops that the plot will give, and would have given at sowing.
    int harvestNum = 0;
    int seedharvestNum = 0;
    int helperId = 0;
    // An attacking horse has picked this plot.
    bool targeted = false;
};

// Its `pos` is a slot of its barn, not a cell of the grid.
class QNHorseBaby : public CellKind<QNHorseBaby> {
public:
    QNHorseBaby() { type = FarmMetaType::Horse; }
    QNCell* parseObject(const Json::Value& object) override;
    std::string getStrJson() const override;

    int horseId = 0;
    int barnId = 0;
    int exp = 0;
    int fullEXP = 0;
    // When the last meal, sleep and training began and end.
    int lasteatingTime = 0;
    int digest = 0;
    int lastSleepTime = 0;
    int finishSleepTime = 0;
    int lastTrainTime = 0;
    int finishTrainTime = 0;
    int expSkipPrice = 0;
    bool hasBadge = false;
    std::vector<int> helpers;
    // What the barn draws for it.
    WeakRef<Node> node;
};

class QNBarn : public CellKind<QNBarn> {
public:
    QNBarn() { type = FarmMetaType::Barn; }
    QNCell* parseObject(const Json::Value& object) override;
    std::string getStrJson() const override;
    Ref<QNHorseBaby> getHorse(int horseId) const;

    int capacity = 0;
    // A copy of the barn has the same horses.
    List<QNHorseBaby> horses;
    int protectionMetaId = 0;
    // Until when a shield protects it.
    std::int64_t protectionTime = 0;
};

// The house, the storage or the market.
class QNHouse : public CellKind<QNHouse> {
public:
    QNCell* parseObject(const Json::Value& object) override;
    std::string getStrJson() const override { return printAsBuilding(); }
};

class QNDefender : public CellKind<QNDefender> {
public:
    QNDefender() { type = FarmMetaType::Defender; }
    QNCell* parseObject(const Json::Value& object) override;
    std::string getStrJson() const override;

    int capacity = 0;
    // The horse that is stationed here.
    int horseid = 0;
    int horsemetaid = 0;
    int horseHP = 0;
    int battleExp = 0;
    int startExp = 0;
};

class QNWeasponHouse : public CellKind<QNWeasponHouse> {
public:
    QNWeasponHouse() { type = FarmMetaType::Workshop; }
    std::string getStrJson() const override { return printAsBuilding(); }

    // All its production slots.
    int slotExpand = 1;
    List<QNFarmProductionTask> tasks;
};

// The first cell with that id, or null.
template <class Cell>
Ref<Cell> findCell(const List<Cell>& cells, int id) {
    const auto found = std::ranges::find(cells, id, [](const Ref<Cell>& cell) { return cell->id; });
    return found == cells.end() ? nullptr : *found;
}

}  // namespace tovin
