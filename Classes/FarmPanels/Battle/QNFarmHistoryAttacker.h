// The battle report: the attacks that others made on the player's farm, who came with which horses and weapons, what
// they took, and where the server allows it a button to take revenge.
#pragma once

#include "CustomControl/KVGridView.h"
#include "CustomControl/QNAvatarFriend.h"
#include "Engine/Controls/Button.h"
#include "Engine/Controls/Control.h"
#include "FarmWorld/FarmListeners.h"
#include "Network/Farm/Model/QNFarmBattle.h"

namespace tovin {

// One attack of the report, 580 by 190.
class QNFarmBattleItem final : public Control {
public:
    QNFarmBattleItem();

    void setItem(const Ref<QNFarmBattle>& battle);
    void attackTouchUpInsideAction();

    const Button& getRevengeButton() const { return *revengeButton_; }
    Node& getHorseRewards() const { return *horseRewardsNode_; }
    Node& getOtherRewards() const { return *otherRewardsNode_; }

private:
    Ref<QNAvatarFriend> avatar_;
    Ref<Label> level_;
    Ref<BitmapLabel> name_;
    Ref<Node> horsesNode_;
    Ref<Node> horseRewardsNode_;
    Ref<Node> otherRewardsNode_;
    Ref<QNFarmBattle> battle_;
    Ref<Button> revengeButton_;
};

class QNFarmHistoryAttacker final : public Control, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr int kListTag = 1;
    // The heads-up display finds its report by this.
    static constexpr int kTag = 150;

    QNFarmHistoryAttacker();

    ControlOptionListener* getListener() const { return listener_; }
    void setListener(ControlOptionListener* listener) { listener_ = listener; }

    void show();
    void hide();
    void reloaddata();
    void exitTouchUpInsideAction();
    bool isOpen() const { return open_; }
    // The farm beneath the panel is out of reach.
    bool onTouchBegan(Touch& touch) override { return isShown() && isTouchInside(touch); }

    int numberOfCells(TableView& /*table*/) override { return static_cast<int>(battles_.size()); }
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {640, 220}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;

private:
    ControlOptionListener* listener_ = nullptr;
    Ref<KVGridView> list_;
    Ref<Label> emptyNote_;
    List<QNFarmBattle> battles_;
    bool open_ = true;
};

}  // namespace tovin
