// The dialog that shows a race room's settings. Its owner may change name and password; closing sends the changes.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "Engine/Controls/EditBox.h"
#include "GameLayer/RaceDelegates.h"
#include "Network/Model/GameModel/GameRoom.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class InfoRoom : public DialogLayer {
public:
    InfoRoom();

    // Optional: without a delegate the side-bet choice is dropped on closing.
    void setDelegate(WeakRef<SettingDelegateProtocol> delegate) { delegate_ = std::move(delegate); }
    void setRoom(Ref<GameRoom> room);
    void setObserverCount(int count) { observers_->setString(std::to_string(count)); }
    // Checked means that the side bet is off; the delegate gets the same sense back.
    void setTaiCiuDisable(bool off) { sideBetOff_->setIsChecked(off); }

private:
    void addFrame();
    void addFields();
    void addFigures();
    Ref<Label> addCaption(const std::string& text, float size, Point topLeft);
    Ref<Label> addAmount(const std::string& icon, Point iconPlace, const std::string& amount);
    void sendChanges() const;

    // A tap only makes the sound here, as the box's state is read when the dialog closes.
    void disableTouchUpInsideAction() { ui::playButtonSound(); }
    void helpTouchUpInsideAction();
    void closeTouchUpInsideAction();

    // Null until setRoom; its name and password are what the boxes are compared with.
    Ref<GameRoom> room_;
    Ref<EditBox> name_;
    Ref<EditBox> password_;
    Ref<Label> maxPlayers_;
    Ref<Label> win_;
    Ref<Label> kick_;
    Ref<Label> observers_;
    Ref<KVControlCheckBox> sideBetOff_;
    // Weak, so the dialog doesn't keep its listener alive.
    WeakRef<SettingDelegateProtocol> delegate_;
};

}  // namespace tovin
