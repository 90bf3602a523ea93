// The grid's part in a battle: setting horses down and throwing weapons, choosing each horse's target and the path
// to it, the weapons' effects, and what the fight has cost both sides.
#include <fmt/format.h>

#include <cmath>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Action.h"
#include "FarmPanels/FarmUI.h"
#include "FarmWorld/BarnItem.h"
#include "FarmWorld/DefenderBase.h"
#include "FarmWorld/DirtItem.h"
#include "FarmWorld/FarmMatrix.h"
#include "FarmWorld/HorseAttack.h"
#include "FarmWorld/UseWeaspon.h"
#include "FarmWorld/WaylayItem.h"
#include "FarmWorld/WeasponHouseItem.h"
#include "Network/Farm/Layout/CellKinds.h"
#include "Network/Farm/Model/QNFarmItemProductUsage.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Ui.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// Compared with weaponKind_ in addAttackHorse to tell a horse being set down from a weapon being
// thrown.
constexpr int kHorseKind = 1;
constexpr int kDropZone = farm_grid::kDropZone;
constexpr int kWeaponDepth = 5000;
constexpr int kHintTag = 99;
// The period in seconds of updateDef. The traps are tested at this pace, the guards only once
// battleTick_ has added up to a second.
constexpr float kDefenceTick = 0.1F;
// Scores above this are plots not worth a horse's while.
constexpr int kPoorPlot = 1000;
// The upper bound on steps in getPathAttack, one for each cell of the grid, so the walk ends even
// if it never meets its goal.
constexpr int kMostSteps = FarmMatrix::kSide * FarmMatrix::kSide;
// Circles that hints ask for: one on the free cell the hints point at, one somewhere on the farm.
constexpr int kHintAtFreeCell = -3;
// Both hint values are negative to keep them apart from the weapon kinds that addCircleAttack also
// takes in the same parameter.
constexpr int kHintAnywhere = -2;

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

// Brings a coordinate back to 0..kSide - 1: -1 becomes 0 and kSide becomes kSide - 1.
int clampCell(int value) {
    return std::clamp(value, 0, FarmMatrix::kSide - 1);
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

double distance(int x1, int y1, int x2, int y2) {
    return std::hypot(x1 - x2, y1 - y2);
}

// The comparisons are strict, so rectangles that only share an edge do not meet: one spanning x 0
// to 50 misses one that starts at x 50.
bool meets(Rect one, Rect other) {
    return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
           other.y < one.y + one.height;
}

// A plot worth raiding holds two crops or more, is ripe, not ill, and no other horse has chosen it.
bool isPoorPlot(const QNDirt& plot, std::int64_t now) {
    // The ripening time is summed in 64 bits so that a large seedTime cannot overflow. A plot is
    // already ripe in the very second the sum is reached, and already ill in the second illtime is
    // reached.
    return plot.harvestNum < 2 || plot.targeted || now < std::int64_t{plot.seedTime} + plot.growTime ||
           now >= plot.illtime;
}

// A shield counts only while its end lies strictly after now. getItemAttack and bomb both ask
// here, so a shielded barn is neither chosen as a target nor hit by a blast.
bool isShielded(const QNCell& cell, std::int64_t now) {
    const auto* barn = dynamic_cast<const QNBarn*>(&cell);
    return barn && barn->protectionMetaId > 0 && barn->protectionTime > now;
}

// One beat lasts 1.4 seconds: 0.2 to swell, 0.2 to shrink back and a second of rest.
ActionPtr pulseForever() {
    return act::forever(act::sequence(act::scaleTo(0.2F, 1.2F), act::scaleTo(0.2F, 1), act::delay(1)));
}

}  // namespace

// Turns the grid into the attacker's view. From here on attacker_ sends dropped weapons to
// addAttackHorse instead of addDefenOnFarm, changes which circles are drawn and makes onBuyItem
// refuse. The tick starts at zero, so the guards first look for a horse after a full second.
void FarmMatrix::startAttack() {
    attacker_ = true;
    battleTick_ = 0;
    schedule("updateDef", kDefenceTick, [this](float seconds) { updateDef(seconds); });
}

// Selection

void FarmMatrix::onEventWeaspon(long long metaId, int metaType, Touch& touch) {
    onEvent(metaId, metaType);
    const Point point = toGrid(touch);
    const int index = getPosFormXYOver(point);
    // A negative matrix value refuses the drop for both sides before either handler sees it.
    if (farm_grid::contains(index) && layout_->matrix[index] >= 0) {
        if (attacker_) {
            addAttackHorse(point);
        } else {
            // selected_ is only lent to addDefenOnFarm, which needs it to know the barn under a
            // shield. It is cleared straight afterwards so that the building does not stay
            // selected.
            selected_ = getTouchInItem(touch);
            addDefenOnFarm(point);
            selected_ = nullptr;
        }
    }
    // Clearing both ends this choice: addDefenOnFarm and addAttackHorse do nothing while weaponId_
    // is zero or less.
    weaponId_ = 0;
    weaponKind_ = 0;
}

// A weapon laid on the own farm: a cloud anywhere on it, a shield on the barn it was dropped on, a trap on a free
// cell. The server's answer draws it.
void FarmMatrix::addDefenOnFarm(Point point) {
    // Tests the index and the matrix value again although onEventWeaspon has done so, which lets
    // the method stand on its own for other callers.
    const int index = getPosFormXYOver(point);
    if (weaponId_ <= 0 || weaponKind_ <= 0 || !farm_grid::contains(index) || layout_->matrix[index] < 0) return;
    const int metaId = static_cast<int>(weaponId_);
    if (weaponKind_ == FarmMetaType::Shield) {
        if (!selected_ || selected_->getCellInfo().type != FarmMetaType::Barn) return;
        QNSetting::getInstance()->playEffect("farm/sound/mp3/bubble_use.mp3");
        // A shield is sent with the barn's id, because it belongs to the building; the other kinds
        // are sent with the cell they lie on.
        farm().useFarmProduct(FarmMetaType::Shield, metaId, selected_->getCellInfo().id);
    } else if (weaponKind_ == FarmMetaType::Cloud || layout_->matrix[index] == 0) {
        // A cloud may hang over an occupied cell, so it skips the test for a free one; a matrix
        // value of 0 means that nothing stands there.
        farm().putFarmProductUsageList(index, weaponKind_, metaId);
    } else {
        return;
    }
    // Reached only when a request went out, so a refused drop leaves the hint on the screen and
    // the flag unset.
    QNSettingFarm::getInstance()->checkFlag("KEY_PUT_DEFEN", true);
    removeChildByTag(kHintTag);
}

// Sets down a horse or throws a weapon for the attacker. Each refusal returns early, so the battle
// at the end starts only after something was really set down or thrown.
void FarmMatrix::addAttackHorse(Point point) {
    const int index = getPosFormXYOver(point);
    if (weaponId_ <= 0 || index < 0) return;
    if (weaponKind_ == kHorseKind) {
        // Horses may enter only on drop zone cells and up to the fixed number. Thrown weapons skip
        // this test and may land on any cell with a valid index.
        if (layout_->matrix[index] != kDropZone || attackHorses_.size() >= FarmBattleState::kMaxAttackHorses) return;
        const auto profile = farm().getAttackHorse(weaponId_);
        // One horse can stand on the farm once; choosing it again after it was set down is
        // ignored.
        const bool placed = std::ranges::any_of(
            attackHorses_, [&](const auto& horse) { return horse->getHorseID() == static_cast<int>(weaponId_); });
        if (!profile || placed) return;
        // The horse starts at its cell's own map position rather than under the finger, so its
        // path begins on the grid.
        const auto horse = HorseAttack::create(profile, this, getPosMapFormCellXY(index % kSide, index / kSide));
        attackHorses_.push_back(horse);
        addChild(horse);
        // The target is chosen after the horse has joined attackHorses_ and the scene, since
        // onGetTarget works out its path from its position.
        onGetTarget(*horse);
        if (farmUI_) farmUI_->addAttacker(weaponId_);
        // The horse is used up, and -1 makes the test at the top refuse another drop until a new
        // one is chosen.
        weaponId_ = -1;
    } else if (weaponKind_ == FarmMetaType::Bomb || weaponKind_ == FarmMetaType::Ice ||
               weaponKind_ == FarmMetaType::Healing) {
        throwWeapon(point);
    } else {
        return;
    }
    if (farmUI_) farmUI_->startBattle();
}

// Only the throw happens here. The grid registers as the weapon's listener, and the effect and its
// cost are worked out in onUseWeaspon.
void FarmMatrix::throwWeapon(Point point) {
    auto weapon = UseWeaspon::create(static_cast<int>(weaponId_), weaponKind_, point);
    weapon->setListener(this);
    addChild(weapon, kWeaponDepth);
    if (farmUI_) farmUI_->reduceRecips(weaponId_, weaponKind_);
    QNSettingFarm::getInstance()->checkFlag("KEY_USE_ATTACK", true);
    removeChildByTag(kHintTag);
}

// Targets and paths

Ref<FarmItem> FarmMatrix::getItemAttack(int cell) const {
    // Scores the items by distance in cells, less a bonus that draws horses to buildings, and
    // takes the lowest. A barn 6 cells away scores 2, a guard at 4 cells scores 1 and a good plot
    // at 2 cells scores 2, so the guard is chosen. Null means that nothing is left to attack.
    const int x = cell % kSide;
    const int y = cell / kSide;
    const auto now = QNSettingFarm::getInstance()->timenow();
    Ref<FarmItem> best;
    int bestScore = 0;
    for (const auto& item : items_) {
        const QNCell& target = item->getCellInfo();
        // Leaves out what is already destroyed and what has no place on the grid.
        if (target.hp <= 0 || target.pos < 0) continue;
        const double d = distance(x, y, target.pos % kSide, target.pos / kSide);
        double score = 0;
        if (const auto* guard = dynamic_cast<const QNDefender*>(&target)) {
            // A defender's building without a horse in it is no target, although it may still have
            // hp.
            if (guard->horsemetaid <= 0) continue;
            score = d - 3;
        } else if (target.type == FarmMetaType::Barn) {
            if (isShielded(target, now)) continue;
            score = d - 4;
        } else if (target.type == FarmMetaType::Workshop) {
            score = d - 4;
        } else if (const auto* plot = dynamic_cast<const QNDirt*>(&target)) {
            if (plot->seedMetaId <= 0) continue;
            // The penalty only pushes a poor plot back instead of dropping it, so a horse still
            // turns to it when nothing better remains.
            score = d + (isPoorPlot(*plot, now) ? kPoorPlot : 0);
        } else {
            continue;
        }
        // Scores are cut to whole numbers before they are compared, and on a tie the earlier item
        // in items_ stays: 2.8 and 2.1 both count as 2.
        if (!best || static_cast<int>(score) < bestScore) {
            best = item;
            bestScore = static_cast<int>(score);
        }
    }
    return best;
}

// Beside the object, on the side the horse comes from; never off the grid.
int FarmMatrix::getPosAttack(int cell, const FarmItem& target) const {
    const QNCell& object = target.getCellInfo();
    int x = object.pos % kSide;
    const int y = object.pos / kSide;
    // Shifts the goal along a wide object at random, so horses sent to one building need not stand
    // on the same cell. With w 4, a draw of 1 gives x + 1 and a draw of 3 gives x - 1.
    if (object.w > 1) x += object.w / 2 - random_number(0, object.w);
    // For an object at row 10 with h 3, a horse coming from row 8 is sent to row 10, one from row
    // 12 to row 13.
    const int row = cell / kSide < y ? y : y + object.h;
    // Clamping both coordinates keeps the goal valid for objects at the border, where the shift or
    // the extra row could leave the grid.
    return getPosFormCellXY(clampCell(x), clampCell(row));
}

// Gives a horse its next goal: getItemAttack picks the item, getPosAttack or the guard's own
// battle position gives the cell, and getPathAttack the way there.
void FarmMatrix::onGetTarget(HorseAttack& horse) {
    const int cell = getPosFormXY(horse.getPosition());
    const auto item = getItemAttack(cell);
    if (!item) {
        // No target left is what ends the fight; the flag is only raised here and the horse keeps
        // whatever it had.
        endBattle_ = true;
        return;
    }
    if (auto* plot = dynamic_cast<QNDirt*>(&item->getCellInfo())) {
        // Marks the plot as taken, so isPoorPlot pushes it back for the next horse that looks for
        // a target.
        plot->targeted = true;
    } else {
        item->showfire();
    }
    const int goal = item->getCellInfo().type == FarmMetaType::Defender ? getPosFormXY(item->getPosBattle())
                                                                        : getPosAttack(cell, *item);
    horse.addTarget(getPathAttack(cell, goal), item->getCellRef(), item);
}

// Points are compared after the same cut to int that getPathAttack makes when it stores them, so a
// cell already walked is found exactly.
bool FarmMatrix::checkExistPos(int x, int y, const std::vector<Ref<QNPoint>>& path) const {
    const Point at = getPosMapFormCellXY(x, y);
    return std::ranges::any_of(path, [&](const Ref<QNPoint>& point) {
        return point->x == static_cast<int>(at.x) && point->y == static_cast<int>(at.y);
    });
}

// Tells whether a step between neighbouring cells is allowed. It restrains only steps inside one
// object; walking onto an object or off it is permitted.
bool FarmMatrix::checkAvaibleMove(int x1, int y1, int x2, int y2) const {
    const auto& matrix = layout_->matrix;
    const auto value = [&](int x, int y) {
        return x < 0 || x >= kSide || y < 0 || y >= kSide ? farm_grid::kOutside : matrix[x + kSide * y];
    };
    const int v = value(x1, y1);
    // Steps between cells of different value are free, and so are steps between cells whose shared
    // value is 0 or less, or from kFirstLand - 1 up. What remains is a step within one object.
    if (value(x2, y2) != v || v <= 0 || v >= farm_grid::kFirstLand - 1) return true;
    // Along the border of the grid a horse may walk even through an object, as there may be no way
    // round it.
    if (x1 == x2 && (x1 == 0 || x1 == kSide - 1)) return true;
    if (y1 == y2 && (y1 == 0 || y1 == kSide - 1)) return true;
    // Inside one object a horse keeps to its outline.
    if (x1 != x2 && y1 != y2) return false;
    if (x1 == x2) {
        // Both cells need a side that is not the object's. For an object on columns 4 to 6, a step
        // down column 4 passes because column 3 is outside it, while column 5 has the object on
        // both sides and fails.
        return (value(x1 - 1, y1) != v && value(x2 - 1, y2) != v) || (value(x1 + 1, y1) != v && value(x2 + 1, y2) != v);
    }
    return (value(x1, y1 - 1) != v && value(x2, y2 - 1) != v) || (value(x1, y1 + 1) != v && value(x2, y2 + 1) != v);
}

// Walks greedily from cell to cell: straight at the goal while it can, sideways when blocked, and
// with a jump to the goal once the path grows too long. The start is stored first, so the path is
// never empty; when from equals to it holds that one point.
std::vector<Ref<QNPoint>> FarmMatrix::getPathAttack(int from, int to) const {
    int x = from % kSide;
    int y = from / kSide;
    const int endX = to % kSide;
    const int endY = to / kSide;
    const auto pointAt = [this](int cellX, int cellY) {
        const Point at = getPosMapFormCellXY(cellX, cellY);
        return makeRef<QNPoint>(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    std::vector<Ref<QNPoint>> path{pointAt(x, y)};
    // The number of points after which a blocked horse stops looking for a way round. It grows
    // with the straight distance on the map: 400 units allow 10.
    const double limit = getPosMapFormCellXY(x, y).distanceTo(getPosMapFormCellXY(endX, endY)) / 40;
    for (int steps = 0; (x != endX || y != endY) && steps < kMostSteps; ++steps) {
        // Moves at most one cell on each axis. From (2,5) to (6,7) the steps are (3,6), (4,7),
        // (5,7), (6,7): diagonal until the rows agree, then straight.
        const int nextX = x + sign(endX - x);
        const int nextY = y + sign(endY - y);
        if (checkAvaibleMove(x, y, nextX, nextY) && !checkExistPos(nextX, nextY, path)) {
            x = nextX;
            y = nextY;
        } else if (static_cast<double>(path.size()) > limit) {
            // Too long already, so the path goes directly to the goal and the loop ends after this
            // point.
            x = endX;
            y = endY;
        } else {
            // The goal is the default. If none of the four neighbours can be entered, the horse
            // jumps there instead of getting stuck.
            int bestX = endX;
            int bestY = endY;
            int best = -1;
            for (const auto& [stepX, stepY] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
                // At the border the clamped step falls back on the horse's own cell, which is
                // already in the path and is therefore passed over.
                const int cellX = clampCell(stepX);
                const int cellY = clampCell(stepY);
                if (!checkAvaibleMove(x, y, cellX, cellY) || checkExistPos(cellX, cellY, path)) continue;
                const int d = static_cast<int>(distance(cellX, cellY, endX, endY));
                if (best < 0 || d < best || best == 0) {
                    best = d;
                    bestX = cellX;
                    bestY = cellY;
                }
            }
            x = bestX;
            y = bestY;
        }
        path.push_back(pointAt(x, y));
    }
    QNLog::writeLog("getpathAttack %d %d %d", x, y, static_cast<int>(path.size()));
    return path;
}

// Circles

void FarmMatrix::clearCircles() {
    circleNode_->removeAllChildren();
    for (const auto& horse : attackHorses_) horse->removeCirle();
    for (auto* guard : guards()) guard->removeCirle();
}

// Draws pulsing circles over what the chosen weapon can be used on, or a single one for the two
// hint values.
void FarmMatrix::addCircleAttack(int kind, const std::string& picture) {
    const auto circleAt = [&](Point at) {
        circleNode_->add(ui::picture(picture).anchor(0.5F, 0.5F).at(at))->runAction(pulseForever());
    };
    if (kind == kHintAtFreeCell) return circleAt(getPosTuto(0));
    if (kind == kHintAnywhere)
        return circleAt({static_cast<float>(random_number(500, 1000)), static_cast<float>(random_number(500, 1500))});
    // Lets only the first planted plot get a circle, which keeps a farm full of crops from being
    // covered with them.
    bool plotShown = false;
    for (const auto& item : items_) {
        const int type = item->getCellInfo().type;
        const auto* plot = dynamic_cast<const QNDirt*>(&item->getCellInfo());
        const bool firstPlot = plot && plot->seedMetaId > 0 && !plotShown;
        const bool building =
            type == FarmMetaType::Defender || type == FarmMetaType::Barn || type == FarmMetaType::Workshop;
        // While attacking, ice is for defenders alone and other kinds point at buildings and one
        // plot. On the own farm only barns are marked, since they are what a shield goes on.
        const bool wanted = attacker_
                                ? (kind == FarmMetaType::Ice ? type == FarmMetaType::Defender : building || firstPlot)
                                : type == FarmMetaType::Barn;
        if (!wanted) continue;
        plotShown = plotShown || firstPlot;
        circleAt(item->getPosBattle());
    }
}

// Old circles go first in every case, so letting go of a weapon leaves none behind. Healing marks
// the player's own horses instead of targets.
void FarmMatrix::onSelectWea(long long metaId, int metaType, bool selected) {
    if (attacker_) onEvent(metaId, metaType);
    clearCircles();
    if (!selected) return;
    if (attacker_ && metaType == FarmMetaType::Healing) {
        for (const auto& horse : attackHorses_) horse->addCirle();
    } else if (attacker_) {
        addCircleAttack(metaType, "farm/weaattack.png");
    } else if (metaType == FarmMetaType::Shield) {
        addCircleAttack(metaType, "farm/weamana.png");
    }
}

// Collected afresh from items_ at each call. The pointers are borrowed and must not be kept after
// an item has been removed.
std::vector<DefenderBase*> FarmMatrix::guards() const {
    std::vector<DefenderBase*> found;
    for (const auto& item : items_) {
        if (auto* guard = dynamic_cast<DefenderBase*>(item.get())) found.push_back(guard);
    }
    return found;
}

// Traps, the last first: one that an attacker steps into bursts and hurts or freezes all it touches.
void FarmMatrix::springTraps() {
    for (auto at = items_.rbegin(); at != items_.rend();) {
        auto* trap = dynamic_cast<WaylayItem*>(at->get());
        // One null recipe covers two cases, an item that is no trap and a trap whose recipe is
        // unknown; both are passed over.
        const auto recipe = trap ? farm().getItemRecipeMeta(trap->getCellInfo().metaid) : nullptr;
        if (!recipe || trap->hasBurst()) {
            ++at;
            continue;
        }
        const auto range = static_cast<float>(recipe->getRange());
        const Point where = trap->getPosition();
        const Rect area{where.x - 50, where.y, range, range};
        std::vector<HorseAttack*> touched;
        for (const auto& horse : attackHorses_) {
            const Point at2 = horse->getPosition();
            if (meets(area, {at2.x - 50, at2.y, 150, 150})) touched.push_back(horse.get());
        }
        // An ice trap gives every horse it touches the full effect time; another kind shares its
        // damage among those that still have hp.
        const bool freezes = recipe->getMetaType() == FarmMetaType::Ice;
        std::vector<HorseAttack*> hurt;
        for (auto* horse : touched) {
            if (freezes) {
                horse->setIce(recipe->getMetaId(), recipe->getMetaType(), static_cast<float>(recipe->getEffectTime()));
            } else if (horse->getHP() > 0) {
                hurt.push_back(horse);
            }
        }
        for (auto* horse : hurt) {
            horse->hit(3);
            // The damage is split in whole numbers: 100 among three horses takes 33 from each. The
            // loop does not run for an empty list, so there is no division by zero.
            horse->reducedHP(recipe->getDamage() / static_cast<int>(hurt.size()));
        }
        if (touched.empty()) {
            ++at;
            continue;
        }
        trap->brust();
        addDWpLost(recipe->getMetaId(), recipe->getMetaType());
        // erase needs a forward iterator, and std::next(at).base() is the one for the element at
        // points to. The reverse iterator built from the result continues with the item before the
        // erased one, so none is skipped.
        at = decltype(at)(items_.erase(std::next(at).base()));
    }
}

// The defence, ten times a second; once a second every guard looks for an attacker within its building's reach.
void FarmMatrix::updateDef(float seconds) {
    // Traps are tested at every tick, before the one-second gate, so that a moving horse does not
    // run past one between two looks of the guards.
    springTraps();
    battleTick_ += seconds;
    if (battleTick_ < 1) return;
    for (const auto& horse : attackHorses_) {
        if (horse->getHP() <= 0) continue;
        for (auto* guard : guards()) {
            // A guard is told of each living horse in its reach, in the order in which they were
            // set down.
            if (guard->isInRange(horse->getPosition(), true)) guard->setAttacked(*horse);
        }
    }
    // Starts again from zero instead of taking off 1, so time beyond the second is dropped: 1.08
    // becomes 0.
    battleTick_ = 0;
}

// Draws a weapon once the server has confirmed it and returns where it lies on the screen, or (-1,
// -1) if there is nothing to show.
Point FarmMatrix::addWeaspon(const QNFarmItemProductUsage& usage) {
    const auto cell = layout_->updateProductUse(usage);
    if (!cell) return {-1, -1};
    // The same usage may arrive again; an item of the same kind on the same cell keeps it from
    // being drawn twice.
    const bool drawn = std::ranges::any_of(items_, [&](const Ref<FarmItem>& item) {
        return item->getCellInfo().pos == usage.getPos() && item->getCellInfo().type == usage.getMetaType();
    });
    if (!drawn) {
        if (usage.getMetaType() != FarmMetaType::Cloud) {
            QNSetting::getInstance()->playEffect("farm/sound/mp3/pick_item.mp3");
        }
        addPlacedWeapon(cell, true);
    }
    if (!farm_grid::contains(cell->pos)) return {-1, -1};
    // Where the weapon lies, whichever item was drawn last.
    return getPosUI(getXYFormPos(cell->pos, cell.get()));
}

// Draws a cloud as a CloudItem and other kinds as a WaylayItem. Only a cloud takes notice of
// appearing, and a cell off the grid draws nothing.
void FarmMatrix::addPlacedWeapon(const Ref<QNCell>& cell, bool appearing) {
    if (!farm_grid::contains(cell->pos)) return;
    Ref<FarmItem> item;
    if (cell->type == FarmMetaType::Cloud) {
        item = CloudItem::create(cell, appearing);
    } else {
        item = WaylayItem::create(cell);
    }
    addItem(item);
    item->updatePos(getXYFormPos(cell->pos, cell.get()), cell->pos);
}

// Thrown weapons

void FarmMatrix::onUseWeaspon(long long metaId, int metaType, Point point) {
    const auto recipe = farm().getItemRecipeMeta(static_cast<int>(metaId));
    if (!recipe) return;
    // Ice or healing that reaches nobody is not spent. A bomb counts as used even if it hits
    // nothing.
    bool used = true;
    if (metaType == FarmMetaType::Healing) {
        used = heal(recipe->getHP(), point);
    } else if (metaType == FarmMetaType::Ice) {
        used = freeze(*recipe, point);
    } else if (metaType == FarmMetaType::Bomb) {
        bomb(*recipe, point);
    } else {
        return;
    }
    if (!used) return;
    // Tells the farm that the weapon is gone and adds it to the attacker's losses, together, so
    // that both counts agree.
    farm().useFarmProduct(recipe->getMetaType(), recipe->getMetaId(), 0);
    addAWpLost(recipe->getMetaId(), recipe->getMetaType());
}

bool FarmMatrix::freeze(const QNFarmItemRecipe& recipe, Point point) {
    // The area starts at the touched point and is half the range wide and high: a range of 300
    // gives a square of 150.
    const float half = static_cast<float>(recipe.getRange()) / 2;
    const Rect area{point.x, point.y, half, half};
    bool frozen = false;
    for (auto* guard : guards()) {
        const Point at = guard->getPosHorse();
        if (!guard->hasGuard() || !meets(area, {at.x, at.y, 100, 150})) continue;
        guard->setIce(recipe.getMetaId(), recipe.getMetaType(), static_cast<float>(recipe.getEffectTime()));
        frozen = true;
    }
    return frozen;
}

// Heals a single horse for each throw, the first one set down that is in reach and not at full hp.
// False tells onUseWeaspon to keep the weapon.
bool FarmMatrix::heal(int amount, Point point) {
    const Rect area{point.x, point.y, 200, 200};
    for (const auto& horse : attackHorses_) {
        const Point at = horse->getPosition();
        if (!meets(area, {at.x - 50, at.y, 200, 200}) || horse->isFullHP()) continue;
        horse->addHP(amount);
        return true;
    }
    return false;
}

// Works in two passes: first collect all that is hit, then share the damage, because the share
// depends on the number of hits.
void FarmMatrix::bomb(const QNFarmItemRecipe& recipe, Point point) {
    const float half = static_cast<float>(recipe.getRange()) / 2;
    const Rect area{point.x, point.y, half, half};
    const auto now = QNSettingFarm::getInstance()->timenow();
    std::vector<Ref<FarmItem>> hits;
    for (const auto& item : items_) {
        const QNCell& cell = item->getCellInfo();
        // Traps are tested before hp because whether one can be hit depends on its having burst,
        // not on its hp.
        if (auto* trap = dynamic_cast<WaylayItem*>(item.get())) {
            if (!trap->hasBurst() && meets(area, item->getBoundingBox())) hits.push_back(item);
            continue;
        }
        if (cell.hp <= 0) continue;
        if (auto* guard = dynamic_cast<DefenderBase*>(item.get())) {
            const Point at = guard->getPosHorse();
            if (guard->hasGuard() && meets(area, {at.x - 50, at.y, 150, 150})) hits.push_back(item);
        } else if (cell.type == FarmMetaType::Barn) {
            const Point at = item->getPosition();
            // A shielded barn is left out of the count altogether, so the others in reach take
            // larger shares.
            if (!isShielded(cell, now) && meets(area, {at.x - 200, at.y, 450, 400})) hits.push_back(item);
        } else if (meets(area, item->getBoundingBox())) {
            hits.push_back(item);
        }
    }
    if (hits.empty()) return;
    // Traps and plots count in the division too: 300 damage on a barn, a guard, a trap and a plot
    // is 75 each. The return above rules out division by zero.
    const int share = recipe.getDamage() / static_cast<int>(hits.size());
    for (const auto& item : hits) {
        QNCell& cell = item->getCellInfo();
        if (auto* trap = dynamic_cast<WaylayItem*>(item.get())) {
            trap->brust();
            addDWpLost(cell.metaid, cell.type);
            // Removing the trap here does not disturb the loop, which runs over hits, and the
            // reference held there keeps the item alive meanwhile.
            std::erase(items_, item);
            continue;
        }
        if (auto* guard = dynamic_cast<DefenderBase*>(item.get())) {
            guard->hit(3);
            guard->reducedHP(share);
            continue;
        }
        if (auto* barn = dynamic_cast<BarnItem*>(item.get())) {
            barn->setAttacked();
            barn->reducedHP(share);
            continue;
        }
        if (auto* workshop = dynamic_cast<WeasponHouseItem*>(item.get())) {
            workshop->setAttacked();
            workshop->reducedHP(share);
            continue;
        }
        // Anything else in reach takes its share of the blast and is not hurt by it.
        if (cell.type == FarmMetaType::Plot) cell.hp -= share;
    }
}

// Losses

void FarmMatrix::countLost(std::vector<LostWeapon>& lost, int metaId, int metaType) {
    // Kind and id together make an entry, so the same id under another kind is counted apart.
    const auto same = std::ranges::find_if(
        lost, [&](const LostWeapon& entry) { return entry.metaId == metaId && entry.metaType == metaType; });
    if (same != lost.end()) {
        ++same->count;
    } else {
        lost.push_back({metaId, metaType, 1});
    }
}

std::string FarmMatrix::lostText(const std::vector<LostWeapon>& lost) {
    std::vector<std::string> entries;
    // Writes kind:id:count with commas between entries: id 7 of kind 2 lost three times gives
    // 2:7:3. No losses give an empty text.
    for (const auto& entry : lost)
        entries.push_back(fmt::format("{}:{}:{}", entry.metaType, entry.metaId, entry.count));
    return fmt::format("{}", fmt::join(entries, ","));
}

std::string FarmMatrix::getAttackLost() const {
    std::vector<std::string> entries;
    for (const auto& horse : attackHorses_) {
        // Raises a negative hp to 0 in the horse itself, not just in the text. A horse of meta 5
        // and id 42 with hp -8 and experience 130 against 100 is written as 1:5:42:0:30.
        if (horse->getHP() < 0) horse->setHP(0);
        entries.push_back(fmt::format("1:{}:{}:{}:{}", horse->getHorseMetaID(), horse->getHorseID(), horse->getHP(),
                                      horse->getAttackEXP() - horse->getFullAttackEXP()));
    }
    return fmt::format("{}", fmt::join(entries, ","));
}

std::string FarmMatrix::getDefenlost() const {
    std::vector<std::string> entries;
    for (const auto& guard : layout_->defenders) {
        // Negative hp is corrected in the cell, while the upper limit applies to the text only: hp
        // 120 with maxHp 100 is written as 100 and stays 120. Buildings without a horse are listed
        // as well.
        if (guard->hp < 0) guard->hp = 0;
        entries.push_back(fmt::format("31:{}:{}:{}:{}", guard->horsemetaid, guard->horseid,
                                      std::min(guard->hp, guard->maxHp), guard->battleExp - guard->startExp));
    }
    return fmt::format("{}", fmt::join(entries, ","));
}

List<QNDefender> FarmMatrix::getAllDefenHorse() const {
    List<QNDefender> guards;
    for (const auto& guard : layout_->defenders) {
        if (guard->horsemetaid > 0) guards.push_back(guard);
    }
    return guards;
}

// The flag is read here but not set, so a horse is returned at each call until reportedAdd is set.
// getHorsesDie and getItemsDie work the same way with their own flags.
std::vector<Ref<HorseAttack>> FarmMatrix::getHorsesAdd() const {
    std::vector<Ref<HorseAttack>> horses;
    for (const auto& horse : attackHorses_) {
        if (!horse->reportedAdd) horses.push_back(horse);
    }
    return horses;
}

std::vector<Ref<HorseAttack>> FarmMatrix::getHorsesDie() const {
    std::vector<Ref<HorseAttack>> horses;
    for (const auto& horse : attackHorses_) {
        if (!horse->reportedDie && horse->getHP() < 1) horses.push_back(horse);
    }
    return horses;
}

// Also true before any horse has been set down, as an empty list has no living one.
bool FarmMatrix::isAllHorseDie() const {
    return std::ranges::none_of(attackHorses_, [](const auto& horse) { return horse->getHP() > 0; });
}

List<QNCell> FarmMatrix::getItemsDie() const {
    List<QNCell> cells;
    // A generic lambda, because the four lists hold different cell types that share reported and
    // hp.
    const auto collect = [&](const auto& list) {
        for (const auto& cell : list) {
            if (!cell->reported && cell->hp < 1) cells.push_back(cell);
        }
    };
    collect(layout_->defenders);
    collect(layout_->workshops);
    collect(layout_->barns);
    collect(layout_->lands);
    return cells;
}

// win is meant from the attacker's side, so the guards are told the opposite. Fallen horses are
// told nothing.
void FarmMatrix::setBattleWin(bool win) {
    for (const auto& horse : attackHorses_) {
        if (horse->getHP() > 0) horse->setwin(win);
    }
    for (auto* guard : guards()) guard->setwin(!win);
}

}  // namespace tovin
