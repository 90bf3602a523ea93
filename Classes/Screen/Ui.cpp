/*
 * Gives screens short functions for texts, sounds, pulsing and ready-made nodes. The node
 * functions return a Builder around a new node that has no parent yet; the caller sets it up and
 * adds it.
 */
#include "Screen/Ui.h"

#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"

namespace tovin::ui {
namespace {

constexpr float kPulseSeconds = 0.3F;
// Large enough to fill the panel above the buttons, rather than sit small in its middle.
constexpr float kMessageSize = 30;

}  // namespace

std::string text(const std::string& key) {
    return QNLanguageManager::getInstance()->getString(key);
}

void playButtonSound() {
    QNSetting::getInstance()->playEffectButton();
}

// One round takes twice `seconds`, so 0.3 gives a pulse every 0.6 seconds. It does not end by
// itself.
ActionPtr pulse(float first, float second, float seconds) {
    return act::forever(act::sequence(act::scaleTo(seconds, first), act::scaleTo(seconds, second)));
}

void startPulse(Node& button) {
    // Clears a pulse that is already running, so that a second start does not leave two actions
    // scaling the button. Other actions on the button end too.
    button.stopAllActions();
    button.runAction(pulse(1.2F, 0.8F, kPulseSeconds));
}

void stopPulse(Node& button) {
    button.stopAllActions();
    // The pulse may be cut off anywhere in its range, so the button is eased back to scale 1
    // instead of being left at that size.
    button.runAction(act::scaleTo(kPulseSeconds, 1));
}

Builder<Sprite> picture(const std::string& file) {
    return make<Sprite>(TextureCache::getInstance()->load(file));
}

Builder<NinePatch> ninePatch(const std::string& file) {
    return make<NinePatch>(TextureCache::getInstance()->load(file));
}

Builder<Button> button(const std::string& file) {
    return make<Button>(file);
}

Builder<Button> closeButton() {
    return button("UI/close.png").pressed("UI/close_tap.png");
}

Builder<Label> label(const std::string& text, float size) {
    return make<Label>(text, kFont, size);
}

Builder<BitmapLabel> bitmapLabel(const std::string& text, const std::string& font, float wrapWidth) {
    return make<BitmapLabel>(text, font, wrapWidth);
}

Builder<Label> message(const std::string& text) {
    return label(text, kMessageSize).centeredIn(400, 300).color(kBodyNavy);
}

}  // namespace tovin::ui
