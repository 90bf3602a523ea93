/*
 * Stations the tapped horse in the building whose cell show() was given: show() keeps that cell
 * before it asks for the horse list, and choose() reads it back when a row is tapped.
 */
#include "FarmPanels/Battle/QNAddDefender.h"

#include "FarmPanels/Battle/TutorialHand.h"
#include "Network/Farm/QNFarmManager.h"

namespace tovin {

void QNAddDefender::onEnter() {
    DialogLayer::onEnter();
    addPanel({480, 320});
    add(ui::button("farm/exit.png")
            .anchor(0.5F, 0.5F)
            .at(720, 470)
            .scale(0.6F)
            .z(3)
            .onTap(this, &QNAddDefender::exitTouchUpInsideAction));
}

void QNAddDefender::show(const Ref<QNCell>& cell) {
    cell_ = cell;
    popIn();
    QNFarmManager::getInstance()->pullAttackHorseList();
    showWaiting();
    farm_hint::pointAt(*this, {300, 250}, 0.5F, FarmFlag::AddHero);
}

void QNAddDefender::exitTouchUpInsideAction() {
    ui::playButtonSound();
    hide();
}

// The farm applies the server's answer; the dialog does not wait for it.
void QNAddDefender::choose(const Ref<GameHorseProfile>& horse, int /*index*/) {
    // Without a cell nothing is sent, yet the dialog still closes.
    if (cell_) QNFarmManager::getInstance()->setDefendHorse(horse->horseId, cell_->id);
    hide();
}

}  // namespace tovin
