/*
 * Plays the logo animation and moves on to LoadingScene once it has finished. LogoScene hands its
 * size question to the layer before adding it. The layer then either waits two seconds or opens
 * Select_Size, whose answer comes back through onChangeLang and takes the same way out.
 */
#include "Shell/LogoScene.h"

#include "Engine/Services/UserDefault.h"
#include "Shell/LoadingScene.h"
#include "Shell/Select_Size.h"
#include "Support/PlatformHelper.h"
#include "Support/QNSetting.h"

namespace tovin {

void LogoScene::onEnter() {
    MainScene::onEnter();
    const auto layer = makeRef<LogoLayer>();
    if (askSize_) layer->showSelectSize();
    addChild(layer);
}

LogoLayer::LogoLayer() {
    QNSetting::getInstance()->setClientInfo(PlatformHelper::getInstance()->getClientInfo());
}

void LogoLayer::showSelectSize() {
    askSize_ = true;
    UserDefault::setBool("flagsize", true);
}

void LogoLayer::onEnter() {
    MainLayer::onEnter();
    add(ui::ninePatch("UI/BG.jpg").size(getContentSize()).at(ui::kCenter));
    const auto logo = QNAnimationBase::createWithFile("GameAnimation/logo.json", "GameAnimation/logo.atlas");
    add(ui::place(logo).at(ui::kCenter).playing("animation"))->setDelegate(this);
}

void LogoLayer::onFinished(const std::string& /*name*/) {
    // Lets the first finish through alone; a repeated report would open a second dialog or
    // schedule another scene change.
    if (std::exchange(finishedOnce_, true)) return;
    if (askSize_) {
        addChild(makeRef<Select_Size>(), ui::kDialogZ)->setDelegate(this);
    } else {
        runAction(act::after(2, callback));
    }
}

void LogoLayer::callback() {
    MainScene::show<LoadingScene>();
}

}  // namespace tovin
