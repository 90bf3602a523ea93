// The layer that shows a farm: its meadow map, the grid on it, and a camera that pans and zooms over both. It hears
// the farm's replies and redraws what they change, and tells the heads-up display what it should show.
#pragma once

#include "Animation/TouchManager.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Graphics/TileMap.h"
#include "FarmWorld/FarmMatrix.h"
#include "FarmWorld/QNButtonFarm.h"
#include "Screen/MainLayer.h"

namespace tovin {

class ResultList;

class FarmUI;
class QNFarmBattle;
class ResultList;

class MapFarm final : public MainLayer {
public:
    static constexpr int kTag = 200;
    static constexpr float kMinZoom = 0.4F;
    static constexpr float kMaxZoom = 1.5F;
    // A pinch may go as far as the largest zoom, but lifting the fingers brings the map back to this one.
    static constexpr float kRestingZoom = 1.2F;

    MapFarm(int userId, bool attacker, bool revenge);
    MapFarm(const MapFarm&) = delete;
    MapFarm& operator=(const MapFarm&) = delete;
    ~MapFarm() override;

    void goOtherFarm(int userId, bool attacker, bool revenge);
    FarmMatrix* getFarmMaxtrix() const { return grid_.get(); }
    void setFarmUI(FarmUI* farmUI);
    bool getAttacker() const { return attacker_; }
    void setAttacker(bool attacker) { attacker_ = attacker; }
    float getZoom() const { return mapNode_->getScaleX(); }
    // Pans the map the shortest way that brings a target out from under something fixed on the screen, both in
    // world space, as far as the map's edges allow.
    void keepClearOf(const Rect& target, const Rect& covered);

    void onProcessReceive(const SceneEvent& event) override;
    void showChat(const SceneEvent& event);
    void showFarmed(const ResultList& reply, bool sown, Point at);
    void learnt(int step);
    // The map takes every touch that nobody above it claims: one finger goes to the grid and pans, two pinch. The
    // wheel, which nobody takes, pinches about the pointer.
    void onTouchesBegan(const Touches& touches) override;
    void onTouchesMoved(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;
    void onTouchesCancelled(const Touches& touches) override;
    // One finger given straight to the map, as if nobody above had claimed it; it may have come down elsewhere, as
    // a drag out of the shop does.
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

    // The map buttons by their id on the map, null where the map has none.
    enum class MapButton { HorseGame = 2, MiniGames = 3, Market = 4, Attack = 5, Ranking = 6, Consume = 7 };
    QNButtonFarm* getButton(MapButton id) const;

    // The smallest scale at which the map still covers the window.
    void balanceScale();
    // Hides the grid's items far outside the screen.
    void updateVisiale();
    // How hard a flick was: its length over the squared time it took.
    static float calculateForce(float from, float to, Point velocity);
    void zoomIn();
    void zoomOut();

    // Battle: the attack of a friend's farm accepted, the battle clock, and what its replies change.
    void attackFriend();
    void updatetimer(float seconds);
    void updatemidle();
    bool isBattleClockRunning() const { return battleClock_; }

private:
    // True for the battle's replies, which it handles.
    bool onBattleEvent(const SceneEvent& event);
    // The weapons placed on the farm and used up.
    bool onWeaponEvent(const SceneEvent& event);
    void addAttackZone();
    void startBattleClock();
    void showReward(const ResultList& event);
    // What a claimed achievement paid, and what a workshop's collected products brought.
    void showQuestReward(const ResultList& reply);
    void showProductsCollected(const ResultList& reply);
    void askRevenge(const QNFarmBattle& battle);
    void initMapFarm();
    void addGrid();
    void addDecorations(const std::string& group, int depth, const std::string& folder);
    void travel(Node& figure, const Dictionary& object);
    void addButtons(const std::string& folder);
    Ref<QNButtonFarm> makeButton(const Dictionary& object, const std::string& folder) const;
    static Ref<QNAnimationBase> figureOf(const Dictionary& object, const std::string& folder);
    void rideIn(QNButtonFarm& button, const Dictionary& object);
    void showAttackCount();
    void stationed(const GameHorseProfile& horse);
    void nameNaturalPicture(const Dictionary& object);
    // The first button whose picture shows under the touch, in the order the map's buttons are tried.
    QNButtonFarm* buttonAt(const Touch& touch, MapButton* id) const;
    void useButton(MapButton id);
    bool acceptInvitation(MapButton id);
    void showInvitation(const GamePlayerProfile& inviter);
    // Zooms about a point of the screen, keeping that point of the map under it.
    void zoomTo(float scale, Point pivot);
    // Keeps the map over the whole screen.
    void clampMap();
    void glide();
    void beginPinch();
    void pinchTo(const Touch& first, const Touch& second);
    void panWith(Touch& touch);
    void liftFinger(Touch& touch);
    // The finger, followed from now on if it was not yet.
    Touches follow(Touch& touch);

    int userId_;
    bool attacker_;
    bool revenge_;
    Ref<Node> mapNode_;
    Ref<TileMap> tileMap_;
    Ref<FarmMatrix> grid_;
    std::map<MapButton, Ref<QNButtonFarm>> buttons_;
    Ref<BitmapLabel> attackCount_;
    FarmUI* farmUI_ = nullptr;
    TouchManager touchManager_;
    struct Pinch {
        Point centre;
        float distance = 0;
        float scale = 1;
    };
    Pinch pinch_;
    // The grid follows the first finger until a second one comes down.
    bool gridTouch_ = false;
    // The first finger came down on a sign, which the farm does not see.
    bool signTouch_ = false;
    bool moved_ = false;
    int battleWait_ = 0;
    bool battleClock_ = false;
    Point velocity_;
};

}  // namespace tovin
