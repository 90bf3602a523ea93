/*
 * Lays out the settings popup: a row of three switches above a row of four buttons. A switch saves
 * its own state and then applies it through QNSetting, while the buttons open further popups
 * beside this one or log the player out. A change of language comes back through onChangeLang and
 * is passed on to this popup's own delegate.
 */
#include "Shell/Setting.h"

#include "CustomControl/KVControlCheckBox.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Shell/About.h"
#include "Shell/Language_Popup.h"
#include "Shell/LoginLayerScene.h"
#include "Shell/TutoTovin.h"
#include "Support/PlatformHelper.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr float kSwitchRow = 350;
constexpr float kButtonRow = 255;

}  // namespace

void Setting::onEnter() {
    DialogLayer::onEnter();
    addPanel("UI/popup.png");
    title_ = addTitle("setting", 530);
    addSwitches();
    addCloseButton({730, 535});
    addButtons();
}

// Called by the language popup, which gets this object as its delegate. The title is the only text
// kept in a member, because it is the one rewritten here; tellDelegate then lets the screen that
// opened the settings follow.
void Setting::onChangeLang() {
    title_->setString(ui::text("setting"));
    tellDelegate();
}

// Each switch is thrown before it is confirmed, so that switching on is heard or felt.
void Setting::addSwitches() {
    addSwitch("UI/sound.png", "UI/sound_tap.png", "sound", 320, [](bool on) {
        QNSetting::getInstance()->setSound(on);
        ui::playButtonSound();
    });
    addSwitch("UI/music.png", "UI/music_tap.png", "music", 450, [](bool on) {
        QNSetting::getInstance()->setMusic(on);
        ui::playButtonSound();
    });
    addSwitch("UI/vib.png", "UI/vib_tap.png", "vibration", 580, [](bool on) {
        QNSetting::getInstance()->setVib(on);
        QNSetting::getInstance()->vibration();
    });
}

// The apply parameter is a plain function pointer, so the lambdas passed in cannot capture
// anything and reach the settings through the singleton.
void Setting::addSwitch(const std::string& on, const std::string& off, const std::string& key, float x,
                        void (*apply)(bool)) {
    KVControlCheckBox* box = add(ui::checkBox(on, off, key).at(x, kSwitchRow)).get();
    // The handler belongs to the box, so it captures a raw pointer; a Ref would make the box keep
    // itself alive.
    box->addHandler(ControlEvent::TouchUpInside, [box, apply] {
        box->saveValue();
        apply(box->getIsChecked());
    });
}

void Setting::addButtons() {
    add(ui::button("UI/lan.png").at(305, kButtonRow).onTap(this, &Setting::languageTouchUpInsideAction));
    add(ui::button("UI/about.png").at(425, kButtonRow).onTap(this, &Setting::aboutTouchUpInsideAction));
    add(ui::button("UI/help.png").at(545, kButtonRow).onTap(this, &Setting::helpTouchUpInsideAction));
    add(ui::button("UI/logout.png").at(655, kButtonRow).onTap(this, &Setting::logoutTouchUpInsideAction));
}

void Setting::languageTouchUpInsideAction() {
    ui::playButtonSound();
    // The new popup becomes a sibling of this one, not its child, so closing the settings does not
    // take it along.
    getParent()->addChild(makeRef<Language_Popup>(), 20)->setDelegate(this);
}

void Setting::aboutTouchUpInsideAction() {
    ui::playButtonSound();
    getParent()->addChild(makeRef<About>(), 100);
}

void Setting::helpTouchUpInsideAction() {
    ui::playButtonSound();
    getParent()->addChild(makeRef<TutoTovin>(), 100);
}

void Setting::logoutTouchUpInsideAction() {
    ui::playButtonSound();
    PlatformHelper::getInstance()->logoutFB();
    PlatformHelper::getInstance()->logoutGoogle();
    QNSetting::getInstance()->setLogout(false);
    // Nothing here waits for an answer to this request; the login screen is shown right after it.
    sendRequest(SystemMessageFactory::logoutMessage());
    MainScene::show<LoginLayerScene>();
}

}  // namespace tovin
