/*
 * Runs the spin dialog around a LuckyCard board. The board's touch-up-inside leads to useSpin,
 * which sends the request; onProcessReceive hands the answered reward to the board, and the
 * board's value-changed brings callbackFinish, which shows the result and the balance. Between
 * request and result spinning_ keeps a touch beside the controls from closing the dialog. The
 * constructor stops the music and changes the scene's id, and the destructor undoes both.
 */
#include "Social/LuckySpin/LuckyWheel.h"

#include "Dialog/NotifyPopup.h"
#include "Dialog/Popup.h"
#include "Engine/Scene/Stage.h"
#include "Network/LuckySpin/LSSpin.h"
#include "Network/LuckySpin/LuckySpinMessageFactory.h"
#include "Network/LuckySpin/LuckySpinSubcommand.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/QNSystemManager.h"
#include "Screen/Routes.h"
#include "Support/KenText.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr float kGiftCodeAfter = 2;
constexpr int kNoticeZ = 100;

Ken ownKen() {
    return QNProfileManager::getInstance()->getMyProfile()->getKen();
}

// The board reads this same instance for the cost, the free spins and the rewards.
LSSpin& wheel() {
    return *LSSpin::getInstance();
}

}  // namespace

// Gives null when no main scene runs. The delegate is set before the dialog joins the scene, so it
// is in place from the first frame.
Ref<LuckyWheel> LuckyWheel::open(const WeakRef<LuckySpinDelegateProtocol>& delegate) {
    MainScene* scene = MainScene::running();
    if (!scene) return nullptr;
    auto dialog = makeRef<LuckyWheel>();
    dialog->setDelegate(delegate);
    return scene->addChild(dialog, ui::kDialogZ);
}

LuckyWheel::LuckyWheel() {
    QNSetting::getInstance()->stopMusic();
    setFill(kBlack.withAlpha(185));
    if (MainScene* scene = MainScene::running()) {
        scene->setSceneID(SceneId::Shopping);
        // Kept weakly, so that the dialog does not hold its scene alive and the destructor can
        // tell whether that scene is still the running one.
        scene_ = scene;
    }
}

LuckyWheel::~LuckyWheel() {
    MainScene* scene = scene_.get();
    // A dialog that goes down with its scene must not start the main music over whatever took the
    // scene's place.
    if (!scene || scene != MainScene::running()) return;
    QNSetting& setting = *QNSetting::getInstance();
    setting.playMusicMain(setting.getSoundMainID());
    if (auto* delegate = delegate_.get()) delegate->onSpinClose();
    scene->setSceneID(SceneId::Ordinary);
}

// The order matters: handItems needs the board that addBoard makes.
void LuckyWheel::onEnter() {
    DialogLayer::onEnter();
    addInfoPanel();
    addBoard();
    handItems();
    addTopBar();
}

void LuckyWheel::addInfoPanel() {
    // Inside the window, and telling how the cards are played until a prize takes its place.
    const auto info = add(ui::ninePatch("UI/path_Info.png").size({300, 140}).anchor(0, 0).at(0, 270));
    // White, as the free turns below it, since the panel is dark wood.
    resultLabel_ = info->add(ui::label("", 20).box(260, 120, HAlign::Left, VAlign::Center).anchor(0, 0.5).at(20, 70));
    std::string rules = descriptionIn(wheel());
    // Leading line breaks would push the text down in its box. If the text holds nothing else, the
    // search gives npos and the whole text is erased.
    rules.erase(0, rules.find_first_not_of('\n'));
    resultLabel_->setString(rules);
    add(ui::picture("UI/red_tap.png").anchor(0, 0.5).at(0, 170));
    add(ui::picture("luckywheel/turnleft.png").at(100, 175));
    freeSpinLabel_ = add(ui::label("", 40).anchor(0, 0.5).at(35, 175));
    showFreeSpins();
}

// The board keeps the proportions of the design whatever the window's shape.
void LuckyWheel::addBoard() {
    const Size frame = Stage::getInstance()->getFrameSize();
    // A frame of 960 by 640 gives 1; one of 1920 by 1080 gives 1 - (0.667 - 0.5625), about 0.9, so
    // the board is narrowed on wider windows. A frame without width keeps 1 instead of dividing by
    // zero.
    const float stretch = frame.width > 0 ? 1 - (2.0F / 3 - frame.height / frame.width) : 1;
    const auto container = add(ui::make<Node>().size({ui::kWidth, ui::kHeight}).anchor(0.5, 0.5).at(ui::kCenter));
    container->setScaleX(stretch);
    card_ = container->add(ui::place(LuckyCard::create()).anchor(0.5, 0.5).at(350, 100));
    card_->addHandler(ControlEvent::TouchUpInside, [this] { pullTouchUpInsideAction(); });
    card_->addHandler(ControlEvent::ValueChanged, [this] { callbackFinish(); });
}

// The list counts from 0 and the slots from 1; entries after the twelfth are left out. LuckyCard's
// addItem does nothing, since the board reads the list itself when a card opens.
void LuckyWheel::handItems() {
    const List<LSReward>& rewards = wheel().getRewardList();
    for (std::size_t slot = 0; slot < rewards.size() && slot < LuckyCard::kCards; ++slot) {
        card_->addItem(static_cast<int>(slot) + 1, rewards[slot]->getAvatar());
    }
}

void LuckyWheel::addTopBar() {
    add(ui::closeButton()
            .anchor(1, 1)
            .at(ui::kWidth, ui::kHeight)
            .z(1)
            .onTap(this, &LuckyWheel::closeTouchUpInsideAction));
    const auto kenButton = add(
        ui::button("UI/Ken_add_big.png").anchor(0.5, 1).at(50, 640).onTap(this, &LuckyWheel::kenTouchUpInsideAction));
    // The label is placed from the button's box, so it follows when the button is moved.
    const Rect box = kenButton->getBoundingBox();
    kenLabel_ = add(ui::label("", 40).anchor(0, 0.5).at(box.right() + 5, box.center().y));
    showKen(ownKen());
}

void LuckyWheel::showKen(Ken ken) {
    kenLabel_->setString(kenText(ken));
}

void LuckyWheel::showFreeSpins() {
    freeSpinLabel_->setString(intToString(wheel().getFreeSpin()));
}

void LuckyWheel::kenTouchUpInsideAction() {
    ui::playButtonSound();
    routes::openTopUp(*this);
}

void LuckyWheel::yesTouchUpInsideAction() {
    QNSetting::getInstance()->playEffectKEN();
    const auto me = QNProfileManager::getInstance()->getMyProfile();
    me->setKen(me->getKen() - wheel().getCost());
    showKen(me->getKen());
    useSpin();
}

// A free spin leaves the balance alone. Otherwise, with 500 KEN and a cost of 200, the label shows
// 300 while the profile keeps 500, so a failed spin needs only a redraw from the profile.
void LuckyWheel::pullTouchUpInsideAction() {
    if (wheel().getFreeSpin() >= 1) {
        useSpin();
    } else if (ownKen() < wheel().getCost()) {
        notEnoughKenPopup();
    } else {
        // Shown only: the server's answer brings the balance.
        QNSetting::getInstance()->playEffectKEN();
        showKen(ownKen() - wheel().getCost());
        useSpin();
    }
}

void LuckyWheel::useSpin() {
    // Emptied first, so that callbackFinish cannot describe the previous prize.
    reward_ = nullptr;
    spinning_ = true;
    resultLabel_->setString("");
    card_->waitngServer();
    sendRequest(LuckySpinMessageFactory::useLuckySpinMessage(wheel().getSpinId()));
}

void LuckyWheel::notEnoughKenPopup() {
    const auto popup = Popup::createMessage(*this, TAG_POPUP_NOT_ENOUGH_KEN, ui::text("notenoughken"));
    // Yes opens the top-up dialog; No changes nothing, and no request has been sent by then.
    popup->addButtonYesAndNo([this] { kenTouchUpInsideAction(); }, [this] { noTouchUpInsideAction(); });
}

void LuckyWheel::onProcessReceive(const SceneEvent& event) {
    if (event.is(MessageCommand::LuckySpin, LuckySpinSubcommand::UseSpin)) {
        const auto* reward = event.getObject<LSReward>();
        if (!reward) {
            // The board stays waiting until the dialog closes.
            spinning_ = false;
            // Drawing the profile's balance takes back the cost that pullTouchUpInsideAction had
            // already subtracted on the label.
            QNSetting::getInstance()->playEffectKEN();
            showKen(ownKen());
            QNSetting::getInstance()->postToast(ui::text("notspin"));
            return;
        }
        // A copy of its own, shared with the board, since both use the reward long after this
        // event has been handled.
        reward_ = makeRef<LSReward>(*reward);
        card_->ready(reward_);
        // For type 7 the count stays as it is until the card is open and callbackFinish refreshes
        // it.
        if (reward_->getType() != 7) showFreeSpins();
    } else if (event.is(MessageCommand::LuckySpin, LuckySpinSubcommand::Definition)) {
        handItems();
    }
}

// Called when the board sends value-changed. The dialog may be closed by a touch from here on, and
// the balance and the free spins are drawn from the profile and the wheel again, whatever was
// shown in between.
void LuckyWheel::callbackFinish() {
    QNSetting::getInstance()->stopMusic();
    spinning_ = false;
    if (reward_) {
        resultLabel_->setString(descriptionIn(*reward_));
        runAction(act::after(kGiftCodeAfter, [this] { callbackshowgiftcode(); }));
    }
    showKen(ownKen());
    showFreeSpins();
}

void LuckyWheel::callbackshowgiftcode() {
    // The reward is tested again because this runs two seconds later and useSpin empties it. Only
    // a spin id of 2 leads to a gift code.
    if (!reward_ || reward_->getSpinId() != 2) return;
    addChild(makeRef<NotifyPopup>(ui::text("showgiftcode") + reward_->getGiftCode(), ""), kNoticeZ);
}

void LuckyWheel::share() {
    postToWall(shareText_);
}

// A touch beside the controls closes the dialog, unless a spin is under way.
void LuckyWheel::onTouchEnded(Touch& /*touch*/) {
    if (!spinning_) removeFromParent();
}

}  // namespace tovin
