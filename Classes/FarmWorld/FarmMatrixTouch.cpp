// What the grid does with the touches that the map hands it: selecting and opening objects, and picking them up to
// move them.
#include "Engine/Graphics/DrawList.h"
#include "FarmPanels/FarmUI.h"
#include "FarmWorld/BarnItem.h"
#include "FarmWorld/DirtItem.h"
#include "FarmWorld/FarmMatrix.h"
#include "FarmWorld/WeasponHouseItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "Screen/Ui.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr float kDropSelection = 50;
constexpr float kHidePanels = 100;

// Where the point falls on the quad's picture, in fractions of the texture; none when it falls outside the quad. The
// quads of pictures are parallelograms: two of their sides place every point.
std::optional<Point> texelAt(const Quad& quad, Point point) {
    const Point origin = quad.corners[0];
    const Point across = quad.corners[1] - origin;
    const Point up = quad.corners[3] - origin;
    const float area = across.x * up.y - across.y * up.x;
    if (area == 0) return std::nullopt;
    const Point offset = point - origin;
    const float u = (offset.x * up.y - offset.y * up.x) / area;
    const float v = (across.x * offset.y - across.y * offset.x) / area;
    if (u < 0 || u > 1 || v < 0 || v > 1) return std::nullopt;
    const Point t0 = quad.texels[0];
    return t0 + (quad.texels[1] - t0) * u + (quad.texels[3] - t0) * v;
}

void playEffect(const char* file) {
    QNSetting::getInstance()->playEffect(file);
}

}  // namespace

Point FarmMatrix::toGrid(const Touch& touch) const {
    return convertToNodeSpace(touch.getLocation());
}

// The object drawn on top at the point: of those whose pictures show there, the one drawn last, so that a building's
// roof holds the cells of one behind it. Where no picture shows, a patch of bare ground say, the object whose cell it
// is, and failing that the last whose box holds it.
Ref<FarmItem> FarmMatrix::getTouchInItem(const Touch& touch) const {
    if (attacker_) return nullptr;
    const Point point = toGrid(touch);
    Ref<FarmItem> top;
    Ref<FarmItem> onCell;
    Ref<FarmItem> inBox;
    for (const auto& item : items_) {
        if (item->isNew() || item->isRemoved() || !item->takesTouches() || !item->getBoundingBox().contains(point))
            continue;
        inBox = item;
        if (!onCell && isMyCell(point, item->getCellInfo())) onCell = item;
        if (showsAt(*item, point) && (!top || drawnOver(*item, *top))) top = item;
    }
    if (top) return top;
    return onCell ? onCell : inBox;
}

bool FarmMatrix::showsAt(Node& node, Point point) {
    DrawList drawn;
    node.visit(drawn, DrawState{Affine{}, kWhite});
    const auto& quads = drawn.getQuads();
    std::size_t first = 0;
    for (const Batch& batch : drawn.getBatches()) {
        for (std::size_t i = first; i < first + batch.quadCount && i < quads.size(); ++i) {
            const auto texel = texelAt(quads[i], point);
            if (texel && (!batch.texture || batch.texture->showsAt(*texel))) return true;
        }
        first += batch.quadCount;
    }
    return false;
}

// Children are drawn in the order the grid keeps them.
bool FarmMatrix::drawnOver(const FarmItem& one, const FarmItem& other) const {
    const auto& children = getChildren();
    const auto at = [&](const FarmItem& item) {
        return std::ranges::find_if(children, [&](const Ref<Node>& child) { return child.get() == &item; });
    };
    return at(one) > at(other);
}

bool FarmMatrix::isOwnFarm() const {
    return userId_ == QNFarmManager::myUserId();
}

void FarmMatrix::FarmTouchBegan(Touch& touch) {
    lastTouch_ = {0, 0};
    touchStart_ = touch.getLocation();
    const auto touched = getTouchInItem(touch);
    if (placing_ && selected_ && (selected_->isNew() || touched == selected_)) return;
    if (farmUI_) {
        farmUI_->hideControlOption();
        farmUI_->hideControlStatus();
    }
    placing_ = false;
    if (selected_ && selected_ != touched) {
        selected_->setSelect(false);
        selected_->unHighLight();
    }
    if (touched) {
        selected_ = touched;
        touched->setSelect(true);
        selectPart(*touched, touch, false);
        if (!FarmMetaType::isNatural(touched->getCellInfo().type)) {
            schedule("longTouch", 1, [this](float) {
                unschedule("longTouch");
                longTouch();
            });
        }
        return;
    }
    const int cell = getPosFormXYOver(toGrid(touch));
    if (!attacker_ && farm_grid::contains(cell) && layout_->matrix[cell] >= farm_grid::kFirstLand) {
        landTouched_ = layout_->matrix[cell];
        selectExtFarm(landTouched_);
    }
    resetSelectItem();
}

void FarmMatrix::longTouch() {
    if (!selected_ || !isOwnFarm()) return;
    const int type = selected_->getCellInfo().type;
    if (type == FarmMetaType::Bomb || type == FarmMetaType::Ice) return;
    placing_ = true;
    selected_->selecthighLight();
    if (farmUI_) {
        const Point at = getPosUI(*selected_, selected_->getContentSize().height);
        farmUI_->showLongClick(selected_->getCellInfo(), at.x, at.y);
    }
    lastDragCell_ = 0;
    QNLog::writeLog("longTouch");
    playEffect("farm/sound/mp3/build_pickup.mp3");
}

int FarmMatrix::FarmTouchesMoved(Touch& touch) {
    const Point previous = lastTouch_;
    lastTouch_ = touch.getLocation();
    const float travelled = touch.getLocation().distanceTo(touchStart_);
    if (!placing_) {
        if (travelled > kDropSelection) {
            resetSelectItem();
            if (landTouched_ > 0) unselectExtFarm(landTouched_);
            landTouched_ = 0;
        }
        return 0;
    }
    if (selected_) dragTo(touch, travelled);
    return edgeCode(previous, lastTouch_);
}

void FarmMatrix::dragTo(const Touch& touch, float travelled) {
    if (travelled >= kHidePanels && farmUI_) {
        farmUI_->hideControlOption();
        farmUI_->hideControlStatus();
    }
    dragged_ = true;
    const auto& cell = selected_->getCellInfo();
    const int index = getPosFormXY(toGrid(touch));
    selected_->move(getXYFormPos(index, &cell));
    if (index != lastDragCell_) playEffect("farm/sound/mp3/moving.mp3");
    lastDragCell_ = index;
    if (mayStandAt(index, *selected_)) {
        selected_->selecthighLight();
    } else {
        selected_->highLight();
    }
    const Point at = selected_->getPosition();
    QNLog::writeLog("current move :%d, %d %f %f, %f %f", index, cell.pos, at.x, at.y, touch.getLocation().x,
                    touch.getLocation().y);
}

// 1 to 4 when a dragged object reaches the left, right, bottom or top edge of the screen, moving towards it.
int FarmMatrix::edgeCode(Point previous, Point now) {
    if (previous == Point{0, 0}) return 5;
    if (now.x < 10 && now.x < previous.x) return 1;
    if (now.x > 940 && now.x > previous.x) return 2;
    if (now.y < 10 && now.y < previous.y) return 3;
    if (now.y > 620) return now.y > previous.y ? 4 : 5;
    return 5;
}

void FarmMatrix::FarmTouchEnded(Touch& touch) {
    QNLog::writeLog("FarmTouchEnded");
    unschedule("longTouch");
    if (!hasMoved_) {
        if (attacker_) {
            addAttackHorse(toGrid(touch));
        } else {
            addDefenOnFarm(toGrid(touch));
        }
    }
    if (placing_ && selected_ && selected_->isNew()) {
        dropBoughtItem(touch);
        playEffect("farm/sound/mp3/build_placing.mp3");
        selected_ = nullptr;
        placing_ = false;
    } else if (placing_ && selected_) {
        dropMovedItem(touch);
    } else if (const auto touched = getTouchInItem(touch); touched && touched == selected_) {
        openItem(touch);
    } else {
        resetSelectItem();
    }
    if (landTouched_ > 0) offerLand(touch);
    landTouched_ = 0;
}

// Put on the cell under the finger when it may stand there, else back on its own; the server hears either way.
void FarmMatrix::dropMovedItem(const Touch& touch) {
    auto& cell = selected_->getCellInfo();
    const int index = getPosFormXY(toGrid(touch));
    if (index != cell.pos && mayStandAt(index, *selected_) && !checkPosBlock(index, cell)) {
        clearFootprint(*selected_);
        cell.pos = index;
        markFootprint(*selected_);
    }
    selected_->selecthighLight();
    selected_->updatePos(getXYFormPos(cell.pos, &cell), cell.pos);
    QNFarmManager::getInstance()->updateFarmItemPosition(cell.id, cell.pos, 0, 0);
    dragged_ = false;
    if (farmUI_) {
        const Point at = getPosUI(*selected_, selected_->getContentSize().height);
        farmUI_->showLongClick(cell, at.x, at.y);
    }
    playEffect("farm/sound/mp3/build_placing.mp3");
}

// The horse of a barn under the finger; a field notes its own part when it is touched. A grown horse tapped on the
// own farm goes to the stable, once for the tap.
void FarmMatrix::selectPart(FarmItem& item, const Touch& touch, bool tapped) {
    item.setSelectCell(nullptr);
    if (auto* barn = dynamic_cast<BarnItem*>(&item)) {
        if (tapped) {
            item.setSelectCell(barn->horseAt(toGrid(touch), isOwnFarm()));
        } else {
            barn->isTouchInside(toGrid(touch));
        }
    } else {
        item.isTouchInside(toGrid(touch));
    }
}

void FarmMatrix::openItem(const Touch& touch) {
    selected_->animTouch();
    selectPart(*selected_, touch, true);
    // A tap on a workshop's products collects them, once for the tap and only on the own farm.
    if (auto* workshop = dynamic_cast<WeasponHouseItem*>(selected_.get());
        workshop && workshop->collectAt(toGrid(touch), isOwnFarm())) {
        return;
    }
    const auto& cell = selected_->getCellInfo();
    const int index = getPosFormXYOver(toGrid(touch));
    if (!farmUI_ || !farm_grid::contains(index) || layout_->matrix[index] > 2999) return;
    const Point at = getPosUI(*selected_, selected_->getContentSize().height);
    if (const auto& part = selected_->getSelectCell(); part && part->type == FarmMetaType::Horse) {
        farmUI_->showControlOption(*part, at.x, at.y);
        farmUI_->showControlStatus(part, at.x, at.y);
        playEffect("farm/sound/mp3/tap_item.mp3");
        return;
    }
    if (cell.type == FarmMetaType::Horse || cell.type == FarmMetaType::Plot) {
        farmUI_->showControlStatus(selected_->getCellRef(), at.x, at.y);
    }
    switch (cell.type) {
        case FarmMetaType::Storage:
            ui::playButtonSound();
            farmUI_->showInvent(cell);
            break;
        case FarmMetaType::House:
            ui::playButtonSound();
            farmUI_->showHouse(cell);
            break;
        case FarmMetaType::Workshop:
            if (!isOwnFarm()) break;
            ui::playButtonSound();
            for (const auto& server : QNFarmManager::getInstance()->getFarmItems(userId_, FarmMetaType::Workshop)) {
                if (low32(server->getItemID()) == cell.id) farmUI_->showProductionTask(*server);
            }
            break;
        default: farmUI_->showControlOption(cell, at.x, at.y); break;
    }
    playEffect("farm/sound/mp3/tap_item.mp3");
}

void FarmMatrix::offerLand(const Touch& touch) {
    const auto profile = QNFarmManager::getInstance()->getFarmProfile(userId_);
    if (profile && farmUI_) {
        if (profile->getLandPrice() > 0) {
            farmUI_->showControlExpand(touch.getLocation().x, touch.getLocation().y, landTouched_,
                                       profile->getLandPrice());
        } else {
            farmUI_->showToast(formatText(ui::text("needlevelhouse"), -profile->getLandPrice()));
        }
    }
    unselectExtFarm(landTouched_);
}

void FarmMatrix::FarmTouchesCancelled(Touch& /*touch*/) {
    QNLog::writeLog("FarmTouchesCancelled");
    resetSelectItem();
}

void FarmMatrix::resetSelectItem() {
    if (selected_ && !selected_->isRemoved()) {
        selected_->setSelect(false);
        selected_->unHighLight();
    }
    selected_ = nullptr;
    placing_ = false;
    if (farmUI_) {
        farmUI_->hideControlStatus();
        farmUI_->hideControlOption();
    }
    QNLog::writeLog("%s", "reset item xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
}

}  // namespace tovin
