/*
 * Plays a horse's path over a list of cells frame by frame, with an optional kick on the last hop.
 * doMove drives it: calculate advances the distance travelled, setMovingHorsePos turns that into a
 * position, and finishHop goes on to the next pair of cells or ends the replay. Near the target,
 * kicking_ holds the hop still while processKick runs, and endKick lets the rest be walked. hop_
 * is filled by startHop alone, on the first calculate after newHop_ is set, so an index change
 * needs that flag too.
 */
#include "GameLayer/Movement.h"

#include <algorithm>

#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

// How far before its target a horse stops to kick. It is also all that a jump takes time for.
constexpr float kKickReach = 100;
// Twice kOverviewZoom, to which endKick returns the camera.
constexpr float kKickZoom = 1;
// One run of the move animation spans two hops, so an animation of 1 second gives each hop half a
// second.
constexpr float kHopsPerMoveAction = 2;

// Height is drawn as a shift along y: a cell at y 20 with z 40 gives y 60.
Point lifted(const Cell& cell) {
    return cell.getLocation() + Point{0, cell.getZ()};
}

}  // namespace

Movement::~Movement() {
    QNLog::writeLog("MapLayerBase released movement");
}

// Null cells are dropped here, because the hop code dereferences its cells unchecked.
void Movement::addCell(const Ref<Cell>& cell) {
    if (cell) cells_.push_back(cell);
}

void Movement::addCells(const List<Cell>& cells) {
    for (const auto& cell : cells) addCell(cell);
}

// Neither cell may be null. On equal y the second one is returned.
Ref<Cell> Movement::getCellWithMinYArrange(const Ref<Cell>& first, const Ref<Cell>& second) {
    return first->getLocation().y < second->getLocation().y ? first : second;
}

void Movement::doMove(float dt, bool dragged) {
    if (dragged) cameraFollow_ = false;
    if (status_ != Status::Playing) return;

    HorseAnimationNode* mover = HorseAnimationNode::of(movingHorse_);
    if (!mover) {
        // Even with no node to move, the target still has to be sent off, or its kick would never
        // be settled.
        skipKick();
        status_ = Status::Finished;
        return;
    }
    // With fewer than two cells there is no hop to play, so the horse is put on the last cell, if
    // there is one, and ends at once.
    if (!hasHop()) {
        skipKick();
        if (!cells_.empty()) mover->setPositionWithZ(cells_.back()->getLocation(), cells_.back()->getZ());
        finish(*mover);
        return;
    }

    if (!kicking_) {
        calculate(*mover->getHorseAnimation(), dt);
        // With a length of 150 the kick begins at 50 travelled. A last hop shorter than kKickReach
        // begins it on its first frame, with travelled held at 0.
        kicking_ = targetHorse_ && !kickDone_ && isLastHop() && hop_.travelled >= hop_.length - kKickReach;
        // A slow frame must not carry the horse onto its target.
        if (kicking_) hop_.travelled = std::max(0.0F, hop_.length - kKickReach);
        // A jump is not drawn on its way, but a kick brings the horse into view at kicking
        // distance.
        if (kicking_ || !noMove_) setMovingHorsePos(*mover);
    }
    if (kicking_) {
        processKick(*mover);
    } else if (hop_.travelled >= hop_.length) {
        finishHop(*mover);
    }
}

bool Movement::hasHop() const {
    // std::ssize is signed, so a negative index is compared correctly.
    return std::min(currentIndex_, nextIndex_) >= 0 && std::max(currentIndex_, nextIndex_) < std::ssize(cells_);
}

void Movement::startHop(QNAnimationNode& figure) {
    QNLog::writeLog("Movement array count %d", static_cast<int>(cells_.size()));
    QNLog::writeLog("CurrentCellIndex %d next CellIndex %d\n count %d", currentIndex_, nextIndex_,
                    static_cast<int>(cells_.size()));
    hop_.from = cells_[currentIndex_];
    hop_.to = cells_[nextIndex_];
    hop_.start = lifted(*hop_.from);
    hop_.end = lifted(*hop_.to);
    hop_.length = hop_.start.distanceTo(hop_.end);
    // A jump of length 300 starts at 200, so only the last 100 takes time.
    hop_.travelled = noMove_ ? std::max(0.0F, hop_.length - kKickReach) : 0;

    // A move animation still running from the previous hop is left to play on. The duration is
    // read afterwards, so that it is the move animation's.
    if (figure.isFinished() || !figure.isMoveAnimation()) figure.setMove(false);
    hopDuration_ = figure.getDurationAnimation() / kHopsPerMoveAction;
}

void Movement::calculate(QNAnimationNode& figure, float dt) {
    if (std::exchange(newHop_, false)) startHop(figure);
    // The step grows with the length, so long and short hops take equal time: length 200, duration
    // 0.5 and dt 0.1 give 40. Without a duration the hop is completed in one frame.
    const float step = hopDuration_ > 0 ? hop_.length * dt / hopDuration_ : hop_.length;
    hop_.travelled = std::min(hop_.travelled + step, hop_.length);
}

// The early return also keeps a hop of length 0 from dividing by zero.
void Movement::setMovingHorsePos(HorseAnimationNode& mover) {
    // On arriving there is nothing left to face.
    if (hop_.travelled >= hop_.length) return;
    const float fraction = hop_.travelled / hop_.length;
    const Point ground = lerp(hop_.from->getLocation(), hop_.to->getLocation(), fraction);
    // The height is what the lifted line has above the ground line. Halfway from y 10, z 0 to y
    // 20, z 40 the lines are at 35 and 15, so z is 20.
    mover.setPositionWithZ(ground, lerp(hop_.start, hop_.end, fraction).y - ground.y);
    mover.setScaleXByMovementVector(hop_.end);
    followWithCamera(mover);
}

void Movement::followWithCamera(const Node& mover) {
    if (cameraFollow_) camera_.moveToPointOfTargetWithCenterEye(camera_.convertToWorldSpace(mover.getPosition()));
}

void Movement::finishHop(HorseAnimationNode& mover) {
    // Places the horse exactly on the cell, as setMovingHorsePos skips the arrival and a jump has
    // not been drawn at all.
    mover.setPositionWithZ(hop_.to->getLocation(), hop_.to->getZ());
    followWithCamera(mover);
    if (isLastHop()) {
        finish(mover);
    } else {
        // The hop from 0 to 1 is followed by the one from 1 to 2.
        currentIndex_ = nextIndex_++;
        newHop_ = true;
    }
}

void Movement::finish(HorseAnimationNode& mover) {
    QNAnimationNode* figure = mover.getHorseAnimation();
    // The order decides when several flags are set: the pit comes before the best goal, and that
    // before a plain goal.
    if (bombed_) {
        QNSetting::getInstance()->playEffect("sound/sapham.ogg");
        figure->setBombed(true);
    } else if (bestGoal_) {
        mover.thauma();
    } else if (goal_) {
        QNSetting::getInstance()->playEffect("sound/goal.ogg");
        figure->setGoal();
    } else {
        figure->setIdle(true);
    }
    if (mover.getisExp()) mover.showwExp();
    status_ = Status::Finished;
}

// Runs once a frame while kicking_ is set. The animations themselves hold the stage: the kicker's
// must finish before the victim is hit, and the victim's must finish before endKick.
void Movement::processKick(HorseAnimationNode& mover) {
    HorseAnimationNode* target = HorseAnimationNode::of(targetHorse_);
    if (!target) {
        endKick();
        return;
    }
    QNAnimationNode* kicker = mover.getHorseAnimation();
    QNAnimationNode* victim = target->getHorseAnimation();

    victim->flip(mover.getPosition().x > target->getPosition().x);
    if (!kicker->isKickAnimation()) startKick(mover, *target);
    // Without the check for the hit, a later frame would put the scared animation in its place.
    if (!victim->isScaredAnimation() && !victim->isHitAnimation()) victim->setScaredWithChecking(false);
    if (!kicker->isFinished()) return;

    mover.setDeltaForTheSameYArrange(kArrangementDelta);
    callback_.makeAnimationSlow();
    victim->setHitWithChecking(false);
    if (target->getisExp()) target->showwExp();
    if (victim->isFinished()) endKick();
}

void Movement::startKick(HorseAnimationNode& mover, const HorseAnimationNode& target) {
    scaleAndMoveCamera(kKickZoom, mover.getPosition());
    QNSetting::getInstance()->playEffectHorseKick(mover.getRealMetaID());
    mover.getHorseAnimation()->setKickWithChecking(false);
    // The kicker is drawn over a target that stands nearer.
    const float above = mover.getPosition().y - target.getPosition().y;
    // A kicker at y 130 and a target at y 100 give 31, one more than the gap.
    if (above > 0) mover.setDeltaForTheSameYArrange(above + 1);
}

// Does nothing without a target or once the kick is settled, so it can be called repeatedly.
void Movement::skipKick() {
    if (targetHorse_ && !kickDone_) endKick();
}

void Movement::endKick() {
    kickDone_ = true;
    if (HorseAnimationNode* target = HorseAnimationNode::of(targetHorse_)) {
        const auto barn = barns_ ? barns_->barnCell(targetHorse_->getSide(), targetHorse_->getIndex()) : nullptr;
        if (barn) target->setPositionWithZ(barn->getLocation(), barn->getZ());
        target->getHorseAnimation()->setBombed(true);
    }
    // A kick settled before it began has changed neither the kicker, the camera nor the speed, so
    // there is nothing to undo.
    if (!std::exchange(kicking_, false)) return;

    // The rest of the way is walked in view, also after a jump.
    setMove();
    if (HorseAnimationNode* mover = HorseAnimationNode::of(movingHorse_)) {
        mover->setDeltaForTheSameYArrange(kArrangementDelta);
        mover->getHorseAnimation()->setMoveWithChecking(false);
    }
    // The camera pulls back around the point where the hop was halted. A hop of length 0 uses its
    // start.
    scaleAndMoveCamera(kOverviewZoom, lerp(hop_.start, hop_.end, hop_.length > 0 ? hop_.travelled / hop_.length : 0));
    callback_.restoreAnimationSpeed();
}

void Movement::scaleAndMoveCamera(float scale, Point position) {
    // A kick that is cut short ends while the camera is still coming in.
    if (scale != camera_.getCameraScaleX()) camera_.stopZoom();
    camera_.zoomTo(scale, camera_.convertToWorldSpace(position));
}

}  // namespace tovin
