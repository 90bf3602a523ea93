// The farm shop on the server: packs of seeds and tools, new buildings and fields, and the achievements with their
// rewards. It works on the farms that the farm service keeps.
#pragma once

#include <map>

#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/Farm/FarmShopRules.h"

namespace tovin::server {

class FarmShopService final : public Service {
public:
    FarmShopService(Hub& hub, FarmService& farms);

private:
    void userArrived(Client& client) override;
    void languageChanged(Client& client) override;
    void buySeeds(Client& client, int metaId, int type, int count);
    void buyTools(Client& client, int metaId, int type, int count);
    void buyBuilding(Client& client, int metaId, int type, int cell, int y, int z);
    bool fitsWith(const farm::Farm& farm, int metaId, int cell);
    void upgrade(Client& client, std::int64_t itemId);
    void hurryUpgrade(Client& client, std::int64_t itemId);
    void setLock(Client& client, int lock);
    void sendQuestMetas(Client& client);
    void sendQuests(Client& client, int userId);
    void claimQuest(Client& client, int userId, int questMetaId);

    // Takes the KEN, adds the pack and answers under `answer`; a refusal says why.
    void sellPack(Client& client, Code answer, int metaId, int type, int count);
    // Counts towards the player's quests and tells of each step; a finished quest comes as done.
    void advanceQuests(Client& client, int type, int metaId, int amount);
    farm::Farm& farmWithQuests(int userId);

    // When the upgrade's time is up, the building becomes its next level and the owner is told.
    void finishLater(int userId, std::int64_t itemId, std::int64_t seconds);
    void pushItem(int userId, std::int64_t itemId);

    std::int64_t now() const;

    FarmService& farms_;
    std::map<std::int64_t, Timer> upgrades_;
};

}  // namespace tovin::server
