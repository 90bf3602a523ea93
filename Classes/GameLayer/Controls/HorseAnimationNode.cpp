/*
 * Builds a horse's figure with its circle, icon and effects, and plays them as the game asks.
 * createWithFile adds every effect once, hidden, and later calls only show, restart or hide these
 * parts, mostly without a null check, so a node has to come from there. metaId_ and realMetaId_
 * decide which figure is drawn and whether the icon shows. Picking hangs on selectable_, and
 * experience is gathered by setExp until showwExp displays and clears it.
 */
#include "GameLayer/Controls/HorseAnimationNode.h"

#include <algorithm>

#include "Engine/Services/Files.h"
#include "Network/Manager/QNHorseManager.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr Size kSize{80, 150};
constexpr int kFigureZ = 1;
constexpr int kEffectZ = 2;
// The gain at which the experience burst is at its third size of four.
constexpr int kLargeExp = 500;
constexpr float kExpRiseSeconds = 2;

// Both calls are needed, since hidden() has made the system invisible and also stopped it.
void restart(ParticleSystem& particles) {
    particles.setVisible(true);
    particles.resetSystem();
}

void show(QNAnimationBase& animation, const std::string& action, bool loop) {
    animation.setVisible(true);
    animation.setAction(action, loop);
}

constexpr float kBoardScale = 0.85F;
// The horse stands on the far half of its ring, so that the number of the cell shows in front of its hooves.
constexpr Point kStance{0, 18};

// False when either breed's data is missing, so an unknown breed gets no cheer.
bool isHigherBreed(int metaId, int thanMetaId) {
    const auto meta = QNHorseManager::getInstance()->getHorseMeta(metaId);
    const auto other = QNHorseManager::getInstance()->getHorseMeta(thanMetaId);
    return meta && other && meta->getLevel() > other->getLevel();
}

}  // namespace

ui::Builder<ParticleSystem> ui::particles(const std::string& plist) {
    return make<ParticleSystem>(QNFileCacheManager::getInstance()->getAnimData(plist), Files::folderOf(plist));
}

Ref<HorseAnimationNode> HorseAnimationNode::createWithFile(const GameHorseProfile& horse, const std::string& color,
                                                           bool mine) {
    auto node = makeRef<HorseAnimationNode>();
    node->setContentSize(kSize);
    // Drawn a little smaller than the breed's own figure, so that horses side by side on a ladder leave its numbers
    // in sight. The box that takes a tap keeps its size.
    node->setScale(kBoardScale);
    node->setMetaID(horse.metaId);
    // Without a real breed the shown one stands in: metaId 12 with a real id of 0 gives 12 for
    // both, and addIcon then finds no change. Both ids must be set before addIcon, which reads
    // them.
    node->setRealMetaID(horse.getRealMetaId() < 1 ? horse.metaId : horse.getRealMetaId());
    node->setCircleBelow(node->addChild(QNEventMarkerNode::createCircle(color), kFigureZ));
    node->showBreed(horse.metaId);
    node->addIcon(mine);
    node->addEffects();
    return node;
}

HorseAnimationNode* HorseAnimationNode::of(const Ref<Horse>& horse) {
    auto* node = horse ? horse->getDrawNode<HorseAnimationNode>() : nullptr;
    return node && node->getParent() ? node : nullptr;
}

void HorseAnimationNode::showBreed(int metaId) {
    // Read before the old figure goes, because the facing is kept only in the sign of its x scale;
    // the new figure would otherwise lose it.
    const bool facingRight = figure_ && figure_->getScaleX() < 0;
    if (figure_) figure_->removeFromParent();
    figure_ = addChild(QNAnimationNode::createWithData(QNFileCacheManager::getInstance()->getHorse(metaId)), kFigureZ);
    figure_->setIdle(true);
    figure_->flip(facingRight);
    figure_->setPosition(kStance);
}

void HorseAnimationNode::addIcon(bool mine) {
    auto* cache = QNFileCacheManager::getInstance();
    const std::string picture = cache->getPathFromID(file_type::kHorseIcon, realMetaId_, path_kind::kPng);
    // Set before the check on `mine`, so that it holds for every horse. A horse that is not one's
    // own can thus have it true without an icon, and changeHorse then shows neither icon nor
    // cheer.
    setEnableLVup(!picture.empty());
    if (picture.empty() || !mine) return;

    const bool changed = metaId_ != realMetaId_;
    setIcon(add(ui::picture(picture).at(0, 145).z(kEffectZ).visible(changed)));
    icon_->runAction(ui::pulse(1, 0.8F, 0.7F));
    // Fetched now, to be there when the horse changes back.
    if (changed) cache->getHorse(realMetaId_);
}

void HorseAnimationNode::addEffects() {
    // Every effect goes in above the figure and invisible; the methods below bring each one out
    // when it is due.
    const auto addHidden = [this](auto builder) { return add(builder.z(kEffectZ).hidden()); };
    const auto expData =
        QNFileCacheManager::getInstance()->getAnimData("GameAnimation/exphorse.json", "GameAnimation/exp.atlas");

    setPickAnimation(addHidden(ui::animation("GameAnimation/pick.json", "GameAnimation/pick.atlas").at(0, 130)));
    setExpAnimation(addHidden(ui::make<QNExpAnimation>(expData)));
    setThauMaAnimation(addHidden(ui::animation("GameAnimation/thauma.json", "GameAnimation/thauma.atlas").at(0, 140)));
    setStartParticle(addHidden(ui::particles("GameAnimation/Particles/summonstar.plist")));
    setThaumaParticle(addHidden(ui::particles("GameAnimation/Particles/thauma.plist")));
    setLVUpParticle(addHidden(ui::particles("GameAnimation/Particles/lvlup.plist")));
    setExpLabel(addHidden(ui::make<KVControlLabelStroke>("0", ui::kFont, 50.0F)));
    expLabel_->setStroke({255, 0, 0}, 2);
    setLvUpAnimation(addHidden(ui::animation("GameAnimation/lvlup.json", "GameAnimation/lvlup.atlas")));
}

Ref<ParticleSystem> HorseAnimationNode::hidden(Ref<ParticleSystem> particles) {
    particles->setVisible(false);
    particles->stopSystem();
    return particles;
}

void HorseAnimationNode::changeHorse(const GameHorseProfile& horse, int newMetaId) {
    showBreed(newMetaId);
    restart(*levelUpParticles_);
    if (icon_) {
        // The icon tells of the real breed, so it is seen only while another one is shown.
        icon_->setVisible(newMetaId != horse.getRealMetaId());
    } else if (!enableLevelUp_ && isHigherBreed(newMetaId, metaId_)) {
        show(*levelUpAnimation_, "cheers", false);
        QNSetting::getInstance()->playEffect("sound/levelup.ogg");
    }
    // Comes last because isHigherBreed above compares the new breed with the old metaId_.
    setMetaID(horse.metaId);
}

void HorseAnimationNode::onFinishDownload(MessageDownload* download) {
    // Only the package of the breed on show matters; the figure is then built again from it. The
    // download must not be null here.
    if (download->type == file_type::kHorse && download->id == metaId_) showBreed(metaId_);
}

void HorseAnimationNode::selectStart() {
    selectMove();
    figure_->setCheers(true);
}

void HorseAnimationNode::selectMove() {
    show(*pickAnimation_, "norm", true);
    selectable_ = true;
}

void HorseAnimationNode::unSelect() {
    // Does nothing for a horse that was not selectable, so a spare call does not force its figure
    // back to idle.
    if (!std::exchange(selectable_, false)) return;
    pickAnimation_->setVisible(false);
    figure_->setIdle(true);
}

void HorseAnimationNode::resetAnimation() {
    // selectable_ is left as it is, so hiding the pick mark here does not stop isContaint from
    // accepting a tap.
    thauMaAnimation_->setVisible(false);
    pickAnimation_->setVisible(false);
}

void HorseAnimationNode::startHorse() {
    QNSetting::getInstance()->playEffect("sound/start.ogg");
    restart(*startParticles_);
}

void HorseAnimationNode::thauma() {
    QNSetting::getInstance()->playEffect("sound/thauma.ogg");
    thaumaNotEffect();
    figure_->setGoal();
    restart(*thauMaParticles_);
}

void HorseAnimationNode::thaumaNotEffect() {
    show(*thauMaAnimation_, "animation", true);
}

void HorseAnimationNode::setExp(int exp) {
    // With 30 pending, a further 20 makes 50; with nothing pending, 20 replaces what was there.
    // The sum is made in 64 bits, so it cannot overflow before saturate gets it. The pending mark
    // itself is set through setisExp.
    exp_ = expPending_ ? saturate(std::int64_t{exp_} + exp) : exp;
}

void HorseAnimationNode::showwExp() {
    if (exp_ == 0) return;
    const int size = getAnimExpAndKENIndex(exp_, kLargeExp);
    // There are four sizes of burst, "out1" to "out4"; an index outside them falls back to the
    // first.
    expAnimation_->show(formatText("out%d", size >= 1 && size <= 4 ? size : 1), false, false);

    // Stops a rise that is still running, whose closing call would hide the label in the middle of
    // the new one.
    expLabel_->stopAllActions();
    expLabel_->setPosition({0, 100});
    expLabel_->setVisible(true);
    // A loss brings its own minus sign, so only a gain needs the plus added.
    expLabel_->setString(formatText(exp_ > 0 ? "+%d" : "%d", exp_));
    expLabel_->runAction(act::sequence(act::moveTo(kExpRiseSeconds, {0, 150}), act::call([this] { callbaclExp(); })));

    // Cleared only after the label has taken the amount, so the next setExp starts from nothing.
    exp_ = 0;
    expPending_ = false;
}

bool HorseAnimationNode::isContaint(Point point) const {
    const Size size = getContentSize();
    // The position is the middle of the box's lower edge: at (200, 100) the box of 80 by 150
    // reaches from 160 to 240 across and from 100 to 250 up.
    return selectable_ && Rect::of(getPosition() - Point{size.width / 2, 0}, size).contains(point);
}

void HorseAnimationNode::setScaleXByMovementVector(Point target) {
    // Both points are in the parent's space, so their difference is the direction in which the
    // figure should look.
    figure_->setScaleXByMovementVector(target - getPosition());
}

AdditionalAction* HorseAnimationNode::getPendingAction() const {
    // Gives the oldest action and leaves it in the list, so repeated calls return the same one.
    // The pointer is borrowed; the list keeps the reference.
    return pendingStarted_ && !pendingActions_.empty() ? pendingActions_.front().get() : nullptr;
}

}  // namespace tovin
