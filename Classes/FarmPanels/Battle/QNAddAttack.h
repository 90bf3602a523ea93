// Choosing up to four farm horses to attack with: the horses that may fight, the bar of the chosen ones, and the
// button that stores the choice and leaves for the battle, or hands a warning back to the farm.
#pragma once

#include <functional>
#include <utility>

#include "FarmPanels/Battle/FarmHorseChooser.h"
#include "FarmWorld/FarmListeners.h"

namespace tovin {

class QNAddAttack final : public FarmHorseChooser, public EventListener {
public:
    static constexpr int kAttackButtonTag = 200;

    ~QNAddAttack() override;

    int getTargetId() const { return targetId_; }
    void setTargetId(int targetId) { targetId_ = targetId; }
    int getBattleID() const { return battleId_; }
    void setBattleID(int battleId) { battleId_ = battleId; }
    bool getIsFriend() const { return isFriend_; }
    void setIsFriend(bool isFriend) { isFriend_ = isFriend; }

    void onEnter() override;
    void onExit() override;
    void show();
    // Told once, when the dialog leaves the screen.
    void setOnClosed(std::function<void()> closed) { closed_ = std::move(closed); }
    void hide() { removeFromParent(); }
    void exitTouchUpInsideAction();
    void attackTouchUpInsideAction();
    // A horse was taken off the bar: the rows on screen show again which may be chosen.
    void onEvent(long long id, int kind) override;

    QNAttackHorses& getAttackBar() const { return *attackBar_; }

private:
    void choose(const Ref<GameHorseProfile>& horse, int index) override;
    void prepareRow(QNHorseHero& row) override;
    void horsesArrived() override;
    // Tells the farm why the attack cannot go on.
    void postWarning(int subcommand);

    Ref<QNAttackHorses> attackBar_;
    int targetId_ = 0;
    int battleId_ = 0;
    bool isFriend_ = false;
    std::function<void()> closed_;
};

}  // namespace tovin
