// The base of everything drawn on the farm's grid. It holds its layout cell, finds its pictures in the cache's farm
// folder, and fetches their package when they are missing.
#pragma once

#include <functional>

#include "CustomControl/KVControlProgressBar.h"
#include "Engine/Scene/Node.h"
#include "Network/Farm/Layout/QNCell.h"
#include "Support/MessageDownload.h"

namespace tovin {

class FarmItem : public Node, public MessageDownloadListener {
public:
    explicit FarmItem(Ref<QNCell> cell);

    QNCell& getCell() const { return *cellInfo_; }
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
    // The looks of an item being placed: picked up, or where it may stand; where it may not; and plain again.
    void selecthighLight(bool placeable = false);
    void highLight();
    void unHighLight();
    bool getHighLight() const { return highLight_; }
    // Mirrors the item; the cell remembers it.
    void setRotation();
    virtual void setSelect(bool selected) { selected_ = selected; }
    // Redraws what the server's latest news of the item changes beyond its place.
    virtual void refesh() {}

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

    // Shows the strength bar and checks the cell's HP each second; at none left it calls `fallen` once.
    void watchHP(std::function<void()> fallen);
    // The HP lost, and the number that floats up from the building.
    void loseHP(int amount);

    bool selected_ = false;

private:
    void loadResource();

    void callShowSmoke();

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
