// The base of every screen's scene: toast, waiting dialog, banner, back key, network watchdog, and the replies that
// matter wherever the player is.
#pragma once

#include "Engine/Scene/Layer.h"
#include "Screen/SceneEventReceiver.h"

namespace tovin {

class PushBanner;
class QNAnnoucement;
class QNGiftEvent;
class QNToast;

// What kind of screen a scene is, which decides what may interrupt it.
struct SceneId {
    static constexpr int Ordinary = 0;
    static constexpr int Loading = 1;
    static constexpr int Login = 2;
    static constexpr int Ranking = 3;
    static constexpr int Shopping = 4;
};

class MainScene : public Scene, public SceneEventReceiver {
public:
    MainScene();
    ~MainScene() override;

    // Null when the running scene is of another kind.
    static MainScene* running();
    // Makes a scene of that class and shows it.
    template <class T, class... Args>
    static Ref<T> show(Args&&... args) {
        auto scene = makeRef<T>(std::forward<Args>(args)...);
        scene->showScene();
        return scene;
    }

    // Replaces the running scene, taking over its unhandled events and its banner.
    virtual void showScene();
    void showScene(const Ref<MainScene>& next);
    void addMessOld(SceneEvents events) { queue_ = std::move(events); }
    const SceneEvents& getMess() const { return queue_; }
    PushBanner& getPush() const;

    int getSceneID() const { return sceneId_; }
    void setSceneID(int id) { sceneId_ = id; }
    void setShowEvent() { showEvent_ = true; }

    void showToast(const std::string& text);
    void showWaiting();
    void dismissWaiting();
    void showPush(float seconds, const std::string& link, const std::string& text);
    void showAnnouncement(const QNAnnoucement& notice);
    void showPopupEvent(const std::string& name);
    void removeAllInvite();
    // Asks whether to leave the application.
    void exitgame();

    // What the back key does on this screen.
    virtual void keyBackClicked() = 0;

    void onEnter() override;
    // A derived scene passes on the events that it does not handle itself.
    void onProcessReceive(const SceneEvent& event) override;
    void onProcessSchedue(float dt) override;

protected:
    bool getShowEvent() const { return showEvent_; }

private:
    void watchNetwork(float dt);
    bool isStartUpScene() const { return sceneId_ == SceneId::Loading || sceneId_ == SceneId::Login; }

    void onRoomEvent(const SceneEvent& event);
    void onSystemEvent(const SceneEvent& event);
    void onJoinResult(bool accepted);
    void offerReconnect(bool asObserver);
    void showGift(const QNGiftEvent& gift);

    Ref<PushBanner> pushBanner_;
    Ref<QNToast> toast_;
    float networkElapsed_ = 0;
    bool joined_ = false;
    bool showEvent_ = false;
    int sceneId_ = SceneId::Ordinary;
};

// The invisible child through which a scene hears the back key.
class KeypadLayer : public Layer {
public:
    KeypadLayer() { setBackKeyEnabled(true); }

    void onBackKey() override;
};

}  // namespace tovin
