// The lucky spin: use a spin, pick one of twelve cards, and see what it was. Free spins, the balance and the reward's
// description stand on the left; a gift code is shown when the reward carries one.
#pragma once

#include "Screen/Delegates.h"
#include "Screen/DialogLayer.h"
#include "Screen/MainScene.h"
#include "Social/LuckySpin/LuckyCard.h"

namespace tovin {

class LuckyWheel : public DialogLayer {
public:
    // Made on the running scene, which then shows no play invitation until it is closed.
    static Ref<LuckyWheel> open(const WeakRef<LuckySpinDelegateProtocol>& delegate);
    LuckyWheel();
    // Tells the delegate, and gives the music and invitations back, only while its own scene still runs.
    ~LuckyWheel() override;

    void setDelegate(WeakRef<LuckySpinDelegateProtocol> delegate) { delegate_ = std::move(delegate); }

    void useSpin();
    void notEnoughKenPopup();
    void callbackshowgiftcode();
    void share();
    int spin(int value) { return value; }

    void closeTouchUpInsideAction() { removeFromParent(); }
    void kenTouchUpInsideAction();
    void noTouchUpInsideAction() {}
    void yesTouchUpInsideAction();
    void pullTouchUpInsideAction();
    void callbackFinish();

    bool isSpinning() const { return spinning_; }
    const Ref<LSReward>& getReward() const { return reward_; }
    LuckyCard& getBoard() const { return *card_; }

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    void onTouchEnded(Touch& touch) override;

private:
    void addInfoPanel();
    void addBoard();
    void addTopBar();
    void handItems();
    void showKen(Ken ken);
    void showFreeSpins();

    Ref<LuckyCard> card_;
    Ref<Label> kenLabel_;
    Ref<Label> freeSpinLabel_;
    Ref<Label> resultLabel_;
    Ref<LSReward> reward_;
    bool spinning_ = false;
    WeakRef<LuckySpinDelegateProtocol> delegate_;
    WeakRef<MainScene> scene_;
    std::string shareText_;
};

}  // namespace tovin
