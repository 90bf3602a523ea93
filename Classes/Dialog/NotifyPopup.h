// A notice with a title, a text and one button.
#pragma once

#include "Screen/DialogLayer.h"

namespace tovin {

class NotifyPopup : public DialogLayer {
public:
    NotifyPopup(std::string title, std::string text) : title_(std::move(title)), text_(std::move(text)) {}

    void onEnter() override;

private:
    void closeTouchUpInsideAction();

    std::string title_;
    std::string text_;
};

}  // namespace tovin
