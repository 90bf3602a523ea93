// The lucky spin's board of twelve face-down cards. The server has chosen the reward before the player picks a card:
// whichever card is touched shows it, and the others show the wheel's other rewards, greyed.
//
// It tells its owner by control events: touch-up-inside when a spin may be used, value-changed when a card is open.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Engine/Controls/Control.h"
#include "Network/LuckySpin/LSReward.h"

namespace tovin {

class LuckyCard : public Control {
public:
    static constexpr int kCards = 12;
    // Card backs carry the tags 0 to 11, the rewards' pictures these plus 100.
    static constexpr int kPictureTag = 100;

    static Ref<LuckyCard> create() { return makeRef<LuckyCard>(); }
    LuckyCard();

    // The centre of a card on the board.
    static Point cardCenter(int index);
    // The card under a point of the board; -1 for none.
    static int cardAt(Point local);
    // The packaged picture of a reward. A name that is not a plain word gives the empty card.
    static std::string rewardPicture(const std::string& avatar);

    // The reward is known: a touched card shows it.
    void ready(const Ref<LSReward>& reward);
    void waitngServer();
    void open(int index);
    // Face down again, waiting for OK.
    void newLucky();
    void callback() { newLucky(); }
    void share();
    void okTouchUpInsideAction();
    void addItem(int /*slot*/, const std::string& /*name*/) {}

    bool isOpened() const { return opened_; }
    bool isReady() const { return ready_; }
    int getTouchedIndex() const { return touchedIndex_; }

    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;

private:
    void addNotice();
    void showReward(int index);
    void showOther(int index, const Ref<LSReward>& reward);

    bool opened_ = false;
    bool ready_ = false;
    int touchedIndex_ = -1;
    std::string shareText_;
    Ref<LSReward> reward_;
    Ref<QNAnimationBase> stars_;
    Ref<NinePatch> notice_;
    Ref<Label> noticeLabel_;
    Ref<Button> okButton_;
};

// The four-language pick of a reward's or the spin's texts.
std::string nameIn(const SpinTexts& texts);
std::string descriptionIn(const SpinTexts& texts);
// After a Facebook login, tells the player's friends what the spin gave.
void postToWall(const std::string& shareText);

}  // namespace tovin
