// The bubble over a touched object that tells how long its wait still runs, and offers to end it for KEN: a growing
// crop, a horse that eats, sleeps or trains, a building being upgraded, or a workshop's product. For a horse it also
// tells its experience, with the price of the next level.
#pragma once

#include "Engine/Controls/Button.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Scene/Node.h"
#include "FarmWorld/FarmListeners.h"
#include "Network/Farm/Layout/CellKinds.h"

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
    // A workshop's product, from start to end on the server's clock; `extra` is kept and not used.
    void show(std::int64_t start, std::int64_t end, std::int64_t id, int extra, int kind);
    void hide();
    void updatetimer(float dt);

    void expTouchUpInsideAction();
    void timeTouchUpInsideAction();

private:
    void addExperience();
    void loadstatus();
    void loadstatusother();
    void loadHorse(const QNHorseBaby& horse);
    void showExperience(const QNHorseBaby& horse);
    // Shows a wait from start to end; false when it is over.
    bool showWait(const std::string& title, std::int64_t start, std::int64_t end);

    Ref<QNCell> cell_;
    Ref<KVControlProgressBar> expBar_;
    Ref<BitmapLabel> expLabel_;
    Ref<BitmapLabel> expPriceLabel_;
    Ref<Button> expSkip_;
    Ref<KVControlProgressBar> timeBar_;
    Ref<BitmapLabel> titleLabel_;
    Ref<BitmapLabel> timeLabel_;
    Ref<BitmapLabel> timePriceLabel_;
    Ref<Button> timeSkip_;
    bool other_ = false;
    std::int64_t otherStart_ = 0;
    std::int64_t otherEnd_ = 0;
    std::int64_t otherId_ = 0;
    int otherExtra_ = 0;
    int otherKind_ = 0;
    ControlStatusListener* listener_ = nullptr;
    int userId_ = 0;
};

}  // namespace tovin
