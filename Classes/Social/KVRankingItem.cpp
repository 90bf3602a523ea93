/*
 * Builds ranking rows from a common base and three variants that add their own figures and
 * pictures. A row is made once and then filled by setIndex followed by setProfile; the order
 * matters because setProfile reads the number for the place text, the friend button and the horse
 * row's kick picture. Variants override these two and call the base version for the shared parts.
 * Avatars and horse pictures may arrive later, so a row remembers which one it wants and ignores
 * others.
 */
#include "Social/KVRankingItem.h"

#include "Animation/QNAnimationNode.h"
#include "CustomControl/RemotePicture.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/FriendMessageFactory.h"
#include "Screen/Routes.h"
#include "Social/AvatarFetch.h"
#include "Support/KenText.h"
#include "Support/QNFileCacheManager.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kAvatarTag = 1;
constexpr int kButtonTag = 11;
constexpr const char* kMedals[] = {"ranking/1st.png", "ranking/2nd.png", "ranking/3rd.png"};

bool isMedalPlace(int number) {
    // Guards the uses of number as an array index or star count; 0, the player's own row, is not a
    // medal place.
    return number >= 1 && number <= 3;
}

ui::Builder<Button> smallButton() {
    return ui::button("UI/newminibtn.png").pressed("UI/newminibtn_tap.png").tag(kButtonTag);
}

}  // namespace

Ref<KVGridView> rankingGrid(WeakRef<TableViewDataSource> rows, int tag, float height) {
    auto grid = KVGridView::create(std::move(rows), {680, height});
    // The tag is set before reloadData, so that a source serving several lists can tell them apart
    // when that call asks for rows.
    grid->setTag(tag);
    grid->setDirection(ScrollDirection::Vertical);
    grid->setVerticalFillOrder(FillOrder::TopDown);
    grid->setIsZoonOnTouch(false);
    grid->reloadData();
    return grid;
}

KVRankingItem::KVRankingItem() {
    setContentSize(kRowSize);
    // Narrower than the row, so that the plank ends inside the window beside the list.
    constexpr float kPlateWidth = kRowSize.width - 24;
    const auto plate = add(ui::picture("ranking/bgitem.png").at(kPlateWidth / 2, kMiddle));
    // The picture is stretched to 656 by 78 whatever its own size, since each scale is the wanted
    // length divided by the picture's.
    plate->setScaleX(kPlateWidth / plate->getContentSize().width);
    plate->setScaleY(78 / plate->getContentSize().height);
    for (int place = 0; place < 3; ++place) {
        // The three medals lie on the same spot and start hidden; showMedal reveals at most one of
        // them.
        medals_[place] = add(ui::picture(kMedals[place]).at(150, kMiddle).z(5).hidden());
    }
    name_ = add(ui::label("", 30).anchor(0, 0.5).at(190, 82).z(2));
    addFriend_ =
        add(smallButton().with(ui::picture("UI/create.png").at(34, 36)).scale(0.8F).at(420, kMiddle).z(2).onTap([this] {
            // Called through the lambda at tap time, so a subclass's override runs, as in
            // KVRankingPlayerItem.
            addFriendTouchUpInsideAction();
        }));
    showAvatar(0);
}

void KVRankingItem::setIndex(int number) {
    number_ = number;
    showMedal(true);
}

void KVRankingItem::showMedal(bool shown) {
    // Number 2 shows medals_[1]; 0, 4 or a false argument hides all three.
    for (int place = 0; place < 3; ++place) medals_[place]->setVisible(shown && number_ == place + 1);
}

std::string KVRankingItem::placeText(const QNRankingProfile& entry) const {
    return intToString(number_ == 0 ? entry.getRank() : number_);
}

void KVRankingItem::setProfile(const QNRankingProfile* entry) {
    const auto player = entry ? entry->getPlayerProfile() : nullptr;
    // Without an entry or a player the row keeps what it showed before.
    if (!player) return;
    // The player's own row, numbered 0, offers no friendship button.
    addFriend_->setVisible(number_ != 0);
    userId_ = player->getUserId();
    // The limit of 15 is applied to place and name together, so a longer place leaves less room
    // for the name.
    name_->setString(subString(placeText(*entry) + ": " + player->getFullname(), 15));
    showAvatar(player->getAvatar());
}

void KVRankingItem::showAvatar(int avatar) {
    // The wanted avatar is noted before the fetch. If the row changes from avatar 7 to 9 while 7
    // is still loading, the late answer for 7 no longer matches and is dropped. The default
    // picture stands in meanwhile.
    avatarNumber_ = avatar;
    setAvatar(kDefaultAvatar);
    if (!hasOwnAvatar(avatar)) return;
    fetchAvatarQuietly(*this, avatar, [this, avatar](const std::string& path) {
        if (avatar == avatarNumber_) setAvatar(path);
    });
}

void KVRankingItem::setAvatar(const std::string& path) {
    const Ref<Sprite> picture = path == kDefaultAvatar ? ui::picture(kDefaultAvatar).node() : loadAvatarSprite(path);
    // A picture that cannot be loaded leaves the present one in place, which is why the old one is
    // removed after this test.
    if (!picture) return;
    removeChildByTag(kAvatarTag);
    add(ui::place(picture).anchor(0, 0.5).at(45, kMiddle).z(3).tag(kAvatarTag));
}

void KVRankingItem::addFriendTouchUpInsideAction() {
    // userId_ comes from the last setProfile that had a player; before that it is 0.
    sendRequest(FriendMessageFactory::inviteFriendDirectMessage(userId_));
}

KVRankingKenItem::KVRankingKenItem() {
    add(ui::picture("UI/ken.png").at(205, 45).z(2));
    score_ = add(ui::label("", 25).anchor(0, 0.5).at(228, 45).z(2));
    const char* piles[] = {"ranking/ken1.png", "ranking/ken2.png", "ranking/ken3.png"};
    for (int place = 0; place < 3; ++place) piles_[place] = add(ui::picture(piles[place]).at(545, kMiddle).z(2));
}

void KVRankingKenItem::setIndex(int number) {
    KVRankingItem::setIndex(number);
    // The piles share one spot, and at most one shows: the first for number 1, none for 0 or for 4
    // and beyond.
    for (int place = 0; place < 3; ++place) piles_[place]->setVisible(number == place + 1);
}

void KVRankingKenItem::setProfile(const QNRankingProfile* entry) {
    KVRankingItem::setProfile(entry);
    // The base version returns early on a missing player but cannot stop this one, so the test is
    // repeated here.
    if (entry && entry->getPlayerProfile()) score_->setString(kenText(entry->getPlayerProfile()->getKen()));
}

KVRankingPlayerItem::KVRankingPlayerItem() {
    score_ = add(ui::label("", 25).anchor(0, 0.5).at(190, 45).z(2));
    const float xs[] = {480, 545, 610};
    for (int star = 0; star < 3; ++star) stars_[star] = add(ui::picture("ranking/star.png").at(xs[star], kMiddle).z(2));
}

void KVRankingPlayerItem::setIndex(int number) {
    KVRankingItem::setIndex(number);
    // Three for the first, two for the second, one for the third.
    for (int star = 0; star < 3; ++star) stars_[star]->setVisible(isMedalPlace(number) && star < 4 - number);
}

void KVRankingPlayerItem::setProfile(const QNRankingProfile* entry) {
    KVRankingItem::setProfile(entry);
    const auto player = entry ? entry->getPlayerProfile() : nullptr;
    if (!player) return;
    score_->setString(ui::text("win") + " " + fmt::format("{}", player->winCount));
    // Kept for farmScore, which shows this figure in place of the wins; setProfile therefore has
    // to run before setTopDefen, setTopBattle or setTopEventFarm.
    farmPoints_ = player->getKen();
}

void KVRankingPlayerItem::setProfileBall(const QNRankingProfile* entry, int number) {
    // The number is still needed for the place text, but setIndex also turns on medals and stars,
    // so they are hidden afterwards. The score text written by setProfile is replaced as well.
    setIndex(number);
    setProfile(entry);
    showMedal(false);
    for (const auto& star : stars_) star->setVisible(false);
    if (entry && entry->getPlayerProfile()) {
        score_->setString(ui::text("ballwin") + fmt::format("{}", entry->getPlayerProfile()->winCount));
    }
}

void KVRankingPlayerItem::setTopFarm() {
    // The button's own tag, 12, shows that it is there already, so calling this again on a reused
    // row does not stack a second one.
    if (getChildByTag(kButtonTag + 1)) return;
    add(smallButton()
            .size({110, 50})
            .title(ui::label(ui::text("visit"), 25))
            .tag(kButtonTag + 1)
            .anchor(0, 1)
            .at(270, 65)
            .z(2)
            .onTap(this, &KVRankingPlayerItem::visitTouchUpInsideAction));
}

void KVRankingPlayerItem::farmScore(const std::string& picture) {
    for (const auto& star : stars_) star->setVisible(false);
    score_->setPosition({545, 65});
    score_->setString(fmt::format("{}", farmPoints_));
    // An empty name means a figure without a picture. Otherwise the picture is added once and
    // stays when the row is filled again.
    if (picture.empty() || farmPicture_) return;
    farmPicture_ = add(ui::picture(picture).scale(0.6F).anchor(0, 0.5).at(480, 65).z(2));
}

void KVRankingPlayerItem::visitTouchUpInsideAction() {
    ui::playButtonSound();
    routes::goFriend(getUserId());
}

void KVRankingPlayerItem::addFriendTouchUpInsideAction() {
    ui::playButtonSound();
    // The base sends the request; this override adds the sound.
    KVRankingItem::addFriendTouchUpInsideAction();
}

KVRankingHorseItem::KVRankingHorseItem() {
    horseName_ = add(ui::label("", 20).anchor(0, 0.5).at(190, 45).z(2));
    kickPicture_ = add(ui::picture("ranking/kick.png").at(300, 45).z(2));
    kicks_ = add(ui::label("", 20).anchor(0, 0.5).at(325, 45).z(2));
    const auto badge = add(ui::picture("UI/horselvl.png").at(630, 95).z(6));
    // The label is a child of the badge, so its position is counted inside the badge and it moves
    // along with it.
    level_ = badge->add(ui::label("", 18).at(badge->getContentSize().center()));
}

void KVRankingHorseItem::setProfile(const QNRankingProfile* entry) {
    const auto horse = entry ? entry->getHorseProfile() : nullptr;
    if (horse) {
        kicks_->setString(formatText(ui::text("kick"), horse->getKick()));
        level_->setString(fmt::format("Lvl {}", horse->level));
        horseName_->setString(horse->name);
        metaId_ = horse->metaId;
        showHorse();
        const char* kickPictures[] = {"ranking/kick1st.png", "ranking/kick2nd.png", "ranking/kick3rd.png"};
        const int number = this->number();
        kickPicture_->removeFromParent();
        // The picture depends on the place, so the old one is taken out and a new one added:
        // number 2 picks kickPictures[1], and 0 or 4 the plain one.
        kickPicture_ =
            add(ui::picture(isMedalPlace(number) ? kickPictures[number - 1] : "ranking/kick.png").at(300, 45).z(2));
    }
    // Runs even without a horse, so that the name and avatar are still filled in.
    KVRankingItem::setProfile(entry);
}

void KVRankingHorseItem::showHorse() {
    // Replaces the horse shown before, since this runs on a new profile and again when the file
    // for metaId_ arrives.
    if (horse_) horse_->removeFromParent();
    const auto horse = QNAnimationNode::createWithData(QNFileCacheManager::getInstance()->getHorse(metaId_));
    horse->setIdle(true);
    horse_ = add(ui::place(horse).scale(0.75F).anchor(0, 0.5).at(490, -5).z(4));
}

void KVRankingHorseItem::onFinishDownload(MessageDownload* download) {
    // Other downloads are reported here too; one for a horse that the row no longer shows is
    // ignored by its id.
    if (download->type == file_type::kHorse && download->id == metaId_) showHorse();
}

}  // namespace tovin
