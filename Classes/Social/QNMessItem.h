// A message or an event from the game's team: a picture, a title and a text, and for some events a "do it" button.
#pragma once

#include "Screen/Ui.h"

namespace tovin {

class QNMessItem : public Control {
public:
    QNMessItem();

    void setMessInfo(int avatar, const std::string& title, const std::string& text);
    // The same, with the button that leads to inviting friends.
    void setDoitInfo(int avatar, const std::string& title, const std::string& text);
    void setMessID(int id) { messId_ = id; }
    int getMessID() const { return messId_; }
    // Drops the old picture and shows this one if it loads.
    void setAvatar(const std::string& path);

    void doitTouchUpInsideAction();

private:
    void fill(int avatar, const std::string& title, const std::string& text);

    Ref<Sprite> avatar_;
    Ref<Label> title_;
    Ref<Label> text_;
    Ref<Button> doit_;
    int messId_ = 0;
};

}  // namespace tovin
