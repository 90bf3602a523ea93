// The banner across which a server notice scrolls, with a button for its link.
#pragma once

#include "Screen/Ui.h"

namespace tovin {

class PushBanner : public Control {
public:
    PushBanner();

    void show(float seconds, const std::string& link, const std::string& text);
    void hide() { setVisible(false); }
    void urlTouched();

    // As last shown.
    float getSeconds() const { return seconds_; }
    const std::string& getLink() const { return link_; }
    const std::string& getText() const { return label_->getString(); }

private:
    void startScrolling();

    Ref<Label> label_;
    Ref<Button> linkButton_;
    std::string link_;
    float seconds_ = 0;
};

}  // namespace tovin
