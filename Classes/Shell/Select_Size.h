// The one-time choice between standard and high-definition pictures.
#pragma once

#include "Shell/SettingsPopup.h"

namespace tovin {

class Select_Size : public SettingsPopup {
public:
    void onEnter() override;

private:
    void choose(int sizeClass);
    void okTouchUpInsideAction();

    Ref<Button> ok_;
    int choice_ = 0;
};

}  // namespace tovin
