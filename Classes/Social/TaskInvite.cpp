/*
 * Shows a dialog with the text of the invitation event and offers two ways out of it. create()
 * hangs the dialog on a parent, and its controls are built on entering. OK opens the popup for
 * inviting friends on the running scene, and both buttons end by removing the dialog.
 */
#include "Social/TaskInvite.h"

#include "Network/Manager/QNGameHallManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Screen/MainScene.h"
#include "Social/InvitableFriendPopup.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kInviteEventId = 1;

// The first event with the id supplies both descriptions. If the list has none, the dialog still
// opens, with the fallback after the loop as its text.
std::string inviteEventText() {
    for (const auto& event : QNGameHallManager::getInstance()->getEventList()) {
        if (event->getEventId() == kInviteEventId)
            return langeString(event->getDescriptionVi(), event->getDescriptionEn());
    }
    return "";
}

}  // namespace

Ref<TaskInvite> TaskInvite::create(Node& parent) {
    return parent.addChild(makeRef<TaskInvite>(), ui::kDialogZ);
}

void TaskInvite::onEnter() {
    DialogLayer::onEnter();
    const float width = ui::kWidth;
    add(ui::picture("UI/loginpanel.png").at(ui::kCenter));
    add(ui::label(ui::text("notify"), 40).color(ui::kBodyNavy).at(490, 480));
    add(ui::label(inviteEventText(), 20).color(ui::kBodyNavy).box(400, 150, HAlign::Left, VAlign::Top).at(490, 320));
    // OK is anchored at its right edge and cancel at its left, so they grow away from each other.
    // At a width of 960, OK would end near 492 and cancel begin near 519.
    add(ui::button("UI/okbtn.png").anchor(1, 1).at(width / 1.95F, 250).onTap(this, &TaskInvite::okTouchUpInsideAction));
    add(ui::button("UI/cancelbtn.png")
            .anchor(0, 1)
            .at(width / 1.85F, 250)
            .onTap(this, &TaskInvite::cancelTouchUpInsideAction));
    add(ui::label(ui::text("nervershow"), 30).color(ui::kBodyNavy).at(470, 300).hidden());
    neverShow_ = add(ui::checkBox("UI/check_true.png", "UI/check_false.png").at(570, 280).hidden());
    neverShow_->setIsChecked(false);
}

void TaskInvite::okTouchUpInsideAction() {
    ui::playButtonSound();
    // The popup goes on the scene and not on this dialog, so it survives the removal below. With
    // no main scene running, the dialog just closes.
    if (MainScene* scene = MainScene::running()) scene->addChild(makeRef<InvitableFriendPopup>(), ui::kDialogZ);
    removeFromParent();
}

void TaskInvite::cancelTouchUpInsideAction() {
    ui::playButtonSound();
    if (neverShow_->getIsChecked()) {
        QNSetting::getInstance()->setNeverShowNotifyInvite(
            QNProfileManager::getInstance()->getMyProfile()->getUserId());
    }
    removeFromParent();
}

}  // namespace tovin
