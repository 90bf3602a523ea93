// The bubble over a touched object that tells how long its wait still runs, and offers to end it for KEN: a growing
// crop, or a building being upgraded.
#pragma once

#include "Engine/Controls/Button.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Scene/Node.h"
#include "FarmWorld/FarmListeners.h"
#include "Network/Farm/Layout/QNCell.h"

namespace tovin {

class KVControlProgressBar;

class QNFarmControlStatus final : public Node {
public:
    struct Countdown {
        std::string text;
        // Seconds until the text next changes; 0 when it is not worth refreshing.
        float refresh;
    };
    // The time left, in the two largest units that it has.
    static Countdown countdownText(std::int64_t seconds);

    QNFarmControlStatus();

    void setListener(ControlStatusListener* listener) { listener_ = listener; }
    ControlStatusListener* getListener() const { return listener_; }
    void setUserID(int userId) { userId_ = userId; }
    int getUserID() const { return userId_; }
    const QNCell* getCell() const { return cell_.get(); }

    void show(const Ref<QNCell>& cell, float x, float y);
    // A production from start to end; a workshop's (kind 32) skip ends it for KEN. `extra` is only kept.
    void show(long long start, long long end, long long id, int extra, int kind);
    void hide();
    void updatetimer(float dt);

    void expTouchUpInsideAction();
    void timeTouchUpInsideAction();

private:
    void loadstatus();
    // Shows a wait from start to end; false when it is over.
    bool showWait(const std::string& title, std::int64_t start, std::int64_t end);

    void loadstatusother();

    Ref<QNCell> cell_;
    // The production shown, once `other` is set.
    bool other_ = false;
    long long otherStart_ = 0;
    long long otherEnd_ = 0;
    long long otherId_ = 0;
    int otherExtra_ = 0;
    int otherKind_ = 0;
    Ref<KVControlProgressBar> timeBar_;
    Ref<BitmapLabel> titleLabel_;
    Ref<BitmapLabel> timeLabel_;
    Ref<BitmapLabel> timePriceLabel_;
    Ref<Button> timeSkip_;
    ControlStatusListener* listener_ = nullptr;
    int userId_ = 0;
};

}  // namespace tovin
