/*
 * Sends the requests that open a room list, makes the controls which lists and dialogs share, and
 * keeps the hint for new players. Apart from that hint nothing here holds state: the makers return
 * a node or a builder, and the caller places it and keeps it.
 */
#include "Rooms/RoomWidgets.h"

#include "Animation/QNAnimationBase.h"
#include "Engine/Services/UserDefault.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameHallMessageFactory.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Support/KenText.h"
#include "Support/QNLog.h"
#include "Support/Utilities.h"

namespace tovin::rooms {
namespace {

constexpr int kLongestName = 40;
constexpr int kLongestPassword = 30;

ui::Builder<EditBox> textBox(Size size, const std::string& placeholderKey, int maxLength, InputMode mode,
                             InputFlag flag) {
    auto box = makeRef<EditBox>(size, "UI/text_box.png");
    box->setFont(ui::kFont, 30);
    box->setPlaceholder(ui::text(placeholderKey));
    box->setMaxLength(maxLength);
    box->setInputMode(mode);
    box->setInputFlag(flag);
    box->setReturnKey(ReturnKey::Send);
    return ui::place(box).anchor(0.5, 1);
}

}  // namespace

// The game type goes first, since the two lists asked for after it are meant for that game. The
// number is read last, when the request for the rooms is the latest one; read sooner, it would
// belong to an earlier request.
int requestRoomLists(int gameId) {
    sendRequest(SystemMessageFactory::setGameTypeMessage(gameId));
    sendRequest(GameHallMessageFactory::getChannelList());
    sendRequest(GameHallMessageFactory::getAllRoomListMessage(kGroupId, kChannelId));
    return QNGameHallManager::getInstance()->roomListOrder().lastAsked();
}

// With the place at (60, 460) and a gap of 30, the icon is centred there and the amount's lower
// left corner lies at (90, 440).
Ref<Label> addStake(Node& parent, const std::string& icon, Point place, float gap, int amount) {
    parent.add(ui::picture(icon).at(place));
    return parent.add(ui::label(kenText(amount), 25).color(kStakeOrange).anchor(0, 0).at(place + Point{gap, -20}));
}

ui::Builder<QNControlSlider> stakeSlider() {
    return ui::place(QNControlSlider::create("UI/slide_ray.png", "UI/slide_ray.png", "UI/newredminibtn.png"))
        .anchor(0.5, 1);
}

// The fraction of the slider's value is dropped before the step is turned into a stake. If the
// step gives 500 and the highest stake is 300, the result is 300.
int stakeOf(const QNControlSlider& slider, int highestStake) {
    const auto step = static_cast<int>(slider.getValue());
    QNLog::writeLog("kenSliderValueChangedAction %d", step);
    return std::min(calculatorBetKenWithSlider(step), highestStake);
}

ui::Builder<EditBox> roomNameBox(Size size) {
    return textBox(size, "roomname", kLongestName, InputMode::SingleLine, InputFlag::Sensitive);
}

ui::Builder<EditBox> passwordBox(Size size) {
    return textBox(size, "pass", kLongestPassword, InputMode::Email, InputFlag::Password);
}

ui::Builder<Label> dialogTitle(const std::string& key) {
    return ui::label(ui::text(key), 40).color(ui::kTitleBrown).anchor(0.5, 1);
}

ui::Builder<Node> waitAnimation() {
    return ui::place<Node>(
        ui::animation("GameAnimation/wait.json", "GameAnimation/wait.atlas").looping("animation").node());
}

void OneTimeHint::showIfPending(Node& parent, Point place, int z) {
    // A key that was never stored reads as true, so the hint is pending by default. Otherwise
    // arrow_ stays null, and moveTo and finish do nothing.
    if (UserDefault::getBool(key_, true)) arrow_ = parent.add(ui::hintArrow().at(place).z(z));
}

void OneTimeHint::moveTo(Point place) {
    if (arrow_) arrow_->setPosition(place);
}

// The key is stored only if the arrow was put up by this object; doing the action without it
// leaves the setting untouched.
void OneTimeHint::finish() {
    if (!arrow_) return;
    arrow_->setVisible(false);
    UserDefault::setBool(key_, false);
}

}  // namespace tovin::rooms
