// The marks of the turn and of the legal moves, and the choice among them.
#include "GameLayer/MapLayerBase.h"
#include "Network/Race/QNGameRoomManager.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

constexpr int kStartStarTag = 9;
constexpr int kCountdownTag = 1000;
// The closest zoom at which a choice is offered.
constexpr float kChoiceZoom = 0.7F;

// The goal index at which a move that runs on into the ladder ends; 0 for any other.
int goalOf(const GameActionPath& path) {
    // A move into the ladder comes as a Move with a Goal right behind it, hence the look at the
    // second action. Move, Goal 3 gives 3; Move, Kick gives 0, and so does a path of a single
    // Goal.
    const auto goal = path.getActions().size() > 1 ? refCast<GameGoalAction>(path.getActions()[1]) : nullptr;
    return goal ? goal->getGoalIndex() : 0;
}

// Null for a child that is no mark, or one that is on its way out.
QNEventMarkerNode* standingMark(const Ref<Node>& child) {
    // The content node also holds figures and scenery, so the type of each child has to be tested.
    auto* mark = dynamic_cast<QNEventMarkerNode*>(child.get());
    return mark && !mark->isFading() ? mark : nullptr;
}

}  // namespace

// A user without horses on the board, such as one who is not seated, turns the circles of all
// figures inactive.
void MapLayerBase::changeCircleMoveForAllPlayer(int uid) {
    forEachFigure([uid](const Player& player, Horse& /*horse*/, HorseAnimationNode& node) {
        if (player.getUid() == uid) {
            node.getCircleBelow()->setBigCircleActive(true, false);
        } else {
            node.getCircleBelow()->setBigCircleInActive(true, false);
        }
    });
}

// A countdown that is still running is stopped first; otherwise its earlier end would clear the
// marks of the new turn.
void MapLayerBase::countdownTurn(float seconds) {
    stopActionByTag(kCountdownTag);
    runAction(act::after(seconds, [this] { callbackFinishCountDown(); }), kCountdownTag);
}

void MapLayerBase::showSelectionFromServer(const List<GameActionPath>& previews) {
    // Only ever zooms out: from 1.0 the camera goes to 0.7, while a board already seen at 0.5
    // keeps its scale.
    if (camera_.getCameraScaleX() >= kChoiceZoom) camera_.zoomTo(kChoiceZoom, camera_.layerBoundingBox().center());

    for (int index = 0; const auto& path : previews) {
        QNLog::writeLog("action path index %d,horse index %d, uid:%d, move %d\n", index++, path->getHorse(),
                        path->getPlayer(), path->getMove());
        const auto player = gameManager_->getPlayerByUid(path->getPlayer());
        if (!player) continue;
        for (const auto& action : path->getActions()) showPreview(*path, *player, *action);
    }
}

void MapLayerBase::showPreview(const GameActionPath& path, const Player& player, const GameAction& action) {
    const auto horse = player.getHorse(action.getHorse());
    if (!horse) return;
    // Must come before the copy, which takes the step along. With moves of 2 and then 5 for one
    // horse, the first mark keeps 2 and the second 5, while the horse itself is left with 5. That
    // last value is what a tap on the figure sends.
    horse->setStep(path.getMove());
    // One horse may have several moves, so each mark keeps the step that it stands for.
    const auto choice = copyOf(horse);
    HorseAnimationNode* node = HorseAnimationNode::of(horse);

    List<Cell> way;
    if (action.getType() == GameActionType::Start) {
        QNLog::writeLog("FROM PREVIEW Start Action: horse index %d", horse->getIndex());
        if (const auto start = cells_.pathCell(horse->getStartPlace())) {
            contentNode_->addChild(createEventNodeForStart(*start, choice));
        }
        if (node) node->selectStart();
    } else if (const auto* move = dynamic_cast<const GameMoveAction*>(&action)) {
        QNLog::writeLog("FROM PREVIEW Sugggest move position: %d\n", move->getPosition());
        way = cellsOfMove(player, *move, goalOf(path), false);
    } else if (const auto* goal = dynamic_cast<const GameGoalAction*>(&action)) {
        way = cells_.getCellMoveInStable(player.getSide(), goal->getGoalIndex(), false);
    }
    // A start ends here as well, having set its star above, and so does an action that has no way
    // to show, such as a kick.
    if (way.empty()) return;

    // The last cell of the way gets the big circle, and showNodeMove() puts a dot on each cell
    // before it.
    contentNode_->addChild(createEventNodeForMovement(*way.back(), choice));
    showNodeMove(way, choice);
    if (node) node->selectMove();
}

void MapLayerBase::showNodeMove(const List<Cell>& cells, const Ref<Horse>& horse) {
    for (const auto& cell : cells) {
        if (cell != cells.back()) contentNode_->addChild(createMarkerNodeForMovement(*cell, horse));
    }
}

Ref<QNEventMarkerNode> MapLayerBase::createEventNodeForMovement(const Cell& cell, const Ref<Horse>& horse) const {
    auto mark = createMark(ContentTag::TargetCircle, cell, horse);
    mark->setBigCircleActive(true, false);
    return mark;
}

Ref<QNEventMarkerNode> MapLayerBase::createMarkerNodeForMovement(const Cell& cell, const Ref<Horse>& horse) const {
    auto mark = createMark(ContentTag::PathDot, cell, horse);
    mark->setMiniCircleActive(true, false);
    return mark;
}

Ref<QNEventMarkerNode> MapLayerBase::createEventNodeForStart(const Cell& cell, const Ref<Horse>& horse) const {
    auto mark = createMark(kStartStarTag, cell, horse);
    mark->setStartActive(true, false);
    return mark;
}

// The tag decides more than the picture: clearSelection() picks the matching fade by it, and
// findMarkedHorse() searches by it.
Ref<QNEventMarkerNode> MapLayerBase::createMark(int tag, const Cell& cell, const Ref<Horse>& horse) const {
    const std::string& color = gameManager_->getPlayer(horse->getPlayer())->getColor();
    auto mark = tag == kStartStarTag ? QNEventMarkerNode::createStar(color) : QNEventMarkerNode::createCircle(color);
    mark->setTag(tag);
    mark->setHorse(horse);
    arrange(*mark, Rank::Mark, cell);
    return mark;
}

// Marks are told to fade and are not removed here. Those already fading are skipped, so calling
// this again, for instance from the countdown after a choice, does not start their fade anew.
void MapLayerBase::clearSelection() {
    for (const auto& child : contentNode_->getChildren()) {
        QNEventMarkerNode* mark = standingMark(child);
        if (!mark) continue;
        switch (mark->getTag()) {
            case ContentTag::TargetCircle: mark->setBigCircleInActive(false, false); break;
            case ContentTag::PathDot: mark->setMiniCircleActiveFadeIn(false, false); break;
            case kStartStarTag: mark->setStartActiveFadeIn(false, false); break;
            default: break;
        }
    }

    const auto room = QNGameRoomManager::getInstance()->getGameRoom();
    const bool playing = room && room->playing;
    forEachFigure([&](const Player& player, const Horse& horse, HorseAnimationNode& node) {
        const bool inTurn = player.getSeatNumber() == gameManager_->getPlayerInTurn();
        // A horse in the pit whose player has the turn goes back to its bombed look instead of
        // being merely unselected. This applies only while the room is playing.
        if (inTurn && playing && horse.getCurrentPlace() == kPit) {
            node.resetAnimation();
            node.setSelectEnable(false);
            node.getHorseAnimation()->setBombed(true);
        } else {
            node.unSelect();
        }
    });
}

// Expects a point in the coordinates of the world node. Marks are asked before figures, because a
// mark's copy of the horse knows exactly which move was tapped. The step is sent before the marks
// are cleared.
void MapLayerBase::chooseHorseAt(Point point) {
    auto horse = findMarkedHorse(point);
    if (!horse) horse = findHorseContainPoint(point);
    if (!horse) return;
    if (gameLayer_) gameLayer_->horseMove(horse->getIndex(), horse->getStep());
    clearSelection();
}

Ref<Horse> MapLayerBase::findMarkedHorse(Point point) const {
    // The order settles overlaps: where marks of several moves share a spot, a move that ends
    // there wins over one that only passes through, and the star comes last.
    for (const int tag : {ContentTag::TargetCircle, ContentTag::PathDot, kStartStarTag}) {
        for (const auto& child : contentNode_->getChildren()) {
            const QNEventMarkerNode* mark = child->getTag() == tag ? standingMark(child) : nullptr;
            if (mark && mark->boundingBoxForEvent().contains(point)) return mark->getHorse();
        }
    }
    return nullptr;
}

// Only the current player's own horses answer to a tap; the figures of the others are ignored.
Ref<Horse> MapLayerBase::findHorseContainPoint(Point point) const {
    const auto player = gameManager_->getCurrentPlayer();
    if (!player) return nullptr;
    for (const auto& horse : player->getHorses()) {
        const HorseAnimationNode* node = HorseAnimationNode::of(horse);
        if (node && node->isContaint(point)) return horse;
    }
    return nullptr;
}

}  // namespace tovin
