// How a table is built, its big button, its stake tool, chat and buzz, and leaving it.
#include "Tables/TableLayer.h"

#include <algorithm>

#include "Dialog/Popup.h"
#include "Engine/Services/UserDefault.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameRoomMessageFactory.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Screen/Routes.h"
#include "Support/KenText.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

using ui::kCenter;
using ui::kHeight;
using ui::kWidth;

// Seconds after a buzz during which another tap on the button sends just a ping instead of a
// second buzz.
constexpr float kBuzzPause = 15;
// Above the stake panel at 4 and the emoticon picker at 5, so neither covers the hint.
constexpr int kArrowZ = 6;
// The shares of the button's face that its words may fill: this one of the width, the next of the
// height once the words stand on several lines.
constexpr float kBigButtonLabelShare = 0.85F;
constexpr float kBigButtonLinesShare = 0.62F;
constexpr Color kOwnKenColor{60, 13, 4};

}  // namespace

// The layer keeps a reference to the room, so the room must outlive it; the destructor still
// writes to it. The seats are null until addSeats fills them.
TableLayer::TableLayer(RoomState& room, int seats, std::string layerName, std::string namePicture)
    : room_(room), layerName_(std::move(layerName)), namePicture_(std::move(namePicture)) {
    seats_.resize(static_cast<std::size_t>(seats));
}

// Going away empties the shared room state, so whatever needs the room's ids, such as the leave
// request, has to read them while the layer still exists.
TableLayer::~TableLayer() {
    room_.resetRoom();
}

// The account's own profile, which says whether the player is watching. The owner and ready marks
// are read from the room's profile for the same id instead, and that one may be null.
Ref<GamePlayerProfile> TableLayer::me() const {
    return QNProfileManager::getInstance()->getMyProfile();
}

int TableLayer::stake() const {
    return room_.getGameRoom() ? room_.getGameRoom()->betMoney : 0;
}

bool TableLayer::isPlaying() const {
    return room_.getGameRoom() && room_.getGameRoom()->playing;
}

// Controls come first and state second. renewOwnKen writes to the label from addToolbar and the
// slider from addStakeTool, seating players ends in setReadyBtn, which needs the big button, and
// showWhetherWatching touches the seats and the chat controls. Moving a state step up would reach
// null pointers.
void TableLayer::onEnter() {
    MainLayer::onEnter();
    buzzReady_ = true;
    addBackground();
    add(ui::closeButton()
            .anchor(1, 1)
            .at(kWidth, kHeight)
            .z(controlPlaces().closeZ)
            .onTap(this, &TableLayer::closeTouchUpInsideAction));
    addGameArea();
    addSeats();
    addChat();
    bigButton_ = add(ui::button("UI/newminibtn.png")
                         .anchor(0, 0)
                         .at(controlPlaces().bigButton)
                         .z(controlPlaces().bigButtonZ)
                         .hidden()
                         .onTap(this, &TableLayer::bigButtonTouchUpInsideAction));
    addStakeTool();
    addBuzz();
    ownBubble_ = add(ui::place(QNChatBox::create()).at(kCenter.x, 120).z(3).hidden());
    addToolbar();
    renewOwnKen();
    showChat(controlPlaces().friendChat.x, controlPlaces().friendChat.y);
    // The arrow exists before anything asks where the big button stands.
    addTuto();
    seatThoseInTheRoom();
    showWhetherWatching();
    // By now the own player sits on seat 0 or is known to watch, which decides whether a hand is
    // dealt.
    if (isPlaying()) enterRunningGame();
    setReadyBtn();
}

// The hand is placed at once, then dealt again with the animation, so that one who comes back sees it arrive.
void TableLayer::enterRunningGame() {
    // The bool picks the overload that plays the start on this screen; an int would pick the one
    // that asks the server to start a game.
    startGame(true);
    if (!me()->observer && dealFromBoard(true)) holdCards(true);
}

void TableLayer::addBackground() {
    add(ui::picture("UI/Main.jpg").at(kCenter).z(-2));
    add(ui::picture("card/newbase.png").anchor(0.5, 0.52F).at(kCenter).z(-2));
    add(ui::picture(namePicture_).at(kCenter).opacity(100).z(-2));
}

// The places run from the bottom over the right and the top to the left, and index 0 is the bottom
// seat, which the own player takes when not watching. A table with more than four seats needs its
// own version, since the index wraps: seat 5 would land on place 1, on top of seat 1.
void TableLayer::addSeats() {
    const std::array<std::pair<Point, Point>, 4> places{{
        {{0.5F, 0}, {kCenter.x, 35}},
        {{1, 0.5F}, {kWidth - 50, kCenter.y}},
        {{0.5F, 1}, {kCenter.x, kHeight - 30}},
        {{0, 0.5F}, {50, kCenter.y}},
    }};
    for (std::size_t drawn = 0; drawn < seats_.size(); ++drawn) {
        const auto& [anchor, place] = places[drawn % places.size()];
        seats_[drawn] = add(ui::make<Seat>().anchor(anchor.x, anchor.y).at(place));
        // Taps on a seat come back to this layer as sendGift, kickPlayer, addFriend and the like.
        seats_[drawn]->setcallback(this);
        seats_[drawn]->setSeat(static_cast<int>(drawn));
    }
    // No seat has a user yet, so this hides the empty ones until addPlayer fills them.
    reloadPlayerList();
}

void TableLayer::addChat() {
    // The handler uses the picker that is made further down; that works because it runs on a tap,
    // after the whole method is done.
    emoticonButton_ = add(ui::button("emoticon/5.png").anchor(0, 1).at(controlPlaces().emoticonButton).onTap([this] {
        ui::playButtonSound();
        emoticons_->isVisible() ? emoticons_->hide() : emoticons_->show();
    }));
    chatButton_ = add(ui::button("UI/Messagebtn.png").anchor(0, 1).at(controlPlaces().chatButton).onTap([this] {
        ui::playButtonSound();
        chatField_->setVisible(true);
        chatField_->openKeyboard();
    }));
    emoticons_ = add(ui::place(QNEmoticon::create()).at(controlPlaces().emoticonPicker).z(5).hidden());
    // A chosen emoticon arrives in onEmoticonTouch and goes out as ordinary chat text.
    emoticons_->setKeyDelegate(this);

    chatField_ =
        add(ui::make<EditBox>(Size{kWidth, 50}, "UI/text_box.png").anchor(0.5, 1).at(kCenter.x, kHeight).z(6).hidden());
    chatField_->setFont(ui::kFont, 30);
    chatField_->setMaxLength(160);
    chatField_->setInputMode(InputMode::SingleLine);
    chatField_->setInputFlag(InputFlag::Sensitive);
    chatField_->setReturnKey(ReturnKey::Send);
    // Sending ends in editBoxReturn, which hides the field again.
    chatField_->setDelegate(this);
}

// A table that overrides this with nothing, as Ngau Rua does, leaves the label, panel and slider
// null; that is why the code elsewhere tests them before use.
void TableLayer::addStakeTool() {
    const auto boxed = [](const std::string& text) {
        return ui::label(text, 40).box(150, 40, HAlign::Left, VAlign::Center).anchor(0, 0.5);
    };
    stakeLabel_ = add(boxed(kenText(stake())).at(280, kHeight - 37));
    const int roomNumber = room_.getGameRoom() ? room_.getGameRoom()->roomId : 0;
    roomNumber_ = add(boxed(intToString(roomNumber)).at(kWidth - 100, kHeight - 37).hidden());
    add(ui::button("UI/kenwin.png")
            .anchor(0.5, 0)
            .at(180, kHeight - 70)
            .z(2)
            .onTap(this, &TableLayer::stakeTouchUpInsideAction));

    stakePanel_ = add(ui::picture("UI/panel.png").anchor(0, 1).at(200, kHeight - 20).z(4).hidden());
    const Size panel = stakePanel_->getContentSize();
    stakeValue_ = stakePanel_->add(ui::label("9999", 20).color(kBlack).anchor(0.5, 0).at(panel.width / 2, 10));
    stakeSlider_ =
        stakePanel_->add(ui::place(QNControlSlider::create("UI/slideray.png", "UI/slideray.png", "UI/taiciu/K1.png"))
                             .anchor(0.5, 1)
                             .at(panel.width / 2, panel.height + 20));
    stakeSlider_->setMinimumValue(1);
    // A provisional end: renewOwnKen, later in onEnter, sets the maximum from half the own KEN.
    stakeSlider_->setMaximumValue(10);
    // The slider holds a step, not an amount, so the text goes through stakeOnSlider and shows the
    // same capped stake that the OK button will send.
    stakeSlider_->addHandler(ControlEvent::ValueChanged, [this] { stakeValue_->setString(kenText(stakeOnSlider())); });
    stakePanel_->add(
        ui::button("UI/okbtn.png").at(panel.width / 2, -20).onTap(this, &TableLayer::stakeOkTouchUpInsideAction));
}

// The toolbar starts hidden and comes up with holdCards(true). Own KEN, the top-up button, the
// game buttons and the timer bar are its children and share its place.
void TableLayer::addToolbar() {
    toolbar_ = add(ui::picture("card/Toolbar.png").anchor(0, 0).at(0, 0).z(1).hidden());
    addKenButton_ = toolbar_->add(
        ui::button("UI/Ken_add_big.png").anchor(0.5, 0).at(110, -15).onTap([this] { addKen(me()->getUserId()); }));
    ownKenLabel_ = toolbar_->add(ui::label("0", 30).color(kOwnKenColor).anchor(0, 0.5).at(150, 30));
}

// chatPlayer uses the drawn seat as an index into the list made from this, so the order must match
// addSeats. A seat beyond the end still gets the sound and the vibration, but no picture.
std::vector<TableLayer::BuzzPlace> TableLayer::buzzPlaces() const {
    return {
        {{0.5F, 0}, {kCenter.x, 90}, false},
        {{1, 0.5F}, {kWidth - 50, kCenter.y}, false},
        {{0.5F, 1}, {kCenter.x, kHeight - 150}, true},
        {{0, 0.5F}, {50, kCenter.y}, true},
    };
}

void TableLayer::addBuzz() {
    const ControlPlaces places = controlPlaces();
    for (const auto& [anchor, place, mirrored] : buzzPlaces()) {
        auto buzz = add(ui::animation("card/anim/buzz.json", "card/anim/buzz.atlas")
                            .anchor(anchor.x, anchor.y)
                            .at(place)
                            .z(places.buzzZ)
                            .hidden());
        // A negative horizontal scale flips the picture, here for the top and left seats.
        if (mirrored) buzz->setScaleX(-1);
        buzzes_.push_back(buzz);
    }
    buzzButton_ = add(ui::button("card/Buzz.png")
                          .anchor(0.5, 0)
                          .at(places.buzzButton)
                          .z(2)
                          .onTap(this, &TableLayer::buzzTouchUpInsideAction));
}

// The hint is remembered per table under the layer's name and counts as wanted until the first tap
// on the big button stores false. Without it arrow_ stays null, so each use has to test it. The
// position given here is provisional, as labelBigButton moves the arrow to the button.
void TableLayer::addTuto() {
    tutorial_ = pointsAtBigButton() && UserDefault::getBool(layerName_, true);
    if (tutorial_) arrow_ = add(ui::hintArrow().at(100, 40).z(kArrowZ).hidden());
}

// Seats the others from the room's stored profiles, for those who were here before this screen
// opened. The own player is left out because showWhetherWatching puts them on seat 0, and watchers
// get no seat.
void TableLayer::seatThoseInTheRoom() {
    for (const int userId : room_.getProfileKeys()) {
        const auto profile = room_.getCopyPlayerProfile(userId);
        if (!profile || QNProfileManager::getInstance()->isMe(userId)) continue;
        QNLog::writeLog("Layer log:handle_ADD_PLAYERS_IN_ROOM, seatNumber %d, uid %d", profile->getSeatNumber(),
                        userId);
        if (!profile->observer) addPlayer(userId, profile->getSeatNumber());
    }
}

// Runs on entering and again when the server accepts a join, so it has to turn a watcher's screen
// into a player's one as well as set up a fresh one.
void TableLayer::showWhetherWatching() {
    const bool watching = me()->observer;
    emoticonButton_->setVisible(!watching);
    chatButton_->setVisible(!watching);
    // A table may override addBuzz and have no such button.
    if (buzzButton_) buzzButton_->setVisible(!watching);
    if (watching) {
        emoticons_->hide();
        showToast(ui::text("isviewer"));
    } else {
        // A player shown on the bottom seat while the own player watched moves to a free one.
        const int shownThere = seats_[0]->getuserId();
        seats_[0]->setUserId(me()->getUserId(), true);
        reloadPlayerList();
        // 0 means that the seat was empty. A displaced player is placed anew by the server's seat
        // number, now counted from the own player's seat rather than from 0.
        if (shownThere != 0 && !QNProfileManager::getInstance()->isMe(shownThere)) {
            if (const auto profile = room_.getCopyPlayerProfile(shownThere))
                addPlayer(shownThere, profile->getSeatNumber());
        }
    }
    onWatching(watching);
}

void TableLayer::showOwnKen(bool shown) {
    ownKenLabel_->setVisible(shown);
    addKenButton_->setVisible(shown);
}

void TableLayer::placeOwnKen(Point button, Point label) {
    addKenButton_->setPosition(button);
    ownKenLabel_->setPosition(label);
}

// Refreshes the cached own KEN, its label and the slider's range together. The range comes from
// half the KEN: with 1000 KEN, calculatorMaxSlider gets 500, the same cap that stakeOnSlider
// applies.
void TableLayer::renewOwnKen() {
    ownKen_ = saturate(me()->getKen());
    ownKenLabel_->setString(kenText(ownKen_));
    if (stakeSlider_) stakeSlider_->setMaximumValue(static_cast<float>(calculatorMaxSlider(ownKen_ / 2)));
}

// Swaps the own seat for the toolbar and back. It also decides how leaving works: with cards in
// hand leaveTable asks first, without them it leaves at once.
void TableLayer::holdCards(bool holding) {
    toolbar_->setVisible(holding);
    // The usual place is restored first, so that a call with false undoes the shift to x 200 made
    // while holding.
    seats_[0]->setPosition({kCenter.x, 35});
    seats_[0]->setVisible(!holding);
    if (holding) {
        seats_[0]->setPosition({200, 35});
        freeLeave_ = false;
    } else {
        freeLeave_ = true;
    }
}

// Returns the buttons in the order of the list, so a table can keep them by index. They start
// hidden, and the table shows the ones that a turn allows.
std::vector<Ref<Button>> TableLayer::addGameButtons(std::initializer_list<GameButton> buttons) {
    std::vector<Ref<Button>> made;
    for (const GameButton& each : buttons) {
        made.push_back(toolbar_->add(ui::button("card/Bigredbtn.png")
                                         .pressed("card/Bigredbtn_tap.png")
                                         .title(ui::label(ui::text(each.key), 18).outline(kOwnKenColor, 2))
                                         .titleAnchor(0.5F, 0.3F)
                                         .anchor(0, 0)
                                         .at(each.x, 2)
                                         .hidden()
                                         .onTap(each.action)));
    }
    return made;
}

Ref<KVControlProgressBar> TableLayer::addTimerBar() {
    auto bar = toolbar_->add(ui::place(KVControlProgressBar::create("card/countdownbase.png", "card/countdown.png"))
                                 .anchor(0.5, 0)
                                 .at(870, 20));
    // Stopped from the start, so that nothing counts down before a turn begins.
    bar->stopTimer();
    bar->add(ui::picture("card/clock.png").at(0, 12));
    return bar;
}

// The big button.

void TableLayer::labelBigButton(const std::string& key, float size) {
    // Tag 1 marks the previous label; without this the new words would be drawn over the old ones.
    bigButton_->removeChildByTag(1);
    const Size face = bigButton_->getContentSize();
    const float room = kBigButtonLabelShare * face.width;
    const auto label = bigButton_->add(
        ui::label(ui::text(key), size).anchor(0.5, 0.3F).at(face.center()).outline(kOwnKenColor, 2).tag(1));
    // Words wider than the round button go on lines of their own, set small enough for the widest word, and only a
    // single word too wide shrinks.
    const std::string& text = label->getString();
    // On a face 100 wide there is room for 85. Two words measuring 120 together go on separate
    // lines, while a single word of 120 skips this block and is scaled below.
    if (label->getContentSize().width > room && text.find(' ') != std::string::npos) {
        float widest = 0;
        // Walks word by word. For "new game", `to` is 3 and then 8, because a failed find is cut
        // to the text's length; `from` then becomes 9, past the size of 8, and the loop ends.
        for (std::size_t from = 0; from <= text.size();) {
            const std::size_t to = std::min(text.find(' ', from), text.size());
            // A throwaway label measures the word at the full size; it is not added to the button.
            widest = std::max(widest, ui::label(text.substr(from, to - from), size).node()->getContentSize().width);
            from = to + 1;
        }
        // With room for 85 and a widest word of 90, size 25 becomes about 23.6; when the widest
        // word fits, the size stays. The font must shrink before the width is fixed, or the
        // longest word would not fit its line.
        label->setFontSize(size * std::min(1.0F, room / widest));
        label->setDimensions({room, 0});
        // The lines stay on the face, clear of the hint arrow that points at the button from above.
        const float tallest = kBigButtonLinesShare * face.height;
        if (const float tall = label->getContentSize().height; tall > tallest) {
            label->setFontSize(label->getFontSize() * tallest / tall);
        }
        label->setAnchorPoint({0.5F, 0.56F});
    }
    // A word 120 wide with room for 85 is drawn at about 0.71; the cap of 1 keeps short words from
    // being blown up.
    label->setScale(std::min(1.0F, room / label->getContentSize().width));
    bigButton_->setVisible(true);
    if (tutorial_ && arrow_) {
        arrow_->setPosition(bigButton_->getPosition() + controlPlaces().hintArrow);
        arrow_->setRotation(controlPlaces().hintArrowTurn);
        arrow_->setVisible(true);
    }
}

// Works the button out afresh from the room's state, so it can be called after any change. It
// hides the button, then shows at most one label. A running game beats everything, then comes a
// finished game not yet cleared, then the player's role. An owner sees "start" once the room is
// ready, another player "ready" until they are, a watcher "join" while the server allows it.
void TableLayer::setReadyBtn() {
    if (holdsBigButton()) return;
    bigButton_->setVisible(false);
    if (arrow_) arrow_->setVisible(false);
    const auto own = room_.getPlayerProfile(me()->getUserId());
    if (isPlaying()) return;
    if (gameOver_) return labelBigButton("new", 25);
    if (own && !own->observer) {
        if (own->getAuthor()) {
            if (room_.getRoomReady()) labelBigButton("start", 25);
        } else if (!own->ready) {
            labelBigButton("ready", 22);
        }
        return;
    }
    if (joinAllowed_) labelBigButton("join", 25);
}

// The tap means whatever setReadyBtn last offered, judged again from the state: clear the finished
// game, ask to join, ask to start, or report ready. The last three just send a request, and the
// server's reply changes the table.
void TableLayer::bigButtonTouchUpInsideAction() {
    ui::playButtonSound();
    if (gameOver_) {
        newGame();
        // Must be cleared before setReadyBtn, which would otherwise offer "new" again.
        gameOver_ = false;
        setReadyBtn();
    } else if (const auto own = room_.getPlayerProfile(me()->getUserId()); own || me()->observer) {
        if (me()->observer) {
            if (const auto room = room_.getGameRoom()) joinFromWatching(*room);
            showToast(ui::text("waiting"));
            // Keeps "join" from coming back until the server allows joining once more.
            joinAllowed_ = false;
        } else if (own->getAuthor()) {
            // The int picks the overload that sends the request; the game begins on screen when
            // START_GAME arrives.
            startGame(me()->getUserId());
        } else {
            playerReady(me()->getUserId());
        }
        // Hidden until some reply runs setReadyBtn, so that one offer is not sent twice.
        bigButton_->setVisible(false);
    }
    // The first tap ends the hint for good, since the flag is stored under this table's name.
    if (arrow_) {
        tutorial_ = false;
        UserDefault::setBool(layerName_, false);
        arrow_->setVisible(false);
    }
}

// The stake, which only the owner sets, and only between games.

int TableLayer::stakeOnSlider() const {
    return std::min(ownKen_ / 2, calculatorBetKenWithSlider(static_cast<int>(stakeSlider_->getValue())));
}

// A tap by anyone but the owner, or during a game, does nothing and makes no sound; otherwise it
// opens or closes the panel.
void TableLayer::stakeTouchUpInsideAction() {
    if (!stakePanel_) return;
    const auto own = room_.getPlayerProfile(me()->getUserId());
    if (!own || !own->getAuthor() || isPlaying()) return;
    ui::playButtonSound();
    stakePanel_->setVisible(!stakePanel_->isVisible());
}

void TableLayer::stakeOkTouchUpInsideAction() {
    setBet(stakeOnSlider());
    stakePanel_->setVisible(false);
}

// Shows the new stake at once, before the server has answered. The room's own value does not
// change here; when SET_ROOM_BET_MONEY arrives, the label is written again from the room.
void TableLayer::setBet(int newStake) {
    if (stakeLabel_) stakeLabel_->setString(kenText(newStake));
    if (const auto room = room_.getGameRoom()) {
        sendRequest(GameRoomMessageFactory::setBetMoneyMessage(room->groupId, room->channelId, room->roomId, newStake));
    }
}

// Run after a game and after a change of owner; a player missing from the room counts as not the
// owner.
void TableLayer::setBetTool() {
    const auto own = room_.getPlayerProfile(me()->getUserId());
    showBetKEN(own && own->getAuthor());
}

// Chat and buzz.

void TableLayer::chatPlayer(int userId, const std::string& text) {
    const int drawn = getSeatWithUserID(userId);
    // Also drops the -1 for somebody who is not drawn, such as a watcher.
    if (drawn < 0 || drawn >= std::ssize(seats_)) return;
    if (text == "buzz") {
        if (drawn < std::ssize(buzzes_)) {
            buzzes_[drawn]->setVisible(true);
            buzzes_[drawn]->setAction("animation", false);
        }
        QNSetting::getInstance()->playEffect("sound/buzz.mp3");
        QNSetting::getInstance()->vibration();
    } else if (drawn == 0) {
        // The bottom seat's words go to a bubble of their own, because holdCards hides that seat
        // during a game.
        showOwnChat(text);
    } else {
        seats_[drawn]->setChat(text);
    }
}

void TableLayer::showOwnChat(const std::string& text) {
    ownBubble_->show(text);
}

// Sends the room's stored password along. An accepted JOIN_ROOM reply then runs
// showWhetherWatching, which seats the player.
void TableLayer::joinFromWatching(const GameRoom& room) {
    sendRequest(GameRoomMessageFactory::joinRoomMessage(room.groupId, room.channelId, room.roomId, room.password));
}

// The one way out for typed text, emoticon codes and the buzz. A watcher's line is not drawn here,
// as chatPlayer finds no seat for them.
void TableLayer::say(const std::string& text) {
    chatPlayer(me()->getUserId(), text);
    if (const auto room = room_.getGameRoom()) {
        sendRequest(GameRoomMessageFactory::sendChatMessage(room->groupId, room->channelId, room->roomId, text));
    }
}

// An empty text is not sent, but the field is cleared and hidden either way.
void TableLayer::editBoxReturn(EditBox& box) {
    if (!box.getText().empty()) say(box.getText());
    box.setText("");
    box.setVisible(false);
}

void TableLayer::onEmoticonTouch(const std::string& code) {
    emoticons_->hide();
    say(code);
}

void TableLayer::buzzTouchUpInsideAction() {
    if (!buzzReady_) {
        // During the pause a tap reaches the server just as a ping, and the other players notice
        // nothing.
        sendRequest(SystemMessageFactory::pingMessage());
        return;
    }
    ui::playButtonSound();
    say("buzz");
    buzzReady_ = false;
    runAction(act::after(kBuzzPause, [this] { buzzReady_ = true; }));
    QNSetting::getInstance()->vibration();
}

// Leaving.

void TableLayer::sendLeave() {
    if (const auto room = room_.getGameRoom()) {
        sendRequest(GameRoomMessageFactory::leaveRoomMessage(room->groupId, room->channelId, room->roomId));
    }
    QNLog::writeLog("Exit\n");
}

// Leaves at once when no game runs or the player watches. During a game the player is asked,
// unless leaving is free and the caller did not insist. So with a game on and freeLeave_ true, the
// close button, which passes false, leaves without a question.
void TableLayer::leaveTable(bool askEvenWhenFree) {
    ui::playButtonSound();
    if (!isPlaying() || me()->observer || (freeLeave_ && !askEvenWhenFree)) return sendLeave();
    Node& parent = askEvenWhenFree && getParent() ? *getParent() : *this;
    Popup::createMessage(parent, TAG_POPUP_EXIT, ui::text(leaveWarningKey()))->addButtonYesAndNo([this] {
        // Leaves without waiting for the reply. The request comes first because it reads the room,
        // which this layer's destructor resets.
        sendLeave();
        backToRoomList();
    });
}

void TableLayer::backToRoomList() {
    routes::showRoomList(QNSetting::getInstance()->getGameID());
}

}  // namespace tovin
