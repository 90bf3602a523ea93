/*
 * Draws a horse in two ways: as a large cell with an idle animation and either its level progress
 * or the exp it would give, and as a small slot with its head. Both remember which horse they
 * show, so that a finished download of that horse's files can redraw the picture without the
 * caller setting it again.
 */
#include "FarmPanels/Work/QNHorseConsume.h"

#include "Engine/Services/Files.h"
#include "FarmPanels/Battle/BattleIcons.h"
#include "Network/Manager/QNHorseManager.h"
#include "Screen/Ui.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr const char* kLevelUp = "GameAnimation/Particles/lvlup.plist";

// The share of the current level already covered: exp 250 in a level that starts at 200 and spans
// 100 gives 0.5. A range of 0 or less gives 0, which avoids a division by zero.
float progressOf(const GameHorseProfile& horse) {
    if (horse.expLevelRange <= 0) return 0;
    return static_cast<float>(horse.exp - horse.expLevelStart) / static_cast<float>(horse.expLevelRange);
}

}  // namespace

QNHorseConsume::QNHorseConsume() {
    setContentSize({200, 210});
    setTouchEnabled(false);
    add(ui::picture("market/plank.png").anchor(0.5F, 0).at(100, 20));
    levelBadge_ = add(ui::picture("UI/horselvl.png").anchor(1, 1).at(200, 210).z(2).tag(5));
    levelLabel_ = add(ui::bitmapLabel("", "fonts/minidigit").anchor(0.5F, 0.5F).at(178, 190).z(3));
    label_ = add(ui::bitmapLabel("", "fonts/bluefont.fnt").anchor(0.5F, 0.5F).at(100, 10).scale(0.7F).z(3));
}

void QNHorseConsume::showAnimation() {
    // The old animation goes first, so that a reused cell does not stack one horse over another.
    if (anim_) anim_->removeFromParent();
    anim_ = nullptr;
    if (!horse_) return;
    auto data = QNFileCacheManager::getInstance()->getHorse(horse_->metaId);
    anim_ = add(ui::make<QNAnimationBase>(data).anchor(0.5F, 0).at(100, 60).z(1).looping("idle"));
}

void QNHorseConsume::setHorse(const GameHorseProfile& horse) {
    // The cell holds its own copy, because showAnimation() runs again after a download, when the
    // caller's reference may be gone.
    horse_ = copyOf(&horse);
    showAnimation();
    levelBadge_->setVisible(true);
    levelLabel_->setVisible(true);
    levelLabel_->setString(std::to_string(horse.level));
    // The bar and its icon are made once, at the first main horse; later calls just move the
    // value. A cell used for candidates alone goes without them.
    if (!expBar_) {
        expBar_ = add(
            ui::place(KVControlProgressBar::create("UI/Hexpbase.png", "UI/Hexpwide.png")).anchor(0, 1).at(20, 40).z(2));
        add(ui::picture("UI/horsepower.png").anchor(0, 1).at(0, 50).z(3));
    }
    expBar_->setValue(progressOf(horse));
    label_->setString(std::to_string(horse.exp));
}

void QNHorseConsume::setHorseConsume(const GameHorseProfile& horse) {
    horse_ = copyOf(&horse);
    showAnimation();
    levelBadge_->setVisible(false);
    levelLabel_->setVisible(false);
    const auto meta = QNHorseManager::getInstance()->getHorseMeta(horse.metaId);
    // A horse without meta data shows "+ 0".
    label_->setString("+ " + std::to_string(meta ? meta->getConsumedExp() : 0));
}

void QNHorseConsume::consume() {
    // The particle system is built on first use and kept. It is stopped at once, so that this
    // first run starts from the same reset as later ones.
    if (!effect_) {
        effect_ = add(ui::make<ParticleSystem>(QNFileCacheManager::getInstance()->getAnimData(kLevelUp),
                                               Files::folderOf(kLevelUp))
                          .at(100, 100)
                          .z(10));
        effect_->stopSystem();
    }
    effect_->resetSystem();
    QNSetting::getInstance()->playEffect("sound/mp3/levelup.mp3");
}

void QNHorseConsume::onFinishDownload(MessageDownload* download) {
    // Both the kind of file and the id must match, as a download for another horse has no bearing
    // on this cell.
    if (download && horse_ && download->type == file_type::kHorse && download->id == horse_->metaId) showAnimation();
}

QNHorseConsumeSelect::QNHorseConsumeSelect() {
    setContentSize({100, 100});
    setTouchEnabled(false);
    add(ui::picture("UI/item_circle_pick.png").anchor(0.5F, 0.5F).at(50, 50).scale(0.45F));
}

void QNHorseConsumeSelect::setHorse(int horseId, int metaId) {
    horseId_ = horseId;
    metaId_ = metaId;
    showThumbnail();
}

void QNHorseConsumeSelect::showThumbnail() {
    // An emptied slot also drops its reference to the head, so that nothing of the former horse
    // remains.
    if (horseId_ == -1) {
        if (thumbnail_) thumbnail_->removeFromParent();
        thumbnail_ = nullptr;
        return;
    }
    showHorseHead(*this, thumbnail_, metaId_, 1.5F, {0.5F, 0}, {50, 5}, 0.6F);
}

void QNHorseConsumeSelect::onFinishDownload(MessageDownload* download) {
    // The check for -1 keeps a late download from drawing a head in a slot that has since been
    // emptied, as metaId_ alone does not tell.
    if (download && horseId_ != -1 && download->type == file_type::kHorse && download->id == metaId_) showThumbnail();
}

}  // namespace tovin
