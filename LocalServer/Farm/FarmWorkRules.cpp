/*
 * Runs the workshop queues as plain changes to a farm, with the time handed in by the caller. A
 * queue is not stored as such: it is the farm's tasks with the same workshop id, ordered by task
 * id, each starting when the one before it ends. Adding puts a task at the back, while cancelling
 * and hurrying close the gap through moveUp. Ended tasks stay in the farm until collect removes
 * them.
 */
#include "LocalServer/Farm/FarmWorkRules.h"

#include <algorithm>

#include "LocalServer/Market/MarketRules.h"

namespace tovin::server::farm {
namespace {

Stock& stockOf(Farm& farm, int metaType) {
    // Whatever is not a seed counts as a crop, here and in heldOf, so the check and the change
    // look at the same stock.
    return metaType == kind::Seed ? farm.seeds : farm.crops;
}

int heldOf(const Farm& farm, const Ingredient& ingredient) {
    const Stock& stock = ingredient.metaType == kind::Seed ? farm.seeds : farm.crops;
    const auto found = stock.find(ingredient.metaId);
    return found == stock.end() ? 0 : found->second;
}

// A sign of -1 takes the recipe's ingredients and +1 gives them back. Taking does not check the
// stock, so missingFor must have come back empty first.
void give(Farm& farm, const Recipe& recipe, int sign) {
    for (const auto& ingredient : recipe.ingredients) {
        stockOf(farm, ingredient.metaType)[ingredient.metaId] += sign * ingredient.count;
    }
}

// The tasks of the workshop behind `from` start that much earlier.
void moveUp(Farm& farm, const Task& from, std::int64_t seconds) {
    for (auto& task : farm.tasks) {
        // "Behind" means a higher id, so later tasks must be given higher ids.
        if (task.workshopId == from.workshopId && task.id > from.id) {
            task.start -= seconds;
            task.end -= seconds;
        }
    }
}

}  // namespace

std::vector<Task> runningTasks(const Farm& farm, std::int64_t workshopId, std::int64_t now) {
    std::vector<Task> running;
    for (const auto& task : farm.tasks) {
        // A task whose end equals now has already ended; collect uses the opposite test, so a task
        // is either running or ready, never both.
        if (task.workshopId == workshopId && task.end > now) running.push_back(task);
    }
    std::ranges::sort(running, {}, &Task::id);
    return running;
}

std::vector<Ingredient> missingFor(const Farm& farm, const Recipe& recipe) {
    std::vector<Ingredient> missing;
    for (const auto& ingredient : recipe.ingredients) {
        const int held = heldOf(farm, ingredient);
        if (held < ingredient.count)
            missing.push_back({ingredient.metaId, ingredient.metaType, ingredient.count - held});
    }
    return missing;
}

Item* findWorkshop(Farm& farm, std::int64_t workshopId) {
    const auto found = std::ranges::find_if(
        farm.items, [&](const Item& item) { return item.id == workshopId && item.type == kWorkshopType; });
    return found == farm.items.end() ? nullptr : &*found;
}

// Every check comes before the first change, so a refusal leaves the farm as it was.
TaskOutcome addTask(Farm& farm, std::int64_t workshopId, int recipeId, std::int64_t taskId, std::int64_t now) {
    const Item* workshop = findWorkshop(farm, workshopId);
    const Recipe* recipe = findRecipe(recipeId);
    if (!workshop) return {WorkRefusal::NoWorkshop};
    if (!recipe) return {WorkRefusal::NoRecipe};
    if (levelOf(farm.exp).level < recipe->shopLevel) return {WorkRefusal::LevelTooLow};
    const auto running = runningTasks(farm, workshopId, now);
    // Only running tasks take up a slot; ended ones that wait to be collected do not.
    if (std::ssize(running) >= workshop->slotExpand) return {WorkRefusal::QueueFull};
    auto missing = missingFor(farm, *recipe);
    if (!missing.empty()) return {WorkRefusal::Missing, {}, std::move(missing)};

    give(farm, *recipe, -1);
    // The list is sorted by id, so its back is the last in the queue. If that ends at 1300 and now
    // is 1000, a 60-second recipe runs from 1300 to 1360.
    const std::int64_t start = running.empty() ? now : std::max(now, running.back().end);
    const Task task{taskId, workshopId, recipeId, start, start + recipe->productSeconds};
    farm.tasks.push_back(task);
    return {WorkRefusal::None, task};
}

TaskOutcome cancelTask(Farm& farm, std::int64_t taskId, std::int64_t now) {
    const auto found = std::ranges::find(farm.tasks, taskId, &Task::id);
    if (found == farm.tasks.end() || found->end <= now) return {WorkRefusal::NothingRuns};
    // Copied before the erase, which would leave `found` invalid, because the steps below still
    // need the task.
    const Task task = *found;
    farm.tasks.erase(found);
    if (const Recipe* recipe = findRecipe(task.recipeId)) give(farm, *recipe, +1);
    // A task that runs from 1000 to 1300, cancelled at 1100, frees 200 seconds. One that has not
    // started yet frees its full length.
    moveUp(farm, task, task.end - std::max(task.start, now));
    return {WorkRefusal::None, task};
}

std::optional<Task> firstRunning(const Farm& farm, std::int64_t workshopId, std::int64_t now) {
    const auto running = runningTasks(farm, workshopId, now);
    if (running.empty()) return std::nullopt;
    return running.front();
}

TaskOutcome hurryFirst(Farm& farm, std::int64_t workshopId, std::int64_t now) {
    const auto first = firstRunning(farm, workshopId, now);
    if (!first) return {WorkRefusal::NothingRuns};
    auto& task = *std::ranges::find(farm.tasks, first->id, &Task::id);
    // The shift must come before the end is overwritten, or the time still left would come out as
    // 0 and the queue would not move.
    moveUp(farm, task, task.end - now);
    task.end = now;
    return {WorkRefusal::None, task};
}

void dateEnded(Task& task, std::int64_t now, std::int64_t lead) {
    task.end = std::min(task.end, now - lead);
    // The start is pulled back with the end where needed, so that a task never ends before it
    // starts.
    task.start = std::min(task.start, task.end);
}

std::vector<Ingredient> collect(Farm& farm, std::int64_t workshopId, std::int64_t now) {
    std::vector<Ingredient> made;
    std::erase_if(farm.tasks, [&](const Task& task) {
        if (task.workshopId != workshopId || task.end > now) return false;
        // A task whose recipe is no longer known is removed all the same, but yields nothing.
        if (const Recipe* recipe = findRecipe(task.recipeId)) {
            made.push_back({recipe->metaId, recipe->metaType, 1});
        }
        return true;
    });
    return made;
}

std::optional<std::int64_t> slotPrice(int slots) {
    // With the limit at 6, workshops with 1 to 5 slots have a price, and one with 6 has none.
    if (slots < 1 || slots >= kMostSlots) return std::nullopt;
    return market::unlockPrice(slots);
}

}  // namespace tovin::server::farm
