// The option bar that floats over a touched object: seeds for an empty field, the sickle for a ripe one, tools for a
// tree, stone or water, and a building's buttons. The player drags an icon onto the farm or taps it, and the grid does
// the farming.
#pragma once

#include "Engine/Controls/Button.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Node.h"
#include "FarmWorld/FarmListeners.h"
#include "Network/Farm/Layout/QNCell.h"
#include "Support/MessageDownload.h"

namespace tovin {

class QNAnimationBase;

// One icon of the bar, 75 by 75.
class QNItemControl final : public Node, public MessageDownloadListener {
public:
    explicit QNItemControl(QNItemObject item);

    QNItemObject& getItem() { return item_; }
    void setCount(int count);
    void isMoving(bool moving);
    void animtouch();
    void onFinishDownload(MessageDownload* download) override;

    static std::string pictureOf(const QNItemObject& item);

private:
    void loaditem();

    QNItemObject item_;
    std::string pictureUrl_;
    Ref<Label> countLabel_;
    Ref<Node> arrow_;
    callbackMessageDownload downloads_{this};
};

class QNFarmControl final : public Node {
public:
    static constexpr int kSlots = 7;

    QNFarmControl();

    void setListener(ControlOptionListener* listener) { listener_ = listener; }
    ControlOptionListener* getListener() const { return listener_; }
    void setUserID(int userId) { userId_ = userId; }
    int getUserID() const { return userId_; }
    const std::vector<QNItemObject>& getItems() const { return items_; }

    void show(const QNCell& cell, float x, float y);
    void showLongClick(const QNCell& cell, float x, float y);
    void showExpand(float x, float y, int landId, int price);
    void hide();
    void reset();
    void moveControl(float x, float y);
    void nextTouchUpInsideAction();
    void previosTouchUpInsideAction();

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;

private:
    void fillFor(const QNCell& cell);
    // Lays the icons out by their number and answers how far from the touched point the bar's corner goes.
    Point layOut();
    Point addOne();
    Point addTwo();
    Point addShort();
    Point addLong();
    void layIcons(std::size_t layout);
    void placeAt(float x, float y);
    void popIn();
    void use(Touch& touch);

    Point startPos_;
    Ref<QNItemControl> selected_;
    int selectedIndex_ = 0;
    std::vector<QNItemObject> items_;
    int page_ = 0;
    Ref<Sprite> background_;
    Ref<Node> container_;
    std::vector<Ref<QNItemControl>> slots_;
    Ref<Button> next_;
    Ref<Button> previous_;
    Ref<QNAnimationBase> arrow_;
    int userId_ = 0;
    ControlOptionListener* listener_ = nullptr;
};

}  // namespace tovin
