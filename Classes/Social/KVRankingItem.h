// The rows of the rankings: a place with a medal for the first three, the player's avatar and name, the list's
// figure, and a button that asks the player for friendship. Numbered 0, a row shows the player's own entry.
#pragma once

#include "CustomControl/KVGridView.h"
#include "Network/Model/GameModel/QNRankingProfile.h"
#include "Screen/Ui.h"
#include "Support/MessageDownload.h"

namespace tovin {

// A ranking's list of rows, 680 wide, top down.
Ref<KVGridView> rankingGrid(WeakRef<TableViewDataSource> rows, int tag, float height = 370);

class KVRankingItem : public Control {
public:
    KVRankingItem();

    // Shows the place marks of that number.
    virtual void setIndex(int number);
    // Null does nothing.
    virtual void setProfile(const QNRankingProfile* entry);
    void setAvatar(const std::string& path);
    int getUserId() const { return userId_; }

protected:
    static constexpr Size kRowSize{680, 130};
    static constexpr float kMiddle = 65;

    // The number, or the own rank on the own row.
    std::string placeText(const QNRankingProfile& entry) const;
    int number() const { return number_; }
    void showMedal(bool shown);
    virtual void addFriendTouchUpInsideAction();

    Ref<Label> score_;

private:
    void showAvatar(int avatar);

    int number_ = 0;
    int userId_ = 0;
    int avatarNumber_ = 0;
    Ref<Sprite> avatar_;
    Ref<Sprite> medals_[3];
    Ref<Label> name_;
    Ref<Button> addFriend_;
};

class KVRankingKenItem final : public KVRankingItem {
public:
    KVRankingKenItem();
    void setIndex(int number) override;
    void setProfile(const QNRankingProfile* entry) override;

private:
    Ref<Sprite> piles_[3];
};

class KVRankingPlayerItem final : public KVRankingItem {
public:
    KVRankingPlayerItem();
    void setIndex(int number) override;
    void setProfile(const QNRankingProfile* entry) override;
    // The lucky ball's form: no marks, and the KEN won.
    void setProfileBall(const QNRankingProfile* entry, int number);
    // The farm lists' visit button.
    void setTopFarm();
    void setTopDefen() { farmScore("ranking/defen.png"); }
    void setTopBattle() { farmScore("farm/star.png"); }
    void setTopEventFarm() { farmScore(""); }
    void setMyTopFarm() {}

private:
    void farmScore(const std::string& picture);
    void visitTouchUpInsideAction();
    void addFriendTouchUpInsideAction() override;

    Ref<Sprite> stars_[3];
    Ref<Sprite> farmPicture_;
    std::int64_t farmPoints_ = 0;
};

class KVRankingHorseItem final : public KVRankingItem, public MessageDownloadListener {
public:
    KVRankingHorseItem();
    void setProfile(const QNRankingProfile* entry) override;
    void onFinishDownload(MessageDownload* download) override;

private:
    void showHorse();

    int metaId_ = -1;
    Ref<Node> horse_;
    Ref<Label> horseName_;
    Ref<Label> level_;
    Ref<Sprite> kickPicture_;
    Ref<Label> kicks_;
    callbackMessageDownload downloads_{this};
};

}  // namespace tovin
