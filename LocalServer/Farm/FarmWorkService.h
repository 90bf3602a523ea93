// The weapon workshops of every farm: their recipes, queues and slots, hurrying and collecting, and the word to the
// owner when a weapon is ready. And the feeding of horses to a main horse, paid in fame.
#pragma once

#include <unordered_map>

#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/Farm/FarmWorkRules.h"
#include "LocalServer/Market/MarketShops.h"

namespace tovin::server {

enum class WorkCode {
    ItemChanged = 900121,
    CropChanged = 900241,
    Recipes = 900991,
    Products = 900992,
    Collect = 900993,
    BuySlot = 900994,
    AddTask = 900997,
    Tasks = 9009921,
    SlotPrices = 9009922,
    Hurry = 9009931,
    Cancel = 9009932,
    TaskChanged = 9009961,
    CombineHorses = 66027,
    FamePoints = 400001,
};

class FarmWorkService final : public Service {
public:
    FarmWorkService(Hub& hub, FarmService& farms);

private:
    void languageChanged(Client& client) override;
    void sendRecipes(Client& client);
    void sendTasks(Client& client, int userId);
    void sendProducts(Client& client);
    void addTask(Client& client, std::int64_t workshopId, int recipeId);
    void cancel(Client& client, std::int64_t taskId);
    void hurry(Client& client, std::int64_t workshopId);
    void buySlot(Client& client, std::int64_t workshopId);
    void collect(Client& client, std::int64_t workshopId);
    void combine(Client& client, Message& request);

    // The storehouse's new counts of what a recipe takes.
    void pushIngredients(Client& client, const farm::Farm& farm, const farm::Recipe& recipe);
    void pushWorkshop(int userId, const farm::Item& workshop);
    // Tells the owner of each task that has ended since the last word, and waits for the next end.
    void announceEnds(int userId);

    std::int64_t now() const;

    FarmService& farms_;
    // Fame points and the weapons made are kept with the market's stock.
    market::MarketShops stock_;
    std::unordered_map<int, Timer> nextEnd_;
};

}  // namespace tovin::server
