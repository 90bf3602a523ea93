// Replies about targets, battles and their history, and the horses that attack and defend.
#include "Network/Farm/Reply/FarmReplies.h"

namespace tovin::farm_reply {
namespace {

// All fields are read before any is stored, so a message that is cut off leaves the previous
// targets, price and times untouched. The result is null even on success; the data is found in the
// farm manager.
Result targets(Message& message) {
    const int price = message.readInt();
    const int waitTime = message.readInt();
    const int battleTime = message.readInt();
    const auto userIds = readInts(message);
    if (message.isCutOff()) return nullptr;
    for (const int userId : userIds) QNLog::writeLog("target %d", userId);
    farm().setKENSearch(price);
    farm().setTargetList(userIds);
    farm().setTimeWait(waitTime);
    farm().setTimeBattle(battleTime);
    return nullptr;
}

// False when the server found none.
bool readTargetFarm(Message& message) {
    // False is also the answer for a message that is cut off, and in both cases nothing has been
    // stored. The flag is the only field read when no farm was found.
    if (!message.readBool()) return false;
    const auto profile = QNFarmProfile::parseFullMessage(message);
    const std::string name = message.readStringUTF();
    const int avatar = message.readInt();
    if (message.isCutOff()) return false;
    farm().addFarmProfile(profile);
    farm().setNameTarger(name);
    farm().setAvatarTarger(avatar);
    return true;
}

// The price is in the message only after a farm, while the status closes it in both cases. Reading
// the price without a farm would take the status for it.
Result target(Message& message) {
    if (readTargetFarm(message)) {
        const int price = message.readInt();
        if (message.isCutOff()) return nullptr;
        farm().setKENSearch(price);
        QNLog::writeLog("new ken to search %d", price);
    }
    const int status = message.readInt();
    return makeRef<QNInteger>(status);
}

Result revengeTarget(Message& message) {
    return makeRef<QNBool>(readTargetFarm(message));
}

// A refusal gives a list holding only false; a start gives true and the battle id. Callers must
// test the first element before they ask for the second. The id stays in the manager until ended
// resets it.
Result started(Message& message) {
    if (!message.readBool()) return ResultList::of(false);
    const std::int64_t battleId = message.readLong();
    if (message.isCutOff()) return nullptr;
    farm().setBattleID(battleId);
    return ResultList::of(true, battleId);
}

// The result is one flat list of ten values: five about the object, four about the reward, and the
// stars last, at index 9. Screens find values by position, so a field added in the middle moves
// those behind it.
Result objectDestroyed(Message& message) {
    // Its kind, a number and its id; whether it pays, and a number.
    const auto result = readFields<int, int, std::int64_t, bool, std::int64_t>(message);
    // The reward's type, meta id, id and amount.
    readInto<int, int, std::int64_t, int>(*result, message);
    const int stars = message.readInt();
    QNLog::writeLog("win star = %d", stars);
    result->add(stars);
    return result;
}

Result ended(Message& message) {
    // Reset before the flag is read, so the battle is over for the manager even when the server
    // sends no result.
    farm().setBattleID(QNFarmManager::kNoBattle);
    if (!message.readBool()) return nullptr;
    const auto battle = QNFarmBattle::parseMessage(message);
    battle->setBattleExp(message.readInt());
    // Read only to move past the value; without it parseMessage2 would start at the wrong place.
    message.readLong();  // not used
    battle->parseMessage2(message);
    return battle;
}

// The message holds two lists: the battles, then a second part for each, which names its battle by
// id. Both history codes replace the whole stored history and differ only in the log line.
Result history(Message& message) {
    const auto battles = readList(message, QNFarmBattle::parseMessage);
    const bool onlyNew = message.getSubcommand() == static_cast<int>(FarmMessageCode::GET_FARM_BATTLE_HISTORY_NEW);
    QNLog::writeLog(onlyNew ? "new bsize = %d" : "all bsize = %d", static_cast<int>(battles.size()));
    farm().clearAllFarmBattles();
    for (const auto& battle : battles) farm().addFarmBattle(battle);
    // Must come after the loop that stores the battles, because each second part is given to the
    // battle that getFarmBattle finds by its id.
    return readSecondParts(
        message, "all bsize2 =", [&] { return farm().getFarmBattle(message.readLong()); },
        &QNFarmBattle::parseMessage2);
}

// A horse that guards a building cannot ride out.
void keepDefender(const Ref<GameHorseProfile>& horse) {
    // The farm keeps a copy, so the horse that the handlers pass on to the screens is a separate
    // object.
    if (const auto mine = farm().getMyFarmProfile()) mine->store(copyOf(horse));
    // Works in one direction only: a position of 0 or less leaves the attack list alone, so a
    // horse taken off guard is not put back among the attackers.
    if (horse->getDefPos() > 0) farm().removeAttackHorse(horse->horseId);
}

// Serves both setting and unsetting a defender; the horse's own defence position tells which one
// happened. A refusal or a cut-off message gives null and changes nothing.
Result defenderChanged(Message& message) {
    if (!message.readBool()) return nullptr;
    const auto horse = GameHorseProfile::parseBattleProfile(message);
    if (message.isCutOff()) return nullptr;
    keepDefender(horse);
    return horse;
}

// Puts each horse through the same step as a single change, so the attack list loses every horse
// here that has a defence position above 0.
Result defenders(Message& message) {
    const auto horses = readList(message, GameHorseProfile::parseBattleProfile);
    for (const auto& horse : horses) keepDefender(horse);
    return makeRef<ResultList>(horses);
}

// Passes the horses on without storing them; the manager's attack list is set by attackersChosen
// instead.
Result battleHorses(Message& message) {
    return makeRef<ResultList>(readList(message, GameHorseProfile::parseBattleProfile));
}

Result attackersChosen(Message& message) {
    message.readBool();  // the list is the server's word either way
    farm().setAttackHorses(readList(message, GameHorseProfile::parseBattleProfile));
    return nullptr;
}

using enum FarmMessageCode;

// Codes with the same message layout share a handler. One that must tell them apart, as history
// does, asks the message for its subcommand.
constexpr Reply kReplies[] = {
    {GET_FARM_BATTLE_TARGET_LIST, targets},
    {GET_FARM_BATTLE_TARGET, target},
    {GET_FARM_BATTLE_REVENGE_TARGET, revengeTarget},
    {START_FARM_BATTLE, started},
    {START_FARM_BATTLE_WITH_FAME, started},
    {START_FARM_REVENGE_BATTLE, started},
    {UPDATE_FARM_BATTLE_MIDDLE_RESULT, objectDestroyed},
    {UPDATE_FARM_BATTLE_RESULT, ended},
    {UPDATE_FARM_BATTLE_REVENGE_RESULT, ended},
    {GET_FARM_BATTLE_HISTORY, history},
    {GET_FARM_BATTLE_HISTORY_NEW, history},
    {SET_DEFEND_HORSE, defenderChanged},
    {UNSET_DEFEND_HORSE, defenderChanged},
    {GET_DEFEND_HORSE_LIST, defenders},
    {GET_ATTACK_HORSE_LIST, battleHorses},
    {GET_ALL_HORSE_LIST, battleHorses},
    {SET_ATTACK_HORSE_LIST, attackersChosen},
};

}  // namespace

Table battleReplies() {
    return kReplies;
}

}  // namespace tovin::farm_reply
