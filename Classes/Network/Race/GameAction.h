// The steps into which the server resolves one move of a horse.
#pragma once

#include "Network/Model/QNBaseModel.h"

namespace tovin {

class GameActionPath;

// Tells which class an action has. Each constructor below fixes one value, so code can switch on
// getType() and then cast. The parser chooses the class from a separate GameActionCode, so these
// numbers aren't what it compares with the message.
enum class GameActionType {
    Start = 1,
    Move = 2,
    Kick = 3,
    Goal = 4,
    HorseExp = 5,
    Ken = 6,
    HorseLevelUp = 7,
    HorseLevelDown = 8,
    HorseEvo = 9,
    HorseDevo = 10,
    BestGoal = 11,
};

// How actions report themselves to a board. Players are user ids; horses are indexes among their owner's horses.
class GameActionCallback : public RefCounted {
public:
    // No cell is passed, so the implementer has to work out where the horse enters the ring.
    virtual void startHorse(int player, int horse) = 0;
    virtual void moveHorse(int player, int horse, int step, int position) = 0;
    virtual void moveHorseToGoal(int player, int horse, int goalIndex) = 0;
    // The first pair is the kicker, the second the horse that is kicked.
    virtual void kickHorse(int player, int horse, int targetPlayer, int targetHorse) = 0;
    // Takes a whole path at once, while the single actions report through the methods above.
    virtual void performAction(GameActionPath* path) = 0;
};

// Base of the actions, with the player and horse whose move caused them. The parser fills these
// two in after it has read the action's own fields.
class GameAction : public QNBaseModel {
public:
    GameActionType getType() const { return type_; }
    int getPlayer() const { return player_; }
    void setPlayer(int player) { player_ = player; }
    int getHorse() const { return horse_; }
    void setHorse(int horse) { horse_ = horse; }

    // Only the actions that move a horse have something to report.
    virtual void performCallback(GameActionCallback* /*callback*/) const {}

protected:
    // The type has no setter, so it keeps matching the class; the casts in applyActionPath depend
    // on that.
    explicit GameAction(GameActionType type) : type_(type) {}

private:
    GameActionType type_;
    int player_ = 0;
    int horse_ = 0;
};

// The horse leaves its stable.
class GameStartAction : public Model<GameStartAction, GameAction> {
public:
    GameStartAction() : Model(GameActionType::Start) {}

    int getStart() const { return start_; }
    void setStart(int start) { start_ = start; }

    void performCallback(GameActionCallback* callback) const override;

private:
    int start_ = 0;
};

// The start, the step and the final position are each sent by the server; none is calculated from
// the others.
class GameMoveAction : public Model<GameMoveAction, GameAction> {
public:
    GameMoveAction() : Model(GameActionType::Move) {}

    int getStart() const { return start_; }
    void setStart(int start) { start_ = start; }
    int getStep() const { return step_; }
    void setStep(int step) { step_ = step; }
    int getPosition() const { return position_; }
    void setPosition(int position) { position_ = position; }

    void performCallback(GameActionCallback* callback) const override;

private:
    int start_ = 0;
    int step_ = 0;
    int position_ = 0;
};

// Carried out in two ways: applyActionPath changes the positions itself, while
// GameActionPath::performCallback arrives at kickHorse() through the override below.
class GameKickAction : public Model<GameKickAction, GameAction> {
public:
    GameKickAction() : Model(GameActionType::Kick) {}

    int getTargetPlayer() const { return targetPlayer_; }
    void setTargetPlayer(int targetPlayer) { targetPlayer_ = targetPlayer; }
    int getTargetHorse() const { return targetHorse_; }
    void setTargetHorse(int targetHorse) { targetHorse_ = targetHorse; }

    void performCallback(GameActionCallback* callback) const override;

private:
    int targetPlayer_ = 0;
    int targetHorse_ = 0;
};

// The horse climbs its goal ladder, whose cells count down from -1.
class GameGoalAction : public Model<GameGoalAction, GameAction> {
public:
    GameGoalAction() : Model(GameActionType::Goal) {}

    int getGoalIndex() const { return goalIndex_; }
    void setGoalIndex(int goalIndex) { goalIndex_ = goalIndex; }
    bool getThauMa() const { return thauMa_; }
    void setThauMa(bool thauMa) { thauMa_ = thauMa; }

    void performCallback(GameActionCallback* callback) const override;

private:
    int goalIndex_ = 0;
    bool thauMa_ = false;
};

// Has no fields of its own: the type and the acting horse say it all. It keeps the empty
// performCallback(), so the best goal is recorded by applyActionPath instead.
class GameBestGoalAction : public Model<GameBestGoalAction, GameAction> {
public:
    GameBestGoalAction() : Model(GameActionType::BestGoal) {}
};

// KEN changes hands: each side's balance before (start), the amount, and the balance after (end).
class GameKenAction : public Model<GameKenAction, GameAction> {
public:
    GameKenAction() : Model(GameActionType::Ken) {}

    // The winner and the loser come from the message and needn't include the acting player, whom
    // getPlayer() returns.
    int getWinner() const { return winner_; }
    void setWinner(int winner) { winner_ = winner; }
    int getWStart() const { return wStart_; }
    void setWStart(int wStart) { wStart_ = wStart; }
    int getWKen() const { return wKen_; }
    void setWKen(int wKen) { wKen_ = wKen; }
    int getWEnd() const { return wEnd_; }
    void setWEnd(int wEnd) { wEnd_ = wEnd; }
    int getLoser() const { return loser_; }
    void setLoser(int loser) { loser_ = loser; }
    int getLStart() const { return lStart_; }
    void setLStart(int lStart) { lStart_ = lStart; }
    int getLKen() const { return lKen_; }
    void setLKen(int lKen) { lKen_ = lKen; }
    int getLEnd() const { return lEnd_; }
    void setLEnd(int lEnd) { lEnd_ = lEnd; }

private:
    // No sums are done on these: the balances and the amounts are stored just as they were read.
    int winner_ = 0;
    int wStart_ = 0;
    int wKen_ = 0;
    int wEnd_ = 0;
    int loser_ = 0;
    int lStart_ = 0;
    int lKen_ = 0;
    int lEnd_ = 0;
};

// A horse's experience, level or kind (a meta id) goes from one value to another.
class GameHorseChangeAction : public GameAction {
public:
    // The horse that changes, read from the message apart from the acting horse in getPlayer() and
    // getHorse().
    int getTargetPlayer() const { return targetPlayer_; }
    void setTargetPlayer(int targetPlayer) { targetPlayer_ = targetPlayer; }
    int getTargetHorse() const { return targetHorse_; }
    void setTargetHorse(int targetHorse) { targetHorse_ = targetHorse; }

    int fromValue = 0;
    // For an evo or a devo, applyActionPath makes this the horse's metaId; fromValue isn't
    // compared with the present one.
    int toValue = 0;

protected:
    using GameAction::GameAction;

private:
    int targetPlayer_ = 0;
    // Unlike 0, which is a first horse, -1 is no horse index, so a target that hasn't been set
    // matches none.
    int targetHorse_ = -1;
};

class GameHorseExpAction : public Model<GameHorseExpAction, GameHorseChangeAction> {
public:
    GameHorseExpAction() : Model(GameActionType::HorseExp) {}

    // Sent along with the old and the new value; toValue isn't worked out from it.
    int bonus = 0;
};

// Applying a path leaves the horse's level alone, since this class keeps the empty
// performCallback().
class GameHorseLevelUpAction : public Model<GameHorseLevelUpAction, GameHorseChangeAction> {
public:
    GameHorseLevelUpAction() : Model(GameActionType::HorseLevelUp) {}
};

class GameHorseLevelDownAction : public Model<GameHorseLevelDownAction, GameHorseChangeAction> {
public:
    GameHorseLevelDownAction() : Model(GameActionType::HorseLevelDown) {}
};

class GameHorseEvoAction : public Model<GameHorseEvoAction, GameHorseChangeAction> {
public:
    GameHorseEvoAction() : Model(GameActionType::HorseEvo) {}
};

// Applied just like an evo, by setting the new metaId; only the type tells the direction.
class GameHorseDevoAction : public Model<GameHorseDevoAction, GameHorseChangeAction> {
public:
    GameHorseDevoAction() : Model(GameActionType::HorseDevo) {}
};

}  // namespace tovin
