// The board of the race: the players' horses on its cells, the marks of the legal moves, the replay of the moves that
// were made, and a camera that the player pans, pinches and flings.
#pragma once

#include <deque>

#include "Animation/QNContentNode.h"
#include "Animation/TouchManager.h"
#include "Engine/Scene/Layer.h"
#include "GameLayer/Movement.h"
#include "GameLayer/RaceDelegates.h"
#include "Network/Race/GameActionPath.h"
#include "Network/Race/GameManager.h"

namespace tovin {

class GameLayerMapCallback {
public:
    virtual ~GameLayerMapCallback() = default;

    // The player has chosen one of the legal moves.
    virtual void horseMove(int horse, int move) = 0;
};

// A user who is not seated, and a horse or a position that is not on the board, is ignored everywhere.
class MapLayerBase : public Layer, public MovementCallback, public MapLayerDelegateProtocol {
public:
    // The places of a horse that stands in its barn, and in the pit on the first rung of its ladder.
    static constexpr int kInBarn = 100;
    static constexpr int kPit = -1;

    MapLayerBase();
    ~MapLayerBase() override;

    void setGameLayer(WeakRef<GameLayerMapCallback> gameLayer) { gameLayer_ = std::move(gameLayer); }
    void setGameManager(Ref<GameManager> gameManager) { gameManager_ = std::move(gameManager); }
    void setDelegateUI(WeakRef<GameLayerUIDelegateProtocol> delegate) { delegateUI_ = std::move(delegate); }
    QNContentNode* getContentNode() const { return contentNode_.get(); }
    const BoardCells& getCells() const { return cells_; }

    // Players and horses. These place without animation.

    void addPlayer(int seat, int uid);
    void removePlayer(int uid);
    void updatePlayer(int uid);
    void reloadAllPlayers();
    void removeHorse(int uid);
    void reloadHorse(int uid) override;
    void setHorseNotStart(int uid, int index);
    void setHorseInGoal(int uid, int index, int goalIndex);
    void setHorseMove(int uid, int index, int position);
    void setHorseThauMa(int uid, int index);

    // The end of a game: horses that are home cheer, and the others fall.

    void stopgame();
    // Whether a horse at that place is home: on the deepest rung, or right above the player's others.
    bool checkGoal(const Player& player, int place, int index) const;
    // True while none of the player's horses stands on the deepest rung.
    bool getAllNotGoal(const Player& player) const;
    // True for the deepest rung while no other seat has reached its own.
    bool checkMathau(int place, int seat) const;

    // The turn and the choice of a horse.

    void changeCircleMoveForAllPlayer(int uid);
    void countdownTurn(float seconds);
    void callbackFinishCountDown() { clearSelection(); }
    void showSelectionFromServer(const List<GameActionPath>& previews);
    void clearSelection();

    // The replay.

    void performActionFromServer(const GameActionPath& path);
    // Only the horse's first step, and a kick right after it.
    void performActionFromServerBackup(const GameActionPath& path);
    static bool hadAction(const List<GameAction>& actions, GameActionType type);
    bool isReplaying() const { return !movements_.empty(); }
    void makeAnimationSlow() override;
    void restoreAnimationSpeed() override;
    void update(float dt) override;

    // The camera.

    void zoomIn() { camera_.zoomIn(ui::kCenter); }
    void zoomOut() { camera_.zoomOut(ui::kCenter); }
    void onTouchesBegan(const Touches& touches) override;
    void onTouchesMoved(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;
    void onTouchesCancelled(const Touches& touches) override;

    // Aids for laying out and checking a map.

    void initBackground();
    void balanceScale();
    void drawWayPoint() { markCells(cells_.getPathCells()); }
    void drawSpawnPoint() { markCells(cells_.getBarnCells()); }
    void drawStablePoint() { markCells(cells_.getGoalCells()); }
    static Ref<QNEventMarkerNode> createCircleBelowNode(const Cell& cell, const std::string& color);
    static Ref<QNAnimationNode> createHorseAnimationNode(const Cell& cell, const std::string& json,
                                                         const std::string& atlas);
    static Node* getNodeInArrayByTag(int tag, const std::vector<Ref<Node>>& nodes);

protected:
    // The camera's target: it holds the map and the content node.
    Ref<Node> worldNode_;
    Ref<QNContentNode> contentNode_;
    QNCamera2D camera_;
    BoardCells cells_{BoardLimits::fromSettings()};

private:
    // Among nodes on the same ground, a higher rank is drawn in front.
    enum class Rank { Mark = 1, CircleBelow = 2, Horse = 3 };

    // What one action of a path leaves for the next.
    struct PathState;

    struct Pinch {
        Point centre;
        float distance = 0;
        Point scale;
    };

    static void arrange(IArrange& node, Rank rank, const Cell& cell);
    Ref<Horse> findHorse(int uid, int index) const;
    static HorseAnimationNode* placeHorse(const Ref<Horse>& horse, int place, const Ref<Cell>& cell);
    void addHorse(const Player& player, const Ref<Horse>& horse);
    void generateMarble(const Player& player);
    // Calls `visit(player, horse, node)` for each horse that has a figure.
    void forEachFigure(const std::function<void(const Player&, Horse&, HorseAnimationNode&)>& visit) const;
    void markCells(const List<Cell>& cells);

    void showPreview(const GameActionPath& path, const Player& player, const GameAction& action);
    void showNodeMove(const List<Cell>& cells, const Ref<Horse>& horse);
    Ref<QNEventMarkerNode> createEventNodeForMovement(const Cell& cell, const Ref<Horse>& horse) const;
    Ref<QNEventMarkerNode> createMarkerNodeForMovement(const Cell& cell, const Ref<Horse>& horse) const;
    Ref<QNEventMarkerNode> createEventNodeForStart(const Cell& cell, const Ref<Horse>& horse) const;
    Ref<QNEventMarkerNode> createMark(int tag, const Cell& cell, const Ref<Horse>& horse) const;
    void chooseHorseAt(Point point);
    Ref<Horse> findMarkedHorse(Point point) const;
    Ref<Horse> findHorseContainPoint(Point point) const;

    void queueActions(const Player& player, const List<GameAction>& actions);
    void queueStart(PathState& path, const GameAction& start);
    void queueMove(PathState& path, const Ref<GameMoveAction>& move);
    void queueKick(PathState& path, const Ref<GameKickAction>& kick);
    void queueGoal(PathState& path, const GameGoalAction& goal);
    void addExp(const PathState& path, const GameHorseExpAction& exp);
    Ref<Movement> makeMovement(const Player& player, Ref<Horse> horse);
    void queue(const Ref<Movement>& movement);
    Ref<Movement> queueEffect(const Player& player, Ref<GameAction> action);
    List<Cell> cellsOfMove(const Player& player, const GameMoveAction& move, int goal, bool withOrigin) const;
    void playEffects(const Movement& step);
    void changeBreed(const GameHorseChangeAction& change);
    void dropMovementsOf(int uid);
    void setAnimationSpeed(float speed);

    void startFling();

    WeakRef<GameLayerMapCallback> gameLayer_;
    WeakRef<GameLayerUIDelegateProtocol> delegateUI_;
    Ref<GameManager> gameManager_ = makeRef<GameManager>();
    std::deque<Ref<Movement>> movements_;

    TouchManager touchManager_;
    Point touchStart_;
    Pinch pinch_;
    Point flingVelocity_;
    bool dragging_ = false;
    float runningTime_ = 0;
    float lastMoveTime_ = 0;
};

}  // namespace tovin
