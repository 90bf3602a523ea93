// The base of the full-screen layer inside a scene. The scene routes each event; the layer updates its widgets by it.
#pragma once

#include "Engine/Controls/Button.h"
#include "Engine/Scene/Layer.h"
#include "Screen/Delegates.h"
#include "Screen/SceneEventReceiver.h"

namespace tovin {

class QNToast;

class MainLayer : public ColorLayer, public SceneEventReceiver, public ChatDelegateProtocol {
public:
    explicit MainLayer(Events events = Events::Received);
    ~MainLayer() override;

    // On the running scene.
    static void showWaiting();
    static void dismissWaiting();
    void showToast(const std::string& text);

    // Adds the private-chat button at that place, and its panel.
    void showChat(float x, float y);
    void chatbox1TouchUpInsideAction();
    // A private message has arrived: the button pulses until it is touched.
    void newChat1();
    void stopNewChat1();
    void onClose() override;
    void onOpen() override;

    void onEnter() override;

protected:
    // Reloads the private chat and pulses its button, if showChat added them.
    void onPrivateMessage();
    // The private chat panel showChat added, or none.
    ChatPanel* chatPanel() const { return chatPanel_.get(); }

private:
    Ref<QNToast> toast_;
    Ref<Button> chatButton_;
    Ref<ChatPanel> chatPanel_;
};

}  // namespace tovin
