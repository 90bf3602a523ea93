// The layer that shows a farm: its meadow map, the grid on it, and a camera that pans and zooms over both. It hears
// the farm's replies and redraws what they change, and tells the heads-up display what it should show.
#pragma once

#include "Engine/Graphics/TileMap.h"
#include "FarmWorld/FarmMatrix.h"
#include "Screen/MainLayer.h"

namespace tovin {

class FarmUI;

class MapFarm final : public MainLayer {
public:
    static constexpr int kTag = 200;
    static constexpr float kMinZoom = 0.4F;
    static constexpr float kMaxZoom = 1.5F;

    MapFarm(int userId, bool attacker, bool revenge);

    void goOtherFarm(int userId, bool attacker, bool revenge);
    FarmMatrix* getFarmMaxtrix() const { return grid_.get(); }
    void setFarmUI(FarmUI* farmUI);
    bool getAttacker() const { return attacker_; }
    void setAttacker(bool attacker) { attacker_ = attacker; }
    float getZoom() const { return mapNode_->getScaleX(); }

    void onProcessReceive(const SceneEvent& event) override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    bool onWheel(Point location, float notches) override;

    void zoomIn();
    void zoomOut();

private:
    void initMapFarm();
    void addGrid();
    // Zooms about a point of the screen, keeping that point of the map under it.
    void zoomTo(float scale, Point pivot);
    // Keeps the map over the whole screen.
    void clampMap();

    int userId_;
    bool attacker_;
    bool revenge_;
    Ref<Node> mapNode_;
    Ref<TileMap> tileMap_;
    Ref<FarmMatrix> grid_;
    FarmUI* farmUI_ = nullptr;
    bool moved_ = false;
};

}  // namespace tovin
