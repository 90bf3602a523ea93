/*
 * Turns a farm's layout into drawn items on a slanted 30 by 30 grid and keeps a matrix of what
 * holds each cell. The constructor prepares the matrix and the locked land, then reads the farm
 * document from the profile or downloads it; both ways end in loadmap, which merges the server's
 * records, builds the items and writes the layout back. Later server answers go first into the
 * shared layout, then to the drawn item, and most of these methods return the point where an
 * effect should appear. Footprints in the matrix must be cleared and marked around each change of
 * an item's anchor.
 */
#include "FarmWorld/FarmMatrix.h"

#include <cmath>

#include "Engine/Base/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "FarmWorld/AnimItem.h"
#include "FarmWorld/BarnItem.h"
#include "FarmWorld/DefenderBase.h"
#include "FarmWorld/DirtItem.h"
#include "FarmWorld/HouseItem.h"
#include "FarmWorld/WeasponHouseItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Model/GameModel/GameHorseProfile.h"
#include "Screen/Ui.h"
#include "Support/Endpoints.h"
#include "Support/HttpDowndload.h"
#include "Support/QNLog.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kCircleDepth = 5000;
// Land still to be bought is a shade darker than the farm, wild but no hole in the ground.
constexpr int kLockedLandShade = 205;
constexpr Color kLockedLand{kLockedLandShade, kLockedLandShade, kLockedLandShade};
constexpr Color kSelectedLand{255, 255, 255};
constexpr const char* kEdgeStones[] = {"farm/stone5.png", "farm/stone6.png", "farm/stone7.png", "farm/stone8.png",
                                       "farm/stone9.png"};

int clampCell(int value) {
    return std::clamp(value, 0, FarmMatrix::kSide - 1);
}

// A matrix cell holds one of three things: a special mark such as free or outside, the anchor
// index of the object standing there, or, from kFirstLand up, the id of the land it is locked in.
bool isLocked(int value) {
    return value >= farm_grid::kFirstLand;
}

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

}  // namespace

// The order matters: the matrix is loaded before bought lands are unlocked in it, and both come
// before addExtFarm, which draws a tile for whatever is still locked. With a document in the
// profile the items are built before the constructor returns; otherwise they wait for onDocument.
FarmMatrix::FarmMatrix(Size size, int userId) : userId_(userId), layout_(makeRef<QNMapObject>()) {
    setContentSize(size);
    layout_->loadMatrix();
    const auto profile = farm().getFarmProfile(userId);
    if (profile) layout_->unlockLands(profile->getFarmLands());
    landNode_ = addChild(makeRef<Node>());
    circleNode_ = addChild(makeRef<Node>(), kCircleDepth);
    addExtFarm();
    if (profile && !profile->getFarmJson().empty()) {
        readDocument(profile->getFarmJson());
    } else {
        HttpDowndload::download(resourceURL("/resource/tovin/farm/jsonfarm"), this, &FarmMatrix::onDocument, "json");
    }
}

void FarmMatrix::readDocument(const std::string& compressed) {
    layout_->parseCompressed(compressed);
    loadmap();
}

// A farm whose document cannot be had still shows what the server lists, and writes nothing back.
void FarmMatrix::onDocument(const HttpResponse& response) {
    QNLog::writeLog("HTTP Status Code: %d, Tag = %s", response.status, response.tag.c_str());
    if (!response.succeeded) {
        QNLog::writeLog("Response Failed");
        QNLog::writeLog("ErrorBuffer: %s", response.error.c_str());
        loadmap();
        return;
    }
    readDocument(response.body);
}

// The right-hand corner of the cell's diamond, 75 to the right of and 50 above the point
// getXYFormPos gives for the same cell.
Point FarmMatrix::getPosMapFormCellXY(int x, int y) const {
    const Size size = getContentSize();
    return {size.width / 2 - 75.0F * (y - x) + 150, size.height - 50.0F * (x + y) + 50};
}

// The bottom corner of the cell's diamond, where an item's feet go. Index 65 is column 5, row 2,
// so the point is width / 2 + 300, height - 350. An index off the grid is clamped to the border.
Point FarmMatrix::getXYFormPos(int index, const QNCell* cell) const {
    const int x = clampCell(index % kSide);
    const int y = clampCell((index - index % kSide) / kSide);
    const Size size = getContentSize();
    Point point{size.width / 2 - 75.0F * (y - x) + 75, size.height - 50.0F * (x + y)};
    // For a square footprint the lowest corner belongs to its last cell, one column and one row
    // further for each extra row, which is 100 lower: a 2 by 2 object stands 100 below its anchor
    // cell's own point.
    if (cell) point.y -= 100.0F * (cell->h - 1);
    return point;
}

// The column and row under a point, before they are cut to whole cells.
std::pair<double, double> FarmMatrix::cellAxes(Point point) const {
    const Size size = getContentSize();
    const double a = size.height - point.y;
    const double d = size.width / 2 - point.x;
    return {a / 100 - (d - 100) / 150, (a + 150) / 100 + d / 150};
}

// Answers the nearest border column or row for a point beyond the grid, so the result is always a
// valid index. Use getPosFormXYOver where a miss must be noticed.
int FarmMatrix::getPosFormXY(Point point) const {
    const auto [fx, fy] = cellAxes(point);
    const auto clampAxis = [](double value) {
        return value < 0 ? 0 : value >= kSide ? kSide - 1 : static_cast<int>(value);
    };
    return clampAxis(fx) + kSide * clampAxis(fy);
}

int FarmMatrix::getPosFormXYOver(Point point) const {
    const auto [fx, fy] = cellAxes(point);
    // The test comes before the cast because a cast cuts toward zero: -0.4 would become 0 and pass
    // for the first column or row.
    if (fx < 0 || fx >= kSide || fy < 0 || fy >= kSide) return -1;
    return static_cast<int>(fx) + kSide * static_cast<int>(fy);
}

// Cells are listed row by row from the anchor: 65 with a 2 by 2 size gives 65, 66, 95 and 96. At
// anchor 29 a width of 2 makes 31, more than 30, and the list is empty; callers take an empty list
// as no place at all.
std::vector<int> FarmMatrix::footprint(int anchor, const QNCell& cell) const {
    // A footprint that would run past the last column wraps into the next row: it does not fit.
    if (!farm_grid::fits(anchor, cell.w, cell.h) || anchor % kSide + cell.w > kSide) return {};
    std::vector<int> cells;
    for (int dy = 0; dy < cell.h; ++dy) {
        for (int dx = 0; dx < cell.w; ++dx) cells.push_back(anchor + dx + kSide * dy);
    }
    return cells;
}

// Writes the value over the footprint at cell.pos, so the cell must still carry the position whose
// marks are meant. Locked cells keep their land id, or the land could no longer be found when it
// is bought.
void FarmMatrix::editMatrix(int value, const QNCell& cell) {
    auto& matrix = layout_->matrix;
    for (const int index : footprint(cell.pos, cell)) {
        if (isLocked(matrix[index])) continue;
        // Clearing leaves the cells that another object holds.
        if (value == farm_grid::kFree && matrix[index] != cell.pos) continue;
        matrix[index] = value;
    }
}

// Strict accepts free cells alone. Otherwise cells that carry the object's own anchor count as
// free too, so a 2 by 2 object can shift by one cell and overlap its old place. Cell 0 is refused
// in both cases.
bool FarmMatrix::checkPosAvaible(int index, const QNCell& cell, bool strict) const {
    const auto cells = footprint(index, cell);
    if (cells.empty()) return false;
    const auto& matrix = layout_->matrix;
    return std::ranges::all_of(cells, [&](int at) {
        if (at == 0) return false;
        return matrix[at] == farm_grid::kFree || (!strict && matrix[at] == cell.pos);
    });
}

// The cells an object has marked are its own; an object that marked none, a new one say, finds its cells only where
// they are free, whoever's anchor the matrix names there. What the drag shows and what the release does ask this.
bool FarmMatrix::mayStandAt(int index, const FarmItem& item) const {
    return checkPosAvaible(index, item.getCellInfo(), !item.isMarked());
}

// True as soon as one cell lies outside the farm. A footprint that does not fit the grid has no
// cells and answers false, so this does not replace checkPosAvaible.
bool FarmMatrix::checkPosBlock(int index, const QNCell& cell) const {
    const auto cells = footprint(index, cell);
    return std::ranges::any_of(cells, [&](int at) { return layout_->matrix[at] == farm_grid::kOutside; });
}

// Compares anchors, so a touch on whichever marked cell of a large object finds it, not just one
// on its anchor cell.
bool FarmMatrix::isMyCell(Point point, const QNCell& cell) const {
    const int index = getPosFormXYOver(point);
    return farm_grid::contains(index) && layout_->matrix[index] == cell.pos;
}

void FarmMatrix::addItem(const Ref<FarmItem>& item) {
    const auto& cell = item->getCellInfo();
    const Point point = getXYFormPos(cell.pos, &cell);
    item->setAnchorPoint({0.5F, 0});
    item->updatePos(point, cell.pos);
    // An object whose cells are locked or already held is still drawn, but stays unmarked, so that
    // removing it later cannot free another object's cells. Clouds take no cells at all.
    if (checkPosAvaible(cell.pos, cell, true) && cell.type != FarmMetaType::Cloud) markFootprint(*item);
    addChild(item);
    items_.push_back(item);
    QNLog::writeLog("addItem 1 :%d %f %f", cell.pos, point.x, point.y);
}

void FarmMatrix::markFootprint(FarmItem& item) {
    editMatrix(item.getCellInfo().pos, item.getCellInfo());
    item.setMarked(true);
}

// The flag decides, not the matrix: an unmarked object may share its anchor with the one that
// really holds the cells.
void FarmMatrix::clearFootprint(FarmItem& item) {
    if (item.isMarked()) editMatrix(farm_grid::kFree, item.getCellInfo());
    item.setMarked(false);
}

// The footprint is cleared while the item still has its position and its mark. The layout is not
// touched here; removeItemFarm takes the cell out of it as well.
void FarmMatrix::removeItem(const Ref<FarmItem>& item) {
    clearFootprint(*item);
    std::erase(items_, item);
    item->setRemoved();
    item->removeFromParent();
    QNLog::writeLog("removeItem");
}

void FarmMatrix::removeItemFarm() {
    if (!selected_) return;
    const Ref<FarmItem> item = selected_;
    layout_->removeitem(item->getCellInfo());
    removeItem(item);
    selected_ = nullptr;
    placing_ = false;
}

void FarmMatrix::updateAllItem() {
    if (userId_ < 0) return;
    const auto items = farm().getFarmItems(userId_, FarmMetaType::Any);
    const auto horses = farm().getFarmHorses(userId_);
    // With either list empty the comparison is skipped, so an empty list cannot strip objects from
    // the layout here. The merges that follow run in any case.
    if (!items.empty() && !horses.empty()) layout_->checkAndRemoveItems(items, horses);
    for (const auto& item : items) layout_->updateItem(*item);
    for (const auto& horse : horses) layout_->updateHorse(*horse);
    for (const auto& plot : farm().getFarmDirts(userId_)) layout_->updateDirt(*plot);
    for (const auto& usage : farm().getFarmProductUsages(userId_)) layout_->updateProductUse(*usage);
}

// Runs once for a grid, however often it is called. Objects with a negative position are in the
// layout but not on the farm, and get no item. The order of the loops also decides who holds a
// disputed cell: addItem marks free cells alone, so the house comes before decorations, and those
// before barns and plots.
void FarmMatrix::loadmap() {
    if (loaded_) return;
    loaded_ = true;
    // A farm logs a few lines for each of its hundreds of objects: they go to the file together.
    const Log::Batch batch;
    // Must come before the items are made, since they are built from the layout's cells and should
    // start from the server's state.
    updateAllItem();
    auto& layout = *layout_;
    for (const auto* house : {&layout.house, &layout.invent, &layout.market}) {
        if (*house && (*house)->pos >= 0) addItem(makeRef<HouseItem>(house->get()));
    }
    for (const auto& cell : layout.items) {
        if (cell->pos < 0) continue;
        if (cell->type == FarmMetaType::StillDecoration) {
            addItem(DecoImage::create(cell));
        } else {
            addItem(AnimItem::create(cell));
        }
    }
    for (const auto& barn : layout.barns) {
        if (barn->pos >= 0) addItem(makeRef<BarnItem>(barn));
    }
    for (const auto& workshop : layout.workshops) {
        if (workshop->pos >= 0) addItem(makeRef<WeasponHouseItem>(workshop));
    }
    for (const auto& plot : layout.lands) {
        if (plot->pos >= 0) addItem(makeRef<DirtItem>(plot));
    }
    notifyAchievement();
    for (const auto& guard : layout.defenders) {
        if (guard->pos < 0) continue;
        // The stationed horse is written into the guard's cell before the item is created from
        // that cell.
        if (const auto horse = farm().getHorseDefender(userId_, guard->id)) {
            guard->horseid = low32(horse->horseId);
            guard->horsemetaid = horse->metaId;
            guard->horseHP = horse->getHP();
        }
        addItem(DefenderBase::create(guard, this));
    }
    for (const auto& weapon : layout.weapons) addPlacedWeapon(weapon, false);
    sendjson();
}

void FarmMatrix::sendjson() {
    layout_->writeBack(userId_);
}

// Drops the drawn side and keeps the layout. loaded_ is not reset, so a later loadmap on a grid
// that was already filled returns at once.
void FarmMatrix::releaseFarm() {
    removeAllChildren();
    items_.clear();
    attackHorses_.clear();
    lands_.clear();
}

// Can be run again after the matrix changes: the old tiles go first. Border cells get a random
// stone, inner cells a plain tile under the node of their land, so that selecting a land tints its
// inner tiles and leaves the stones alone.
void FarmMatrix::addExtFarm() {
    landNode_->removeAllChildren();
    lands_.clear();
    const auto& matrix = layout_->matrix;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int value = matrix[getPosFormCellXY(x, y)];
            if (!isLocked(value)) continue;
            const auto at = [&](int cx, int cy) { return matrix[getPosFormCellXY(cx, cy)]; };
            // The border tests come first and stop the evaluation, so no neighbour is read beyond
            // the grid. Differing lands are compared just to the right and to the next row, which
            // keeps the stone line one cell thick: with two lands meeting at columns 9 and 10,
            // column 9 gets the stones and column 10 does not.
            const bool edge = x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1 || at(x - 1, y) <= 2999 ||
                              at(x + 1, y) <= 2999 || at(x, y - 1) <= 2999 || at(x, y + 1) <= 2999 ||
                              at(x, y + 1) != value || at(x + 1, y) != value;
            // A tile stands on the middle of its cell, where a touch finds that cell.
            Point point = getXYFormPos(getPosFormCellXY(x, y));
            point.y += 50;
            if (edge) {
                const int last = static_cast<int>(std::size(kEdgeStones)) - 1;
                const auto& stone = kEdgeStones[random_number(0, last)];
                landNode_->add(ui::picture(stone).anchor(0.5F, 0.5F).at(point));
                continue;
            }
            auto& land = lands_[value];
            if (!land) land = landNode_->addChild(makeRef<Node>(), 0, value);
            land->add(ui::picture("farm/shape1.png").anchor(0.5F, 0.5F).at(point).tint(kLockedLand));
        }
    }
}

void FarmMatrix::selectExtFarm(int landId) {
    if (const auto found = lands_.find(landId); found != lands_.end()) {
        for (const auto& tile : found->second->getChildren()) tile->setTint(kSelectedLand);
    }
}

void FarmMatrix::unselectExtFarm(int landId) {
    if (const auto found = lands_.find(landId); found != lands_.end()) {
        for (const auto& tile : found->second->getChildren()) tile->setTint(kLockedLand);
    }
}

// Frees the land in the matrix but leaves its tiles drawn; they change when addExtFarm runs again.
void FarmMatrix::expandFarm(int landId) {
    auto& matrix = layout_->matrix;
    std::vector<bool> bought(matrix.size());
    // Noted before the replacement, because afterwards the bought cells look like other free ones.
    for (std::size_t index = 0; index < matrix.size(); ++index) bought[index] = matrix[index] == landId;
    std::ranges::replace(matrix, landId, farm_grid::kFree);
    // The plain objects that stood on the land now hold their cells.
    for (const auto& item : items_) {
        const auto& cell = item->getCellInfo();
        const bool plain = FarmMetaType::isDecoration(cell.type) || FarmMetaType::isNatural(cell.type);
        if (!plain || !farm_grid::contains(cell.pos) || !bought[static_cast<std::size_t>(cell.pos)]) continue;
        // These objects found their cells locked when addItem ran and so marked nothing. The check
        // is repeated for each, since an earlier one in the list may just have taken the cells.
        if (!item->isMarked() && checkPosAvaible(cell.pos, cell, true)) markFootprint(*item);
    }
}

Ref<DirtItem> FarmMatrix::findPlot(int dirtId) const {
    for (const auto& item : items_) {
        if (item->getCellInfo().type != FarmMetaType::Plot) continue;
        // The type test above is what makes this cast valid.
        auto plot = Ref<DirtItem>(static_cast<DirtItem*>(item.get()));
        if (plot->getDirt().dirtId == dirtId) return plot;
    }
    return nullptr;
}

// The plot redraws from its cell as the server now has it, whether the request was granted or not.
Point FarmMatrix::updateDirt(const QNFarmDirt* plot, std::int64_t dirtId) {
    // The layout is merged before the redraw, which reads the cell, and even when no plot is
    // drawn. A null record empties the drawn plot instead.
    if (plot) layout_->updateDirt(*plot);
    const auto drawn = findPlot(low32(dirtId));
    if (!drawn) return {-1, -1};
    if (plot) {
        drawn->redraw();
    } else {
        drawn->empty();
    }
    return getPosUI(*drawn, 0);
}

// A sowing answered with the plot as the server has it; the plot draws the crop the record names.
Point FarmMatrix::sowingSuccess(bool ok, const QNFarmDirt* plot, std::int64_t dirtId) {
    const auto drawn = findPlot(low32(dirtId));
    if (!drawn) return {-1, -1};
    if (!ok || !plot) {
        drawn->empty();
        return getPosUI(*drawn, 0);
    }
    // Unlike updateDirt, a sowing reaches the layout only when the plot is drawn and the answer
    // was granted.
    layout_->updateDirt(*plot);
    drawn->sowing();
    return getPosUI(*drawn, 0);
}

// The point of the field with that plot id (kind 5), or of the object of that type and id; the middle of the screen
// when there is none.
Point FarmMatrix::getPosUIItemReward(int kind, std::int64_t id) const {
    for (const auto& item : items_) {
        const auto& cell = item->getCellInfo();
        // Plots are matched by dirtId and other objects by id, so the type is tested before the
        // cast to QNDirt.
        const bool plot = kind == FarmMetaType::Plot && cell.type == FarmMetaType::Plot &&
                          static_cast<const QNDirt&>(cell).dirtId == low32(id);
        if (plot || (kind != FarmMetaType::Plot && cell.type == kind && cell.id == low32(id)))
            return getPosUI(*item, 0);
    }
    return {480, 320};
}

// Both id and type must match. The pointer is borrowed from the drawn item and should not be kept
// once that item is removed.
const QNCell* FarmMatrix::cellOf(const QNFarmItem& item) const {
    const auto drawn = std::ranges::find_if(items_, [&](const Ref<FarmItem>& each) {
        return each->getCellInfo().id == low32(item.getItemID()) && each->getCellInfo().type == item.getMetaType();
    });
    return drawn == items_.end() ? nullptr : &(*drawn)->getCellInfo();
}

Point FarmMatrix::updateItem(const QNFarmItem& item) {
    layout_->updateItem(item);
    const auto drawn = std::ranges::find_if(items_, [&](const Ref<FarmItem>& each) {
        return each->getCellInfo().id == low32(item.getItemID()) && each->getCellInfo().type == item.getMetaType();
    });
    if (drawn == items_.end()) return {-1, -1};
    auto& cell = (*drawn)->getCellInfo();
    // getPosX carries a whole cell index here, not a column. One that does not fit the grid leaves
    // the object where it stands.
    const int where = farm_grid::fits(item.getPosX(), cell.w, cell.h) ? item.getPosX() : cell.pos;
    if (where != cell.pos) {
        // Clearing must come before the new position is set, because it looks for the old anchor's
        // number: for a move from 65 to 70, clearing afterwards would search from 70 and leave the
        // marks of 65 behind. If the new cells are taken, the object stands there unmarked.
        clearFootprint(**drawn);
        cell.pos = where;
        if (checkPosAvaible(cell.pos, cell, true)) markFootprint(**drawn);
    }
    (*drawn)->updatePos(getXYFormPos(cell.pos, &cell), cell.pos);
    (*drawn)->refesh();
    return getPosUI(**drawn, 0);
}

// A horse stationed in a defender building, or taken out of it.
void FarmMatrix::updateDefen(const GameHorseProfile& horse, bool removed) {
    for (const auto& item : items_) {
        auto* guard = dynamic_cast<DefenderBase*>(item.get());
        // getDefPos names the building by its id, not by a place on the grid.
        if (!guard || guard->getCellInfo().id != low32(horse.getDefPos())) continue;
        guard->getDefender().horseHP = horse.getHP();
        if (removed) {
            guard->removeDefen();
        } else {
            guard->addDefen(low32(horse.horseId), horse.metaId);
        }
    }
}

// A look at a footprint while the farm is being laid out: one tile for each of its cells, numbered, with the cells
// outside the farm in red and those where attackers are put down in green.
void FarmMatrix::addShowdow(int anchor, int w, int h) {
    auto tiles = addChild(makeRef<Node>(), kCircleDepth);
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            const int index = anchor + dx + kSide * dy;
            // Indices past either end of the matrix are left out; one past the last column shows
            // up in the next row, as 30 after 29.
            if (!farm_grid::contains(index)) continue;
            Point at = getXYFormPos(index);
            at.y += 50;
            const int value = layout_->matrix[index];
            const Color shade = value == farm_grid::kOutside    ? Color{255, 155, 155}
                                : value == farm_grid::kDropZone ? Color{155, 255, 155}
                                                                : Color{255, 255, 255};
            tiles->add(ui::picture("farm/shape.png").anchor(0.5F, 0.5F).at(at).tint(shade));
            tiles->add(ui::bitmapLabel(std::to_string(index), "fonts/bluefont.fnt").anchor(0.5F, 0.5F).at(at));
        }
    }
}

// The barn is found through the horse it houses. A null record means a refusal, and both times of
// the refused activity return to 0. A refusal answers a point 400 above the barn's feet, a success
// the horse's own place along the barn.
Point FarmMatrix::updateHorse(const QNFarmHorse* horse, int kind, std::int64_t horseId) {
    const int id = low32(horse ? horse->getHorseId() : horseId);
    for (const auto& item : items_) {
        auto* barn = dynamic_cast<BarnItem*>(item.get());
        const auto cell = barn ? barn->getHorse(id) : nullptr;
        if (!cell) continue;
        if (horse) {
            layout_->updateHorse(*horse);
        } else if (kind == ItemObjectType::Dumbbell) {
            cell->lastTrainTime = cell->finishTrainTime = 0;
        } else if (kind == ItemObjectType::Crop) {
            cell->lasteatingTime = cell->digest = 0;
        } else {
            cell->lastSleepTime = cell->finishSleepTime = 0;
        }
        // Redrawn before the point is worked out, since cell->node is read below.
        barn->updateHorse();
        if (!horse) return getPosUI(*barn, 400);
        const Point at = getPosUI(*barn, 0);
        // The node's x is measured from the barn's left side, while the barn's point is its
        // middle, so half the width of w cells is taken off: with w = 4 a node at 420 lies 120
        // right of the middle, or 60 when the parent is scaled by 0.5.
        const float offset = cell->node ? cell->node->getPosition().x - barn->getCellInfo().w * 75.0F : 0;
        return {at.x + offset * getParent()->getScaleX(), at.y};
    }
    return {-1, -1};
}

// The drawn building of that item shows its building site.
Point FarmMatrix::upgrade(const QNFarmItem& item) {
    layout_->updateItem(item);
    for (const auto& drawn : items_) {
        // Matches by id alone and stops at the first hit; an item that is none of the three
        // building classes below just answers its point.
        if (drawn->getCellInfo().id != low32(item.getItemID())) continue;
        if (auto* house = dynamic_cast<HouseItem*>(drawn.get())) house->upgrade(item);
        if (auto* barn = dynamic_cast<BarnItem*>(drawn.get())) barn->upgrade();
        if (auto* guard = dynamic_cast<DefenderBase*>(drawn.get())) guard->upgrade(item);
        return getPosUI(*drawn, 0);
    }
    return {-1, -1};
}

void FarmMatrix::updateAllProduction() {
    for (const auto& item : items_) {
        auto* workshop = dynamic_cast<WeasponHouseItem*>(item.get());
        if (!workshop) continue;
        // Each workshop's own record is merged before it shows its products, so that it draws from
        // the current cell.
        for (const auto& server : QNFarmManager::getInstance()->getFarmItems(userId_, FarmMetaType::Workshop)) {
            if (low32(server->getItemID()) == workshop->getCellInfo().id) layout_->updateItem(*server);
        }
        workshop->addProductions();
    }
}

// The horse leaves its barn; the point is where it stood, for its flight to the stable.
Point FarmMatrix::exportHorse(std::int64_t horseId) {
    for (const auto& item : items_) {
        auto* barn = dynamic_cast<BarnItem*>(item.get());
        const auto cell = barn ? barn->getHorse(low32(horseId)) : nullptr;
        if (!cell) continue;
        // The point is taken before removeHorse, while the horse is still drawn in the barn.
        // Without a node for the horse, the barn's own point serves instead.
        Point at = getPosUI(*barn, 0);
        if (const auto* node = cell->node.get(); node && getParent() && getParent()->getParent()) {
            at = getParent()->getParent()->convertToNodeSpace(barn->convertToWorldSpace(node->getPosition()));
        }
        barn->removeHorse(cell);
        return at;
    }
    return {-1, -1};
}

Point FarmMatrix::getPosUI(const Node& item, float dy) const {
    return getPosUI({item.getPosition().x, item.getPosition().y + dy});
}

// The map layer is the grid's grandparent, so the point goes through world space to take in the
// position and scale of the node between. Without a grandparent the world point is returned as it
// is.
Point FarmMatrix::getPosUI(Point inGrid) const {
    const Point world = toWorld().apply(inGrid);
    return getParent() && getParent()->getParent() ? getParent()->getParent()->convertToNodeSpace(world) : world;
}

void FarmMatrix::setItemsVisialbe(int top, int bottom, int left, int right) {
    for (const auto& item : items_) {
        const Point at = item->getPosition();
        // Positions are those of the feet, so a margin of 500 keeps objects that reach into view
        // from outside: with left at 1000, one at x = 600 stays visible and one at 450 is hidden.
        item->setVisible(!(at.x < left - 500 || at.x > right + 500 || at.y < bottom - 500 || at.y > top + 500));
    }
}

}  // namespace tovin
