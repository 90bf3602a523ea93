// The seat's parts, and who is shown in them.
#include "CustomControl/QNPlayerProfileIngamePanel.h"

#include "CustomControl/QNChatBox.h"
#include "CustomControl/QNKENFly.h"
#include "CustomControl/QNTimer.h"
#include "CustomControl/RemotePicture.h"
#include "CustomControl/SeatActions.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/RoomRoster.h"
#include "Screen/Routes.h"
#include "Support/KenText.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

using Panel = QNPlayerProfileIngamePanel;

constexpr int kAvatarTag = 3;
constexpr float kKenScale = 0.8F;
// A seat near the window's right edge leaves a long balance this much room before it.
constexpr float kEdgeRoom = 8;

bool amOwner() {
    return QNProfileManager::getInstance()->getMyProfile()->getAuthor();
}

bool framesAvatars(int gameId) {
    return gameId == GameId::NgauRua || gameId == GameId::NgauCai || gameId == GameId::MauBinh ||
           gameId == GameId::Loto;
}

// The difference of any two balances, which need not fit a signed number.
std::string signedChange(Ken from, Ken to) {
    // Both balances are made unsigned before the subtraction, so the gap between a large negative
    // and a large positive one does not overflow. From 500 to 300 the gap is 200 and the text
    // "-200".
    const auto gap = static_cast<std::uint64_t>(std::max(from, to)) - static_cast<std::uint64_t>(std::min(from, to));
    return (to > from ? "+" : "-") + std::to_string(gap);
}

}  // namespace

// addAvatar has to come first: it gives the seat the size of the avatar button, and the marks, the
// actions and the rank animation are placed by that size.
QNPlayerProfileIngamePanel::QNPlayerProfileIngamePanel() {
    addAvatar();
    addMarks();
    addActions();
    bubble_ = add(ui::place(QNChatBox::create()).z(4).hidden());
    rankAnimation_ = add(
        ui::animation("GameAnimation/rank.json", "GameAnimation/rank.atlas").at(getContentSize().center()).hidden());
}

QNPlayerProfileIngamePanel::~QNPlayerProfileIngamePanel() = default;

void QNPlayerProfileIngamePanel::addAvatar() {
    avatarButton_ = add(ui::button(kDefaultAvatar).onTap(this, &Panel::avatarBtnTouchUpInsideAction));
    setContentSize(avatarButton_->getContentSize());
    const Point center = getContentSize().center();
    avatarButton_->setPosition(center);
    if (framesAvatars(QNSetting::getInstance()->getGameID())) add(ui::picture("UI/avatarframe.png").at(center));

    timer_ = addChild(QNTimer::create());
    timer_->setPosition(center - timer_->getContentSize().center() - Point{1, 1});
    timer_->setTotalTime(15);
}

void QNPlayerProfileIngamePanel::addMarks() {
    const float top = getContentSize().height;
    hostMark_ = add(ui::picture("UI/host.png").at(-20, top).hidden());
    readyMark_ = add(ui::picture("UI/ready.png").at(-20, top).hidden());
    kenIcon_ = add(ui::picture("UI/ken.png").at(-15, 0).hidden());
    addKenButton_ =
        add(ui::button("UI/Ken_add.png").at(-20, 0).hidden().onTap(this, &Panel::addKenBtnTouchUpInsideAction));
    emptyMark_ = add(ui::picture("UI/Plus.png").at(getContentSize().center()).hidden());

    const float nameX = readyMark_->getContentSize().width / 2 - 10;
    nameLabel_ =
        add(ui::label("", 30).outline(ui::kTitleBrown, 2).scale(0.75).anchor(0, 0).at(nameX, top).z(1).hidden());
    const float kenX = addKenButton_->getContentSize().width / 2 - 20;
    kenLabel_ = add(ui::bitmapLabel("", "fonts/bluefont.fnt").scale(kKenScale).anchor(0, 1).at(kenX, 0).z(1).hidden());
}

void QNPlayerProfileIngamePanel::addActions() {
    actions_ = addChild(makeRef<SeatActions>(getContentSize()));
    ui::place(actions_->gift).onTap(this, &Panel::giftBtnTouchUpInsideAction);
    ui::place(actions_->kick).onTap(this, &Panel::blockBtnTouchUpInsideAction);
    ui::place(actions_->addFriend).onTap(this, &Panel::addBtnTouchUpInsideAction);
    ui::place(actions_->detail).onTap(this, &Panel::detailBtnTouchUpInsideAction);
}

void QNPlayerProfileIngamePanel::setSeat(int side) {
    const auto [width, height] = getContentSize();
    actions_->layOut(side);
    switch (side) {
        case 0:
            showAdditionalPanel(false);
            ui::place(bubble_).anchor(0.5, 0).at(width, height + 20);
            break;
        case 1: ui::place(bubble_).anchor(1, 0.5).at(-50, height); break;
        case 2:
            ui::place(bubble_).anchor(0.5, 1).at(width / 2, -20);
            hangBelowTheNotices();
            break;
        case 3:
            ui::place(bubble_).anchor(0, 0.5).at(width + 50, height);
            addInviteHint();
            break;
        default: break;
    }
}

// A seat at the top edge lies just under the band where notices scroll, so its name and marks keep beside the
// avatar rather than over it.
void QNPlayerProfileIngamePanel::hangBelowTheNotices() {
    const auto [width, height] = getContentSize();
    ui::place(nameLabel_).anchor(0, 0.5F).at(width + 8, height / 2);
    for (const Ref<Sprite>& mark : {hostMark_, readyMark_}) ui::place(mark).at(-20, height / 2 + 2);
}

Ref<GamePlayerProfile> QNPlayerProfileIngamePanel::getProfile(int userId) {
    const RoomRoster* roster = rosterOfGame(QNSetting::getInstance()->getGameID());
    return roster ? roster->getCopyPlayerProfile(userId) : nullptr;
}

int QNPlayerProfileIngamePanel::getcountPlayer() {
    const RoomRoster* roster = rosterOfGame(QNSetting::getInstance()->getGameID());
    return roster ? static_cast<int>(roster->getProfileKeys().size()) : 0;
}

void QNPlayerProfileIngamePanel::setUserId(int userId, bool force) {
    // The profile is held by a temporary that lives until the inner call returns, so the bare
    // pointer stays valid there. A lookup that finds nothing passes null and empties the seat.
    if (force || userId != userId_) setUserId(getProfile(userId).get());
}

// Refreshes the seat from a profile, or empties it on null. The null branch also settles hasUser_
// and whether the panel itself is visible; with a profile both stay as they were.
void QNPlayerProfileIngamePanel::setUserId(const GamePlayerProfile* profile) {
    if (!profile) {
        userId_ = 0;
        setVisiblePlayer(false);
        return;
    }
    const bool newcomer = profile->getUserId() != userId_;
    // Payments held for the previous player do not concern a new one, so the count is dropped and
    // the record's balance can be shown at once.
    if (newcomer) paymentsDue_ = 0;
    // This must run before userId_ changes: in a seat that was empty the id is still 0, so the
    // first balance appears without a sound or a flying figure. While payments are due the shown
    // balance stays, and showBalance moves it.
    if (paymentsDue_ == 0) showKenChange(profile->getKen());
    userId_ = profile->getUserId();
    // showAvatar captures userId_, so the id is set above. A reload does not fetch the same
    // player's own picture again, but a switch back to the default one takes effect.
    if (newcomer || !hasOwnAvatar(profile->getAvatar())) showAvatar(profile->getAvatar());

    showKen();
    kenLabel_->setVisible(!isMine() || ownKen_);
    nameLabel_->setString(subString(profile->getFullname(), 10));
    nameLabel_->setVisible(true);

    addKenButton_->setVisible(isMine() && ownKen_);
    kenIcon_->setVisible(!isMine());
    if (isMine()) showAdditionalPanel(false);
    hostMark_->setVisible(profile->getAuthor());
    readyMark_->setVisible(!profile->getAuthor() && profile->ready && !playing_);
}

void QNPlayerProfileIngamePanel::setVisiblePlayer(bool occupied) {
    hasUser_ = occupied;
    emptyMark_->setVisible(!occupied);
    setVisible(occupied || (inRoom_ && amOwner() && !playing_));
    if (occupied) {
        setStatusTuto(false);
        return;
    }
    // An armed change is dropped with the player, so whoever sits down next does not set it off.
    kenUpdateArmed_ = false;
    avatarButton_->removeChildByTag(kAvatarTag);
    showAdditionalPanel(false);
    for (Node* part :
         std::initializer_list<Node*>{kenLabel_.get(), nameLabel_.get(), addKenButton_.get(), kenIcon_.get(),
                                      readyMark_.get(), hostMark_.get(), rankAnimation_.get()}) {
        part->setVisible(false);
    }
}

void QNPlayerProfileIngamePanel::setShowOnly() {
    avatarButton_->setTouchEnabled(false);
}

void QNPlayerProfileIngamePanel::setOwnKen(bool shown) {
    ownKen_ = shown;
    if (shown || !isMine()) return;
    kenLabel_->setVisible(false);
    addKenButton_->setVisible(false);
}

void QNPlayerProfileIngamePanel::setInRoom(bool inRoom) {
    inRoom_ = inRoom;
    if (!hasUser_) setVisiblePlayer(false);
}

bool QNPlayerProfileIngamePanel::isMine() const {
    return userId_ == QNProfileManager::getInstance()->getMyProfile()->getUserId();
}

void QNPlayerProfileIngamePanel::showAvatar(int avatar) {
    avatarButton_->removeChildByTag(kAvatarTag);
    if (!hasOwnAvatar(avatar)) return;
    // The id is captured when the request starts, and the answer compares it with the id seated by
    // then. The old picture is already gone, so the button's default avatar shows until the new
    // one arrives.
    fetchAvatar(*this, avatar, [this, owner = userId_](const std::string& path) {
        // The seat may have changed hands while the picture was on its way.
        const Ref<Sprite> picture = owner == userId_ ? loadAvatarSprite(path) : nullptr;
        if (!picture) return;
        avatarButton_->removeChildByTag(kAvatarTag);
        avatarButton_->add(ui::place(picture).at(getContentSize().center()).tag(kAvatarTag));
    });
}

// Shows the result of one payment and counts it off. Say 1000 is shown, two payments are held and
// the record already says 850: showBalance(800) flies -200 and leaves one due, then
// showBalance(850) flies +50 and leaves none. The release finds the record equal to what is shown
// and flies nothing more.
void QNPlayerProfileIngamePanel::showBalance(Ken ken) {
    if (paymentsDue_ == 0 || userId_ == 0) return releaseBalance();
    setUpdateKen();
    showKenChange(ken);
    showKen();
    if (--paymentsDue_ == 0) releaseBalance();
}

void QNPlayerProfileIngamePanel::releaseBalance() {
    // The count is cleared before the reload, because setUserId leaves the shown balance alone
    // while a payment is due.
    paymentsDue_ = 0;
    setUpdateKen();
    reload();
}

// A seat by the window's right edge has room for a balance of millions; a longer one is written smaller instead of
// running off the window.
void QNPlayerProfileIngamePanel::showKen() {
    kenLabel_->setString(kenText(kenShown_));
    // The box is measured at the standard scale, or an earlier shrink would pass for the full
    // width. The label is anchored at its left edge, so box.x holds while it shrinks: a box 200
    // wide with room for 150 gets 0.8 * 150 / 200 = 0.6. If the label starts beyond the limit,
    // room is not positive and the scale stays.
    kenLabel_->setScale(kKenScale);
    const Rect box = kenLabel_->getWorldBox();
    const float room = ui::kWidth - kEdgeRoom - box.x;
    if (box.right() > ui::kWidth - kEdgeRoom && room > 0) kenLabel_->setScale(kKenScale * room / box.width);
}

// A change is flown if it was armed, the amount differs and somebody sits here. The arming is used
// up either way, so it does not carry over to a later refill.
void QNPlayerProfileIngamePanel::showKenChange(Ken ken) {
    if (ken != kenShown_ && kenUpdateArmed_ && userId_ != 0) {
        QNSetting::getInstance()->playEffect("sound/winken.ogg", false);
        add(ui::make<QNKENFly>(signedChange(kenShown_, ken)).at(20, 0).z(2));
    }
    kenUpdateArmed_ = false;
    kenShown_ = ken;
}

void QNPlayerProfileIngamePanel::showAdditionalPanel(bool shown) {
    if (shown == actions_->areShown()) return;
    if (!shown) {
        actions_->hide();
        return;
    }
    const auto profile = getProfile(userId_);
    // A player whose profile is not found counts as no friend, so adding is offered. Kicking is
    // left to the owner between games, and a negative id gets no gift button.
    actions_->show(
        {.gift = userId_ >= 0, .kick = !playing_ && amOwner(), .addFriend = !(profile && profile->isFriend())});
}

void QNPlayerProfileIngamePanel::report(CallbackOperation operation) const {
    if (callback_) (callback_.get()->*operation)(userId_);
}

void QNPlayerProfileIngamePanel::avatarBtnTouchUpInsideAction() {
    if (hasUser_) {
        showAdditionalPanel(!isMine() && !actions_->areShown());
    } else {
        setStatusTuto(false);
        routes::openInvitePlay(*getParent());
    }
}

void QNPlayerProfileIngamePanel::addBtnTouchUpInsideAction() {
    // The button goes before the report, so a double tap does not ask twice; an id below 1 is not
    // reported at all.
    actions_->addFriend->setVisible(false);
    if (userId_ >= 1) report(&QNPlayerProfileIngamePanelCallback::addFriend);
}

}  // namespace tovin
