// The lobby's widgets: the fair with its buildings, which a map lays out, and the fixed controls around it.
#pragma once

#include <map>

#include "Engine/Graphics/TileMap.h"
#include "Engine/Services/HttpClient.h"
#include "Screen/MainLayer.h"
#include "Support/QNCallback.h"

namespace tovin {

class KVAvatarProfile;
class KVControlLabelStroke;
class QNListChat;

class MainMenuLayer : public MainLayer,
                      public ImagePickerCallback,
                      public LangDelegateProtocol,
                      public LuckySpinDelegateProtocol {
public:
    MainMenuLayer();
    ~MainMenuLayer() override;

    void onHttpRequestCompleted(const HttpResponse& response);
    // The global chat's button pulses while there is something new.
    void newChat();
    void stopNewChat();

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    void onOpen() override;
    void onClose() override;
    void onChangeLang() override;
    void onSpinClose() override;
    void didPickImage(const std::string& path) override;
    void didNotPickImage() override;

private:
    // A caption that follows the language. The map may give it texts of its own.
    struct Caption {
        Ref<KVControlLabelStroke> label;
        std::string vietnamese;
        std::string english;
    };

    // The map: MainMenuLayerMap.cpp.
    void addFair(const Ref<TileMap>& map, const std::string& mapPath);
    void addBuilding(const Dictionary& object, const std::string& mapPath);
    void addLB(const MapObjects& objects);
    void reloadLb();
    static std::string captionText(const std::string& key, const Caption& caption);
    static std::string getPathImage(const std::string& name, const std::string& mapPath);

    // The fixed controls, and what keeps them up to date.
    void addBottomControls();
    void addCornerButtons();
    void addSideButtons();
    void addChats();
    static void askForRooms();
    void showDailyNews();
    void refreshPlayer();
    void refreshFreeSpins();
    void refreshGiftIcon();
    void refreshGlobalChat();
    void showSpinButton(bool shown);
    void logOutToReload();
    void reload();

    // The buttons: MainMenuLayerActions.cpp.
    void playTouchUpInsideAction();
    void miniTouchUpInsideAction();
    void shopTouchUpInsideAction();
    void ivenTouchUpInsideAction();
    void marketTouchUpInsideAction();
    void socialTouchUpInsideAction();
    void openRankingTouchUpInsideAction();
    void settingTouchUpInsideAction();
    void kenTouchUpInsideAction();
    void feedbackTouchUpInsideAction();
    void openAuctionTouchUpInsideAction();
    void chatboxTouchUpInsideAction();
    void openSpinTouchUpInsideAction();

    // By language key.
    std::map<std::string, Caption> captions_;
    Ref<Sprite> giftIcon_;
    Ref<Node> eventAnimation_;
    Ref<KVAvatarProfile> player_;
    Ref<QNListChat> globalChat_;
    Ref<Button> chatButton_;
    Ref<Button> spinButton_;
    Ref<Button> kenButton_;
    Ref<Label> freeSpins_;
    Ref<Button> rankingButton_;
    int lastChatSeen_ = 0;
    bool wheelOpen_ = false;
    bool reloading_ = false;
};

}  // namespace tovin
