/*
 * Answers the client's requests about weapon workshops and about feeding horses. Each handler gets
 * the player's farm from FarmService, lets the rule functions decide and change it, replies, and
 * then pushes what else has changed, such as stocks or tasks that moved up. One timer per player,
 * kept in nextEnd_, waits for the next task to end; announceEnds tells of ended tasks and sets
 * that timer anew, so it has to run after any change to the queue. Finished weapons go into the
 * stock that the market uses, while ingredients come out of the farm itself.
 */
#include "LocalServer/Farm/FarmWorkService.h"

#include <algorithm>
#include <utility>

#include "LocalServer/Core/Refusals.h"
#include "LocalServer/Farm/FarmWire.h"
#include "LocalServer/Farm/FarmWorkCombine.h"
#include "LocalServer/Market/MarketRules.h"
#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

using farm::WorkRefusal;

constexpr int kPictureType = 1;
constexpr int kOnShop = 1;
// The number of weapons shown for one run of a recipe. It must agree with farm::collect, which
// yields one per task.
constexpr int kMadeAtOnce = 1;
// Farm experience for each weapon collected: three weapons give 6.
constexpr int kCollectExp = 2;

constexpr Text kNoWorkshop{"That workshop is not on your farm.", "Xưởng này không thuộc nông trại của bạn.",
                           "这个工坊不在你的农场上。", "Diese Werkstatt steht nicht auf deinem Hof."};
constexpr Text kNoRecipe{"There is no such recipe.", "Không có công thức này.", "没有这个配方。",
                         "Dieses Rezept gibt es nicht."};
constexpr Text kLevelTooLow{"Your farm's level is too low for it.", "Cấp nông trại của bạn chưa đủ.",
                            "你的农场等级不够。", "Dein Hof hat dafür eine zu niedrige Stufe."};
constexpr Text kQueueFull{"Every slot of the workshop is busy.", "Mọi ô của xưởng đều đang bận.", "工坊的栏位都在忙。",
                          "Alle Plätze der Werkstatt sind belegt."};
constexpr Text kMissing{"The storehouse lacks what it takes.", "Nhà kho không đủ nguyên liệu.", "仓库里材料不够。",
                        "Im Lager fehlen die Zutaten."};
constexpr Text kNothingRuns{"Nothing is being made there.", "Không có gì đang được làm.", "那里没有在制作的东西。",
                            "Dort wird nichts hergestellt."};
constexpr Text kAllSlots{"The workshop has every slot already.", "Xưởng đã có đủ mọi ô.", "工坊的栏位已经全部开通。",
                         "Die Werkstatt hat schon alle Plätze."};
constexpr Text kCannotFeed{"Those horses cannot be fed to it.", "Không thể cho ngựa này ăn các ngựa đó.",
                           "不能用这些马来喂它。", "Diese Pferde können ihm nicht verfüttert werden."};
constexpr Text kTooLittleFame{"You have not enough fame points.", "Bạn không đủ điểm danh vọng.", "你的声望点不够。",
                              "Du hast nicht genug Ruhmespunkte."};

// The default covers NoWorkshop. It would also catch None, so this is to be asked only after a
// refusal.
const Text& reasonFor(WorkRefusal refusal) {
    switch (refusal) {
        case WorkRefusal::NoRecipe: return kNoRecipe;
        case WorkRefusal::LevelTooLow: return kLevelTooLow;
        case WorkRefusal::QueueFull: return kQueueFull;
        case WorkRefusal::Missing: return kMissing;
        case WorkRefusal::NothingRuns: return kNothingRuns;
        case WorkRefusal::AllSlotsBought: return kAllSlots;
        default: return kNoWorkshop;
    }
}

void writeRecipe(Message& out, const farm::Recipe& recipe, const Client& reader) {
    out.write(recipe.metaId, recipe.metaType, kMadeAtOnce);
    writeList(out, recipe.ingredients, [](Message& message, const farm::Ingredient& ingredient) {
        message.write(ingredient.metaId, ingredient.metaType, ingredient.count);
    });
    // Recipes carry no price of their own, so zero goes in its place.
    const std::int64_t notSold = 0;
    farm::writeNames(out, notSold, recipe.names, reader);
    out.write(recipe.effectSeconds, recipe.hp, recipe.damage, recipe.range, recipe.productSeconds);
    out.write(kPictureType, recipe.image, kOnShop, recipe.shopLevel);
}

// The client's clock runs behind the server's: a task finished at once ends a little in the past, or it would still
// look busy there.
void dateBack(farm::Farm& farm, farm::Task& hurried, std::int64_t now) {
    // The task passed in is a copy, so the farm's own one is looked up by id and dated back, then
    // copied out again. That way the reply and the farm show the same end.
    const auto found = std::ranges::find(farm.tasks, hurried.id, &farm::Task::id);
    if (found == farm.tasks.end()) return;
    farm::dateEnded(*found, now, FarmService::kClockLead);
    hurried = *found;
}

// The one layout of a task, shared by the task list, the replies and the pushed changes, so a
// change here alters all of them.
void writeTask(Message& out, int userId, const farm::Task& task) {
    out.write(userId, task.workshopId, task.recipeId, task.id, task.start, task.end);
}

}  // namespace

// The recipe list is open to anyone, as it holds nothing of a player's own. The other handlers are
// registered without that exception.
FarmWorkService::FarmWorkService(Hub& hub, FarmService& farms) : Service(hub), farms_(farms), stock_(hub.database) {
    auto& router = hub.router;
    router.add(Command::Hall, WorkCode::Recipes, this, &FarmWorkService::sendRecipes, Access::Anyone);
    router.add(Command::Hall, WorkCode::Tasks, this, &FarmWorkService::sendTasks);
    router.add(Command::Hall, WorkCode::Products, this, &FarmWorkService::sendProducts);
    router.add(Command::Hall, WorkCode::AddTask, this, &FarmWorkService::addTask);
    router.add(Command::Hall, WorkCode::Cancel, this, &FarmWorkService::cancel);
    router.add(Command::Hall, WorkCode::Hurry, this, &FarmWorkService::hurry);
    router.add(Command::Hall, WorkCode::BuySlot, this, &FarmWorkService::buySlot);
    router.add(Command::Hall, WorkCode::Collect, this, &FarmWorkService::collect);
    // This one takes the raw message, because the request holds a list of ids whose length is
    // known only once its count has been read.
    router.add(Command::Hall, WorkCode::CombineHorses,
               [this](Client& client, Message& request) { combine(client, request); });
    // Tasks that ended while the server stopped are told of once the request that found the farm is answered.
    farms.whenLoaded([this](const farm::Farm& farm) {
        // The timer keeps the user's id rather than the farm itself, and looks the farm up again
        // when it fires.
        nextEnd_[farm.userId] = hub_.timers.after({}, [this, userId = farm.userId] { announceEnds(userId); });
    });
}

// Wall time in whole seconds. Task ends are kept with the farm and compared again after a restart,
// which a clock counted from the server's start could not serve.
std::int64_t FarmWorkService::now() const {
    return wallTimeIn<std::chrono::seconds>();
}

void FarmWorkService::sendRecipes(Client& client) {
    Message reply(Command::Hall, WorkCode::Recipes);
    writeList(reply, farm::recipes(),
              [&](Message& out, const farm::Recipe& recipe) { writeRecipe(out, recipe, client); });
    client.send(reply);
}

// A visited farm's workshops show their queues too.
void FarmWorkService::sendTasks(Client& client, int userId) {
    // The id comes from the request, not from the session, so it is checked before a farm is
    // looked up with it.
    if (userId <= 0) return client.refuse(kNoWorkshop);
    const auto& farm = farms_.farmOf(userId);
    Message reply(Command::Hall, WorkCode::Tasks);
    reply.writeInt(userId);
    // Ended tasks that wait to be collected are in this list too, as it does not filter by time.
    writeList(reply, farm.tasks, [&](Message& out, const farm::Task& task) { writeTask(out, userId, task); });
    client.send(reply);
}

// Every weapon the player holds, whether made here, bought on the market or left after a battle.
void FarmWorkService::sendProducts(Client& client) {
    const int owner = client.userId();
    std::vector<farm::Ingredient> held;
    // Goes through the recipes and asks the stock for each, so only weapons that have a recipe can
    // show up. Those with none in stock are left out.
    for (const auto& recipe : farm::recipes()) {
        const int count = stock_.stock(owner, recipe.metaType, recipe.metaId);
        if (count > 0) held.push_back({recipe.metaId, recipe.metaType, count});
    }
    Message reply(Command::Hall, WorkCode::Products);
    writeList(reply, held, [&](Message& out, const farm::Ingredient& weapon) {
        out.write(owner, weapon.metaId, weapon.metaType, weapon.count);
    });
    client.send(reply);
}

// A refusal gets the same kind of reply as a success, with false in front. Then comes the list of
// missing ingredients, which is empty unless the refusal was for lack of them.
void FarmWorkService::addTask(Client& client, std::int64_t workshopId, int recipeId) {
    auto& farm = farms_.farmOf(client.userId());
    // The task's id also sets its place in the queue, so it must be higher than those already
    // there.
    const auto outcome = farm::addTask(farm, workshopId, recipeId, farms_.nextId(), now());
    Message reply(Command::Hall, WorkCode::AddTask);
    const bool ok = outcome.refusal == WorkRefusal::None;
    reply.writeBool(ok);
    if (ok) {
        writeTask(reply, farm.userId, outcome.task);
    } else {
        client.refuse(reasonFor(outcome.refusal));
        writeList(reply, outcome.missing, [](Message& out, const farm::Ingredient& ingredient) {
            out.write(ingredient.metaId, ingredient.metaType, ingredient.count);
        });
    }
    client.send(reply);
    if (!ok) return;
    // The recipe can be used without a check here: the task would have been refused if it did not
    // exist.
    pushIngredients(client, farm, *farm::findRecipe(recipeId));
    // The new task may be the only one running, and then no timer is set for it yet.
    announceEnds(farm.userId);
}

// The reply goes out first, on refusal as well, and then the returned ingredients and the new
// times of the tasks behind.
void FarmWorkService::cancel(Client& client, std::int64_t taskId) {
    auto& farm = farms_.farmOf(client.userId());
    const auto outcome = farm::cancelTask(farm, taskId, now());
    const bool ok = outcome.refusal == WorkRefusal::None;
    if (!ok) client.refuse(reasonFor(outcome.refusal));
    client.send(Command::Hall, WorkCode::Cancel, kSpareInt, taskId, ok);
    if (!ok) return;
    if (const auto* recipe = farm::findRecipe(outcome.task.recipeId)) pushIngredients(client, farm, *recipe);
    // The tasks behind it have moved up.
    for (const auto& task : farm::runningTasks(farm, outcome.task.workshopId, now())) {
        Message pushed(Command::Hall, WorkCode::TaskChanged);
        writeTask(pushed, farm.userId, task);
        client.send(pushed);
    }
    // Tasks that moved up now end sooner than the timer was set for, so it must be set again.
    announceEnds(farm.userId);
}

// The price is the server's own, from the time that the first running task still has.
void FarmWorkService::hurry(Client& client, std::int64_t workshopId) {
    auto& farm = farms_.farmOf(client.userId());
    const auto first = farm::firstRunning(farm, workshopId, now());
    // Without a running task the price is 0, and the `first &&` below keeps the bank from being
    // asked at all.
    const auto price = first ? farm::hurryPrice(first->end - now()) : 0;
    // Starts as a refusal, so it only reads as a success once the bank has run the callback that
    // hurries the task.
    farm::TaskOutcome outcome{WorkRefusal::NothingRuns};
    const bool paid = first && hub_.bank.transfer(client.userId(), kHouse, price, "farm: a weapon made at once", [&] {
        outcome = farm::hurryFirst(farm, workshopId, now());
        // Must follow hurryFirst, which sets the end to now; this moves it a little further back.
        // The tasks behind have been shifted by then and keep their times.
        dateBack(farm, outcome.task, now());
    });
    const bool ok = paid && outcome.refusal == WorkRefusal::None;
    // With a task to hurry, a failure is put down to the KEN; without one, nothing was running.
    if (!ok) client.refuse(first ? refusal::kNotEnoughKen : kNothingRuns);
    Message reply(Command::Hall, WorkCode::Hurry);
    // A refused hurry reports a price of 0, but still names the task it was meant for, if there
    // was one. The task's own fields follow only on success.
    reply.write(static_cast<int>(ok ? price : 0), first ? first->id : std::int64_t{0}, ok, kSpareInt);
    if (ok) writeTask(reply, farm.userId, outcome.task);
    client.send(reply);
    if (!ok) return;
    // Its end is told like any other, and so are the tasks that moved up behind it.
    for (const auto& task : farm::runningTasks(farm, workshopId, now())) {
        Message pushed(Command::Hall, WorkCode::TaskChanged);
        writeTask(pushed, farm.userId, task);
        client.send(pushed);
    }
    // The hurried task is now ended but not yet announced, so this call tells of it, and sets the
    // timer for the next in the queue.
    announceEnds(farm.userId);
}

void FarmWorkService::buySlot(Client& client, std::int64_t workshopId) {
    auto& farm = farms_.farmOf(client.userId());
    auto* workshop = farm::findWorkshop(farm, workshopId);
    // The price rests on the slots the workshop has now. It is empty both when there is no
    // workshop and when no further slot can be had.
    const auto price = workshop ? farm::slotPrice(workshop->slotExpand) : std::nullopt;
    const bool ok = price && hub_.bank.transfer(client.userId(), kHouse, *price, "farm: a workshop slot",
                                                [&] { ++workshop->slotExpand; });
    // Three reasons in order: no such workshop, a price that could not be paid, or no price
    // because all slots are bought.
    if (!ok) client.refuse(!workshop ? kNoWorkshop : price ? refusal::kNotEnoughKen : kAllSlots);
    // Sent on refusal too, with the current number of slots, or 0 if the workshop was not found.
    client.send(Command::Hall, WorkCode::BuySlot, workshopId, ok, workshop ? workshop->slotExpand : 0);
    if (ok) pushWorkshop(farm.userId, *workshop);
}

void FarmWorkService::collect(Client& client, std::int64_t workshopId) {
    auto& farm = farms_.farmOf(client.userId());
    if (!farm::findWorkshop(farm, workshopId)) return client.refuse(kNoWorkshop);
    // Collecting removes the ended tasks from the farm, so the weapons must go into the stock
    // here; a second call would not find them again.
    const auto made = farm::collect(farm, workshopId, now());
    for (const auto& weapon : made)
        (void)stock_.changeStock(farm.userId, {weapon.metaType, weapon.metaId, 0}, weapon.count);
    const int exp = kCollectExp * static_cast<int>(made.size());
    farm.exp += exp;
    // With nothing ready, the reply still goes out with an empty list and 0 experience, and only
    // the push of the new experience is left out.
    Message reply(Command::Hall, WorkCode::Collect);
    reply.writeLong(workshopId);
    writeList(reply, made, [&](Message& out, const farm::Ingredient& product) {
        out.write(farm.userId, product.metaId, product.metaType, product.count);
    });
    reply.writeInt(exp);
    client.send(reply);
    if (exp > 0) farms_.pushExp(client, farm);
}

void FarmWorkService::combine(Client& client, Message& request) {
    const std::int64_t mainId = request.readLong();
    std::vector<std::int64_t> fed;
    // The count comes from the client, so the loop also stops once the message runs out. Otherwise
    // a count far above the ids sent would keep adding entries.
    for (int left = request.readCount(); left > 0 && !request.isCutOff(); --left) fed.push_back(request.readLong());
    if (request.isCutOff()) return client.refuse(refusal::kBadRequest);

    const int owner = client.userId();
    const market::Lot fame{market::kFameType, 0, 0};
    // The whole plan is settled before anything is written, against the horses and the fame that
    // the player has at this moment.
    const auto plan =
        farm::planCombine(hub_.horses.ownedBy(owner), mainId, fed, stock_.stock(owner, market::kFameType, 0));
    const bool ok = plan.refusal == farm::CombineRefusal::None;
    if (!ok) client.refuse(plan.refusal == farm::CombineRefusal::TooLittleFame ? kTooLittleFame : kCannotFeed);
    if (ok) {
        // The fame, the gain and the fed horses change in one block, since any of them alone would
        // leave the player with a loss or a gift.
        hub_.database.atomically([&] {
            (void)stock_.changeStock(owner, fame, -static_cast<int>(plan.fame));
            // The plan found this horse among the player's own, so it is used without a check.
            const auto main = hub_.horses.find(mainId);
            // fedExperience gives the new total while addExperience takes a difference: from 500
            // to 800, 300 is added.
            hub_.horses.addExperience(mainId, farm::fedExperience(*main, plan.exp) - main->experience);
            for (const auto horseId : fed) hub_.horses.remove(owner, horseId);
        });
    }
    Message reply(Command::Hall, WorkCode::CombineHorses);
    reply.write(ok, mainId);
    if (ok) {
        // Read again from the store, so that the client gets the horse with its new experience.
        writeHorse(reply, *hub_.horses.find(mainId));
        writeList(reply, fed, [](Message& out, std::int64_t horseId) { out.writeLong(horseId); });
    }
    client.send(reply);
    // Feeding no horses succeeds and costs nothing, so there is no new fame figure to send then.
    if (ok && plan.fame > 0)
        client.send(Command::Hall, WorkCode::FamePoints, owner, stock_.stock(owner, market::kFameType, 0));
}

// Sends the count now held, not the change, so it must be called after the stock was altered. An
// ingredient without an entry in the stock is sent as 0.
void FarmWorkService::pushIngredients(Client& client, const farm::Farm& farm, const farm::Recipe& recipe) {
    for (const auto& ingredient : recipe.ingredients) {
        const auto& stock = ingredient.metaType == farm::kind::Seed ? farm.seeds : farm.crops;
        const auto found = stock.find(ingredient.metaId);
        const int count = found == stock.end() ? 0 : found->second;
        client.send(Command::Hall, WorkCode::CropChanged, farm.userId, ingredient.metaType, ingredient.metaId, count);
    }
}

// Sent by user id, because announceEnds also calls this from a timer, where there is no client at
// hand.
void FarmWorkService::pushWorkshop(int userId, const farm::Item& workshop) {
    Message pushed(Command::Hall, WorkCode::ItemChanged);
    farm::writeItem(pushed, userId, workshop);
    const int noExp = 0;
    // This zero sits between the item's main fields and its extra ones, and has to stay there for
    // the extras to be read in place.
    pushed.writeInt(noExp);
    farm::writeItemExtra(pushed, userId, workshop);
    hub_.clients.send(userId, pushed);
}

// One pass does two jobs: it tells of each ended task once, and finds the earliest end among those
// still running, over all the player's workshops.
void FarmWorkService::announceEnds(int userId) {
    auto& farm = farms_.farmOf(userId);
    const std::int64_t time = now();
    std::optional<std::int64_t> next;
    bool noticed = false;
    for (auto& task : farm.tasks) {
        if (task.end > time) {
            // The first running task stands in for the missing value, so no made-up starting time
            // is needed. Ends at 1200 and 1060 leave 1060.
            next = std::min(next.value_or(task.end), task.end);
            continue;
        }
        // An ended task stays in the farm until it is collected, so without this mark each later
        // pass would tell of it again.
        if (task.announced) continue;
        task.announced = true;
        // Ended by itself just now, it is dated back as a hurried one is.
        farm::dateEnded(task, time, FarmService::kClockLead);
        Message pushed(Command::Hall, WorkCode::TaskChanged);
        writeTask(pushed, userId, task);
        hub_.clients.send(userId, pushed);
        if (const auto* workshop = farm::findWorkshop(farm, task.workshopId)) pushWorkshop(userId, *workshop);
        // One notice for all that ended together: the bubbles float up one at a time.
        const auto* recipe = farm::findRecipe(task.recipeId);
        // The recipe is tested first, so a task without a known one does not use up the single
        // notice. The exchange returns the old value and sets the mark in one step.
        if (recipe && !std::exchange(noticed, true)) farms_.noticeProduced(userId, recipe->metaType, recipe->metaId);
    }
    // With nothing running there is nothing to wait for, so the player's timer entry goes. The
    // `void()` lets the line both erase and return.
    if (!next) return nextEnd_.erase(userId), void();
    // At 1000, with the next end at 1060, it fires after 60 seconds and runs this function again,
    // which then sets the timer for the task after that.
    nextEnd_[userId] = hub_.timers.after(std::chrono::seconds(*next - time), [this, userId] { announceEnds(userId); });
}

}  // namespace tovin::server
