// The client's settings: the player's switches, values that screens hand to each other, and sound playback.
#pragma once

#include <atomic>
#include <string>

#include "Engine/Base/Immortal.h"

namespace tovin {

class QNSetting {
public:
    static constexpr int kDefaultMaxPath = 56;
    // The screen-size classes; any other value is HD.
    static constexpr int kSizeMini = 1;
    static constexpr int kSizeNormal = 2;
    static constexpr int kSizeHD = 3;
    // What addCountInviteFBToday answers once every friend has been invited.
    static constexpr int kAllInvited = -1;

    static QNSetting* getInstance() { return immortal<QNSetting>(); }
    QNSetting();

    // Switches that mirror the settings popup.
    bool getSound() const { return sound_; }
    void setSound(bool value) { sound_ = value; }
    bool getVib() const { return vib_; }
    void setVib(bool value) { vib_ = value; }

    // What the application and its screens tell one another.
    bool getBackKey() const { return backKey_; }
    void setBackKey(bool value) { backKey_ = value; }
    bool getForeground() const { return foreground_; }
    void setForeground(bool value) { foreground_ = value; }
    bool getLogout() const { return logout_; }
    void setLogout(bool value) { logout_ = value; }
    int getGameID() const { return gameId_; }
    void setGameID(int value) { gameId_ = value; }
    int getSizeScreen() const { return sizeScreen_; }
    void setSizeScreen(int value) { sizeScreen_ = value; }
    bool getDowloadAll() const { return dowloadAll_; }
    void setDowloadAll(bool value) { dowloadAll_ = value; }
    std::string getResourceURL() const { return resourceUrl_; }
    void setResourceURL(std::string value) { resourceUrl_ = std::move(value); }
    std::string getClientInfo() const { return clientInfo_; }
    void setClientInfo(std::string value) { clientInfo_ = std::move(value); }
    std::string getPID() const { return pid_; }
    void setPID(std::string value) { pid_ = std::move(value); }
    bool getShowToast() const { return showToast_; }
    void setShowToast(bool value) { showToast_ = value; }
    std::string getContentToast() const { return contentToast_; }
    void setContentToast(std::string value) { contentToast_ = std::move(value); }

    // The state of the connection.
    bool getCheckNetwork() const { return checkNetwork_; }
    void setCheckNetwork(bool value) { checkNetwork_ = value; }
    bool getNetwork() const { return network_; }
    void setNetwork(bool value) { network_ = value; }
    bool getReconnectSocket() const { return reconnectSocket_; }
    void setReconnectSocket(bool value) { reconnectSocket_ = value; }
    std::string getIP() const { return ip_; }
    void setIP(std::string value) { ip_ = std::move(value); }

    // What the web server's configuration files say.
    bool getGamecard() const { return gamecard_; }
    void setGamecard(bool value) { gamecard_ = value; }
    std::string getConfigGameCard() const { return configGameCard_; }
    void setConfigGameCard(std::string value) { configGameCard_ = std::move(value); }
    std::string getMainID() const { return mainId_; }
    void setMainID(std::string value) { mainId_ = std::move(value); }
    std::string getMapID() const { return mapId_; }
    void setMapID(std::string value) { mapId_ = std::move(value); }
    std::string getSoundMainID() const { return soundMainId_; }
    void setSoundMainID(std::string value) { soundMainId_ = std::move(value); }
    std::string getSoundMapID() const { return soundMapId_; }
    void setSoundMapID(std::string value) { soundMapId_ = std::move(value); }
    std::string getUrlEvent() const { return urlEvent_; }
    void setUrlEvent(std::string value) { urlEvent_ = std::move(value); }
    bool getShowPayment() const { return showPayment_; }
    void setShowPayment(bool value) { showPayment_ = value; }
    int getMaxPath() const { return maxPath_; }
    void setMaxPath(int value) { maxPath_ = value; }
    int getMaxGoal() const { return maxGoal_; }
    void setMaxGoal(int value) { maxGoal_ = value; }
    int getMaxHorse() const { return maxHorse_; }
    void setMaxHorse(int value) { maxHorse_ = value; }
    int getDisableGG() const { return disableGG_; }
    void setDisableGG(int value) { disableGG_ = value; }
    int getDisableDoiThuong() const { return disableDoiThuong_; }
    void setDisableDoiThuong(int value) { disableDoiThuong_ = value; }

    // The running screen shows it on its next tick.
    void postToast(std::string text);

    bool getMusic() const { return music_; }
    // Switching on starts the current track from its beginning.
    void setMusic(bool on);
    // The track is remembered also while music is off. The one already playing is not restarted.
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void playMusicMain(const std::string& id);
    void playMusicMap(const std::string& id);

    // Returns the id of the last effect that was really played, or -1.
    int playEffect(const std::string& path, bool loop = false);
    void stopEffect();
    void stopEffect(int id);
    void playEffectButton();
    void playEffectKEN();
    void playEffectHorseKick(int horse);
    void playEffectHorseMove(int horse);
    // Loops until it is stopped.
    void playEffectDice();
    void stopEffectDice();
    void vibration();

    // Kept between runs. Returns today's count, or kAllInvited.
    int addCountInviteFBToday(int count);
    void setNeverShowNotifyInvite(int userId);
    // True until setNeverShowNotifyInvite is called for that player.
    bool getNeverShowNotifyInvite(int userId) const;
    void setNewEvent(bool flag, int userId);
    // Whether the event badge shows. Asking marks the events and the day as seen.
    bool getNewEvent(int userId);
    // True once a day for each player.
    bool isNewDay(int userId);
    bool hasSelectServer() const;
    void setSelectServer();
    std::string getServerName() const;
    void setServerName(const std::string& name);

private:
    static constexpr int kNoEffect = -1;

    bool sound_;
    bool vib_;
    bool backKey_ = false;
    bool foreground_ = false;
    bool logout_ = false;
    int gameId_ = 0;
    int sizeScreen_ = 0;
    bool dowloadAll_ = false;
    std::string resourceUrl_;
    std::string clientInfo_;
    std::string pid_;
    bool showToast_ = false;
    std::string contentToast_;
    std::atomic<bool> checkNetwork_ = false;
    std::atomic<bool> network_ = false;
    bool reconnectSocket_ = false;
    std::string ip_ = "127.0.0.1";
    bool gamecard_ = false;
    std::string configGameCard_ = "1,1,1,1,1,1";
    std::string mainId_;
    std::string mapId_;
    std::string soundMainId_;
    std::string soundMapId_;
    std::string urlEvent_;
    bool showPayment_ = false;
    int maxPath_ = kDefaultMaxPath;
    int maxGoal_ = 6;
    int maxHorse_ = 4;
    int disableGG_ = 0;
    int disableDoiThuong_ = 0;

    bool music_;
    std::string currentMusic_;
    bool musicLoop_ = false;
    int lastEffectId_ = kNoEffect;
    int diceEffectId_ = kNoEffect;
};

}  // namespace tovin
