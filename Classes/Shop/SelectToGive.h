// Gives a seated player or a friend some KEN, or one of the player's horses.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/KVGridView.h"
#include "CustomControl/QNControlSlider.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class SelectToGive final : public DialogLayer, public TableViewDataSource, public TableViewDelegate {
public:
    // Below this a gift of KEN is none at all.
    static constexpr int kLeastGift = 50'000;
    static constexpr int kStep = 100;

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;

    int getUserid() const { return receiverId_; }
    void setUserid(int userId) { receiverId_ = userId; }
    void setName(const std::string& name);
    // The most KEN that may be given; the slider runs in steps of 100 up to it.
    void setMAXKEN(int cap);
    // What the slider's place gives now.
    int getAmount() const;

    void giveKenTouchUpInsideAction();
    void closeTouchUpInsideAction();

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {180, 180}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

private:
    void showAmount();

    int receiverId_ = 0;
    int cap_ = 0;
    int lastHorseRow_ = 0;
    Ref<Label> title_;
    Ref<QNControlSlider> slider_;
    Ref<Label> kenLabel_;
    Ref<KVGridView> grid_;
    // Said once the server has answered that the player has no horse to give.
    Ref<Label> noHorsesNote_;
    std::array<Ref<KVControlCheckBox>, 3> tabs_;
};

}  // namespace tovin
