// The side bet of a race room: big ("tai") or small ("ciu") on three dice, and a stake.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/QNControlSlider.h"
#include "GameLayer/Controls/QNMiniDice.h"

namespace tovin {

class QNTaiCiuIngamePanelCallback {
public:
    virtual ~QNTaiCiuIngamePanelCallback() = default;
    virtual void setBet(bool big, int stake) = 0;
};

class QNTaiCiuIngamePanel : public Node {
public:
    QNTaiCiuIngamePanel();

    // One round, as the server announces it.
    void setKenSliderMaxValue(float amount);
    void miniReady(int unused);
    void miniStart(int seconds);
    void miniBet(bool accepted);
    void miniEnd(int unused);
    void miniResult(int time, int dice1, int dice2, int dice3, int big, bool win, int money);

    // The owner calls this every frame.
    void update(float dt) override { dice_->update(dt); }
    // The stake's panel.
    void showPanel(bool show) { stakePanel_->setVisible(show); }
    // The two sides turn while neither is chosen.
    void rotationTaiCiu();
    void stopRotationTaiCiu();

    int getken() const { return ken_; }
    void setken(int ken) { ken_ = ken; }
    int getMaxKEN() const { return maxKEN_; }
    void setMaxKEN(int ken) { maxKEN_ = ken; }
    bool getTai() const { return tai_; }
    void setTai(bool chosen) { tai_ = chosen; }
    bool getCiu() const { return ciu_; }
    void setCiu(bool chosen) { ciu_ = chosen; }
    QNTaiCiuIngamePanelCallback* getCallback() const { return callback_.get(); }
    void setCallback(WeakRef<QNTaiCiuIngamePanelCallback> callback) { callback_ = std::move(callback); }

private:
    void addSides();
    void addStakePanel();
    void wireSide(KVControlCheckBox& side, KVControlCheckBox& other, bool& chosen);
    void showSides(bool shown);
    void enableSides(bool enabled);
    void offerSides();
    void onStakeChanged();
    void okTouchUpInsideAction();

    Ref<Node> container_;
    Ref<KVControlCheckBox> taiBox_;
    Ref<KVControlCheckBox> ciuBox_;
    Ref<Sprite> betMarker_;
    Ref<Sprite> stakePanel_;
    Ref<Label> stakeLabel_;
    Ref<QNControlSlider> kenSlider_;
    Ref<QNMiniDice> dice_;
    WeakRef<QNTaiCiuIngamePanelCallback> callback_;
    int ken_ = 0;
    int maxKEN_ = 0;
    bool tai_ = true;
    bool ciu_ = false;
};

}  // namespace tovin
