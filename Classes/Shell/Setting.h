// The settings popup: sound, music and vibration, and the way to language, credits, rules and logout.
#pragma once

#include "Shell/SettingsPopup.h"

namespace tovin {

class Setting : public SettingsPopup, public LangDelegateProtocol {
public:
    void setLangDelegate(WeakRef<LangDelegateProtocol> delegate) { setDelegate(std::move(delegate)); }

    void onEnter() override;
    void onChangeLang() override;

private:
    void addSwitches();
    void addSwitch(const std::string& on, const std::string& off, const std::string& key, float x, void (*apply)(bool));
    void addButtons();

    void languageTouchUpInsideAction();
    void aboutTouchUpInsideAction();
    void helpTouchUpInsideAction();
    void logoutTouchUpInsideAction();

    Ref<Label> title_;
};

}  // namespace tovin
