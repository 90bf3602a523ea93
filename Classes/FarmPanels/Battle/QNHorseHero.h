// A farm horse ready to fight: a row of the horse lists, where it heals over time and is greyed while it may not be
// chosen, and a slot of the attack bar, with a button that takes it off. The bar holds four.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "CustomControl/KVControlProgressBar.h"
#include "Engine/Controls/Button.h"
#include "Engine/Controls/Control.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "FarmWorld/FarmListeners.h"
#include "Network/Model/GameModel/GameHorseProfile.h"
#include "Support/MessageDownload.h"

namespace tovin {

class QNHorseHero final : public Control, public MessageDownloadListener {
public:
    QNHorseHero();

    bool getEmpty() const { return empty_; }
    void setEmpty(bool empty) { empty_ = empty; }
    bool getIsAttack() const { return isAttack_; }
    void setIsAttack(bool attack) { isAttack_ = attack; }
    void setListenerReset(EventListener* listener) { listenerReset_ = listener; }

    // A row of a list; its hit points heal every second until full.
    void setHorse(const Ref<GameHorseProfile>& horse);
    // A slot of the attack bar.
    void setHorseAttack(const Ref<GameHorseProfile>& horse);
    void resetEmpty();
    // Greys the horse: it may not be chosen, whatever its hit points.
    void lock();
    void lockForID(long long horseId);
    bool isLock() const { return lock_ || chosenLock_; }
    void select();
    void unselect();
    void setAnimForOtherID(long long horseId);
    void delTouchUpInsideAction();
    void updateLock(float dt);
    void onFinishDownload(MessageDownload* download) override;

    const GameHorseProfile* getHorse() const { return horse_.get(); }

private:
    void fill(const Ref<GameHorseProfile>& horse);
    void showAnimation(Point at);
    // The hit points healed since the row was filled, counted from then, so that no part of a point is lost.
    void heal();
    void showHP();
    void tint();

    Ref<GameHorseProfile> horse_;
    callbackMessageDownload downloads_{this};
    Ref<QNAnimationBase> anim_;
    EventListener* listenerReset_ = nullptr;
    bool empty_ = true;
    bool isAttack_ = false;
    // Too weak, or guarding a building.
    bool lock_ = false;
    // Chosen already, which no healing undoes.
    bool chosenLock_ = false;
    int healedFromHP_ = 0;
    std::int64_t healedFromTime_ = 0;
    Ref<Sprite> levelBadge_;
    Ref<BitmapLabel> levelLabel_;
    Ref<BitmapLabel> hpLabel_;
    Ref<KVControlProgressBar> hpBar_;
    Ref<Button> deleteButton_;
};

class QNAttackHorses final : public Control {
public:
    static constexpr int kSlots = 4;

    QNAttackHorses();

    void addHorse(const Ref<GameHorseProfile>& horse);
    void setListenerReset(EventListener* listener);
    void setIsAttack();
    void lock(long long horseId);
    void animOtherID(long long horseId);
    void hideEmpty();
    bool isAllEmpty() const;
    QNHorseHero& slot(int index) const { return *slots_[index]; }

private:
    std::vector<Ref<QNHorseHero>> slots_;
};

}  // namespace tovin
