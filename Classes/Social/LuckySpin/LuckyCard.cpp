/*
 * Plays one round after another on a board of cards. newLucky lays the backs and shows the notice;
 * its OK button sends touch-up-inside, upon which the owner calls waitngServer and later ready
 * with the reward. Only after ready does a finished touch reach open, which turns the touched card
 * to that reward and the others to entries of the wheel's list. A timer started there calls
 * newLucky again.
 */
#include "Social/LuckySpin/LuckyCard.h"

#include <algorithm>

#include "Dialog/NotifyPopup.h"
#include "Engine/Services/UserDefault.h"
#include "Network/LuckySpin/LSSpin.h"
#include "Network/Manager/QNProfileManager.h"
#include "Screen/MainScene.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// Three rows of four cards fill the lower 450 of the 600; cardAt gives -1 above them.
constexpr Size kBoardSize{400, 600};
constexpr Size kCardSize{100, 150};
constexpr int kColumns = 4;
constexpr Color kGreyed{150, 150, 150};
constexpr float kFlipSeconds = 0.2F;
constexpr float kTurnSeconds = 0.3F;
constexpr float kOthersAfter = 0.5F;
constexpr float kShareAfter = 2;
// Counted from the touch, like the other delays: the other cards have turned by 0.8 seconds and
// the share has gone out at 2, so both are done before the board is laid anew.
constexpr float kResetAfter = 3;
constexpr int kFacebookLogin = 2;

// The name becomes part of a file path, so a slash or a dot is refused as well as an empty name.
// The characters are taken as unsigned because isalnum is undefined for negative values.
bool isPlainName(const std::string& name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-'; });
}

// The scale passes through zero to a mirrored back, which then vanishes at once. It has to vanish,
// as it lies above the reward's picture; the node itself stays until newLucky removes it by its
// tag.
ActionPtr flipAway() {
    return act::sequence(act::scaleTo(kFlipSeconds, 1, -1), act::fadeOut(0));
}

}  // namespace

std::string nameIn(const SpinTexts& texts) {
    return langeString(texts.getNameVn(), texts.getNameEn(), texts.getNameCh(), texts.getNameGm());
}

std::string descriptionIn(const SpinTexts& texts) {
    return langeString(texts.getDescVn(), texts.getDescEn(), texts.getDescCh(), texts.getDescGm());
}

// The notice must exist before newLucky, which shows it and sets its text.
LuckyCard::LuckyCard() {
    setContentSize(kBoardSize);
    setTouchEnabled(true);
    stars_ = add(ui::animation("luckywheel/stars.json", "luckywheel/stars.atlas").at(-500, 250).z(3));
    addNotice();
    newLucky();
}

void LuckyCard::addNotice() {
    // Beneath the cards, with its button at its end, so that it covers none of them.
    notice_ = add(ui::ninePatch("UI/chatbox.png").size({400, 60}).at(180, -45).z(5));
    notice_->runAction(act::forever(act::sequence(act::scaleTo(2, 1.1F), act::scaleTo(2, 1))));
    noticeLabel_ = notice_->add(ui::label("", 20).centeredIn(360, 50).at(200, 30));
    okButton_ = notice_->add(
        ui::button("UI/okbtn.png").anchor(0, 0.5).at(410, 30).onTap(this, &LuckyCard::okTouchUpInsideAction));
}

// Rows count upwards from the bottom: index 6 is column 2 of row 1, so its centre is (250, 225).
Point LuckyCard::cardCenter(int index) {
    return {kCardSize.width / 2 + kCardSize.width * static_cast<float>(index % kColumns),
            kCardSize.height / 2 + kCardSize.height * static_cast<float>(index / kColumns)};
}

// The inverse of cardCenter: (250, 225) gives 1 * 4 + 2 = 6. A point at height 460 falls into row
// 3, whose indices start at 12, and gives -1.
int LuckyCard::cardAt(Point local) {
    const int index =
        static_cast<int>(local.y / kCardSize.height) * kColumns + static_cast<int>(local.x / kCardSize.width);
    return index >= 0 && index < kCards ? index : -1;
}

std::string LuckyCard::rewardPicture(const std::string& avatar) {
    return "reward/" + (isPlainName(avatar) ? avatar : std::string("empty")) + ".png";
}

void LuckyCard::newLucky() {
    // Both layers of the last round go before new backs take the same tags, or a lookup by tag
    // could find an old node.
    for (int index = 0; index < kCards; ++index) {
        removeChildByTag(index);
        removeChildByTag(kPictureTag + index);
    }
    for (int index = 0; index < kCards; ++index) {
        add(ui::picture("reward/card1.png").at(cardCenter(index)).z(2).tag(index));
    }
    // With ready_ false, touches open nothing until the next answer, and the emptied reward_ keeps
    // the last prize from showing again.
    opened_ = false;
    ready_ = false;
    reward_ = nullptr;
    notice_->setVisible(true);
    okButton_->setVisible(true);
    const LSSpin& spin = *LSSpin::getInstance();
    noticeLabel_->setString(langeString(spin.getNameVn(), spin.getNameEn()));
}

// Without its button the notice cannot start a second spin while the first is unanswered. ready
// hides the whole notice, and newLucky brings both back.
void LuckyCard::waitngServer() {
    okButton_->setVisible(false);
    noticeLabel_->setString(ui::text("waitingopencard"));
}

// A null reward is accepted here; open puts an empty one in its place.
void LuckyCard::ready(const Ref<LSReward>& reward) {
    ready_ = true;
    reward_ = reward;
    notice_->setVisible(false);
}

// No spin is used here: the event leaves that to the owner, while the toast and the popup only
// tell the player why none starts.
void LuckyCard::okTouchUpInsideAction() {
    ui::playButtonSound();
    const LSSpin& spin = *LSSpin::getInstance();
    if (QNProfileManager::getInstance()->getMyProfile()->getKen() < spin.getCost()) {
        QNSetting::getInstance()->postToast(ui::text("notenoughken"));
    } else if (spin.getFreeSpin() > 0) {
        sendEvent(ControlEvent::TouchUpInside);
    } else if (MainScene* scene = MainScene::running()) {
        scene->addChild(makeRef<NotifyPopup>(ui::text("notfreespin") + descriptionIn(spin), ""), 100);
    }
}

// An open board refuses touches until newLucky. One still waiting for its reward takes them, and
// onTouchEnded drops them.
bool LuckyCard::onTouchBegan(Touch& touch) {
    if (!isTouchInside(touch) || !isEnabled() || !isShown() || opened_) return false;
    touchedIndex_ = -1;
    return true;
}

// A touch that ends before the reward is known opens nothing.
void LuckyCard::onTouchEnded(Touch& touch) {
    if (!ready_ || opened_) return;
    // The point where the finger lifts decides, so a drag from one card to another opens the
    // second. Off the cards nothing opens and the player may try again.
    touchedIndex_ = cardAt(convertToNodeSpace(touch.getLocation()));
    if (touchedIndex_ >= 0) open(touchedIndex_);
}

void LuckyCard::open(int index) {
    // Type 4 is what showReward treats as a loss, so a missing reward ends as an empty card with
    // the losing sound.
    if (!reward_) {
        reward_ = makeRef<LSReward>();
        reward_->setAvatar("empty");
        reward_->setType(4);
    }
    // The others show the wheel's rewards but the one in the touched card's place, in a random order.
    List<LSReward> pool;
    const List<LSReward>& rewards = LSSpin::getInstance()->getRewardList();
    // A short list leaves cards face down: with 8 rewards and card 3 touched, 7 entries remain for
    // 11 cards, and the last four stay closed.
    for (int place = 0; place < std::min<int>(kCards, static_cast<int>(rewards.size())); ++place) {
        if (place != index) pool.push_back(rewards[static_cast<std::size_t>(place)]);
    }
    for (int card = 0; card < kCards; ++card) removeChildByTag(kPictureTag + card);

    for (int card = 0; card < kCards; ++card) {
        if (card == index) {
            showReward(card);
        } else if (!pool.empty()) {
            // Each drawn entry is erased below, so no place of the list is shown twice.
            const int pick = pool.size() == 1 ? 0 : random_number(0, static_cast<int>(pool.size()) - 1);
            showOther(card, pool[static_cast<std::size_t>(pick)]);
            pool.erase(pool.begin() + pick);
        }
    }
    opened_ = true;
    runAction(act::after(kResetAfter, [this] { callback(); }));
}

void LuckyCard::showReward(int index) {
    const auto picture =
        add(ui::picture(rewardPicture(reward_->getAvatar())).at(cardCenter(index)).z(1).tag(kPictureTag + index));
    // The picture starts mirrored beneath the back and turns upright as the back turns away. It
    // takes 0.3 seconds against the back's 0.2, so its turn ends in full view.
    picture->setScaleY(-1);
    picture->runAction(act::scaleTo(kTurnSeconds, 1, 1));
    if (Node* back = getChildByTag<Node>(index)) back->runAction(flipAway());

    QNSetting& setting = *QNSetting::getInstance();
    if (reward_->getType() == 4) {
        setting.playEffect("sound/lose.mp3");
    } else {
        stars_->setPosition(picture->getPosition());
        stars_->setAction("stars", false);
        setting.playEffect("sound/win.mp3");
        // A reward of type 7 has the stars and the winning sound but is not shared. The text is
        // copied now, so the later share does not depend on reward_.
        if (reward_->getType() != 7) {
            shareText_ = nameIn(*reward_);
            runAction(act::after(kShareAfter, [this] { share(); }));
        }
    }
    // Sent for losses too, and as the turn begins rather than when it ends.
    sendEvent(ControlEvent::ValueChanged);
}

// The same turn as the touched card's, held back half a second so that the player's own result is
// seen first. Picture and back wait equally long, or the back would uncover a mirrored picture.
void LuckyCard::showOther(int index, const Ref<LSReward>& reward) {
    const auto picture = add(ui::picture(rewardPicture(reward->getAvatar()))
                                 .at(cardCenter(index))
                                 .z(1)
                                 .tag(kPictureTag + index)
                                 .tint(kGreyed));
    picture->setScaleY(-1);
    picture->runAction(act::sequence(act::delay(kOthersAfter), act::scaleTo(kTurnSeconds, 1, 1)));
    if (Node* back = getChildByTag<Node>(index)) back->runAction(act::sequence(act::delay(kOthersAfter), flipAway()));
}

void LuckyCard::share() {
    postToWall(shareText_);
}

void postToWall(const std::string& shareText) {
    if (UserDefault::getInt("sharelogin") != kFacebookLogin) return;
    const LSSpin& spin = *LSSpin::getInstance();
    // The parts are joined without separators, so the translated text has to bring its own spaces.
    const std::string message =
        QNProfileManager::getInstance()->getMyProfile()->getFullname() + ui::text("postwall") + shareText;
    PlatformHelper::getInstance()->postFB(message, nameIn(spin), descriptionIn(spin), spin.getImageUrl(),
                                          spin.getLink());
}

}  // namespace tovin
