// One move of one horse, with the chain of actions it leads to: a legal move on offer, or the move that was made.
//
// On the wire: a length (the number of ints that follow), the horse, the move, then action codes, each followed by its
// own arguments.
#pragma once

#include "Network/Race/GameAction.h"
#include "Network/Wire/Message.h"

namespace tovin {

enum class GameActionCode {
    Start = 10,
    Move = 11,
    Kick = 12,
    Goal = 13,
    BestGoal = 14,
    HorseExp = 15,
    Ken = 16,
    HorseEvo = 17,
    HorseDevo = 18,
    HorseLevelUp = 19,
    HorseLevelDown = 20,
};

class GameActionPath : public Model<GameActionPath> {
public:
    GameActionPath() = default;
    // A copy has no callback.
    GameActionPath(const GameActionPath& other);
    GameActionPath& operator=(const GameActionPath&) = delete;

    static Ref<GameActionPath> parseActionPath(int player, Message& message);
    // Replaces the actions by those in the next `count` ints. An unknown code is skipped alone.
    void parseActionPath(Message& message, int count);

    int getPlayer() const { return player_; }
    void setPlayer(int player) { player_ = player; }
    int getHorse() const { return horse_; }
    void setHorse(int horse) { horse_ = horse; }
    int getMove() const { return move_; }
    void setMove(int move) { move_ = move; }
    const List<GameAction>& getActions() const { return actions_; }
    void clearActionPath() { actions_.clear(); }

    void setCallback(Ref<GameActionCallback> callback) { callback_ = std::move(callback); }
    // Reports every action to the callback that was set, whoever asks.
    void performCallback(GameActionCallback* asker) const;

private:
    int player_ = 0;
    int horse_ = 0;
    int move_ = 0;
    OwnedList<GameAction> actions_;
    Ref<GameActionCallback> callback_;
};

}  // namespace tovin
