// The base of everything drawn on the farm's grid. It holds its layout cell, finds its pictures in the cache's farm
// folder, and fetches their package when they are missing.
#pragma once

#include <functional>

#include "CustomControl/KVControlProgressBar.h"
#include "Engine/Scene/Node.h"
#include "Network/Farm/Layout/QNCell.h"
#include "Support/MessageDownload.h"

namespace tovin {

class QNAnimationBase;

class FarmItem : public Node, public MessageDownloadListener {
public:
    explicit FarmItem(Ref<QNCell> cell);

    QNCell& getCellInfo() const { return *cellInfo_; }
    const Ref<QNCell>& getCellRef() const { return cellInfo_; }
    bool isRemoved() const { return removed_; }
    void setRemoved() { removed_ = true; }
    bool isNew() const { return new_; }
    // The part of the item under the last tap, such as one horse of a barn; null for the item as a whole.
    const Ref<QNCell>& getSelectCell() const { return selectCell_; }
    void setSelectCell(Ref<QNCell> cell) { selectCell_ = std::move(cell); }
    // Whether the item holds its footprint in the grid's matrix.
    bool isMarked() const { return marked_; }
    void setMarked(bool marked) { marked_ = marked; }
    void setNew(bool isNew) { new_ = isNew; }

    // Loads the pictures when the package is in the cache, else asks for it.
    void initItem();
    // Moves the item to a point of the grid and tells it its anchor cell.
    virtual void updatePos(Point point, int pos);
    virtual void animTouch() {}
    // Whether a tap may pick the item; what floats over the farm lets taps through to what lies below.
    virtual bool takesTouches() const { return true; }
    // The looks of an item being placed: picked up, or where it may stand; where it may not; and plain again.
    void selecthighLight();
    void highLight();
    void unHighLight();
    bool getHighLight() const { return highLight_; }
    void setHighLight(bool highLight) { highLight_ = highLight; }
    // Colours the item's pictures.
    virtual void setColor(Color colour) { setTint(colour); }
    // Back on its own cell, at that point.
    void revertPos(Point point) { updatePos(point, getCellInfo().pos); }
    // Follows the finger above everything on the grid while it is dragged.
    void move(Point point);
    // Whether a point of the grid falls on the item; it may note the part under it.
    virtual bool isTouchInside(Point inGrid) { return getBoundingBox().contains(inGrid); }
    // Redraws what the item shows of its cell beyond its picture.
    virtual void refesh() {}
    // Mirrors the item; the cell remembers it.
    void setRotation();
    virtual void setSelect(bool selected) { selected_ = selected; }

    void onFinishDownload(MessageDownload* download) override;

    // Battles: the point at which attackers aim, and the fire on a building that a horse has chosen.
    virtual Point getPosBattle() const;
    void showfire();
    void showSmoke();
    // A barn or a workshop under attack: a bar shows its strength, checked each second, until it falls.
    virtual void setAttacked() {}
    bool isUnderAttack() const { return hpBar_ != nullptr; }

    // The cache's farm folder.
    static std::string farmFolder();

protected:
    virtual void loadItem() = 0;
    // The file that proves the item's package is there.
    std::string resourceFile() const;
    // The item loads again when the package at that address has arrived.
    void setResourceUrl(std::string url) { resourceUrl_ = std::move(url); }
    // The tap of a building: the whole item bounces.
    void bounce();
    // The scaffolding of a building going up to its next level, rising inside its picture; null without its figure.
    Ref<QNAnimationBase> addBuildingSite();

    // Shows the strength bar and checks the cell's HP each second; at none left it calls `fallen` once.
    void watchHP(std::function<void()> fallen);
    // The HP lost, and the number that floats up from the building.
    void loseHP(int amount);

    bool selected_ = false;

private:
    void loadResource();

    void callShowSmoke();
    void updateAttacked(float dt);

    Ref<QNCell> cellInfo_;
    Ref<Node> effect_;
    Ref<Node> fire_;
    Ref<KVControlProgressBar> hpBar_;
    std::function<void()> onFallen_;
    Ref<QNCell> selectCell_;
    bool removed_ = false;
    bool new_ = false;
    bool marked_ = false;
    bool highLight_ = false;
    std::string resourceUrl_;
    callbackMessageDownload downloads_{this};
};

}  // namespace tovin
