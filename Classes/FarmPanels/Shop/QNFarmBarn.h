// The barn's and the defence's panels: the building's level, hit points and room, and its upgrade chain. The two
// differ only in what their info lines say.
#pragma once

#include "FarmPanels/Shop/FarmBuildingPanel.h"

namespace tovin {

class FarmHoldingPanel : public FarmBuildingPanel {
public:
    // Pops in again each time.
    void show(const QNCell& cell) override;

protected:
    explicit FarmHoldingPanel(int buildingType);
    virtual std::string hitPointsText(const QNFarmItemMeta& meta) const = 0;
    virtual std::string roomText(const QNCell& cell, const QNFarmItemMeta& meta) const = 0;

private:
    Ref<BitmapLabel> hpLabel_;
    Ref<BitmapLabel> roomLabel_;
};

class QNFarmBarn final : public FarmHoldingPanel {
public:
    static constexpr int kTag = 613;
    QNFarmBarn();

private:
    std::string hitPointsText(const QNFarmItemMeta& meta) const override;
    std::string roomText(const QNCell& cell, const QNFarmItemMeta& meta) const override;
};

class QNFarmDefender final : public FarmHoldingPanel {
public:
    static constexpr int kTag = 614;
    QNFarmDefender();

private:
    std::string hitPointsText(const QNFarmItemMeta& meta) const override;
    std::string roomText(const QNCell& /*cell*/, const QNFarmItemMeta& /*meta*/) const override { return ""; }
};

}  // namespace tovin
