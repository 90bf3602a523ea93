/*
 * Runs the pricing dialogs for goods offered in the player's own shop. PricingDialog builds the
 * window, turns the slider's position into a price and handles OK and cancel, while AddHorse and
 * AddItem supply the goods' cell and the requests to send. The dialog must have entered the scene
 * before onSelecthorse or onSelecItem is called, because onEnter makes the slider and the cell
 * that they fill.
 */
#include "Shop/Market/AddGoods.h"

#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Market/QNMarketMessageFactory.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Shop/KVItemGift.h"
#include "Shop/Market/KVItemFarmSelect.h"
#include "Shop/Market/MarketPictures.h"
#include "Support/KenText.h"

namespace tovin {
namespace {

constexpr int kFameLot = 10;
constexpr int kFarmLot = 10;
constexpr int kWeaponLot = 1;
constexpr int kAdvertisedPage = 100;

int myId() {
    return QNProfileManager::getInstance()->getMyProfile()->getUserId();
}

}  // namespace

// Finds the first power of ten that is at least a hundredth of the minimum. For 1001, steps 1 and
// 10 are too small and 100 fits. The loop ends with 1000, which serves up to 100,000; anything
// above gets 10,000.
int PricingDialog::stepFor(int minimum) {
    for (int step = 1; step < 10'000; step *= 10) {
        if (minimum <= step * 100) return step;
    }
    return 10'000;
}

void PricingDialog::onEnter() {
    DialogLayer::onEnter();
    add(ui::picture("UI/popup.png").scale(0.8F).at(ui::kCenter));
    add(ui::label(ui::text("addhorse"), 30).color(ui::kTitleBrown).at(480, 505));
    // The cell comes from the derived class, so it is made here and not in a constructor of
    // PricingDialog, where the override could not yet be reached.
    add(ui::place(makeGoodsCell()).anchor(0.5F, 0.5F).at(340, 365));
    add(ui::picture("UI/ken.png").at(500, 400));
    priceLabel_ = add(ui::label("100", 32).color(ui::kBodyNavy).anchor(0, 0.5F).at(530, 400));
    add(ui::picture("market/megaphone.png").at(520, 320));
    advertise_ = add(ui::checkBox("UI/check_true.png", "UI/check_false.png").at(570, 300));
    advertise_->setIsChecked(true);
    slider_ = add(ui::place(QNControlSlider::create("UI/slide_ray.png", "UI/slide_ray.png", "UI/newredminibtn.png"))
                      .at(480, 212));
    slider_->setMaximumValue(100);
    slider_->setMinimumValue(1);
    // Agrees with the starting price_ of 100 and the label's text. The handler is added only
    // afterwards, so this setup does not run it.
    slider_->setValue(100);
    slider_->addHandler(ControlEvent::ValueChanged, [this] { kenSliderValueChangedAction(); });
    add(ui::button("UI/okbtn.png").at(400, 160).onTap(this, &PricingDialog::createTouchUpInsideAction));
    add(ui::button("UI/cancelbtn.png").at(560, 160).onTap(this, &PricingDialog::closeTouchUpInsideAction));
}

void PricingDialog::setRange(int minimum, int maximum, int position) {
    minimum_ = minimum;
    // A maximum below the minimum is raised to it, since std::clamp needs its bounds in order.
    maximum_ = std::max(minimum, maximum);
    position_ = position;
    step_ = stepFor(minimum_);
    // Whole steps: the slider never passes the range.
    const int top = maximum_ / step_;
    // The division rounds down: a minimum of 255 with step 10 gives position 25, worth 250, which
    // the clamp in kenSliderValueChangedAction lifts to 255. At the other end a maximum of 1999
    // gives 199, so 1990 is the highest price.
    const int bottom = minimum_ / step_;
    slider_->setMaximumValue(static_cast<float>(top));
    slider_->setMinimumValue(static_cast<float>(bottom));
    slider_->setValue((slider_->getMinimumValue() + slider_->getMaximumValue()) / 2);
    // Called directly, so that price_ and the label fit the new range whether or not setValue
    // reports a change.
    kenSliderValueChangedAction();
}

void PricingDialog::kenSliderValueChangedAction() {
    // The position is cut to a whole number before it is multiplied: 112.7 with step 10 gives
    // 1120.
    price_ = std::clamp(static_cast<int>(slider_->getValue()) * step_, minimum_, maximum_);
    priceLabel_->setString(kenText(price_));
}

void PricingDialog::createTouchUpInsideAction() {
    ui::playButtonSound();
    sendPutOnSale(advertise_->getIsChecked() ? 1 : 0);
    // Comes last because it may release the dialog, whose price and position the request has just
    // read.
    removeFromParent();
}

void PricingDialog::closeTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

// Null leaves the dialog as it is. horse_ keeps a reference to the chosen horse, whose own least
// and greatest price set the slider's range.
void AddHorse::onSelecthorse(HorseForSale* horse, int position) {
    if (!horse) return;
    horse_ = horse;
    horseId_ = horse->horseId;
    if (auto* cell = getChildByTag<KVItemSelect>(1)) cell->setHorseItem(horse);
    setRange(static_cast<int>(horse->getMinPrice()), static_cast<int>(horse->getMaxPrice()), position);
}

Ref<Node> AddHorse::makeGoodsCell() {
    // onSelecthorse finds the cell by this tag, so both must use the same number.
    return ui::make<KVItemSelect>().tag(1).node();
}

void AddHorse::sendPutOnSale(int advertise) {
    sendRequest(QNMarketMessageFactory::putHorseInShopMessage(horseId_, getPrice(), advertise, position_));
    // The refreshing requests follow the offer, so that they ask for the lists as they stand after
    // it.
    sendRequest(QNMarketMessageFactory::getHorseInShopMessage(myId()));
    sendRequest(GameHorseMessageFactory::getMyHorseListMessage());
    sendRequest(QNMarketMessageFactory::getHorseInAdvertisementMessage(0, kAdvertisedPage));
}

void AddItem::onSelecItem(int metaId, int metaType, int position) {
    metaId_ = metaId;
    metaType_ = metaType;
    if (auto* cell = getChildByTag<KVItemFarmSelect>(1)) {
        cell->setItem(market_goods::metaOf(metaType, metaId).get(), metaType);
    }
    // With 1 to 5000 the step is 1, and the middle position 2500.5 is cut to a first price of
    // 2500.
    setRange(kLeastPrice, kMostPrice, position);
}

Ref<Node> AddItem::makeGoodsCell() {
    return ui::make<KVItemFarmSelect>().tag(1).node();
}

// The type chooses the family of requests: seeds and crops, weapons, or fame for everything else.
// The fame offer names no metaId_, and that branch refreshes no stock list of the farm manager.
void AddItem::sendPutOnSale(int advertise) {
    const int price = getPrice();
    auto* farm = QNFarmManager::getInstance();
    if (metaType_ == market_goods::kSeed || metaType_ == market_goods::kCrop) {
        sendRequest(
            QNMarketMessageFactory::putFarmInShopMessage(metaType_, metaId_, kFarmLot, 0, price, advertise, position_));
        sendRequest(QNMarketMessageFactory::getFarmInShopMessage(myId()));
        farm->pullMyFarmVegeItemList();
        sendRequest(QNMarketMessageFactory::getFarmInAdvertisementMessage(0, kAdvertisedPage));
    } else if (market_goods::isWeapon(metaType_)) {
        sendRequest(QNMarketMessageFactory::putWeaponInShopMessage(metaType_, metaId_, kWeaponLot, price, advertise,
                                                                   position_));
        sendRequest(QNMarketMessageFactory::getWeaponInShopMessage(myId()));
        farm->pullFarmProductList();
        sendRequest(QNMarketMessageFactory::getWeaponInAdvertisementMessage(0, kAdvertisedPage));
    } else {
        sendRequest(QNMarketMessageFactory::putFameInShopMessage(kFameLot, price, advertise, position_));
        sendRequest(QNMarketMessageFactory::getFameInShopMessage(myId()));
        sendRequest(QNMarketMessageFactory::getFameInAdvertisementMessage(0, kAdvertisedPage));
    }
}

}  // namespace tovin
