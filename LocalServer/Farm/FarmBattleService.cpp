/*
 * Runs farm battles from the search for a target to the history both farms keep. A search or a
 * revenge offer is noted for the player, the matching start uses the note up and open() puts the
 * battle into running_, reports add destroyed things and loot to it, and finish() turns it into a
 * row that record() files for both sides. Lapses are noticed when a request calls dropLapsed, so
 * methods that read running battles or list history call it first. The maps here answer requests,
 * and changes made by requests are also written to the store.
 */
#include "LocalServer/Farm/FarmBattleService.h"

#include <algorithm>

#include "LocalServer/Farm/FarmBattleCodes.h"
#include "LocalServer/Farm/FarmBattleWeapons.h"
#include "LocalServer/Farm/FarmWire.h"
#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

namespace battle = farm::battle;
using battle::Battle;
using battle::BattleCode;
using battle::code;
using battle::holds;
using battle::kFirstRaidAfter;
using battle::kRaidRest;
using battle::Record;

constexpr int kFamePointPush = 400001;
// What 90051 answers besides a farm: 1 asks for the next target, 3 gives the search up.
constexpr int kTargetReady = 0;
constexpr int kTryAnother = 1;
constexpr int kGiveUp = 3;
// Rows kept in a farm's history; the store is given the same limit.
constexpr int kMostRows = 30;
// Weapon texts are stored as the attacker sent them, within reason.
constexpr std::size_t kMostTextLength = 256;

// Takes the first 256 characters and keeps digits, colons, commas and minus signs: "101:2, x5"
// becomes "101:2,5".
std::string tidyNumbers(std::string_view text) {
    std::string kept;
    for (const char each : text.substr(0, kMostTextLength)) {
        if ((each >= '0' && each <= '9') || each == ':' || each == ',' || each == '-') kept += each;
    }
    return kept;
}

}  // namespace

FarmBattleService::FarmBattleService(Hub& hub, FarmService& farms)
    : Service(hub),
      farms_(farms),
      stock_(hub.database),
      store_(hub.database),
      random_(hub.random.fork()),
      lastBattleId_(store_.lastBattleId()),
      history_(store_.history()),
      unseen_(store_.unseen()),
      chosen_(store_.teams()),
      guards_(store_.guards()),
      horseStates_(store_.hitPoints()),
      traps_(store_.traps()) {
    // The members above were loaded from the store once. Running battles and sought targets are
    // not among them, so the store does not bring those back after a restart.
    auto& router = hub.router;
    router.add(Command::Hall, FarmCode::AttackHorses, this, &FarmBattleService::sendHorses);
    // Requests that end in a list of horses are read by hand, because the router's typed fields
    // offer no list of 64-bit ids.
    router.add(Command::Hall, code(BattleCode::ChooseHorses),
               [this](Client& client, Message& request) { chooseHorses(client, readOwnHorses(client, request)); });
    router.add(Command::Hall, FarmCode::Targets, this, &FarmBattleService::sendTargets);
    router.add(Command::Hall, code(BattleCode::Target), this, &FarmBattleService::seekTarget);
    router.add(Command::Hall, code(BattleCode::RevengeTarget), this, &FarmBattleService::seekRevenge);
    router.add(Command::Hall, code(BattleCode::Start), [this](Client& client, Message& request) {
        // Read in a statement of its own: the target comes before the horses on the wire, and C++
        // does not fix the order in which a call's arguments are evaluated.
        const int targetId = request.readInt();
        start(client, targetId, readOwnHorses(client, request));
    });
    router.add(Command::Hall, code(BattleCode::StartRevenge), [this](Client& client, Message& request) {
        const std::int64_t battleId = request.readLong();
        startRevenge(client, battleId, readOwnHorses(client, request));
    });
    router.add(Command::Hall, code(BattleCode::StartOnFriend), [this](Client& client, Message& request) {
        const int targetId = request.readInt();
        startOnFriend(client, targetId, readOwnHorses(client, request));
    });
    router.add(Command::Hall, code(BattleCode::Event), this, &FarmBattleService::report);
    router.add(Command::Hall, code(BattleCode::End), this, &FarmBattleService::endBattle);
    router.add(Command::Hall, code(BattleCode::EndRevenge), this, &FarmBattleService::endRevenge);
    router.add(Command::Hall, code(BattleCode::History), this, &FarmBattleService::sendHistory);
    router.add(Command::Hall, FarmCode::NewBattles, this, &FarmBattleService::sendNewBattles);
    router.add(Command::Hall, code(BattleCode::UseWeapon), this, &FarmBattleService::useWeapon);
    router.add(Command::Hall, code(BattleCode::RemoveTrap), this, &FarmBattleService::removeTrap);
    router.add(Command::Hall, code(BattleCode::PlaceTrap), this, &FarmBattleService::placeTrap);
    router.add(Command::Hall, FarmCode::PlacedWeapons, this, &FarmBattleService::sendTraps);
    router.add(Command::Hall, code(BattleCode::Station), this, &FarmBattleService::station);
    router.add(Command::Hall, code(BattleCode::Unstation), this, &FarmBattleService::unstation);
    router.add(Command::Hall, code(BattleCode::Guards), this, &FarmBattleService::sendGuards);
    // The farm service asks for guards through this callback, so it gets them with the ownership
    // check and healing of guardsOf.
    farms.whenGuardsAsked([this](int userId) { return guardsOf(userId); });
}

std::int64_t FarmBattleService::now() const {
    return wallTimeIn<std::chrono::seconds>();
}

// Horses

int FarmBattleService::fullHpOf(int breedId) const {
    // An unknown breed has 0 hit points, so readLosses also clamps a horse reported with such a
    // breed to 0.
    const auto* breed = findBreed(breedId);
    return breed ? breed->hitPoints() : 0;
}

// A horse without an entry is at full HP. Healing is computed on reading and not stored: 40 HP
// counted 60 seconds ago reads as 50, if the breed has that many.
int FarmBattleService::hpOf(const Horse& horse) {
    const int full = fullHpOf(horse.breed);
    const auto found = horseStates_.find(horse.id);
    if (found == horseStates_.end()) return full;
    return battle::healed(found->second.hp, found->second.countedAt, now(), full);
}

void FarmBattleService::setHp(std::int64_t horseId, int hp) {
    // HP and moment change together, since healing counts from this moment; a new HP beside an old
    // time would heal the horse at once.
    horseStates_[horseId] = {hp, now()};
    store_.setHitPoints(horseId, horseStates_[horseId]);
}

int FarmBattleService::guardedCell(int owner, std::int64_t horseId) {
    const auto& guards = guards_[owner];
    const auto found = guards.find(horseId);
    return found == guards.end() ? 0 : found->second;
}

// The horse, the building it guards (0 for none), when its HP was counted, when it may fight again, and its HP.
void FarmBattleService::writeBattleHorse(Message& message, const Horse& horse) {
    writeHorse(message, horse);
    // A named std::int64_t, because a bare 0 would be passed to write() as an int.
    const std::int64_t readyNow = 0;
    message.write(guardedCell(horse.owner, horse.id), now(), readyNow, hpOf(horse));
}

std::vector<std::int64_t> FarmBattleService::readOwnHorses(Client& client, Message& request) {
    std::vector<std::int64_t> horses;
    // The count comes from the request, so the loop also ends when the request runs short, however
    // large the count.
    for (int left = request.readCount(); left > 0 && !request.isCutOff(); --left) {
        const std::int64_t horseId = request.readLong();
        const auto horse = hub_.horses.find(horseId);
        // Foreign, unknown and repeated horses are skipped without refusing the request.
        if (!horse || horse->owner != client.userId() || holds(horses, horseId)) continue;
        // A guard stays at home.
        if (guardedCell(client.userId(), horseId) != 0) continue;
        // Ids beyond the fourth are still read, but dropped.
        if (horses.size() < battle::kMostHorses) horses.push_back(horseId);
    }
    return horses;
}

void FarmBattleService::sendHorses(Client& client) {
    const auto horses = hub_.horses.ownedBy(client.userId());
    Message reply(Command::Hall, FarmCode::AttackHorses);
    writeList(reply, horses, [this](Message& out, const Horse& horse) { writeBattleHorse(out, horse); });
    client.send(reply);
    // On the way into the farm: the horses chosen before, as the server holds them.
    // The first raid may come a quarter of an hour after the first visit.
    farmers_.try_emplace(client.userId(), now() - kRaidRest + kFirstRaidAfter);
    // One clock serves the raids on all farms, so it is started just when it is not already
    // running.
    if (!raids_.isPending()) scheduleRaids();
    auto& chosen = chosen_[client.userId()];
    // Horses sold or given away since the team was chosen drop out here.
    std::erase_if(chosen, [&](std::int64_t id) { return !holds(horses, id, &Horse::id); });
    // Nothing chosen yet: the racing team rides out.
    if (chosen.empty()) {
        for (const auto& horse : hub_.horses.team(client.userId())) {
            if (chosen.size() < battle::kMostHorses && guardedCell(horse.owner, horse.id) == 0)
                chosen.push_back(horse.id);
        }
    }
    // The list is passed by value, so chooseHorses can assign to the same entry of chosen_. The
    // call also stores the pruned team.
    chooseHorses(client, chosen);
}

// Replaces the whole team and answers with it. Nothing is checked here: readOwnHorses or
// sendHorses must already have limited the list to the player's own horses.
void FarmBattleService::chooseHorses(Client& client, std::vector<std::int64_t> horses) {
    chosen_[client.userId()] = horses;
    store_.setTeam(client.userId(), horses);
    Message reply(Command::Hall, code(BattleCode::ChooseHorses));
    reply.writeBool(true);
    reply.writeInt(static_cast<int>(horses.size()));
    for (const std::int64_t id : horses) {
        if (const auto horse = hub_.horses.find(id)) writeBattleHorse(reply, *horse);
    }
    client.send(reply);
}

// Targets

void FarmBattleService::sendTargets(Client& client, int /*totalLevel*/) {
    std::vector<int> targets;
    for (const int userId : hub_.computerPlayers) {
        if (userId != client.userId()) targets.push_back(userId);
    }
    // Starts the list at a random place and keeps its order: A, B, C turned by 1 is B, C, A. An
    // empty list must skip the draw, because size() - 1 would wrap around.
    std::ranges::rotate(targets, targets.begin() + (targets.empty() ? 0 : random_.between(0, targets.size() - 1)));
    Message reply(Command::Hall, FarmCode::Targets);
    reply.write(battle::kSearchPrice, battle::kWaitSeconds, battle::kBattleSeconds);
    writeList(reply, targets, [](Message& out, int userId) { out.writeInt(userId); });
    client.send(reply);
}

// The farm is built from this reply, and its traps, workshops and guards must be known by then.
void FarmBattleService::writeTargetFarm(Message& message, int targetId) {
    const auto account = hub_.accounts.get(targetId);
    farm::writeProfile(message, farms_.farmOf(targetId), now(), guardsOf(targetId));
    message.write(account.name, account.avatar);
}

void FarmBattleService::pushTargetExtras(Client& client, int targetId) {
    const int none = 0;
    sendTraps(client, targetId);
    client.send(Command::Hall, FarmCode::ProductionTasks, targetId, none);
}

void FarmBattleService::seekTarget(Client& client, int targetId, int /*counter*/) {
    Message reply(Command::Hall, code(BattleCode::Target));
    // Settled before the payment, so an unknown player or the client's own farm costs nothing.
    const bool known = targetId > 0 && targetId != client.userId() && hub_.accounts.find(targetId);
    const bool paid =
        known && hub_.bank.transfer(client.userId(), kHouse, battle::kSearchPrice, "farm: a farm to attack found");
    if (!paid) {
        // An unknown target lets the client ask for the next one. A failed payment ends the
        // search, as the next farm has the same price.
        reply.write(false, known ? kGiveUp : kTryAnother);
        return client.send(reply);
    }
    // The note that start() requires. There is one for a player, so a further search replaces it
    // and the earlier farm can no longer be attacked on its strength.
    sought_[client.userId()] = targetId;
    pushTargetExtras(client, targetId);
    reply.writeBool(true);
    writeTargetFarm(reply, targetId);
    reply.write(battle::kSearchPrice, kTargetReady);
    client.send(reply);
}

void FarmBattleService::seekRevenge(Client& client, std::int64_t battleId, int attackerId) {
    const Record* row = findRecord(client.userId(), battleId);
    // The offer stands just for the defender of that battle, against the attacker named in the
    // row, and while the row still allows it.
    const bool offered = row && row->defender == client.userId() && row->attacker == attackerId && row->revenge == 1;
    Message reply(Command::Hall, code(BattleCode::RevengeTarget));
    reply.writeBool(offered);
    if (offered) {
        // Kept apart from sought_, so looking at a revenge target does not use up a farm already
        // paid for.
        soughtRevenge_[client.userId()] = battleId;
        pushTargetExtras(client, attackerId);
        writeTargetFarm(reply, attackerId);
    }
    client.send(reply);
}

// Starting

Battle* FarmBattleService::runningOf(int attacker) {
    // This may end and erase battles, so a pointer from an earlier call must not be used after a
    // new one.
    dropLapsed();
    const auto found =
        std::ranges::find_if(running_, [&](const auto& entry) { return entry.second.attacker == attacker; });
    return found == running_.end() ? nullptr : &found->second;
}

// Used by the three ways to start, after their own checks. It returns the battle inside running_,
// so that the caller can still mark it as a revenge or as friendly.
Battle& FarmBattleService::open(int attacker, int defender, std::vector<std::int64_t> horses) {
    // One battle at a time: one left behind ends as it stands.
    if (Battle* old = runningOf(attacker)) {
        int battleExp = 0;
        // No losses are given, so the horses keep their HP and gain no experience, but the loot
        // taken so far is brought home and the stars are counted.
        record(finish(*old, {}, battleExp));
        running_.erase(old->id);
    }
    const std::int64_t id = ++lastBattleId_;
    Battle fresh{.id = id, .attacker = attacker, .defender = defender, .startedAt = now(), .horses = std::move(horses)};
    // Fixed at the start: stars are measured against this number even if a shield runs out or a
    // plot is harvested during the battle.
    fresh.destroyable = battle::destroyableOn(farms_.farmOf(defender), now());
    return running_.emplace(id, std::move(fresh)).first->second;
}

// A null battle means the start was refused, and the answer then carries no id.
void FarmBattleService::answerStart(Client& client, Code subcommand, const Battle* started) {
    Message reply(Command::Hall, subcommand);
    reply.writeBool(started != nullptr);
    if (started) reply.writeLong(started->id);
    client.send(reply);
}

// A start repeated for a battle that runs gets the same battle, whatever started it.
void FarmBattleService::start(Client& client, int targetId, std::vector<std::int64_t> horses) {
    const int me = client.userId();
    Battle* running = runningOf(me);
    // A battle with a friend on the same farm matches here too; a revenge does not.
    if (running && running->defender == targetId && !running->avenges) {
        return answerStart(client, code(BattleCode::Start), running);
    }
    const auto sought = sought_.find(me);
    if (sought == sought_.end() || sought->second != targetId)
        return answerStart(client, code(BattleCode::Start), nullptr);
    // Used up by the start, so one paid search opens one battle.
    sought_.erase(sought);
    answerStart(client, code(BattleCode::Start), &open(me, targetId, std::move(horses)));
}

void FarmBattleService::startRevenge(Client& client, std::int64_t battleId, std::vector<std::int64_t> horses) {
    const int me = client.userId();
    const auto subcommand = code(BattleCode::StartRevenge);
    Battle* running = runningOf(me);
    // Checked before the note and the row, which the first start has already used up; a repeated
    // request would otherwise be refused.
    if (running && running->avenges == battleId) return answerStart(client, subcommand, running);
    const auto sought = soughtRevenge_.find(me);
    Record* row = findRecord(me, battleId);
    // The row is looked at again, because it may have left the history or been avenged since the
    // offer was made.
    if (sought == soughtRevenge_.end() || sought->second != battleId || !row || row->revenge != 1) {
        return answerStart(client, subcommand, nullptr);
    }
    soughtRevenge_.erase(sought);
    // Both farms' rows of the battle no longer offer it.
    for (const int side : {row->attacker, row->defender}) {
        // The two histories hold separate copies of the row. One side's may already have dropped
        // off the end of its list, hence the check for null.
        if (Record* copy = findRecord(side, battleId)) copy->revenge = 0;
    }
    store_.setRevenge(battleId, 0);
    // Opening may record an older battle, which inserts into the histories and can move their
    // rows, so `row` must not be used after this call.
    Battle& revenge = open(me, row->attacker, std::move(horses));
    // finish() reads this mark and offers no revenge for a revenge.
    revenge.avenges = battleId;
    answerStart(client, subcommand, &revenge);
}

void FarmBattleService::startOnFriend(Client& client, int targetId, std::vector<std::int64_t> horses) {
    const int me = client.userId();
    const auto subcommand = code(BattleCode::StartOnFriend);
    Battle* running = runningOf(me);
    // Answered before the fame is taken, so a repeated request does not pay twice.
    if (running && running->defender == targetId && running->friendly) return answerStart(client, subcommand, running);
    const market::Lot fame{market::kFameType, 0, 0};
    const bool known = targetId > 0 && targetId != me && hub_.accounts.find(targetId);
    // An unknown target stops the condition before the stock changes, so fame is spent just on a
    // battle that then opens.
    if (!known || !stock_.changeStock(me, fame, -battle::kFriendAttackFame)) {
        return answerStart(client, subcommand, nullptr);
    }
    pushFame(me);
    Battle& friendly = open(me, targetId, std::move(horses));
    friendly.friendly = true;
    answerStart(client, subcommand, &friendly);
}

void FarmBattleService::pushFame(int userId) {
    // A player who is offline gets no push.
    if (const Client* client = hub_.clients.find(userId)) {
        client->send(Command::Hall, Code{kFamePointPush}, userId, stock_.stock(userId, market::kFameType, 0));
    }
}

// While it runs

void FarmBattleService::report(Client& client, std::int64_t battleId, int targetId, int kind, int /*metaId*/,
                               std::int64_t id, bool lost) {
    dropLapsed();
    const auto found = running_.find(battleId);
    // Reports count just for the attacker's own battle against that defender. Others still get an
    // answer, with no loot and 0 stars.
    Battle* running =
        found != running_.end() && found->second.attacker == client.userId() && found->second.defender == targetId
            ? &found->second
            : nullptr;
    battle::Loot taken;
    if (running && kind != battle::target::Horse && lost) {
        auto& farm = farms_.farmOf(targetId);
        const battle::Destroyed thing{kind, id};
        // Checked against the farm as it is now, and counted once: a repeated report brings
        // neither loot nor stars.
        if (!running->destroyed.contains(thing) && battle::isDestroyable(farm, thing, now())) {
            running->destroyed.insert(thing);
            farm::Plot* plot = kind == battle::target::Plot ? farm::findPlot(farm, id) : nullptr;
            if (plot) {
                // Worked out before plunder() lowers the harvest; afterwards the answer would no
                // longer show what was taken.
                taken = {farm::kind::Crop, plot->seedMetaId, battle::lootOf(*plot, now())};
                battle::plunder(*running, *plot, now());
            }
        }
    }
    // The stars so far: with 8 destroyable things, 4 destroyed give 3 * 4 / 8 = 1.
    const int stars = running ? battle::starsFor(static_cast<int>(running->destroyed.size()), running->destroyable) : 0;
    Message reply(Command::Hall, code(BattleCode::Event));
    reply.write(kind, kSpareInt, id, taken.count > 0, kSpareLong);
    reply.write(taken.type, taken.metaId, kSpareLong, taken.count, stars);
    client.send(reply);
}

// The end

void FarmBattleService::endBattle(Client& client, std::int64_t battleId, int userId, int targetId,
                                  std::string attackerLost, std::string defenderLost, std::string text,
                                  std::string attackerWeaponLost, std::string defenderWeaponLost) {
    // Both ways to end a battle share end(); they differ in the subcommand that the answer
    // carries.
    end(client, code(BattleCode::End), battleId, targetId,
        {attackerLost, defenderLost, attackerWeaponLost, defenderWeaponLost});
    (void)userId;
    (void)text;
}

// The unnamed parameters must stay, because the router reads one field for each parameter in this
// order; without them the later texts would be read from the wrong place.
void FarmBattleService::endRevenge(Client& client, std::int64_t battleId, int /*userId*/, int targetId,
                                   std::string attackerLost, std::string defenderLost, std::string /*text*/,
                                   std::string attackerWeaponLost, std::string defenderWeaponLost) {
    end(client, code(BattleCode::EndRevenge), battleId, targetId,
        {attackerLost, defenderLost, attackerWeaponLost, defenderWeaponLost});
}

void FarmBattleService::end(Client& client, Code subcommand, std::int64_t battleId, int targetId,
                            const Losses& losses) {
    dropLapsed();
    const auto found = running_.find(battleId);
    Message reply(Command::Hall, subcommand);
    // Another player's battle, a wrong target and a battle already ended or lapsed get the same
    // answer, and nothing changes.
    if (found == running_.end() || found->second.attacker != client.userId() || found->second.defender != targetId) {
        reply.writeBool(false);
        return client.send(reply);
    }
    int battleExp = 0;
    // finish() needs the battle still in the map, but the row it returns is a copy, so it outlives
    // the erase.
    const Record row = finish(found->second, losses, battleExp);
    running_.erase(found);
    record(row);
    reply.writeBool(true);
    writeRecord(reply, row, client.userId());
    reply.write(battleExp, kSpareLong, row.attackerWeaponLost, row.defenderWeaponLost);
    client.send(reply);
    // The reward lists what reached the barn, so an empty one means that the attacker's crops did
    // not change.
    if (row.reward.empty()) return;
    Message crops(Command::Hall, FarmCode::Crops);
    farm::writeCrops(crops, client.userId(), farms_.farmOf(client.userId()));
    client.send(crops);
}

// Applies a battle's results and builds its row, for reported ends, abandoned battles and raids
// alike. It neither files the row nor removes the battle from running_; callers do both, and they
// must not finish the same battle twice, since crops and experience would be added again.
Record FarmBattleService::finish(Battle& ended, const Losses& losses, int& battleExp) {
    const auto fullHp = [this](int breedId) { return fullHpOf(breedId); };
    auto horses = battle::readLosses(losses.attacker, battle::target::Horse, fullHp);
    // Only the horses that rode out come home changed.
    std::erase_if(horses, [&](const battle::HorseLoss& horse) { return !holds(ended.horses, horse.horseId); });
    // The sum over the horses that rode out, whatever the caller passed in: 120 and 80 make 200. A
    // single horse has already been limited to kMostBattleExp.
    battleExp = 0;
    for (const auto& horse : horses) {
        setHp(horse.horseId, horse.hp);
        if (horse.exp > 0) hub_.horses.addExperience(horse.horseId, horse.exp);
        battleExp += horse.exp;
    }
    // A guard's HP is a share of its building's, and at least 100.
    const auto defenders = battle::readLosses(losses.defender, battle::target::Defender,
                                              [](int) { return std::numeric_limits<int>::max(); });

    // The loot goes to the attacker's farm; the defender's plots lost it when they were plundered.
    auto& home = farms_.farmOf(ended.attacker);
    std::vector<battle::Loot> brought;
    for (const auto& loot : ended.loot) {
        // Measured again for each crop, because the pass before has changed the store. With room
        // for 4, a loot of 7 brings 4, and the other 3 are lost to both sides.
        const int room = std::max(0, farm::capacityOf(home) - farm::stored(home));
        const int count = std::min(loot.count, room);
        if (count <= 0) continue;
        home.crops[loot.metaId] += count;
        // The reward names what was stored, not what was taken from the plots.
        brought.push_back({loot.type, loot.metaId, count});
    }
    // Revenge is open after an ordinary attack or a raid, and closed after a battle with a friend
    // or a revenge. The loss texts are written anew from the clamped numbers, so the history does
    // not repeat the client's own text.
    return Record{
        .id = ended.id,
        .attacker = ended.attacker,
        .defender = ended.defender,
        .time = now(),
        .attackerLost = battle::lossText(battle::target::Horse, horses),
        .defenderLost = battle::lossText(battle::target::Defender, defenders),
        .reward = battle::rewardText(brought),
        .stars = battle::starsFor(static_cast<int>(ended.destroyed.size()), ended.destroyable),
        .revenge = ended.friendly || ended.avenges ? 0 : 1,
        .attackerWeaponLost = tidyNumbers(losses.attackerWeapons),
        .defenderWeaponLost = tidyNumbers(losses.defenderWeapons),
    };
}

void FarmBattleService::record(const Record& row) {
    for (const int side : {row.attacker, row.defender}) {
        auto& rows = history_[side];
        // Newest first, so the row that leaves after the thirtieth is the oldest.
        rows.insert(rows.begin(), row);
        if (rows.size() > kMostRows) rows.pop_back();
    }
    // News for the defender alone; the attacker gets the row in the answer when ending the battle.
    unseen_[row.defender].insert(row.id);
    store_.record(row, kMostRows);
}

void FarmBattleService::dropLapsed() {
    const auto time = now();
    for (auto at = running_.begin(); at != running_.end();) {
        if (!battle::hasLapsed(at->second, time)) {
            ++at;
            continue;
        }
        int battleExp = 0;
        // A lapsed battle counts as it stands, without reported losses. It is recorded before the
        // erase, which ends its life and yields the next position.
        record(finish(at->second, {}, battleExp));
        at = running_.erase(at);
    }
}

// The pointer leads into the history vector, so it holds until the next record() on that farm.
Record* FarmBattleService::findRecord(int userId, std::int64_t battleId) {
    auto& rows = history_[userId];
    const auto found = std::ranges::find(rows, battleId, &Record::id);
    return found == rows.end() ? nullptr : &*found;
}

// History

// The row as the viewer sees it: the name, face and level are those of the other side.
void FarmBattleService::writeRecord(Message& message, const Record& row, int viewer) {
    // A viewer who took part in neither role, reading another farm's history, is shown the
    // attacker.
    const int other = viewer == row.attacker ? row.defender : row.attacker;
    const auto account = hub_.accounts.get(other);
    const std::string replay;
    // The attacker's copy may also hold a 1, but the offer is shown just to the defender.
    const std::int64_t revenge = viewer == row.defender ? row.revenge : 0;
    message.write(row.id, row.attacker, row.defender, row.time, replay, row.attackerLost, row.defenderLost);
    message.write(row.reward, row.stars, revenge, account.avatar, account.name,
                  farm::levelOf(farms_.farmOf(other).exp).level);
}

void FarmBattleService::writeHistory(Message& message, const std::vector<const Record*>& rows, int viewer) {
    // Two lists over the same rows: the first has the battles, the second their weapon losses,
    // matched by id.
    writeList(message, rows, [&](Message& out, const Record* row) { writeRecord(out, *row, viewer); });
    writeList(message, rows, [](Message& out, const Record* row) {
        out.write(row->id, row->attackerWeaponLost, row->defenderWeaponLost);
    });
}

void FarmBattleService::sendHistory(Client& client, int userId) {
    dropLapsed();
    std::vector<const Record*> rows;
    // Pointers into the history itself. dropLapsed has to run before they are gathered, because
    // recording a battle inserts into these vectors and would leave them dangling.
    for (const Record& row : history_[userId]) rows.push_back(&row);
    Message reply(Command::Hall, code(BattleCode::History));
    writeHistory(reply, rows, client.userId());
    client.send(reply);
    // Looking at another farm's history leaves that owner's news unread.
    if (userId != client.userId()) return;
    unseen_.erase(userId);
    store_.markSeen(userId);
}

void FarmBattleService::sendNewBattles(Client& client, int /*userId*/) {
    dropLapsed();
    const int me = client.userId();
    std::vector<const Record*> rows;
    for (const Record& row : history_[me]) {
        // An unseen battle whose row has already left the history is not reported.
        if (unseen_[me].contains(row.id)) rows.push_back(&row);
    }
    // Cleared whether or not rows were found, so the next request starts with battles recorded
    // after this one. The gathered rows belong to history_ and stay valid.
    unseen_.erase(me);
    store_.markSeen(me);
    Message reply(Command::Hall, FarmCode::NewBattles);
    writeHistory(reply, rows, me);
    client.send(reply);
}

}  // namespace tovin::server
