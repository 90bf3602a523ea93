// One entry of the board's replay: a horse hopping from cell to cell, perhaps into a kick, or a step of effects.
#pragma once

#include "Animation/QNCamera2D.h"
#include "GameLayer/BoardCells.h"
#include "GameLayer/Controls/HorseAnimationNode.h"
#include "Network/Race/GameAction.h"

namespace tovin {

class MovementCallback {
public:
    virtual ~MovementCallback() = default;

    virtual void makeAnimationSlow() = 0;
    virtual void restoreAnimationSpeed() = 0;
};

// The camera, the callback and the barns belong to the board, which outlives its movements.
class Movement : public RefCounted {
public:
    enum class Type { Horse, Effects };
    enum class Status { Playing, Finished };

    // How far a node's sort key moves for each rank among those on the same ground.
    static constexpr float kArrangementDelta = 0.0001F;
    // The zoom at which the whole board is seen.
    static constexpr float kOverviewZoom = 0.5F;

    Movement(QNCamera2D& camera, MovementCallback& callback) : camera_(camera), callback_(callback) {}
    ~Movement() override;

    // For a kick's effect step: how many kicks the move has made so far.
    int getCombo() const { return combo_; }
    void setCombo(int combo) { combo_ = combo; }
    Type getActionTyle() const { return type_; }
    void setActionTyle(Type type) { type_ = type; }
    // User ids; the target is 0 without a kick.
    int getPlayerID() const { return playerId_; }
    void setPlayerID(int userId) { playerId_ = userId; }
    int getTargerId() const { return targetId_; }
    void setTargerId(int userId) { targetId_ = userId; }
    const Ref<Horse>& getMovingHorse() const { return movingHorse_; }
    void setMovingHorse(Ref<Horse> horse) { movingHorse_ = std::move(horse); }
    const Ref<Horse>& getTargetHorse() const { return targetHorse_; }
    void setTargetHorse(Ref<Horse> horse) { targetHorse_ = std::move(horse); }
    void setSpawnPath(const BoardCells& barns) { barns_ = &barns; }
    Status getStatus() const { return status_; }

    // The first cell is where the horse stands.
    const List<Cell>& getCellArray() const { return cells_; }
    void setCellArray(List<Cell> cells) { cells_ = std::move(cells); }
    void addCell(const Ref<Cell>& cell);
    void addCells(const List<Cell>& cells);
    // The ends of the hop under way.
    int getCurrentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index) { currentIndex_ = index; }
    int getNextIndex() const { return nextIndex_; }
    void setNextIndex(int index) { nextIndex_ = index; }
    const List<GameAction>& getAdditionalActions() const { return additionalActions_; }
    void addAdditionalAction(Ref<GameAction> action) { additionalActions_.push_back(std::move(action)); }

    // A horse that does not move jumps: it appears at the end of its hop.
    void setNoMove() { noMove_ = true; }
    void setMove() { noMove_ = false; }
    // How the horse ends: in the pit, home, or as the race's best goal.
    void setBomed() { bombed_ = true; }
    void setGoal() { goal_ = true; }
    void setMaThau() { bestGoal_ = true; }

    // One frame. Dragging the map takes the camera off the horse for good.
    void doMove(float dt, bool dragged);
    // For when either player leaves: a kick that is under way or still to come is settled without being played.
    void skipKick();

    static Ref<Cell> getCellWithMinYArrange(const Ref<Cell>& first, const Ref<Cell>& second);

private:
    // The hop under way. Its ends are lifted by their cells' heights.
    struct Hop {
        Ref<Cell> from;
        Ref<Cell> to;
        Point start;
        Point end;
        float length = 0;
        float travelled = 0;
    };

    bool hasHop() const;
    bool isLastHop() const { return nextIndex_ == std::ssize(cells_) - 1; }
    void startHop(QNAnimationNode& figure);
    void calculate(QNAnimationNode& figure, float dt);
    void setMovingHorsePos(HorseAnimationNode& mover);
    void followWithCamera(const Node& mover);
    void finishHop(HorseAnimationNode& mover);
    void finish(HorseAnimationNode& mover);

    void processKick(HorseAnimationNode& mover);
    void startKick(HorseAnimationNode& mover, const HorseAnimationNode& target);
    void endKick();
    void scaleAndMoveCamera(float scale, Point position);

    QNCamera2D& camera_;
    MovementCallback& callback_;
    const BoardCells* barns_ = nullptr;
    Type type_ = Type::Horse;
    Status status_ = Status::Playing;
    int combo_ = 0;
    int playerId_ = 0;
    int targetId_ = 0;
    Ref<Horse> movingHorse_;
    Ref<Horse> targetHorse_;
    List<GameAction> additionalActions_;

    List<Cell> cells_;
    int currentIndex_ = 0;
    int nextIndex_ = 1;
    Hop hop_;
    float hopDuration_ = 0;
    bool newHop_ = true;
    bool cameraFollow_ = true;
    bool noMove_ = false;
    bool kicking_ = false;
    bool kickDone_ = false;
    bool bombed_ = false;
    bool goal_ = false;
    bool bestGoal_ = false;
};

}  // namespace tovin
