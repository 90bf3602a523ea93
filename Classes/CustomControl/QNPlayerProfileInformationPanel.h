// A player's profile card in a race room. Avatar, name and KEN are the player's; the rest is a fixed layout.
#pragma once

#include "Screen/Ui.h"

namespace tovin {

class QNPlayerProfileInformationPanelCallback {
public:
    virtual ~QNPlayerProfileInformationPanelCallback() = default;

    virtual void addFriend(int userId) = 0;
    virtual void sendMsg(int userId) = 0;
    virtual void showInfo(int userId) = 0;
    virtual void showAchievement(int userId) = 0;
    virtual void closeInformationPanel() = 0;
};

// Centred on its position.
class QNPlayerProfileInformationPanel : public Node {
public:
    QNPlayerProfileInformationPanel();

    // While it is shown, the back key puts it away, as its close button does.
    void onBackKey() override { setVisible(false); }

    int getuserId() const { return userId_; }
    void setUserId(int userId, bool force);
    void setAvatar(const std::string& path);

    QNPlayerProfileInformationPanelCallback* getcallback() const { return callback_.get(); }
    void setcallback(WeakRef<QNPlayerProfileInformationPanelCallback> callback) { callback_ = std::move(callback); }

private:
    // From the centre, in fractions of the card.
    Point spot(float x, float y) const { return {x * cardSize_.width, y * cardSize_.height}; }
    void addIdentity();
    void addFigures();
    void addButtons();

    Size cardSize_;
    Ref<Sprite> avatar_;
    Ref<Label> nameLabel_;
    Ref<Label> kenLabel_;
    WeakRef<QNPlayerProfileInformationPanelCallback> callback_;
    int userId_ = 0;
};

}  // namespace tovin
