// The road from the logo to the lobby: it reads the configuration, offers an update, and logs in as last time.
#pragma once

#include "Screen/MainScene.h"
#include "Shell/LoginCallbacks.h"
#include "Shell/RemoteConfig.h"
#include "Support/QNFileCacheManager.h"

namespace tovin {

// Declared only by name, since the header needs no more than a reference to it.
class KVControlProgressBar;

class LoadingScene : public MainScene {
public:
    void onEnter() override;
    void keyBackClicked() override { exitgame(); }
};

// Hears from four sides: the host's login answers, the server's events, the HTTP answers and the
// download queue. The layer must be running for nextScreen to act on them.
class LoadingLayer : public LoginCallbacks, public MessageDownloadListener, public LoadResourceDelegateProtocol {
public:
    LoadingLayer();
    ~LoadingLayer() override;

    // Goes through the same guards as any other call of nextScreen, so it does nothing while an
    // update is on offer.
    void relogin() { nextScreen(); }
    void onHttpRequestCompleted(const HttpResponse& response);
    void onHttpRequestCompleted1(const HttpResponse& response);

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    void onFinishDownload(MessageDownload* download) override;
    void onProcess(float downloaded, float total, MessageDownload* download) override;
    void onProgressLoadResource(float fraction) override { resourceProgress_ = fraction; }
    void onFinishLoadResource() override { resourcesLoaded_ = true; }

private:
    // The files that this screen waits for. It hears of every download of the queue, its own or not.
    struct Progress {
        // Sum over the listed files that need an update, in fractions of a megabyte.
        float plannedMegabytes = 0;
        float doneMegabytes = 0;
        // Written by onProcess and added to doneMegabytes when the file finishes.
        int lastFileMegabytes = 0;
        int started = 0;
        // May pass `started`, since foreign downloads count too; hence the comparison with >=.
        int finished = 0;
    };

    void addView();
    void loadresource();
    void checkNetwork();
    void fetch(remote_config::File file);
    void readUpdateFile(const std::string& body);
    void readFileList(const std::string& body);
    static bool checkUpdate(const std::string& url, const std::string& version);

    void offerUpdate(const remote_config::UpdateOffer& offer);
    static std::string getUpdateUrl();
    void updateTouchUpInsideAction();
    void skipTouchUpInsideAction();
    void retryTouchUpInsideAction();

    void nextScreen();
    void autoLogin();
    void onHostLogin(bool authenticated) override;
    void onDeviceId(const std::string& id) override;
    static void goGame();

    // Null until addView has run.
    Ref<KVControlProgressBar> bar_;
    Ref<Label> label_;
    // Set by offerUpdate and cleared only by the skip button.
    bool updatePending_ = false;
    std::string updateUrl_;
    Progress progress_;
    // Set at the first file list and not reset afterwards.
    bool fileListRead_ = false;
    float resourceProgress_ = 0;
    bool resourcesLoaded_ = false;
    // Stands last, so it is built after the fields that the download callbacks use and destroyed
    // before them.
    callbackMessageDownload downloads_{this};
};

}  // namespace tovin
