// Stationing one of the player's horses in a defender building: the horses that can fight, and one tap that sends
// the horse there.
#pragma once

#include "FarmPanels/Battle/FarmHorseChooser.h"
#include "Network/Farm/Layout/QNCell.h"

namespace tovin {

class QNAddDefender final : public FarmHorseChooser {
public:
    void onEnter() override;
    void show(const Ref<QNCell>& cell);
    void hide() { removeFromParent(); }
    void exitTouchUpInsideAction();

private:
    void choose(const Ref<GameHorseProfile>& horse, int index) override;

    Ref<QNCell> cell_;
};

}  // namespace tovin
