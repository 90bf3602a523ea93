/*
 * Keeps a running horse on screen until dismiss() runs, called from outside or by the timer that
 * onEnter() starts, and draws the horse again when its download finishes.
 */
#include "Dialog/Waiting.h"

#include "Animation/QNAnimationBase.h"
#include "Dialog/QNToast.h"
#include "Support/PlatformHelper.h"
#include "Support/QNFileCacheManager.h"

namespace tovin {
namespace {

constexpr int kHorseId = 3;
constexpr int kHorseTag = 123;
constexpr float kPatienceSeconds = 30;

}  // namespace

Ref<Waiting> Waiting::create(Node& parent) {
    return parent.addChild(makeRef<Waiting>(), ui::kDialogZ);
}

Waiting::Waiting() : online_(PlatformHelper::getInstance()->isInternetConnection()) {}

void Waiting::dismiss() {
    stopAllActions();
    // The toast needs the parent, so it is added before removeFromParent() cuts that link. It
    // belongs to the parent and can stay on after the dialog is gone; setRemove(true) makes it
    // leave when it hides.
    if (!online_ && getParent()) {
        const auto toast = QNToast::addTo(*getParent());
        toast->setRemove(true);
        toast->show(ui::text("notwifi"));
    }
    removeFromParent();
}

void Waiting::onEnter() {
    DialogLayer::onEnter();
    add(ui::picture("UI/loginpanel.png").scale(0.5).at(ui::kCenter));
    addHorse();
    runAction(act::after(kPatienceSeconds, [this] { dismiss(); }));
}

void Waiting::onFinishDownload(MessageDownload* download) {
    if (download->type == file_type::kHorse && download->id == kHorseId) addHorse();
}

void Waiting::addHorse() {
    // On a finished download a horse already stands here, so the old one goes first and there is
    // one at a time.
    removeChildByTag(kHorseTag);
    const auto horse = add(ui::make<QNAnimationBase>(QNFileCacheManager::getInstance()->getHorse(kHorseId))
                               .at(ui::kCenter)
                               .z(1)
                               .tag(kHorseTag)
                               .looping("move"));
    horse->setScaleX(-1);
    horse->setTimeScale(0.6F);
}

}  // namespace tovin
