// The choice among the four languages. It takes effect at once, and the popup stays open.
#pragma once

#include "Shell/SettingsPopup.h"

namespace tovin {

struct Language;

class Language_Popup : public SettingsPopup {
public:
    // The picture that stands for the current language.
    static std::string currentFlag();

    void onEnter() override;

private:
    void choose(const Language& language);

    Ref<Label> title_;
};

}  // namespace tovin
