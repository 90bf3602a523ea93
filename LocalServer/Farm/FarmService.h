// The farm: its catalogue, every player's own farm and the computer players', and what grows on them.
#pragma once

#include <unordered_map>

#include "LocalServer/Farm/FarmRules.h"
#include "LocalServer/Hub.h"

namespace tovin::server {

class FarmService final : public Service {
public:
    explicit FarmService(Hub& hub);

    // Made on first sight: a newcomer's farm.
    farm::Farm& farmOf(int userId);
    // Ids for new items, plots and quests, unique across all farms.
    farm::IdSource& ids() { return ids_; }
    // For the workshops' tasks, which share the farms' ids.
    std::int64_t nextId() { return ids_.next(); }
    void pushExp(Client& client, const farm::Farm& farm);

private:
    void sendItemMetas(Client& client);
    void sendToolMetas(Client& client);
    void sendSeedMetas(Client& client);
    void sendCropMetas(Client& client);
    void sendFoalMetas(Client& client);

    void sendFarm(Client& client, int userId);
    void sendCrops(Client& client, int userId);
    void sendTools(Client& client, int userId);
    void sendLandPrice(Client& client);
    void storeLayout(Client& client, std::string layout);
    void moveItem(Client& client, std::int64_t itemId, int cell, int y, int z);

    void sow(Client& client, int seedMetaId, int type, std::int64_t plotId);
    void harvest(Client& client, std::int64_t plotId);
    void harvestForFriend(Client& client, int ownerId, std::int64_t plotId);
    void useTool(Client& client, int toolMetaId, int type, int count);
    // The field as it now is, then, when the harvest was granted, what it brought and the experience.
    void sendHarvest(Client& client, Code subcommand, int ownerId, std::int64_t plotId, const farm::Outcome& outcome);
    void quickGrow(Client& client, std::int64_t plotId);

    // Answers the request with these numbers, whoever asks.
    void addFixedAnswer(Code subcommand, std::initializer_list<int> numbers);
    // Answers a request that names a farm with the farm's id and then these numbers.
    void addEmptyListOfFarm(Code subcommand);

    std::int64_t now() const;

    farm::IdSource ids_;
    std::unordered_map<int, farm::Farm> farms_;
};

}  // namespace tovin::server
