/*
 * Builds the form for a new room and turns its state into one request. Entering the scene creates
 * the widgets; setKen then gives the slider its range and the stake its cap. Slider changes go
 * through stakeOf into stake_, and showStake redraws the labels from it. Confirming reads the
 * name, password, ticked seat box and roomStake(), sends them and closes the dialog. The
 * subclasses decide which stake labels stand on the form and which number the server gets.
 */
#include "Rooms/CreateRoom.h"

#include "Network/QNSystemManager.h"
#include "Network/Request/GameHallMessageFactory.h"
#include "Support/KenText.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kLowestStake = 100;
constexpr Size kBoxSize{350, 50};
constexpr float kTextX = ui::kCenter.x + 20;
constexpr float kStakeRow = 220;
constexpr float kStakeGap = 35;
constexpr float kButtonTop = ui::kHeight / 3 - 30;

}  // namespace

void CreateRoomDialog::onEnter() {
    DialogLayer::onEnter();
    add(ui::picture("UI/popup.png").scale(0.8F).at(ui::kCenter.x + 10, ui::kCenter.y));
    add(rooms::dialogTitle("createroom").at(kTextX, 530));
    name_ = add(rooms::roomNameBox(kBoxSize).at(kTextX, 470));
    password_ = add(rooms::passwordBox(kBoxSize).at(kTextX, 415));
    addSeatChoices();
    // The labels come before the slider's handler, because showStake writes to them as soon as a
    // change arrives.
    addStakeLabels();
    slider_ = add(rooms::stakeSlider().at(500, 300));
    slider_->addHandler(ControlEvent::ValueChanged, [this] { kenSliderValueChangedAction(); });
    addButtons();
}

void CreateRoomDialog::addSeatChoices() {
    add(ui::label(ui::text("maxplayers"), 25).color(ui::kTitleBrown).anchor(0.5, 1).at(380, 360));
    for (const SeatOption& option : seatOptions()) addSeatChoice(option.players, option.x);
}

void CreateRoomDialog::addSeatChoice(int players, float x) {
    const auto box =
        add(ui::checkBox("UI/check_true.png", "UI/check_false.png").anchor(0.5, 1).at(x, 320).onTap([this, players] {
            choosePlayers(players);
        }));
    // The box for the most seats starts ticked, which agrees with what playerCount returns when no
    // box is ticked.
    box->setIsChecked(players == mostPlayers());
    seatChoices_.push_back({players, box});
    // The box's picture has a margin, so the number is measured from its middle.
    const Point beside = box->getBoundingBox().center() + Point{15, 0};
    add(ui::label(intToString(players), 25).color(ui::kTitleBrown).anchor(0, 0.5).at(beside));
}

void CreateRoomDialog::addButtons() {
    add(ui::button("UI/okbtn.png")
            .anchor(1, 1)
            .at(ui::kCenter.x, kButtonTop)
            .onTap(this, &CreateRoomDialog::createTouchUpInsideAction));
    add(ui::button("UI/cancelbtn.png")
            .anchor(0, 1)
            .at(ui::kWidth / 1.85F, kButtonTop)
            .onTap(this, &CreateRoomDialog::closeTouchUpInsideAction));
}

// Needs slider_, which onEnter creates. The cap is stored before the slider is moved, since the
// handler for its changes reads highestStake_.
void CreateRoomDialog::setKen(int sliderStep, int sliderMaximum, int highestStake) {
    highestStake_ = stakeCapOf(highestStake);
    slider_->setMaximumValue(static_cast<float>(sliderMaximum));
    slider_->setMinimumValue(1);
    slider_->setValue(static_cast<float>(sliderStep));
}

void CreateRoomDialog::kenSliderValueChangedAction() {
    const int stake = rooms::stakeOf(*slider_, highestStake_);
    // A stake below the lowest counts as none: 99 becomes 0, while 100 stays 100.
    stake_ = stake < kLowestStake ? 0 : stake;
    showStake();
}

// Makes the check boxes act as a choice of one by clearing the others. The tapped box is left to
// set its own state, so unticking it can leave none ticked.
void CreateRoomDialog::choosePlayers(int players) {
    ui::playButtonSound();
    for (const SeatChoice& choice : seatChoices_) {
        if (choice.players != players) choice.box->setIsChecked(false);
    }
}

int CreateRoomDialog::playerCount() const {
    for (const SeatChoice& choice : seatChoices_) {
        if (choice.box->getIsChecked()) return choice.players;
    }
    return mostPlayers();
}

void CreateRoomDialog::createTouchUpInsideAction() {
    ui::playButtonSound();
    // The text boxes and the seat choice are read while the dialog is still in place, before it is
    // removed below.
    sendRequest(GameHallMessageFactory::createNewRoomMessage(rooms::kGroupId, rooms::kChannelId, name_->getText(),
                                                             password_->getText(), playerCount(), roomStake()));
    removeFromParent();
    showWaiting();
}

void CreateRoomDialog::closeTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

void CreateRoom::addStakeLabels() {
    winLabel_ = rooms::addStake(*this, "UI/kenwin.png", {365, kStakeRow}, kStakeGap, kLowestStake);
    kickLabel_ =
        rooms::addStake(*this, "UI/kenkick.png", {580, kStakeRow}, kStakeGap, kLowestStake / rooms::kKicksPerWin);
}

// Both labels come from stake_. The kick label uses roomStake(), the same number that is sent to
// the server; its integer division drops any remainder.
void CreateRoom::showStake() {
    kickLabel_->setString(kenText(roomStake()));
    winLabel_->setString(kenText(stake_));
}

void CreateRoomVIP::addStakeLabels() {
    stakeLabel_ = rooms::addStake(*this, "UI/kenkick.png", {465, kStakeRow}, kStakeGap, kLowestStake);
}

void CreateRoomVIP::showStake() {
    stakeLabel_->setString(kenText(stake_));
}

}  // namespace tovin
