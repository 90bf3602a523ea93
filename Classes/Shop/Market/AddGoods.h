// The pricing dialogs of the own shop: a slider sets the price of the chosen goods within what the market allows, a
// check box asks for the offer to be advertised, and OK puts it on sale in the tapped slot.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/QNControlSlider.h"
#include "Network/Market/MarketHorses.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class PricingDialog : public DialogLayer {
public:
    // The slider moves in steps that grow with the least price: 1 up to 100, 10 up to 1000 and so on.
    static int stepFor(int minimum);

    void onEnter() override;

    int getDeta() const { return step_; }
    int getPrice() const { return price_; }
    void kenSliderValueChangedAction();
    void createTouchUpInsideAction();
    void closeTouchUpInsideAction();

protected:
    // The goods' cell, shown beside the price.
    virtual Ref<Node> makeGoodsCell() = 0;
    virtual void sendPutOnSale(int advertise) = 0;
    void setRange(int minimum, int maximum, int position);

    int position_ = 0;

private:
    Ref<QNControlSlider> slider_;
    Ref<Label> priceLabel_;
    Ref<KVControlCheckBox> advertise_;
    int price_ = 100;
    int minimum_ = 1;
    int maximum_ = 100;
    int step_ = 1;
};

class AddHorse final : public PricingDialog {
public:
    void onSelecthorse(HorseForSale* horse, int position);

private:
    Ref<Node> makeGoodsCell() override;
    void sendPutOnSale(int advertise) override;

    Ref<HorseForSale> horse_;
    std::int64_t horseId_ = 0;
};

class AddItem final : public PricingDialog {
public:
    static constexpr int kLeastPrice = 1;
    static constexpr int kMostPrice = 5'000;

    void onSelecItem(int metaId, int metaType, int position);

private:
    Ref<Node> makeGoodsCell() override;
    void sendPutOnSale(int advertise) override;

    int metaId_ = 0;
    int metaType_ = 0;
};

}  // namespace tovin
