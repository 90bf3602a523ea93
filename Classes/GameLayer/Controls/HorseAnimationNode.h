// One horse as the board draws it: the figure of its breed on a coloured circle, with its own marks and effects.
#pragma once

#include "Animation/QNAnimationNode.h"
#include "CustomControl/KVControlLabelStroke.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "GameLayer/Controls/QNEventMarkerNode.h"
#include "GameLayer/Controls/RewardAnimations.h"
#include "Network/Model/GameModel/GameHorseProfile.h"
#include "Support/MessageDownload.h"

namespace tovin {

class AdditionalAction : public RefCounted {
public:
    explicit AdditionalAction(int actionType) : actionType_(actionType) {}

    int getActionType() const { return actionType_; }

private:
    int actionType_;
};

// The hooves stand at the node's position. The setters of the parts store them; they add no child.
class HorseAnimationNode : public Arranged<Node>, public MessageDownloadListener {
public:
    static Ref<HorseAnimationNode> createWithFile(const GameHorseProfile& horse, const std::string& color, bool mine);
    // Null when there is no horse, or it is not on the board.
    static HorseAnimationNode* of(const Ref<Horse>& horse);

    // The horse turns into another breed, and keeps its facing.
    void changeHorse(const GameHorseProfile& horse, int newMetaId);
    void onFinishDownload(MessageDownload* download) override;

    void selectStart();
    void selectMove();
    void unSelect();
    // Hides the pick mark and the best-goal mark.
    void resetAnimation();
    void startHorse();
    // The best-goal mark, with and without its fanfare.
    void thauma();
    void thaumaNotEffect();

    // Adds to an amount that is still pending.
    void setExp(int exp);
    int getExp() const { return exp_; }
    bool getisExp() const { return expPending_; }
    void setisExp(bool pending) { expPending_ = pending; }
    void showwExp();
    void callbaclExp() { expLabel_->setVisible(false); }

    // Whether a tap at that point of the parent picks the horse.
    bool isContaint(Point point) const;
    // Turns the figure towards a point of the parent.
    void setScaleXByMovementVector(Point target);
    // A horse's rank counts twice, which keeps it in front of every mark on its cell.
    float getYForArrangement() const override { return Arranged::getYForArrangement() - rankOffset(); }

    void addAdditionalAction(int type) { pendingActions_.push_back(makeRef<AdditionalAction>(type)); }
    void startPendingAction() { pendingStarted_ = true; }
    // Null until the pending actions are started.
    AdditionalAction* getPendingAction() const;

    bool getSelectEnable() const { return selectable_; }
    void setSelectEnable(bool selectable) { selectable_ = selectable; }
    int getUserID() const { return userId_; }
    void setUserID(int userId) { userId_ = userId; }
    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    // The breed that is shown, and that of the horse's real line.
    int getMetaID() const { return metaId_; }
    void setMetaID(int metaId) { metaId_ = metaId; }
    int getRealMetaID() const { return realMetaId_; }
    void setRealMetaID(int metaId) { realMetaId_ = metaId; }
    // True when the real breed has an icon, which then tells of a change instead of the level-up cheer.
    bool getEnableLVup() const { return enableLevelUp_; }
    void setEnableLVup(bool enable) { enableLevelUp_ = enable; }

    QNAnimationNode* getHorseAnimation() const { return figure_.get(); }
    void setHorseAnimation(Ref<QNAnimationNode> figure) { figure_ = std::move(figure); }
    QNEventMarkerNode* getCircleBelow() const { return circleBelow_.get(); }
    void setCircleBelow(Ref<QNEventMarkerNode> circle) { circleBelow_ = std::move(circle); }
    void setIcon(Ref<Sprite> icon) { icon_ = std::move(icon); }
    QNExpAnimation* getExpAnimation() const { return expAnimation_.get(); }
    void setExpAnimation(Ref<QNExpAnimation> animation) { expAnimation_ = std::move(animation); }
    QNAnimationBase* getPickAnimation() const { return pickAnimation_.get(); }
    void setPickAnimation(Ref<QNAnimationBase> animation) { pickAnimation_ = std::move(animation); }
    void setThauMaAnimation(Ref<QNAnimationBase> animation) { thauMaAnimation_ = std::move(animation); }
    void setLvUpAnimation(Ref<QNAnimationBase> animation) { levelUpAnimation_ = std::move(animation); }
    void setExpLabel(Ref<KVControlLabelStroke> label) { expLabel_ = std::move(label); }
    // Particles are hidden when they are set.
    ParticleSystem* getStartParticle() const { return startParticles_.get(); }
    void setStartParticle(Ref<ParticleSystem> particles) { startParticles_ = hidden(std::move(particles)); }
    void setLVUpParticle(Ref<ParticleSystem> particles) { levelUpParticles_ = hidden(std::move(particles)); }
    void setThaumaParticle(Ref<ParticleSystem> particles) { thauMaParticles_ = hidden(std::move(particles)); }

private:
    static Ref<ParticleSystem> hidden(Ref<ParticleSystem> particles);

    void showBreed(int metaId);
    void addIcon(bool mine);
    void addEffects();

    callbackMessageDownload downloadCallback_{this};
    Ref<QNAnimationNode> figure_;
    Ref<QNEventMarkerNode> circleBelow_;
    Ref<Sprite> icon_;
    Ref<QNExpAnimation> expAnimation_;
    Ref<QNAnimationBase> pickAnimation_;
    Ref<QNAnimationBase> thauMaAnimation_;
    Ref<ParticleSystem> startParticles_;
    Ref<ParticleSystem> levelUpParticles_;
    Ref<ParticleSystem> thauMaParticles_;
    Ref<KVControlLabelStroke> expLabel_;
    Ref<QNAnimationBase> levelUpAnimation_;
    List<AdditionalAction> pendingActions_;
    bool pendingStarted_ = false;
    int exp_ = 0;
    bool expPending_ = false;
    bool selectable_ = false;
    int userId_ = 0;
    int index_ = 0;
    int metaId_ = 0;
    int realMetaId_ = 0;
    bool enableLevelUp_ = false;
};

namespace ui {

// One of the board's particle effects, emitting.
Builder<ParticleSystem> particles(const std::string& plist);

}  // namespace ui
}  // namespace tovin
