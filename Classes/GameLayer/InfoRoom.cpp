/*
 * Builds the room dialog with sample figures, fills it from a room, and passes on what was edited
 * when it closes. The constructor creates the labels and boxes, so setRoom can write into them at
 * any time afterwards. The room stays at hand as the measure of change: sendChanges compares the
 * boxes with it and sends only what differs. The side-bet choice takes another way, through the
 * delegate.
 */
#include "GameLayer/InfoRoom.h"

#include "GameLayer/CurrentRoom.h"
#include "Rooms/RoomWidgets.h"
#include "Screen/Routes.h"
#include "Support/KenText.h"
#include "Support/QNSetting.h"

namespace tovin {

InfoRoom::InfoRoom() {
    addFrame();
    addFields();
    addFigures();
}

void InfoRoom::addFrame() {
    add(ui::picture("UI/popup.png").scale(0.8F).at(ui::kCenter.x + 10, ui::kCenter.y));
    add(rooms::dialogTitle("inforooms").at(ui::kCenter.x, 530));
    const auto help = add(
        ui::button("UI/greenflag.png").anchor(1, 1).at(670, 530).z(1).onTap(this, &InfoRoom::helpTouchUpInsideAction));
    const Size flag = help->getContentSize();
    help->add(ui::picture("UI/icon_help.png").anchor(0.5, 1).at(flag.width / 2, flag.height));
    add(ui::closeButton().anchor(1, 1).at(720, 530).z(1).onTap(this, &InfoRoom::closeTouchUpInsideAction));
}

void InfoRoom::addFields() {
    addCaption(ui::text("roomname"), 30, {320, 470});
    name_ = add(rooms::roomNameBox({200, 50}).anchor(0, 1).at(500, 470));
    addCaption(ui::text("pass"), 30, {320, 410});
    password_ = add(rooms::passwordBox({200, 50}).anchor(0, 1).at(500, 410));

    addCaption(ui::text("taiciudisable"), 30, {350, 230});
    sideBetOff_ = add(ui::checkBox("UI/check_true.png", "UI/check_false.png")
                          .at(610, 200)
                          .onTap(this, &InfoRoom::disableTouchUpInsideAction));
    sideBetOff_->setIsChecked(false);
}

// The numbers are samples that stay until setRoom and setObserverCount replace them.
void InfoRoom::addFigures() {
    addCaption(ui::text("maxplayers"), 25, {320, 350});
    maxPlayers_ = addCaption("4", 25, {500, 350});
    win_ = addAmount("UI/kenwin.png", {370, 290}, "100");
    kick_ = addAmount("UI/kenkick.png", {565, 290}, "10");
    add(ui::picture("UI/spect.png").at(250, 210));
    observers_ = addCaption("0", 25, {290, 230});
}

Ref<Label> InfoRoom::addCaption(const std::string& text, float size, Point topLeft) {
    return add(ui::label(text, size).color(ui::kTitleBrown).anchor(0, 1).at(topLeft));
}

// The text starts 35 to the right of the icon's centre and 20 below it: an icon at 370, 290 puts
// it at 405, 270.
Ref<Label> InfoRoom::addAmount(const std::string& icon, Point iconPlace, const std::string& amount) {
    add(ui::picture(icon).at(iconPlace));
    return add(ui::label(amount, 25).color(rooms::kStakeOrange).anchor(0, 0).at(iconPlace + Point{35, -20}));
}

void InfoRoom::setRoom(Ref<GameRoom> room) {
    room_ = std::move(room);
    // The boxes are locked for everyone but the owner, even when there is no room to show.
    const bool owner = current_room::me()->getAuthor();
    name_->setTouchEnabled(owner);
    password_->setTouchEnabled(owner);
    if (!room_) return;

    name_->setText(room_->name);
    password_->setText(room_->password);
    const bool vip = QNSetting::getInstance()->getGameID() == GameId::VipRace;
    // Outside the VIP race the prize is worked out from the bet for one kick, multiplied as Ken
    // and not as int.
    win_->setString(kenText(vip ? room_->getMatchMoney() : Ken{room_->betMoney} * rooms::kKicksPerWin));
    kick_->setString(kenText(room_->betMoney));
    maxPlayers_->setString(std::to_string(room_->maxPlayers));
}

// Nothing is sent without a room or during a game, so edits made then are dropped when the dialog
// closes.
void InfoRoom::sendChanges() const {
    if (!room_ || current_room::isPlaying()) return;
    if (password_->getText() != room_->password) {
        current_room::send(GameRoomMessageFactory::setPasswordMessage, password_->getText());
    }
    if (name_->getText() != room_->name)
        current_room::send(GameRoomMessageFactory::setRoomNameMessage, name_->getText());
}

void InfoRoom::helpTouchUpInsideAction() {
    ui::playButtonSound();
    // The tutorial is added to the parent, as a child of this dialog would vanish with it.
    routes::openTutorial(*getParent(), 100);
}

void InfoRoom::closeTouchUpInsideAction() {
    ui::playButtonSound();
    // The boxes are read before the dialog leaves its parent, which may destroy it.
    sendChanges();
    // The delegate is told on each close, changed or not, and cleared first so that it hears it
    // once.
    if (delegate_) std::exchange(delegate_, nullptr)->onSettingTaiCiu(sideBetOff_->getIsChecked());
    removeFromParent();
}

}  // namespace tovin
