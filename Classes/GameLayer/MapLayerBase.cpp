// The board's players and horses.
#include "GameLayer/MapLayerBase.h"

#include <algorithm>

#include "GameLayer/Controls/QNSpriteNode.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Race/QNGameRoomManager.h"
#include "Support/QNLog.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// Figures have to stand above a board's ground and below its foreground scenery.
constexpr int kContentZ = 4;
// The rungs above the deepest one that can also be home.
constexpr int kHomeRungsAbove = 3;

// Walks through a copy of the list, because removing a child changes the parent's own.
template <class Predicate>
void removeChildrenIf(const Node& parent, Predicate matches) {
    for (const auto& child : List<Node>(parent.getChildren())) {
        if (matches(*child)) child->removeFromParent();
    }
}

}  // namespace

// The content node and the camera are built from worldNode_, so the class must declare it before
// them.
MapLayerBase::MapLayerBase()
    : worldNode_(addChild(makeRef<Node>())),
      contentNode_(worldNode_->addChild(makeRef<QNContentNode>(), kContentZ)),
      camera_(*worldNode_, {ui::kWidth, ui::kHeight}) {
    setTouchMode(TouchMode::Multi);
    scheduleUpdate();
}

MapLayerBase::~MapLayerBase() {
    QNLog::writeLog("Finished to release MapLayer");
}

void MapLayerBase::arrange(IArrange& node, Rank rank, const Cell& cell) {
    node.setDeltaForTheSameYArrange(Movement::kArrangementDelta);
    node.setzOrderForArrangement(static_cast<int>(rank));
    node.setPositionWithZ(cell.getLocation(), cell.getZ());
}

// Safe to repeat for a user already shown: the seat's marbles and the user's old figures are
// removed before new ones come. The own seat number is set before the player is added, because the
// sides are counted from it. A seat outside the board is ignored.
void MapLayerBase::addPlayer(int seat, int uid) {
    if (!BoardLimits::isSeat(seat)) return;
    if (QNProfileManager::getInstance()->isMe(uid)) gameManager_->setSeatNumberOfCurrenLoginPlayer(seat);
    gameManager_->addPlayer(seat, uid);

    const auto player = gameManager_->getPlayer(seat);
    QNLog::writeLog("add layer %d seat %d realseat %d", uid, seat, player->getSide());
    generateMarble(*player);
    removeHorse(uid);
    for (const auto& horse : player->getHorses()) addHorse(*player, horse);
}

void MapLayerBase::addHorse(const Player& player, const Ref<Horse>& horse) {
    const int uid = player.getUid();
    const auto profile = QNGameRoomManager::getInstance()->getUserHorse(uid, horse->getIndex());
    const auto barn = cells_.barnCell(player.getSide(), horse->getIndex());
    // A horse without a usable record or a barn cell gets no figure, though the player still has
    // the horse. That is why code that takes a horse's node checks it for null.
    if (!profile || profile->metaId <= 0 || !barn) return;

    const bool mine = QNProfileManager::getInstance()->isMe(uid);
    const auto node = HorseAnimationNode::createWithFile(*profile, player.getColor(), mine);
    node->setTag(ContentTag::Horse);
    node->setIndex(horse->getIndex());
    node->setUserID(uid);
    node->getCircleBelow()->setBigCircleActive(true, false);
    node->getHorseAnimation()->flip(player.getSide() > 1);
    arrange(*node, Rank::Horse, *barn);
    horse->setDrawNode(contentNode_->addChild(node));
}

// The tag holds the seat number, so only this seat's marks are replaced. With a maxGoal of 6,
// rungs 2 to 6 get one marble each. The goal cells are used unchecked, so they must have been
// located before a player is added.
void MapLayerBase::generateMarble(const Player& player) {
    const int tag = ContentTag::Marble + player.getSeatNumber();
    removeChildrenIf(*contentNode_, [tag](const Node& child) { return child.getTag() == tag; });
    // The first rung is the pit, and has none.
    for (int rung = 2; rung <= cells_.getLimits().maxGoal; ++rung) {
        const auto marble = contentNode_->add(ui::place(QNSpriteNode::create(player.getMarbleResource())).tag(tag));
        arrange(*marble, Rank::Mark, *cells_.goalCell(player.getSide(), rung));
    }
}

// The seat's marbles stay on the board until generateMarble replaces them for the next player
// there.
void MapLayerBase::removePlayer(int uid) {
    removeHorse(uid);
    gameManager_->removePlayer(uid);
}

// Removes the player and builds them anew, so the figures stand in the barn afterwards, wherever
// they were before.
void MapLayerBase::updatePlayer(int uid) {
    removePlayer(uid);
    const auto profile = QNGameRoomManager::getInstance()->getPlayerProfile(uid);
    // A watcher's record has a seat number too, which would take that seat from its player.
    if (profile && !profile->observer) addPlayer(profile->getSeatNumber(), uid);
}

void MapLayerBase::reloadAllPlayers() {
    const auto me = QNProfileManager::getInstance()->getMyProfile();
    // A copy, as removing and adding players below changes the manager's own list.
    const GameManager::Players players = gameManager_->allPlayers();
    // The own seat goes first: it decides everybody's side.
    removePlayer(me->getUserId());
    if (!me->observer) addPlayer(me->getSeatNumber(), me->getUserId());
    for (const auto& player : players) {
        if (player && player->getUid() != me->getUserId()) updatePlayer(player->getUid());
    }
}

// Removes all of the user's figures, not just one, and drops the movements that were meant for
// them.
void MapLayerBase::removeHorse(int uid) {
    removeChildrenIf(*contentNode_, [uid](const Node& child) {
        const auto* horse = dynamic_cast<const HorseAnimationNode*>(&child);
        return horse && horse->getUserID() == uid;
    });
    dropMovementsOf(uid);
}

// Sends the user's horses back to the barn and keeps their figures, unlike updatePlayer. Indexes
// for which the player has no horse are skipped.
void MapLayerBase::reloadHorse(int uid) {
    for (int index = 0; index < cells_.getLimits().maxHorse; ++index) setHorseNotStart(uid, index);
}

Ref<Horse> MapLayerBase::findHorse(int uid, int index) const {
    const auto player = gameManager_->getPlayerByUid(uid);
    return player ? player->getHorse(index) : nullptr;
}

// The place is recorded even if the horse has no figure, so the game's state stays right without
// one. A null cell leaves the figure where it is. The result is null when there is no figure to
// animate.
HorseAnimationNode* MapLayerBase::placeHorse(const Ref<Horse>& horse, int place, const Ref<Cell>& cell) {
    horse->setCurrentPlace(place);
    HorseAnimationNode* node = HorseAnimationNode::of(horse);
    if (node && cell) node->setPositionWithZ(cell->getLocation(), cell->getZ());
    return node;
}

void MapLayerBase::setHorseNotStart(int uid, int index) {
    const auto horse = findHorse(uid, index);
    if (!horse) return;
    const int side = horse->getSide();
    QNLog::writeLog("not start %d %d %d", uid, index, side);
    if (HorseAnimationNode* node = placeHorse(horse, kInBarn, cells_.barnCell(side, index))) {
        node->resetAnimation();
        node->getHorseAnimation()->flip(side > 1);
        node->getHorseAnimation()->setIdle(true);
    }
}

// Goal places are negative and rungs positive: place -3 is rung 3. The rung with the highest
// number, at -maxGoal, is the deepest.
void MapLayerBase::setHorseInGoal(int uid, int index, int goalIndex) {
    const auto horse = findHorse(uid, index);
    if (!horse || !cells_.getLimits().isGoalCell(goalIndex)) return;
    const int side = horse->getSide();
    QNLog::writeLog("goal %d %d %d", uid, index, goalIndex);
    HorseAnimationNode* node = placeHorse(horse, goalIndex, cells_.goalCell(side, -goalIndex));
    if (!node) return;

    QNAnimationNode* figure = node->getHorseAnimation();
    // The ladder has its own rule for facing: sides 0 and 3 are flipped here, but 2 and 3 in the
    // barn.
    figure->flip(side == 0 || side == 3);
    if (goalIndex == kPit) {
        figure->setBombedWithChecking(true);
    } else {
        figure->setIdle(true);
    }
}

// The horse keeps the room's position, counted from 1, while the figure goes to the cell that
// matches it as seen from the own seat. With own seat 2 and quarters of 14 cells, the view is
// turned by 28 cells. A negative own seat counts as 0, so the view is not turned.
void MapLayerBase::setHorseMove(int uid, int index, int position) {
    const BoardLimits& limits = cells_.getLimits();
    const auto horse = findHorse(uid, index);
    if (!horse || !limits.isPathCell(position)) return;
    const int ownSeat = std::max(0, gameManager_->getSeatNumberOfCurrenLoginPlayer());
    const int cell = realSeatNumber(ownSeat * limits.quarter(), position - 1, limits.maxPath);
    QNLog::writeLog("move %d %d %d %d %d", uid, index, position, ownSeat, cell);
    placeHorse(horse, position, cells_.pathCell(cell));
}

// Records the deepest rung as the horse's place but passes no cell, so the figure is not moved.
void MapLayerBase::setHorseThauMa(int uid, int index) {
    const auto horse = findHorse(uid, index);
    if (!horse) return;
    QNLog::writeLog("thau ma %d %d %d", uid, index, horse->getSide());
    if (HorseAnimationNode* node = placeHorse(horse, -cells_.getLimits().maxGoal, nullptr)) node->thaumaNotEffect();
}

// Passes over empty seats and horses without a figure, so the visitor gets references that need no
// check.
void MapLayerBase::forEachFigure(const std::function<void(const Player&, Horse&, HorseAnimationNode&)>& visit) const {
    for (const auto& player : gameManager_->allPlayers()) {
        if (!player) continue;
        for (const auto& horse : player->getHorses()) {
            if (HorseAnimationNode* node = HorseAnimationNode::of(horse)) visit(*player, *horse, *node);
        }
    }
}

void MapLayerBase::stopgame() {
    // This ends the countdown, so the marks of a choice that was still open would stay for ever.
    stopAllActions();
    clearSelection();
    for (const auto& player : gameManager_->allPlayers()) {
        if (player && delegateUI_ && getAllNotGoal(*player)) delegateUI_->onLoseAll(0, player->getUid());
    }
    forEachFigure([this](const Player& player, const Horse& horse, HorseAnimationNode& node) {
        // Players who have already left the room keep their figures as they are.
        if (!QNGameRoomManager::getInstance()->getPlayerProfile(player.getUid())) return;
        node.resetAnimation();
        QNAnimationNode* figure = node.getHorseAnimation();
        // A horse cheers only if it is home and its player has one on the deepest rung; the
        // player's other horses are shown bombed.
        if (!getAllNotGoal(player) && checkGoal(player, horse.getCurrentPlace(), horse.getIndex())) {
            figure->setCheers(0, true);
        } else {
            figure->setBombed(0, true);
            figure->setSoundDelay(0, "farm/sound/mp3/barnfall.mp3");
        }
    });
}

// A horse is home when the rungs below it are filled by the player's other horses. With a maxGoal
// of 6, place -6 has nothing below and is home at once; place -4 has two rungs below and needs two
// horses deeper down. Place -2 has four below, more than kHomeRungsAbove, and is never home.
bool MapLayerBase::checkGoal(const Player& player, int place, int index) const {
    const BoardLimits& limits = cells_.getLimits();
    if (!limits.isGoalCell(place)) return false;
    const int rungsBelow = place + limits.maxGoal;
    const auto horsesBelow = std::ranges::count_if(player.getHorses(), [&](const Ref<Horse>& other) {
        return other->getIndex() != index && other->getCurrentPlace() < place;
    });
    return rungsBelow <= kHomeRungsAbove && horsesBelow >= rungsBelow;
}

// True while no horse stands on the deepest rung, and so also for a player without horses.
bool MapLayerBase::getAllNotGoal(const Player& player) const {
    return std::ranges::none_of(player.getHorses(), [this](const Ref<Horse>& horse) {
        return horse->getCurrentPlace() == -cells_.getLimits().maxGoal;
    });
}

// True when the place is the deepest rung and no player on another seat has a horse there. The
// seat's own horses are left out, so it doesn't matter whether the arriving one is already
// recorded.
bool MapLayerBase::checkMathau(int place, int seat) const {
    return place == -cells_.getLimits().maxGoal &&
           std::ranges::all_of(gameManager_->allPlayers(), [&](const Ref<Player>& player) {
               return !player || player->getSeatNumber() == seat || getAllNotGoal(*player);
           });
}

}  // namespace tovin
