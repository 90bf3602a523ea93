/*
 * Shows a question with the price and, on OK, sends the sale of the horse and closes. The price
 * serves only for the text: the message carries the horse's id alone. The dialog keeps its own Ref
 * to the horse from the constructor until then.
 */
#include "Shop/SellHorse.h"

#include "Network/Market/QNMarketMessageFactory.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Screen/MainScene.h"
#include "Screen/Ui.h"
#include "Support/QNLanguageManager.h"

namespace tovin {

Ref<SellHorse> SellHorse::create(Node& parent, Ref<HorseForSale> horse, Ken price) {
    return parent.addChild(makeRef<SellHorse>(std::move(horse), price), ui::kDialogZ);
}

SellHorse::SellHorse(Ref<HorseForSale> horse, Ken price) : horse_(std::move(horse)), price_(price) {}

void SellHorse::onEnter() {
    DialogLayer::onEnter();
    add(ui::picture("UI/loginpanel.png").at(ui::kCenter));
    add(ui::message(langText("sellhorse", static_cast<int>(price_))).at(ui::kCenter.x, ui::kCenter.y + 30));
    add(ui::button("UI/okbtn.png")
            .at(ui::kCenter.x - 70, ui::kCenter.y - 100)
            .onTap(this, &SellHorse::okTouchUpInsideAction));
    add(ui::button("UI/cancelbtn.png")
            .at(ui::kCenter.x + 70, ui::kCenter.y - 100)
            .onTap(this, &SellHorse::cancelTouchUpInsideAction));
}

void SellHorse::okTouchUpInsideAction() {
    ui::playButtonSound();
    // The list of horses is requested after the sale, so that it is not asked for while the horse
    // is still unsold. The dialog removes itself last, as that may drop the final reference to it.
    sendRequest(QNMarketMessageFactory::sellHorseToSystemMessage(horse_->horseId));
    sendRequest(GameHorseMessageFactory::getMyHorseListMessage());
    showWaiting();
    removeFromParent();
}

}  // namespace tovin
