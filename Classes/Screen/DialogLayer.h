// The base of every modal dialog: a dimmed layer that blocks what lies beneath it and takes one event a tick.
#pragma once

#include "Engine/Scene/Layer.h"
#include "Screen/SceneEventReceiver.h"

namespace tovin {

// The tags by which screens find and remove the common dialogs.
inline constexpr int TAG_POPUP_RECONNECT = 1000;
inline constexpr int TAG_POPUP_NO_NETWORK = 1001;
inline constexpr int TAG_POPUP_EXIT = 1002;
inline constexpr int TAG_WAITING = 1003;
inline constexpr int TAG_POPUP_NOT_ENOUGH_KEN = 1004;
inline constexpr int TAG_INVITATION = 1005;

class DialogLayer : public ColorLayer, public SceneEventReceiver {
public:
    // A transparent dialog dims nothing and lets touches through.
    explicit DialogLayer(bool transparent = false);
    ~DialogLayer() override;

    // On the running scene.
    static void showWaiting();
    static void dismissWaiting();

    void onEnter() override;
    // Most dialogs have no use for events.
    void onProcessReceive(const SceneEvent& /*event*/) override {}
    void onProcessSchedue(float /*dt*/) override { handleOldestEvent(); }

    // The back key does what the dialog's close button, or else its cancel button, does. A modal dialog without
    // either keeps the key from the screen beneath, which would ask to leave under it.
    void onBackKey() override;

    bool onTouchBegan(Touch& /*touch*/) override { return !transparent_; }
    bool onWheel(Point /*location*/, float /*notches*/) override { return !transparent_; }

private:
    bool transparent_;
};

}  // namespace tovin
