// One seat of a room game: avatar, name, KEN, marks, turn ring, speech bubble and result effects.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Network/Model/QNBaseModel.h"

namespace tovin {

class GamePlayerProfile;
class QNChatBox;
class QNTimer;
class SeatActions;

// Every operation takes the seat's user id.
class QNPlayerProfileIngamePanelCallback {
public:
    virtual ~QNPlayerProfileIngamePanelCallback() = default;

    virtual void showDetail(int userId) = 0;
    virtual void sendGift(int userId) = 0;
    virtual void kickPlayer(int userId) = 0;
    virtual void addFriend(int userId) = 0;
    virtual void playerReady(int userId) = 0;
    virtual void addKen(int userId) = 0;
    virtual void startGame(int userId) = 0;
    virtual void finishTurn(int userId) = 0;
};

// The panel keeps no profile: it is given a user id and looks the player up in the current game's room.
class QNPlayerProfileIngamePanel : public Node {
public:
    QNPlayerProfileIngamePanel();
    ~QNPlayerProfileIngamePanel() override;

    QNPlayerProfileIngamePanelCallback* getcallback() const { return callback_.get(); }
    void setcallback(WeakRef<QNPlayerProfileIngamePanelCallback> callback) { callback_ = std::move(callback); }
    // The side of the screen: 0 bottom (the own seat), 1 right, 2 top, 3 left.
    void setSeat(int side);

    // Who sits here; 0 is nobody.
    int getuserId() const { return userId_; }
    Ken getKenShown() const { return kenShown_; }
    void setUserId(int userId, bool force);
    void setUserId(const GamePlayerProfile* profile);
    void reload() { setUserId(userId_, true); }
    bool getHasUser() const { return hasUser_; }
    void setHasUser(bool hasUser) { hasUser_ = hasUser; }
    // An empty seat stays in view only for the room's owner, and only between games.
    void setVisiblePlayer(bool occupied);
    // A panel that only shows a player (the Loto winner) takes no taps: its avatar opens neither the player's actions
    // nor, as an empty seat's would, the invitation of friends.
    void setShowOnly();
    // The own seat's KEN and small top-up coin, left out where the table shows both beside the seat (on the Loto
    // toolbar, where they would also stand off the window's edge).
    void setOwnKen(bool shown);
    // A seat beyond the room's number of players is never shown empty, not even to the owner.
    void setInRoom(bool inRoom);

    static Ref<GamePlayerProfile> getProfile(int userId);
    static int getcountPlayer();

    // The game.
    void setStartGame(bool playing);
    void setStatus(bool playing);
    void confirm(bool shown) { readyMark_->setVisible(shown); }
    // Calls finishTurn after that long, even when the ring was stopped.
    void setTurn(float seconds);
    void stopTurn();
    void setChat(const std::string& text);

    // Results.
    void setRank(int rank);
    void clearRank();
    void vetrang();
    void chaybai(int delay = 0);

    // Has the next refill show by how much the KEN changed.
    void setUpdateKen() { kenUpdateArmed_ = true; }
    // While payments are due, the balance shown moves only with them, one payment at a time, although the player's
    // record already holds what they all come to. Without one due, a payment shows the record.
    void holdBalance() { ++paymentsDue_; }
    void showBalance(Ken ken);
    // Shows the record, and by how much it differs from what was shown.
    void releaseBalance();
    void setAnimationKEN(float step, float delay);
    // In the parent's space.
    Point getPostionKEN() const;

    void showAdditionalPanel(bool shown);
    // The arrow that suggests inviting somebody.
    void setStatusTuto(bool shown);

private:
    using CallbackOperation = void (QNPlayerProfileIngamePanelCallback::*)(int);

    void addAvatar();
    void addMarks();
    void addActions();
    void addInviteHint();
    void hangBelowTheNotices();
    void checkInviteHint(float dt);

    bool isMine() const;
    void showAvatar(int avatar);
    void showKenChange(Ken ken);
    void showKen();
    QNAnimationBase& showCardEffect(Ref<QNAnimationBase>& effect, const std::string& json, const std::string& atlas,
                                    float lift);
    void hideCardEffects();

    void report(CallbackOperation operation) const;
    void avatarBtnTouchUpInsideAction();
    void giftBtnTouchUpInsideAction() { report(&QNPlayerProfileIngamePanelCallback::sendGift); }
    void blockBtnTouchUpInsideAction() { report(&QNPlayerProfileIngamePanelCallback::kickPlayer); }
    void addKenBtnTouchUpInsideAction() { report(&QNPlayerProfileIngamePanelCallback::addKen); }
    void detailBtnTouchUpInsideAction() { report(&QNPlayerProfileIngamePanelCallback::showDetail); }
    void addBtnTouchUpInsideAction();

    Ref<Button> avatarButton_;
    Ref<QNTimer> timer_;
    Ref<Sprite> hostMark_;
    Ref<Sprite> readyMark_;
    Ref<Sprite> kenIcon_;
    Ref<Button> addKenButton_;
    Ref<Sprite> emptyMark_;
    Ref<Label> nameLabel_;
    Ref<BitmapLabel> kenLabel_;
    Ref<SeatActions> actions_;
    Ref<QNChatBox> bubble_;
    Ref<QNAnimationBase> rankAnimation_;
    Ref<QNAnimationBase> whiteWin_;
    Ref<QNAnimationBase> burnt_;
    Ref<QNAnimationBase> inviteHint_;

    WeakRef<QNPlayerProfileIngamePanelCallback> callback_;
    int userId_ = 0;
    bool hasUser_ = false;
    bool playing_ = false;
    bool inRoom_ = true;
    bool ownKen_ = true;
    bool kenUpdateArmed_ = false;
    Ken kenShown_ = 0;
    int paymentsDue_ = 0;
    int rank_ = 0;
    float hintTime_ = 0;
};

}  // namespace tovin
