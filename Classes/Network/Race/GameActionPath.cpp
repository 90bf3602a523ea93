/*
 * Turns the server's account of one move into a list of typed actions and replays it on request.
 * The static parseActionPath() reads the length and the header, then the member of the same name
 * reads actions until the announced number of ints is used up. A reader for each kind takes the
 * fields in wire order, and the path then adds its own player and horse. performCallback() plays
 * the list back in the order of reading.
 */
#include "Network/Race/GameActionPath.h"

#include "Support/QNLog.h"

namespace tovin {
namespace {

// The horse and the move, which a path's length counts too.
constexpr int kHeaderInts = 2;

// The player and horse are here only for the log line, as in the readers below; the action gets
// them later, in parseActionPath().
Ref<GameAction> readStart(Message& message, int player, int horse) {
    auto action = makeRef<GameStartAction>();
    action->setStart(message.readInt());
    QNLog::writeLog("start horse %d %d at %d\n", player, horse, action->getStart());
    return action;
}

Ref<GameAction> readMove(Message& message, int player, int horse) {
    auto action = makeRef<GameMoveAction>();
    action->setStart(message.readInt());
    action->setStep(message.readInt());
    action->setPosition(message.readInt());
    QNLog::writeLog("move horse %d %d step %d from %d to %d\n", player, horse, action->getStep(), action->getStart(),
                    action->getPosition());
    return action;
}

Ref<GameAction> readKick(Message& message, int player, int horse) {
    auto action = makeRef<GameKickAction>();
    action->setTargetPlayer(message.readInt());
    action->setTargetHorse(message.readInt());
    QNLog::writeLog("horse %d %d kick %d %d\n", player, horse, action->getTargetPlayer(), action->getTargetHorse());
    return action;
}

Ref<GameAction> readGoal(Message& message, int player, int horse) {
    auto action = makeRef<GameGoalAction>();
    action->setGoalIndex(message.readInt());
    QNLog::writeLog("move horse %d %d to goal %d\n", player, horse, action->getGoalIndex());
    return action;
}

// Nothing is read, so this action takes up a single int of the path, its code.
Ref<GameAction> makeBestGoal(int player, int horse) {
    QNLog::writeLog("move horse %d %d to best goal\n", player, horse);
    return makeRef<GameBestGoalAction>();
}

// The bonus lies between the old and the new value, so readChange() can't read this kind.
Ref<GameAction> readExp(Message& message) {
    auto action = makeRef<GameHorseExpAction>();
    action->setTargetPlayer(message.readInt());
    action->setTargetHorse(message.readInt());
    action->fromValue = message.readInt();
    action->bonus = message.readInt();
    action->toValue = message.readInt();
    QNLog::writeLog("exp horse %d %d bonus %d from %d to %d\n", action->getTargetPlayer(), action->getTargetHorse(),
                    action->bonus, action->fromValue, action->toValue);
    return action;
}

// Eight ints, the winner's four before the loser's. The order of the calls is the order on the
// wire and has to stay.
Ref<GameAction> readKen(Message& message) {
    auto action = makeRef<GameKenAction>();
    action->setWinner(message.readInt());
    action->setWStart(message.readInt());
    action->setWKen(message.readInt());
    action->setWEnd(message.readInt());
    action->setLoser(message.readInt());
    action->setLStart(message.readInt());
    action->setLKen(message.readInt());
    action->setLEnd(message.readInt());
    QNLog::writeLog("ken player %d bonus %d from %d to %d, loser %d lose %d from %d to %d\n", action->getWinner(),
                    action->getWKen(), action->getWStart(), action->getWEnd(), action->getLoser(), action->getLKen(),
                    action->getLStart(), action->getLEnd());
    return action;
}

// Serves the kinds that share one layout: target player, target horse, old value, new value.
// Change has to derive from GameHorseChangeAction for its fields.
template <class Change>
Ref<GameAction> readChange(Message& message, const char* name) {
    auto action = makeRef<Change>();
    action->setTargetPlayer(message.readInt());
    action->setTargetHorse(message.readInt());
    action->fromValue = message.readInt();
    action->toValue = message.readInt();
    QNLog::writeLog("%s player %d horse %d from %d to %d\n", name, action->getTargetPlayer(), action->getTargetHorse(),
                    action->fromValue, action->toValue);
    return action;
}

// Null for a code that this client does not know.
Ref<GameAction> readAction(Message& message, int player, int horse) {
    // The code counts towards the path's length like the fields after it. There is no default
    // case: a value outside the enum drops out of the switch to the null below.
    switch (static_cast<GameActionCode>(message.readInt())) {
        case GameActionCode::Start: return readStart(message, player, horse);
        case GameActionCode::Move: return readMove(message, player, horse);
        case GameActionCode::Kick: return readKick(message, player, horse);
        case GameActionCode::Goal: return readGoal(message, player, horse);
        case GameActionCode::BestGoal: return makeBestGoal(player, horse);
        case GameActionCode::HorseExp: return readExp(message);
        case GameActionCode::Ken: return readKen(message);
        case GameActionCode::HorseEvo: return readChange<GameHorseEvoAction>(message, "evo");
        case GameActionCode::HorseDevo: return readChange<GameHorseDevoAction>(message, "devo");
        case GameActionCode::HorseLevelUp: return readChange<GameHorseLevelUpAction>(message, "level up");
        case GameActionCode::HorseLevelDown: return readChange<GameHorseLevelDownAction>(message, "level down");
    }
    return nullptr;
}

}  // namespace

// callback_ isn't in the list, so a copy doesn't take over the original's callback.
GameActionPath::GameActionPath(const GameActionPath& other)
    : Model(other), player_(other.player_), horse_(other.horse_), move_(other.move_), actions_(other.actions_) {}

Ref<GameActionPath> GameActionPath::parseActionPath(int player, Message& message) {
    const int length = message.readCount();
    auto path = makeRef<GameActionPath>();
    path->player_ = player;
    path->horse_ = message.readInt();
    path->move_ = message.readInt();
    // The length counts ints after itself. A length of 7 leaves 5 for the actions: 4 for a move
    // (code, start, step, position) and 1 for a best goal. A length of 2 or less leaves none, and
    // the loop doesn't run.
    path->parseActionPath(message, length - kHeaderInts);
    return path;
}

void GameActionPath::parseActionPath(Message& message, int count) {
    actions_.clear();
    const std::size_t bytesBefore = message.bytesLeft();
    // Progress is measured in bytes used, because the kinds differ in size. The cast to int keeps
    // the comparison with count signed, as count can be negative.
    const auto intsRead = [&] { return static_cast<int>((bytesBefore - message.bytesLeft()) / sizeof(std::int32_t)); };
    while (intsRead() < count) {
        auto action = readAction(message, player_, horse_);
        // Tested before the null check, so that a message with nothing left ends the loop. The
        // action just read is dropped, as its fields may be incomplete; the earlier ones stay.
        if (message.isCutOff()) return;
        // An unknown code has used up one int, so the loop still moves towards its end.
        if (!action) continue;
        action->setPlayer(player_);
        action->setHorse(horse_);
        actions_.push_back(std::move(action));
    }
}

void GameActionPath::performCallback(GameActionCallback* /*asker*/) const {
    // The actions report to the path's own callback, not to the one passed in. Without a callback
    // nothing happens, since the actions check for null themselves.
    for (const auto& action : actions_) action->performCallback(callback_.get());
}

}  // namespace tovin
