/*
 * Builds a popup with two flags, where a tap on a flag switches the language at once and OK only
 * reports to the delegate and closes. Each flag sets the language and then runs onLanguageChosen,
 * which rewrites the texts, reveals OK and stores the setting.
 */
#include "Shell/Select_Server.h"

#include "Shell/Choice.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"

namespace tovin {

void Select_Server::onEnter() {
    DialogLayer::onEnter();
    addPanel("UI/loginpanel.png");
    title_ = add(ui::label("", 30).color(ui::kTitleBrown).anchor(0.5, 1).at(kTextX, 460));
    text_ = add(ui::label("", 25).centeredIn(330, 100).color(ui::kTitleBrown).anchor(0.5, 1).at(kTextX, 435));
    // The labels are created empty and filled here, so that opening and a later change of language
    // share one path.
    relabel();

    const auto flags = addChild(makeRef<Choice>());
    flags->addOption(ui::checkBox("UI/en_check.png", "UI/en.png").at(400, 260), false, [this] {
        QNLanguageManager::getInstance()->setLanguageEN();
        onLanguageChosen();
    });
    flags->addOption(ui::checkBox("UI/vn_check.png", "UI/vn.png").at(500, 260), false, [this] {
        QNLanguageManager::getInstance()->setLanguageVN();
        onLanguageChosen();
    });
    ok_ = add(ui::button("UI/okbtn.png")
                  .anchor(1, 1)
                  .at(530, 250)
                  .hidden()
                  .onTap(this, &Select_Server::okTouchUpInsideAction));
}

void Select_Server::onLanguageChosen() {
    relabel();
    ok_->setVisible(true);
    // Needs the flag's handler to have set the language first, since the name is read back from
    // the language manager.
    QNSetting::getInstance()->setServerName(QNLanguageManager::getInstance()->getSettingLanguage());
}

void Select_Server::relabel() {
    title_->setString(ui::text("selectservertilte"));
    text_->setString(ui::text("selectserver"));
}

void Select_Server::okTouchUpInsideAction() {
    ui::playButtonSound();
    tellDelegate();
    removeFromParent();
}

}  // namespace tovin
