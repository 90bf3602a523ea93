// The choice between the English and the Vietnamese server, which also sets the language. No screen opens it.
#pragma once

#include "Shell/SettingsPopup.h"

namespace tovin {

class Select_Server : public SettingsPopup {
public:
    void onEnter() override;

private:
    void onLanguageChosen();
    void relabel();
    void okTouchUpInsideAction();

    Ref<Label> title_;
    Ref<Label> text_;
    Ref<Button> ok_;
};

}  // namespace tovin
