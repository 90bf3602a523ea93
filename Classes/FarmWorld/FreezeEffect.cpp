/*
 * Checks that an effect's files are cached, hangs its looping or one-shot animation on a horse,
 * and ticks down the seconds on the label that the animation carries.
 */
#include "FarmWorld/FreezeEffect.h"

#include "FarmWorld/FarmItem.h"
#include "Screen/Ui.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"

namespace tovin::freeze_effect {

// The cached picture stands for the whole package; when it is missing, the call requests the zip
// and still answers false.
bool isReady(const QNFarmItemRecipe& recipe) {
    if (QNFileCacheManager::isCached(FarmItem::farmFolder() + recipe.getImage() + "_item.png")) return true;
    auto* cache = QNFileCacheManager::getInstance();
    const std::string url = cache->getURLWithSize(resourceURL("/resource/tovin/farm/")) + recipe.getImage() + ".zip";
    cache->downloadControler->download(
        MessageDownload::package(url, FarmItem::farmFolder(), recipe.getMetaType(), recipe.getMetaId()));
    return false;
}

// On a null return, label keeps its old value and the horse gains no child.
Ref<QNAnimationBase> build(Node& horse, const std::string& image, WeakRef<AnimFinishDelegateProtocol> delegate,
                           bool loop, Ref<BitmapLabel>& label) {
    const std::string stem = FarmItem::farmFolder() + image;
    auto figure = QNAnimationBase::createWithFile(stem + ".json", stem + ".atlas");
    if (!figure) return nullptr;
    figure->setDelegate(std::move(delegate));
    horse.addChild(figure);
    label = figure->add(ui::bitmapLabel("", "fonts/bluefont.fnt", 300).anchor(0.5F, 1).at(0, 120).scale(2).z(1));
    figure->setAction("show", loop);
    return figure;
}

// The caller keeps secondsLeft between calls. Fractions are cut off: 2.9 shows 2, 0.4 shows 0, and
// below zero the text goes blank.
void countDown(BitmapLabel* label, float& secondsLeft, float dt) {
    if (!label) return;
    secondsLeft -= dt;
    if (secondsLeft < 0) {
        secondsLeft = 0;
        label->setString("");
    } else {
        label->setString(std::to_string(static_cast<int>(secondsLeft)));
    }
}

}  // namespace tovin::freeze_effect
