// Turns a move that the server has resolved into a queue of movements, and plays the queue.
#include <algorithm>

#include "GameLayer/MapLayerBase.h"
#include "Network/Race/QNGameRoomManager.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

constexpr float kSlowMotion = 0.6F;

// A kick does not count as a step of its own, because it completes the movement that an earlier
// action began.
bool movesHorse(const Ref<GameAction>& action) {
    using enum GameActionType;
    return action->getType() == Start || action->getType() == Move || action->getType() == Goal;
}

}  // namespace

// Lives only while queueActions() walks one list, so it can hold the player by reference.
struct MapLayerBase::PathState {
    const Player& player;
    // In a path with a kick or a goal, a start or a move is queued only by the kick or the goal that ends it.
    bool plain = true;
    // The latest movement made by a start, a move or a goal. Kicks and the best goal work on it,
    // and it is null until there is one.
    Ref<Movement> movement{};
    // Kept because the cells of a move are worked out only when the kick or the goal behind it is
    // reached.
    Ref<GameMoveAction> move{};
    int kicks = 0;
};

bool MapLayerBase::hadAction(const List<GameAction>& actions, GameActionType type) {
    return std::ranges::find(actions, type, &GameAction::getType) != actions.end();
}

// The horses' places are updated here at once, while their figures catch up later as update()
// plays the queue. The marks are cleared before the player is looked up, so they go even when that
// player is not seated.
void MapLayerBase::performActionFromServer(const GameActionPath& path) {
    QNLog::writeLog("start performActionFromServer");
    clearSelection();
    const auto player = gameManager_->getPlayerByUid(path.getPlayer());
    if (!player) return;
    QNLog::writeLog("Layer log: layer perform action from server count %d\n",
                    static_cast<int>(path.getActions().size()));
    queueActions(*player, path.getActions());
    QNLog::writeLog("end performActionFromServer");
}

// Cuts the path down to one step, or two if the second completes the first. Move, HorseExp, Kick,
// Goal is filtered to Move, Kick, Goal and then cut to Move, Kick. Start, Move keeps only Start.
void MapLayerBase::performActionFromServerBackup(const GameActionPath& path) {
    using enum GameActionType;
    const auto player = gameManager_->getPlayerByUid(path.getPlayer());
    List<GameAction> actions = path.getActions();
    std::erase_if(actions, [](const auto& action) { return !movesHorse(action) && action->getType() != Kick; });
    // Kicks ahead of the first step have no movement to belong to. Without any step the search
    // returns the end, the whole list is erased, and the check below stops.
    actions.erase(actions.begin(), std::ranges::find_if(actions, movesHorse));
    if (!player || actions.empty()) return;

    const GameActionType first = actions.front()->getType();
    // A lone action stands in as its own successor, which can satisfy neither half of the test
    // below.
    const GameActionType next = actions.size() > 1 ? actions[1]->getType() : first;
    const bool goesOn = (first != Goal && next == Kick) || (first == Move && next == Goal);
    actions.resize(goesOn ? 2 : 1);
    queueActions(*player, actions);
}

void MapLayerBase::queueActions(const Player& player, const List<GameAction>& actions) {
    using enum GameActionType;
    // This has to be known before the first action is handled, since a move cannot tell by itself
    // whether a kick or a goal comes later in the list.
    PathState path{.player = player, .plain = !hadAction(actions, Kick) && !hadAction(actions, Goal)};
    for (const auto& action : actions) {
        switch (action->getType()) {
            case Start: queueStart(path, *action); break;
            case Move: queueMove(path, refCast<GameMoveAction>(action)); break;
            case Kick: queueKick(path, refCast<GameKickAction>(action)); break;
            case Goal: queueGoal(path, *refCast<GameGoalAction>(action)); break;
            case HorseExp: addExp(path, *refCast<GameHorseExpAction>(action)); break;
            case Ken:
            case HorseEvo:
            case HorseDevo: queueEffect(player, action); break;
            case BestGoal:
                // The movement may already be in the queue; the queue shares the same object, so
                // the flag still reaches it.
                if (path.movement) path.movement->setMaThau();
                break;
            case HorseLevelUp:
            case HorseLevelDown: break;
        }
    }
}

// The way out of the barn has just two cells, the horse's place in the barn and its start cell.
// They are added at once, even when a later kick is the one to queue the movement.
void MapLayerBase::queueStart(PathState& path, const GameAction& start) {
    const auto horse = path.player.getHorse(start.getHorse());
    if (!horse) return;
    QNLog::writeLog("FROM ACTION: start Horse Index: %d, playerseat: %d\n", horse->getIndex(), horse->getPlayer());
    if (HorseAnimationNode* node = HorseAnimationNode::of(horse)) {
        node->startHorse();
        if (horse->getSide() % 2 == 0) node->getHorseAnimation()->flip();
    }
    horse->setCurrentPlace(horse->getStartPlace());

    path.movement = makeMovement(path.player, horse);
    path.movement->setNoMove();
    path.movement->addCell(cells_.barnCell(horse->getSide(), horse->getIndex()));
    path.movement->addCell(cells_.pathCell(horse->getStartPlace()));
    if (path.plain) queue(path.movement);
}

// In a path that is not plain, the movement is left here without cells and outside the queue.
// queueKick() or queueGoal() then fills and queues it from the move that is remembered in the
// path.
void MapLayerBase::queueMove(PathState& path, const Ref<GameMoveAction>& move) {
    const auto horse = path.player.getHorse(move->getHorse());
    if (!horse || !cells_.getLimits().isPathCell(move->getPosition())) return;
    QNLog::writeLog("FROM ACTION move to position: %d %d %d %d %d\n", move->getPosition(), move->getStart(),
                    move->getStep(), horse->getIndex(), horse->getPlayer());
    horse->setCurrentPlace(move->getPosition());

    path.move = move;
    path.movement = makeMovement(path.player, horse);
    if (!path.plain) return;
    path.movement->addCells(cellsOfMove(path.player, *move, 0, true));
    queue(path.movement);
}

// Several kicks can share one movement. For Move, Kick, Kick the queue gets the movement once,
// followed by two effect steps with the combos 1 and 2. After a start, the movement already has
// its cells, so none are set here.
void MapLayerBase::queueKick(PathState& path, const Ref<GameKickAction>& kick) {
    if (!path.movement) return;
    QNLog::writeLog("FROM ACTION kick");
    // The horse goes its way even when there is nobody to kick.
    if (path.move) path.movement->setCellArray(cellsOfMove(path.player, *path.move, 0, true));
    queue(path.movement);

    const auto target = findHorse(kick->getTargetPlayer(), kick->getTargetHorse());
    if (!target || target == path.movement->getMovingHorse()) return;
    // The target's place must be read before the next line overwrites it; the other way round, the
    // kicking horse would be recorded at kInBarn.
    path.movement->getMovingHorse()->setCurrentPlace(target->getCurrentPlace());
    target->setCurrentPlace(kInBarn);
    path.movement->setTargetHorse(target);
    path.movement->setTargerId(kick->getTargetPlayer());
    // Queued behind the movement, so the delegate hears of the kick only after the horse has
    // finished its way.
    queueEffect(path.player, kick)->setCombo(++path.kicks);
}

// Handles two cases. After a move, the same movement is carried on from the path into the ladder;
// without one, a new movement climbs from rung to rung. The horse's place is set before
// checkGoal() is asked, so the check sees the board as it is after the step.
void MapLayerBase::queueGoal(PathState& path, const GameGoalAction& goal) {
    const auto horse = path.player.getHorse(goal.getHorse());
    const int goalIndex = goal.getGoalIndex();
    if (!horse || !cells_.getLimits().isGoalCell(goalIndex)) return;
    QNLog::writeLog("FROM ACTION move on stable: %d\n", goalIndex);
    horse->setCurrentPlace(goalIndex);

    if (!path.move) path.movement = makeMovement(path.player, horse);
    const auto cells = path.move ? cellsOfMove(path.player, *path.move, goalIndex, true)
                                 : cells_.getCellMoveInStable(horse->getSide(), goalIndex, true);
    if (cells.empty()) QNLog::writeLog("Action error GOAL");
    path.movement->addCells(cells);
    if (goalIndex == kPit) {
        path.movement->setBomed();
    } else if (checkGoal(path.player, goalIndex, horse->getIndex())) {
        path.movement->setGoal();
    }
    queue(path.movement);
}

// Writes to the figure directly instead of queueing a step, so the experience is already there
// while the movement still waits to be played.
void MapLayerBase::addExp(const PathState& path, const GameHorseExpAction& exp) {
    if (!path.movement) QNLog::assertFailed("movement is NULL");
    QNLog::writeLog("_ACTION_EXP %d %d", exp.getTargetPlayer(), exp.getTargetHorse());
    if (HorseAnimationNode* node = HorseAnimationNode::of(findHorse(exp.getTargetPlayer(), exp.getTargetHorse()))) {
        node->setExp(exp.bonus);
        node->setisExp(true);
    }
}

// The horse is null for a step that only carries effects.
Ref<Movement> MapLayerBase::makeMovement(const Player& player, Ref<Horse> horse) {
    auto movement = makeRef<Movement>(camera_, *this);
    movement->setPlayerID(player.getUid());
    movement->setMovingHorse(std::move(horse));
    movement->setSpawnPath(cells_);
    return movement;
}

// One movement can arrive here once for each kick of its path, and must still be played a single
// time.
void MapLayerBase::queue(const Ref<Movement>& movement) {
    if (std::ranges::find(movements_, movement) == movements_.end()) movements_.push_back(movement);
}

Ref<Movement> MapLayerBase::queueEffect(const Player& player, Ref<GameAction> action) {
    auto step = makeMovement(player, nullptr);
    step->setActionTyle(Movement::Type::Effects);
    step->addAdditionalAction(std::move(action));
    queue(step);
    return step;
}

// A goal of 0 means that the move stays on the path. The replay asks for the origin too, as the
// figure sets off from there; the preview leaves it out, so the cell under the horse gets no mark.
List<Cell> MapLayerBase::cellsOfMove(const Player& player, const GameMoveAction& move, int goal,
                                     bool withOrigin) const {
    return cells_.getCellMove(player.getSeatNumber(), player.getStartPlace(), player.getSide(), move.getPosition(),
                              move.getStep(), goal, withOrigin);
}

// Handles at most one step per frame: it plays an effect, advances the front movement, or drops
// one that is no longer playing. The clock runs even with an empty queue, because startFling()
// measures the finger's pause with it.
void MapLayerBase::update(float dt) {
    runningTime_ += dt;
    if (movements_.empty()) return;

    // A copy of the reference, not a reference into the queue: the step is popped before its
    // effects are played and has to outlive that.
    const Ref<Movement> movement = movements_.front();
    if (movement->getActionTyle() == Movement::Type::Effects) {
        movements_.pop_front();
        playEffects(*movement);
    } else if (movement->getStatus() == Movement::Status::Playing) {
        movement->doMove(dt, dragging_);
    } else {
        movements_.pop_front();
    }
}

// A change of breed needs no delegate, whereas kicks and kens are passed over when there is none.
void MapLayerBase::playEffects(const Movement& step) {
    for (const auto& action : step.getAdditionalActions()) {
        if (const auto change = refCast<GameHorseChangeAction>(action)) {
            changeBreed(*change);
        } else if (delegateUI_ && action->getType() == GameActionType::Kick) {
            delegateUI_->onfinishKick(step.getCombo());
        } else if (delegateUI_ && action->getType() == GameActionType::Ken) {
            delegateUI_->onKEN(refCast<GameKenAction>(action).get());
        }
    }
}

// The figure is rebuilt from the user's profile of the horse, and only if the value really
// differs: a change from 2 to 2 leaves it as it is.
void MapLayerBase::changeBreed(const GameHorseChangeAction& change) {
    const auto horse = findHorse(change.getTargetPlayer(), change.getTargetHorse());
    HorseAnimationNode* node = HorseAnimationNode::of(horse);
    if (!node) return;
    QNLog::writeLog(change.getType() == GameActionType::HorseEvo ? "_ACTION_EVO %d %d" : "_ACTION_DEVO %d %d",
                    horse->getPlayer(), horse->getIndex());
    const auto profile = QNGameRoomManager::getInstance()->getUserHorse(change.getTargetPlayer(), horse->getIndex());
    if (profile && change.fromValue != change.toValue) node->changeHorse(*profile, change.toValue);
}

// Movements in which another player kicks this one stay in the queue without their kick, so the
// other horse still goes its way. Only the player's own movements are removed.
void MapLayerBase::dropMovementsOf(int uid) {
    for (const auto& movement : movements_) {
        if (movement->getPlayerID() == uid || movement->getTargerId() == uid) movement->skipKick();
    }
    std::erase_if(movements_, [uid](const Ref<Movement>& movement) { return movement->getPlayerID() == uid; });
}

void MapLayerBase::makeAnimationSlow() {
    setAnimationSpeed(kSlowMotion);
}

void MapLayerBase::restoreAnimationSpeed() {
    setAnimationSpeed(1);
}

// Changes the pace of the figures' animations only; update() still hands the movements the full
// frame time.
void MapLayerBase::setAnimationSpeed(float speed) {
    forEachFigure([speed](const Player& /*player*/, Horse& /*horse*/, HorseAnimationNode& node) {
        node.getHorseAnimation()->setTimeScale(speed);
    });
}

}  // namespace tovin
