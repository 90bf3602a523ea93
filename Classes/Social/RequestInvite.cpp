/*
 * Shows a panel that rises from below the screen, holds for a while and sinks again. The inviter's
 * profile may arrive before or after the panel exists: setUserInfo stores it, and whichever of
 * setUserInfo and onEnter comes later puts it on the labels. Accepting sends its reply at once,
 * while cancelling and running out of time both end in callbackclose, which declines. answered_ is
 * shared by these ways out, so a decline can't follow an answer already given.
 */
#include "Social/RequestInvite.h"

#include "CustomControl/RemotePicture.h"
#include "Network/MessageCommand.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameRoomMessageFactory.h"
#include "Social/AvatarFetch.h"
#include "Support/KenText.h"

namespace tovin {
namespace {

using ui::kHeight;
using ui::kWidth;

// The panel is anchored at its bottom edge, so these are heights of that edge. Shown at -210, the
// tag's middle at 330 lands at 120 and the tag spans 45 to 195. Hidden at -510, the tag's top is
// at -105, out of sight.
constexpr Point kHidden{480, -510};
constexpr Point kShown{480, -210};
constexpr Color kAmountOrange{238, 103, 13};
constexpr float kShownSeconds = 15;
// On the panel, which stands 210 points below the screen while it is shown.
constexpr Size kTagSize{400, 150};
constexpr float kTagMiddle = 330;
constexpr float kAvatarLeft = 305;
constexpr float kTextLeft = 385;

// The two room amounts, and which of their icons show.
struct Stakes {
    bool kick;
    bool win;
    std::string kickText;
    std::string winText;
};

// Chooses by game which icons and amounts appear. Races show both the stake and a separately sent
// amount, the card games and Loto put their stake beside the win icon, and the two Ngau games show
// nothing. Blank texts matter as much as the flags, since the amount labels are never hidden.
Stakes stakesOf(const GamePlayerProfile& inviter) {
    const auto first = kenText(inviter.inviteStake);
    switch (inviter.getGameId()) {
        case GameId::ClassicRace:
        case GameId::CrazyRace:
        case GameId::VipRace: return {true, true, first, kenText(inviter.inviteAmount)};
        case GameId::TienLen:
        case GameId::MauBinh:
        case GameId::Loto:
        case GameId::TienLenCounting: return {false, true, "", first};
        case GameId::NgauRua:
        case GameId::NgauCai: return {false, false, "", ""};
        // With no amount of its own to show, the win side is ten times the stake: 500 gives 500
        // and 5000. The stake becomes Ken before the multiplication, so the product is worked out
        // in that type.
        default: return {true, true, first, kenText(Ken{inviter.inviteStake} * 10)};
    }
}

}  // namespace

// Race games add the word for mode before their name, the others only a space. An id without a
// case still gets the opening words, so the label is never left without the invitation itself.
std::string RequestInvite::invitationText(int gameId) {
    std::string text = ui::text("requestinvite");
    switch (gameId) {
        case GameId::ClassicRace: return text + ui::text("mode") + ui::text("classic");
        case GameId::CrazyRace: return text + ui::text("mode") + ui::text("crazy");
        case GameId::VipRace: return text + ui::text("mode") + ui::text("degree");
        case GameId::NgauRua: return text + " " + ui::text("rua");
        case GameId::NgauCai: return text + " " + ui::text("cai");
        case GameId::TienLen: return text + " " + ui::text("tlmn");
        case GameId::MauBinh: return text + " " + ui::text("maubinh");
        case GameId::Loto: return text + " " + ui::text("loto");
        case GameId::TienLenCounting: return text + " " + ui::text("tldl");
        default: return text;
    }
}

void RequestInvite::onEnter() {
    DialogLayer::onEnter();
    // The panel is built once even if the dialog enters again, while its position and countdown
    // start afresh below. It has to exist before showInviter, which writes to its labels.
    if (!panel_) addPanel();
    showInviter();
    panel_->setPosition(kHidden);
    // The whole countdown runs on the panel, so stopping the panel's actions also cancels the
    // decline at its end. Left alone, that comes after 0.5 + 15 + 1 = 16.5 seconds.
    panel_->runAction(act::sequence(act::moveTo(0.5F, kShown), act::delay(kShownSeconds), act::moveTo(1, kHidden),
                                    act::call([this] { callbackclose(); })));
}

// Laid out about the tag, whose lower edge the two buttons straddle.
void RequestInvite::addPanel() {
    panel_ = add(ui::make<Node>().size({kWidth, kHeight}).anchor(0.5, 0).at(kHidden));
    const auto tag = panel_->add(ui::picture("UI/Playertag.png").at(kWidth / 2 + 10, kTagMiddle));
    // Scaled from the picture's own size, so the tag measures 400 by 150 whatever the image is;
    // one 200 wide would get a factor of 2.
    tag->setScaleX(kTagSize.width / tag->getContentSize().width);
    tag->setScaleY(kTagSize.height / tag->getContentSize().height);
    const float top = kTagMiddle + kTagSize.height / 2;
    avatar_ = panel_->add(ui::picture(kDefaultAvatar).anchor(0, 0.5).at(kAvatarLeft, kTagMiddle + 8));
    name_ = panel_->add(ui::label("", 20).color(ui::kTitleBrown).anchor(0, 1).at(kTextLeft, top - 14));
    text_ = panel_->add(ui::label("", 18)
                            .color(ui::kTitleBrown)
                            .box(kTagSize.width - 110, 50, HAlign::Left, VAlign::Top)
                            .anchor(0, 1)
                            .at(kTextLeft, top - 40));
    const float stakes = kTagMiddle - 28;
    kickIcon_ = panel_->add(ui::picture("UI/kenkick.png").scale(0.7F).at(kTextLeft + 15, stakes));
    winIcon_ = panel_->add(ui::picture("UI/kenwin.png").scale(0.7F).at(kTextLeft + 155, stakes));
    kickAmount_ = panel_->add(ui::label("", 20).color(kAmountOrange).anchor(0, 0.5).at(kTextLeft + 40, stakes));
    winAmount_ = panel_->add(ui::label("", 20).color(kAmountOrange).anchor(0, 0.5).at(kTextLeft + 180, stakes));
    const float bottom = kTagMiddle - kTagSize.height / 2;
    panel_->add(ui::button("UI/okbtn.png")
                    .anchor(1, 0.5)
                    .at(kWidth / 1.95F, bottom)
                    .onTap(this, &RequestInvite::acceptTouchUpInsideAction));
    panel_->add(ui::button("UI/cancelbtn.png")
                    .anchor(0, 0.5)
                    .at(kWidth / 1.85F, bottom)
                    .onTap(this, &RequestInvite::closeTouchUpInsideAction));
}

void RequestInvite::setUserInfo(const GamePlayerProfile& inviter) {
    inviter_ = copyOf(&inviter);
    // Before onEnter there are no labels to fill, so the profile only waits in inviter_.
    if (panel_) showInviter();
}

void RequestInvite::showInviter() {
    if (!inviter_) return;
    name_->setString(inviter_->getFullname());
    text_->setString(invitationText(inviter_->getGameId()));
    const Stakes stakes = stakesOf(*inviter_);
    kickIcon_->setVisible(stakes.kick);
    winIcon_->setVisible(stakes.win);
    kickAmount_->setString(stakes.kickText);
    winAmount_->setString(stakes.winText);
    if (hasOwnAvatar(inviter_->getAvatar())) {
        fetchAvatarQuietly(*this, inviter_->getAvatar(), [this](const std::string& path) { setAvatar(path); });
    }
}

// The new picture is loaded before the old one is taken out, so a file that can't be loaded leaves
// the present avatar in place.
void RequestInvite::setAvatar(const std::string& path) {
    const Ref<Sprite> picture = loadAvatarSprite(path);
    if (!picture || !panel_) return;
    avatar_->removeFromParent();
    avatar_ = panel_->add(ui::place(picture).anchor(0, 0.5).at(kAvatarLeft, kTagMiddle + 8));
}

void RequestInvite::acceptTouchUpInsideAction() {
    ui::playButtonSound();
    panel_->stopAllActions();
    answered_ = true;
    if (inviter_) sendRequest(GameRoomMessageFactory::replyInviteRoomMessage(inviter_->getUserId(), true));
    Node* parent = getParent();
    if (!parent) return;
    const auto children = parent->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Accepting one invitation clears away the parent's other children with this tag too,
        // without sending a reply for them here. The children are held in a local list, walked
        // from the last one added.
        if ((*child)->getTag() == TAG_INVITATION) (*child)->removeFromParent();
    }
}

void RequestInvite::closeTouchUpInsideAction() {
    ui::playButtonSound();
    // Stops the countdown first, or its own move would pull on the panel during this one. The
    // decline is sent only when the panel has gone down.
    panel_->stopAllActions();
    panel_->runAction(act::sequence(act::moveTo(0.5F, kHidden), act::call([this] { callbackclose(); })));
}

void RequestInvite::callbackclose() {
    if (answered_) return;
    answered_ = true;
    if (inviter_) sendRequest(GameRoomMessageFactory::replyInviteRoomMessage(inviter_->getUserId(), false));
    panel_->stopAllActions();
    // Stays last, as it may release the last reference to this dialog.
    removeFromParent();
}

}  // namespace tovin
