// What the lobby's buttons do.
#include "CustomControl/QNListChat.h"
#include "Dialog/NotifyPopup.h"
#include "Network/LuckySpin/LSSpin.h"
#include "Network/Manager/QNProfileManager.h"
#include "Screen/Routes.h"
#include "Shell/MainMenuLayer.h"
#include "Shell/Setting.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLanguageManager.h"

namespace tovin {

void MainMenuLayer::playTouchUpInsideAction() {
    // Twice, which makes the main button the loudest.
    ui::playButtonSound();
    ui::playButtonSound();
    routes::openRaceModePicker(*this);
}

void MainMenuLayer::miniTouchUpInsideAction() {
    ui::playButtonSound();
    routes::openTableGamePicker(*this);
}

void MainMenuLayer::shopTouchUpInsideAction() {
    ui::playButtonSound();
    routes::showShop();
}

void MainMenuLayer::ivenTouchUpInsideAction() {
    ui::playButtonSound();
    // Opening the inventory counts as having seen the gifts. refreshGiftIcon shows the icon again
    // with the next gift list that has entries.
    giftIcon_->setVisible(false);
    routes::openInventory(*this);
}

void MainMenuLayer::marketTouchUpInsideAction() {
    ui::playButtonSound();
    routes::showFarm();
}

void MainMenuLayer::socialTouchUpInsideAction() {
    ui::playButtonSound();
    routes::showSocial();
}

void MainMenuLayer::openRankingTouchUpInsideAction() {
    ui::playButtonSound();
    routes::showRanking();
}

void MainMenuLayer::settingTouchUpInsideAction() {
    ui::playButtonSound();
    // With this layer as the delegate, a language picked in the dialog reaches onChangeLang, which
    // relabels the lobby while the dialog is still a child of it.
    addChild(makeRef<Setting>(), ui::kDialogZ)->setLangDelegate(this);
}

void MainMenuLayer::kenTouchUpInsideAction() {
    ui::playButtonSound();
    routes::openTopUp(*this);
}

void MainMenuLayer::feedbackTouchUpInsideAction() {
    ui::playButtonSound();
    PlatformHelper::getInstance()->feedback(QNProfileManager::getInstance()->getMyProfile()->getUserId());
}

void MainMenuLayer::openAuctionTouchUpInsideAction() {
    ui::playButtonSound();
    PlatformHelper::getInstance()->callPlatformCommand(platform_command::kAuction, "");
}

void MainMenuLayer::chatboxTouchUpInsideAction() {
    ui::playButtonSound();
    // Opening the chat also hides its button through onOpen and ends the pulse, as the new lines
    // are now in view.
    globalChat_->showChat();
    onOpen();
    stopNewChat();
}

void MainMenuLayer::openSpinTouchUpInsideAction() {
    ui::playButtonSound();
    const LSSpin* spin = LSSpin::getInstance();
    // Without a free spin the wheel stays closed, and a notice with the spin's own description in
    // the current language appears instead.
    if (spin->getFreeSpin() < 1) {
        const std::string notice = ui::text("notfreespin") + langeString(spin->getDescVn(), spin->getDescEn());
        addChild(makeRef<NotifyPopup>(notice, ""), 100);
    } else if (routes::openLuckyWheel(*this, this)) {
        // Reached only if the route reports that the wheel opened; otherwise the lobby stays as it
        // was. From here on onProcessReceive ignores balance changes, and onSpinClose, called
        // through the delegate passed above, has to reverse each of these steps.
        wheelOpen_ = true;
        showSpinButton(false);
        // The wheel's balance and close button take the corners where these stand.
        onOpen();
        kenButton_->setVisible(false);
    }
}

}  // namespace tovin
