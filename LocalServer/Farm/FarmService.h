// The farm: its catalogue, every player's own farm and the computer players', and what grows on them. Players' farms
// are kept in the database between starts; the computer players' are made afresh at each start.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <unordered_map>

#include "LocalServer/Farm/FarmRules.h"
#include "LocalServer/Farm/FarmStore.h"
#include "LocalServer/Farm/FarmWire.h"
#include "LocalServer/Hub.h"

namespace tovin::server {

class FarmService final : public Service {
public:
    // The client's clock runs a little behind the server's: what is finished at once is dated this much earlier.
    static constexpr std::int64_t kClockLead = 2;
    // What refuses a change that would make the farm too long to send whole.
    static constexpr Text kFarmFull{"Your farm cannot hold any more.", "Nông trại của bạn không chứa thêm được nữa.",
                                    "你的农场放不下更多东西了。", "Auf deinem Hof ist für nichts mehr Platz."};

    explicit FarmService(Hub& hub);
    // Writes every farm that changed.
    ~FarmService() override;

    // Read on first sight, or made: a newcomer's farm.
    farm::Farm& farmOf(int userId);
    // Writes the farms that were asked for since the last call, where they changed. The server calls it once each
    // request or timer is done.
    void saveChanges();
    // Hears of each farm that was read from the database, so that its waits are timed again.
    void whenLoaded(std::function<void(const farm::Farm&)> resume) { loaded_.push_back(std::move(resume)); }
    // The horses that guard a farm's buildings, which its record carries; the battles know them.
    void whenGuardsAsked(std::function<std::vector<farm::Guard>(int userId)> guards) { guards_ = std::move(guards); }
    // Ids for new items, plots and quests, unique across all farms.
    farm::IdSource& ids() { return ids_; }
    // For the workshops' tasks, which share the farms' ids.
    std::int64_t nextId() { return ids_.next(); }
    void pushExp(Client& client, const farm::Farm& farm);
    // Tells the owner, if online, that the building's upgrade is finished.
    void noticeUpgraded(int userId, const farm::Item& item);
    // Tells the owner, if online, that a workshop has made something of that type and meta id.
    void noticeProduced(int userId, int type, int metaId);

private:
    // The catalogues' names are in the player's language, so a client that holds them is sent them again.
    void languageChanged(Client& client) override;
    void sendItemMetas(Client& client);
    void sendToolMetas(Client& client);
    void sendSeedMetas(Client& client);
    void sendCropMetas(Client& client);
    void sendFoalMetas(Client& client);

    void sendFarm(Client& client, int userId);
    void sendCrops(Client& client, int userId);
    void sendTools(Client& client, int userId);
    void sendLandPrice(Client& client);
    void expand(Client& client, int landId);
    void storeLayout(Client& client, std::string layout);
    void moveItem(Client& client, std::int64_t itemId, int cell, int y, int z);

    void sow(Client& client, int seedMetaId, int type, std::int64_t plotId);
    void harvest(Client& client, std::int64_t plotId);
    void harvestForFriend(Client& client, int ownerId, std::int64_t plotId);
    void useTool(Client& client, int toolMetaId, int type, int count);
    // Feeding and training, on one's own farm or, where the owner allows it, a friend's. The reply carries the foal
    // as it now is; the client took the crop or bar already, so a refusal sends the true counts back.
    void tendFoal(Client& client, Code subcommand, bool feeding, int ownerId, std::int64_t foalId, int metaId);
    void sleepFoal(Client& client, std::int64_t foalId);
    // KEN ends a foal's meal, training or sleep; the foal then comes as it now is (900411).
    void hurryFoal(Client& client, Code subcommand, farm::FoalWait wait, std::int64_t foalId);
    void pushFoal(int userId, const farm::Foal& foal);
    // The owner hears when a fed foal is hungry again.
    void noticeHungryLater(int userId, std::int64_t foalId, std::int64_t seconds);
    // The field as it now is, then, when the harvest was granted, what it brought and the experience.
    void sendHarvest(Client& client, Code subcommand, int ownerId, std::int64_t plotId, const farm::Outcome& outcome);
    void quickGrow(Client& client, std::int64_t plotId);

    void pushItem(int userId, const farm::Item& item);
    // The bubble over the main screens: what happened (1 ripe, 2 hungry, 5 upgraded), to what.
    void pushNotice(int userId, int type, int metaId, const Text& text, int kind);
    void noticeRipeLater(int userId, std::int64_t plotId, std::int64_t seconds);

    // Answers the request with these numbers, whoever asks.
    void addFixedAnswer(Code subcommand, std::initializer_list<int> numbers);
    // Answers a request that names a farm with the farm's id and then these numbers.
    void addEmptyListOfFarm(Code subcommand);

    std::int64_t now() const;

    // Made, or read from the database.
    farm::Farm& firstSight(int userId);
    bool hasCome(int userId);
    // The notices that a loaded farm's growing fields and digesting foals are due.
    void resumeNotices(const farm::Farm& farm);

    farm::FarmStore store_;
    farm::IdSource ids_;
    std::set<int> touched_;
    // The players whose farm has been sent since its land price last was.
    std::set<int> landPriceOwed_;
    std::vector<std::function<void(const farm::Farm&)>> loaded_;
    std::function<std::vector<farm::Guard>(int userId)> guards_;
    std::map<std::int64_t, Timer> ripeTimers_;
    std::map<std::int64_t, Timer> hungryTimers_;
    std::unordered_map<int, farm::Farm> farms_;
    // The farms of ids that no player has; the computer players' farms are not kept either.
    std::set<int> strangers_;
};

}  // namespace tovin::server
