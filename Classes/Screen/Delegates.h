// The small interfaces through which dialogs and panels report back to the screen that opened them.
#pragma once

#include "Engine/Controls/Control.h"

namespace tovin {

class ChatDelegateProtocol {
public:
    virtual ~ChatDelegateProtocol() = default;
    virtual void onClose() = 0;
    virtual void onOpen() = 0;
};

// The language, or the screen size, was chosen.
class LangDelegateProtocol {
public:
    virtual ~LangDelegateProtocol() = default;
    virtual void onChangeLang() {}
};

class LuckySpinDelegateProtocol {
public:
    virtual ~LuckySpinDelegateProtocol() = default;
    virtual void onSpinClose() {}
};

// A chat panel that slides in over a screen.
class ChatPanel : public Control {
public:
    virtual void showChat() = 0;
    virtual void hideChat() = 0;
    virtual void updateChatList() = 0;
    void setDelegate(WeakRef<ChatDelegateProtocol> delegate) { delegate_ = std::move(delegate); }

protected:
    ChatDelegateProtocol* getDelegate() const { return delegate_.get(); }

private:
    WeakRef<ChatDelegateProtocol> delegate_;
};

}  // namespace tovin
