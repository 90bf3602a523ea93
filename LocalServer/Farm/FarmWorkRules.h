// The weapon workshops' rules, as plain functions over a farm: recipes, the queue of tasks that run one after another,
// cancelling, hurrying, collecting what is made, and the price of another slot. Times are seconds on the server's
// clock.
#pragma once

#include <optional>

#include "LocalServer/Farm/FarmBattleWeapons.h"
#include "LocalServer/Farm/FarmRules.h"

namespace tovin::server::farm {

// The kind of a weapon workshop among the farm's items.
inline constexpr int kWorkshopType = 32;

// A workshop has one slot to begin with, and may buy more up to this many.
inline constexpr int kMostSlots = 6;

// The running tasks of a workshop, the lowest id first. A task runs until its end; one that has ended waits to be
// collected.
std::vector<Task> runningTasks(const Farm& farm, std::int64_t workshopId, std::int64_t now);
// What the storehouse lacks for the recipe.
std::vector<Ingredient> missingFor(const Farm& farm, const Recipe& recipe);

enum class WorkRefusal { None, NoWorkshop, NoRecipe, LevelTooLow, QueueFull, Missing, NothingRuns, AllSlotsBought };

struct TaskOutcome {
    WorkRefusal refusal = WorkRefusal::None;
    Task task;
    std::vector<Ingredient> missing;
};

// Takes the ingredients and queues the task behind the workshop's last one.
TaskOutcome addTask(Farm& farm, std::int64_t workshopId, int recipeId, std::int64_t taskId, std::int64_t now);
// Gives the ingredients back; the tasks behind it move up by the time it still had.
TaskOutcome cancelTask(Farm& farm, std::int64_t taskId, std::int64_t now);
// The first running task of the workshop, and what ending it now costs.
std::optional<Task> firstRunning(const Farm& farm, std::int64_t workshopId, std::int64_t now);
// Ends the first running task now; the tasks behind it move up as well.
TaskOutcome hurryFirst(Farm& farm, std::int64_t workshopId, std::int64_t now);
// An ended task is dated `lead` seconds before now at the latest, for a client whose clock runs behind the server's:
// told of it, the client sees it done on arrival rather than a last second of work.
void dateEnded(Task& task, std::int64_t now, std::int64_t lead);
// Takes the workshop's ended tasks off it, and tells what they made: one weapon each.
std::vector<Ingredient> collect(Farm& farm, std::int64_t workshopId, std::int64_t now);

Item* findWorkshop(Farm& farm, std::int64_t workshopId);
// The KEN that the next slot of a workshop with that many costs; none once all are bought.
std::optional<std::int64_t> slotPrice(int slots);

}  // namespace tovin::server::farm
