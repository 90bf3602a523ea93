/*
 * Each override hands its action's data to the matching method of the callback and does nothing
 * when the callback is null.
 */
#include "Network/Race/GameAction.h"

namespace tovin {

void GameStartAction::performCallback(GameActionCallback* callback) const {
    if (callback) callback->startHorse(getPlayer(), getHorse());
}

void GameMoveAction::performCallback(GameActionCallback* callback) const {
    // The receiver gets the step and the final position; start_ stays in the action.
    if (callback) callback->moveHorse(getPlayer(), getHorse(), step_, position_);
}

void GameKickAction::performCallback(GameActionCallback* callback) const {
    if (callback) callback->kickHorse(getPlayer(), getHorse(), targetPlayer_, targetHorse_);
}

void GameGoalAction::performCallback(GameActionCallback* callback) const {
    if (callback) callback->moveHorseToGoal(getPlayer(), getHorse(), goalIndex_);
}

}  // namespace tovin
