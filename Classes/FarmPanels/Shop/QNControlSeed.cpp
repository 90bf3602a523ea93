/*
 * Draws the three pack buttons for one item and carries a tap on one of them through to the
 * purchase. setItem has to come first, as it takes the item and builds the buttons. The control
 * receives the touch itself, finds the button under it and passes the touch on; the button's tap
 * handler then ends in buy. A purchase clears active_, which nothing here sets again, so one
 * chooser sells one pack and then hides.
 */
#include "FarmPanels/Shop/QNControlSeed.h"

#include "Engine/Scene/Action.h"
#include "FarmPanels/FarmThumb.h"
#include "Network/Farm/QNFarmManager.h"
#include "Screen/Ui.h"
#include "Support/KenText.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

// The position in kPacks is the pack's number: packs_, the handlers in setItem and the argument of
// buy follow the same order, so they must change together.
struct Pack {
    int count;
    Point place;
    const char* kenAction;
};

// Smallest first: a touch goes to the first pack whose button holds it.
constexpr Pack kPacks[] = {{1, {10, 50}, "in1"}, {5, {60, 110}, "in2"}, {10, {130, 130}, "in3"}};
// The count stands under the sack drawn in the middle of its button: its top, and its size.
constexpr float kCountRise = 10;
constexpr float kCountScale = 0.8F;

}  // namespace

QNControlSeed::QNControlSeed() {
    setContentSize(kSize);
    setTouchMode(TouchMode::Single);
    kenPop_ = QNFileCacheManager::getInstance()->getAnimData("GameAnimation/ken.json", "GameAnimation/kenpop.atlas");
}

void QNControlSeed::setItem(const Ref<QNFarmMeta>& meta) {
    if (!meta) return;
    meta_ = meta;
    add(ui::picture("farm/menubuyseed.png").anchor(0, 0).at(0, 0));
    const std::string picture =
        FarmThumb::cachePath(meta->getImage() + (meta->getIsUnlock() ? "thumb.png" : "thumbunlock.png"));
    // Without the picture packs_ stays empty, and the hidden chooser refuses touches in
    // onTouchBegan.
    if (picture.empty() || !QNFileCacheManager::isCached(picture)) {
        setVisible(false);
        return;
    }
    const std::array<void (QNControlSeed::*)(), 3> actions{&QNControlSeed::oneTouchUpInsideAction,
                                                           &QNControlSeed::fiveTouchUpInsideAction,
                                                           &QNControlSeed::tenTouchUpInsideAction};
    for (std::size_t i = 0; i < packs_.size(); ++i) {
        auto button = add(ui::button(picture).anchor(0, 0).at(kPacks[i].place).z(1).onTap(this, actions[i]));
        // The control hands touches on itself, so that buttonAt alone decides which of two
        // overlapping packs gets one.
        button->setTouchMode(TouchMode::None);
        // Under its sack, where the staircase of packs leaves room, so that the count hides no sack.
        const Size sack = button->getContentSize();
        button->add(ui::bitmapLabel(std::to_string(kPacks[i].count), "fonts/minidigit")
                        .anchor(0.5F, 1)
                        .at(sack.width / 2, kCountRise)
                        .scale(kCountScale)
                        .z(1));
        packs_[i] = button;
    }
    setScale(0);
    runAction(act::sequence(act::scaleTo(0.3F, 1.1F), act::scaleTo(0.1F, 0.9F), act::scaleTo(0.1F, 1)));
}

// The control's own flag stays true when a panel above it is hidden, so each parent up to the root
// is asked too.
bool QNControlSeed::isShownAllTheWay() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

Button* QNControlSeed::buttonAt(const Touch& touch) const {
    for (const auto& pack : packs_) {
        if (pack && pack->isTouchInside(touch)) return pack.get();
    }
    return nullptr;
}

bool QNControlSeed::onTouchBegan(Touch& touch) {
    pressed_ = nullptr;
    if (!isTouchInside(touch) || !isEnabled() || !isShownAllTheWay() || !active_) return false;
    pressed_ = buttonAt(touch);
    return pressed_ && pressed_->onTouchBegan(touch);
}

void QNControlSeed::onTouchEnded(Touch& touch) {
    // The button that the touch ends on, as the first of them to hold it.
    Button* over = buttonAt(touch);
    // A finger that slides from the pack of 1 to the pack of 5 cancels the first, and the second
    // gets the release. When it ends off the packs, only the cancel is sent.
    if (pressed_ && pressed_ != over) pressed_->onTouchCancelled(touch);
    if (over) over->onTouchEnded(touch);
    pressed_ = nullptr;
}

void QNControlSeed::onTouchCancelled(Touch& touch) {
    if (pressed_) pressed_->onTouchCancelled(touch);
    pressed_ = nullptr;
}

// No KEN is checked here: the server refuses a pack that the player cannot pay.
void QNControlSeed::buy(int pack) {
    if (!meta_ || !active_) return;
    const int count = kPacks[pack].count;
    auto* farm = QNFarmManager::getInstance();
    const int me = QNFarmManager::myUserId();
    const auto storage = farm->getFarmInvent(me);
    const int capacity = storage ? storage->getCapacity() : 0;
    // With 96 held and room for 100, a pack of 1 passes (97) and a pack of 5 is refused (101);
    // filling the room exactly is allowed. When no storehouse is found the capacity is 0, so even
    // one is too many.
    if (farm->getCurrentCapacityInvent(me) + count > capacity) {
        QNSetting::getInstance()->postToast(ui::text("inventoryfull"));
        return;
    }
    if (meta_->getMetaType() == FarmMetaType::Seed) {
        farm->buyFarmSeed(meta_->getMetaId(), FarmMetaType::Seed, count);
    } else {
        farm->buyFarmConsumableItem(meta_->getMetaId(), meta_->getMetaType(), count);
    }
    // Cleared at once, without waiting for the server's answer, so that a second tap during the
    // animation buys nothing more.
    active_ = false;
    // The price label below also takes 1.5 seconds, 1 to rise and 0.5 to fade, so the chooser
    // hides as the label ends.
    runAction(act::sequence(act::delay(1.5F), act::call([this] { callback(); })));
    const auto& button = packs_[pack];
    button->runAction(act::moveTo(0.5F, {130, 30}));
    button->runAction(act::fadeOut(0.5F));
    if (kenPop_) {
        auto pop = add(ui::place(QNAnimationBase::createWithData(kenPop_)).anchor(1, 0).at(150, 80).z(3));
        pop->setAction(kPacks[pack].kenAction, false);
    }
    const std::string paid = "-" + kenText(static_cast<Ken>(count) * meta_->getDPrice());
    auto label = add(ui::bitmapLabel(paid, "fonts/bluefont.fnt").anchor(0, 0).at(150, 50).z(4));
    label->runAction(act::sequence(act::moveTo(1, {150, 200}), act::fadeOut(0.5F), act::removeSelf()));
}

void QNControlSeed::callback() {
    setVisible(false);
}

}  // namespace tovin
