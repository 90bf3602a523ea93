// The way into every farm: a picture and a caption while the farm's settings, matrix, catalogue and data arrive. When
// all of it is there it builds the heads-up display and the map, wires the one to the other's grid, and goes.
#pragma once

#include "Engine/Graphics/BitmapLabel.h"
#include "Screen/MainLayer.h"
#include "Support/MessageDownload.h"

namespace tovin {

struct HttpResponse;
class KVControlProgressBar;

class LoadingUI final : public MainLayer, public MessageDownloadListener {
public:
    // Its downloads bear this owner.
    static constexpr int kOwner = -100;

    LoadingUI();
    explicit LoadingUI(int userId);
    LoadingUI(int userId, bool attacker);

    bool getAttacker() const { return attacker_; }
    void setAttacker(bool attacker) { attacker_ = attacker; }
    void setBattleId(int battleId) { battleId_ = battleId; }
    // Every part of the farm has come.
    bool isReady() const;

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    void onFinishDownload(MessageDownload* download) override;
    void onProcess(float received, float total, MessageDownload* download) override;

    void loadConfig();
    // Whether the archive at the URL is older than the version; nothing is stored until it has arrived.
    static bool checkUpdate(const std::string& url, const std::string& version);
    void loadFarm();
    void onHttpRequestCompleted(const HttpResponse& response);
    void update(float dt) override;

private:
    // The map id, the sound id, and optionally the archive's version and file.
    void readConfig(const std::string& body);
    void giveUpAttack();
    // Pulls the next target of the search, or gives up when there is none.
    void pullNextTarget();
    void stopFarmShownBefore();
    // Nothing under the loader is touched while it works.
    bool onTouchBegan(Touch& /*touch*/) override { return true; }
    bool onWheel(Point /*location*/, float /*notches*/) override { return true; }

    int battleId_ = 0;
    int userId_;
    bool revenge_ = false;
    Ref<BitmapLabel> caption_;
    bool targetReady_ = false;
    bool metaReady_ = false;
    bool mapReady_ = true;
    bool configReady_ = false;
    bool extraReady_ = true;
    bool matrixReady_ = true;
    bool resourceReady_ = true;
    std::string captionText_;
    int ticks_ = 0;
    Ref<KVControlProgressBar> progress_;
    int dots_ = 0;
    bool attacker_ = false;
    // A target's farm has been asked for and not answered: a target list that comes meanwhile is a prefetch.
    bool targetPullOutstanding_ = false;
    // The archive being downloaded, and the version that it becomes once it has arrived.
    std::string archiveKey_;
    std::string archiveVersion_;
    callbackMessageDownload downloads_{this};
};

}  // namespace tovin
