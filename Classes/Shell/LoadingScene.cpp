/*
 * Takes the program from its first picture to the lobby or the login screen. On entry it sends the
 * opening requests and starts the configuration downloads, whose answers are told apart by tag.
 * The reload answer, the end of a batch of resource files and a skipped update lead to nextScreen,
 * which holds back while an update is on offer. From there the stored login kind picks a login,
 * and the server's reply decides between lobby and login screen.
 */
#include "Shell/LoadingScene.h"

#include "CustomControl/KVControlProgressBar.h"
#include "Dialog/Popup.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/UserDefault.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/EventMessageFactory.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Network/Request/GameItemMessageFactory.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Screen/Ui.h"
#include "Shell/FileVersions.h"
#include "Shell/Login.h"
#include "Shell/LoginLayerScene.h"
#include "Support/Endpoints.h"
#include "Support/HttpDowndload.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr float kBytesPerMegabyte = 1 << 20;

// Only queues the file and returns; the layer learns of progress and completion through onProcess
// and onFinishDownload.
void queueIntoCacheRoot(const std::string& url) {
    QNFileCacheManager* cache = QNFileCacheManager::getInstance();
    cache->downloadControler->download(MessageDownload::file(url, cache->getPathRoot(), hasdcode(url)));
}

}  // namespace

void LoadingScene::onEnter() {
    MainScene::onEnter();
    setSceneID(SceneId::Loading);
    addChild(makeRef<LoadingLayer>());
}

// The wake lock is taken here and released in the destructor, so it lasts as long as the object,
// even if that outlives its time on the stage.
LoadingLayer::LoadingLayer() {
    QNLanguageManager::getInstance()->loadLanguage();
    PlatformHelper::getInstance()->wakelock(true);
}

LoadingLayer::~LoadingLayer() {
    PlatformHelper::getInstance()->wakelock(false);
}

void LoadingLayer::onEnter() {
    MainLayer::onEnter();
    // Comes before the downloads start, because onProcess uses the bar and the label without
    // checking them.
    addView();
    start_up::chooseRace();
    sendRequest(EventMessageFactory::getEventListMessage(GameId::ClassicRace, 0, 100));
    sendRequest(GameHorseMessageFactory::getHorseInShopListMesage());
    sendRequest(GameItemMessageFactory::getItemInShopListMesage());
    QNSetting::getInstance()->setGameID(GameId::ClassicRace);
    loadresource();
}

void LoadingLayer::addView() {
    add(ui::ninePatch("UI/bg_loading.jpg").size(getContentSize()).at(ui::kCenter));
    bar_ =
        add(ui::place(KVControlProgressBar::create("UI/bar2.png", "UI/bar.png")).anchor(0.5, 0).at(ui::kCenter.x, 50));
    label_ = add(ui::label("", 18).anchor(0.5, 0).at(ui::kCenter.x, 52));
}

void LoadingLayer::loadresource() {
    QNLog::writeLog("loadresource");
    resourceProgress_ = 0;
    checkNetwork();
    fetch(remote_config::kUpdate);
    fetch(remote_config::kMaps);
    fetch(remote_config::kGameCards);
    HttpDowndload::download(Endpoints::getInstance()->apiBase + "/api/getinfo.php", this,
                            &LoadingLayer::onHttpRequestCompleted1);
    // Last, since its answer is the signal to go on.
    fetch(remote_config::kReload);
}

// The loading goes on either way: the scene's watchdog speaks up if the device stays offline.
void LoadingLayer::checkNetwork() {
    if (PlatformHelper::getInstance()->isInternetConnection()) removeChildByTag(TAG_POPUP_NO_NETWORK);
}

// The tag is the only thing that tells onHttpRequestCompleted which file an answer belongs to.
void LoadingLayer::fetch(remote_config::File file) {
    HttpDowndload::download(resourceURL(file.path), this, &LoadingLayer::onHttpRequestCompleted, file.tag);
}

void LoadingLayer::onHttpRequestCompleted(const HttpResponse& response) {
    using namespace remote_config;
    // A file that failed reads as one that is too short, and changes nothing.
    const std::string body = arrived(response) ? response.body : "";
    if (response.tag == kUpdate.tag) {
        readUpdateFile(body);
    } else if (response.tag == kMaps.tag && applyMaps(body)) {
        // Runs only when applyMaps has returned true for the same body; otherwise the limits and
        // the setting below keep their values.
        applyBoardLimits(body);
        // The login menu compares this number with the client version to decide whether to show
        // the Google button.
        QNSetting::getInstance()->setDisableGG(1000);
    } else if (response.tag == kGameCards.tag) {
        applyGameCards(body);
    } else if (response.tag == kReload.tag) {
        applyReloadStamp(body);
        // Called whether or not the file arrived, so a failed download does not hold up the start.
        nextScreen();
    } else if (response.tag == "checklist" && response.succeeded) {
        readFileList(body);
    }
}

// This request is sent without a tag and has its own handler. A failed answer leaves the location
// as it was.
void LoadingLayer::onHttpRequestCompleted1(const HttpResponse& response) {
    if (remote_config::arrived(response)) remote_config::applyLocation(response.body);
}

void LoadingLayer::readUpdateFile(const std::string& body) {
    // Opening the offer sets updatePending_, so a reload answer that arrives later cannot move on
    // behind the prompt.
    if (const auto offer = remote_config::readUpdateOffer(body)) offerUpdate(*offer);
    const std::string pictures = resourceURL("/resource/tovin/imagesvn.zip");
    // The version is checked only if the switch is on, as && stops at the first false.
    if (remote_config::applyPrizeSwitch(body) && checkUpdate(pictures, "1")) queueIntoCacheRoot(pictures);
}

// address ; version ; kilobytes, for each file
void LoadingLayer::readFileList(const std::string& body) {
    // The flag is set before the list is parsed, so a second answer is ignored even if the first
    // was malformed.
    if (std::exchange(fileListRead_, true)) return;
    // The lines are glued together without a separator, so each line but the last must end in a
    // semicolon. "a;1;2048;" and "b;1;512" become six fields, that is two entries; without the
    // first line's final semicolon, "2048" and "b" would merge into one field.
    const auto fields = split(fmt::to_string(fmt::join(split(body, "\r\n", true), "")), ";", true);
    // A list that does not divide into threes is dropped whole. The check also lets the loop step
    // by three and land exactly on the end.
    if (!fields.empty() && fields.size() % 3 == 0) {
        progress_ = {};
        for (auto entry = fields.begin(); entry != fields.end(); entry += 3) {
            if (!checkUpdate(entry[0], entry[1])) continue;
            // Kilobytes to megabytes: entries of 2048 and 512 add 2 and 0.5, which makes 2.5
            // planned.
            progress_.plannedMegabytes += static_cast<float>(remote_config::toInt(entry[2])) / 1024;
            ++progress_.started;
            queueIntoCacheRoot(entry[0]);
        }
        // With nothing queued from the list, no finished download of its own would move the screen
        // on.
        if (progress_.started == 0) nextScreen();
    }
    QNLog::writeLog("TAG_CONFIG_CHECKLIST");
}

bool LoadingLayer::checkUpdate(const std::string& url, const std::string& version) {
    return FileVersions::getInstance()->checkUpdate(url, version);
}

void LoadingLayer::onProcess(float downloaded, float total, MessageDownload* /*download*/) {
    // Progress may still be reported after the layer has left the stage.
    if (!isRunning()) return;
    // Keeps whole megabytes: a file of 2.5 MB counts as 2. The upper limit keeps the value within
    // the range of an int.
    progress_.lastFileMegabytes = static_cast<int>(std::min(total / kBytesPerMegabyte, kBytesPerMegabyte));
    label_->setString(ui::text("resource"));
    // The finished files plus the part of the current one. With 4 MB planned, 1 MB done and
    // 1,048,576 bytes of the current file, the bar stands at 2 / 4 = 0.5.
    const float done = progress_.doneMegabytes + downloaded / kBytesPerMegabyte;
    // Without a plan there is nothing to divide by, and the bar shows full.
    bar_->setValue(progress_.plannedMegabytes > 0 ? done / progress_.plannedMegabytes : 1);
}

void LoadingLayer::onFinishDownload(MessageDownload* /*download*/) {
    // The size comes from the last onProcess call, as this callback does not look at the download
    // itself.
    progress_.doneMegabytes += static_cast<float>(progress_.lastFileMegabytes);
    // With two files started, the first finish gives 1 and waits; the second gives 2 and goes on.
    if (++progress_.finished >= progress_.started) nextScreen();
}

void LoadingLayer::offerUpdate(const remote_config::UpdateOffer& offer) {
    // Blocks nextScreen until the player skips. A forced offer has no skip button, so the flag
    // then stays set.
    updatePending_ = true;
    // A packaged address takes precedence over the one in the offer.
    updateUrl_ = getUpdateUrl();
    if (updateUrl_.empty()) updateUrl_ = offer.url;

    const auto prompt = Popup::createMessage(*this, kNoTag, offer.text);
    prompt->setClosePopup(false);
    prompt->addTitle(ui::text("update"));
    if (offer.forced) {
        prompt->addButtonYes([this] { updateTouchUpInsideAction(); });
    } else {
        prompt->addButtonYesAndNo([this] { updateTouchUpInsideAction(); }, [this] { skipTouchUpInsideAction(); });
    }
}

// A store may package its own address with the game.
std::string LoadingLayer::getUpdateUrl() {
    return Files::exists("update") ? Files::read("update").value_or("") : "";
}

void LoadingLayer::updateTouchUpInsideAction() {
    // Leaves updatePending_ set, so opening the address does not let the loading go on.
    PlatformHelper::getInstance()->viewURL(updateUrl_);
}

void LoadingLayer::skipTouchUpInsideAction() {
    // Must be cleared before the call, or nextScreen would return at once.
    updatePending_ = false;
    nextScreen();
}

void LoadingLayer::retryTouchUpInsideAction() {
    removeChildByTag(TAG_POPUP_NO_NETWORK);
    PlatformHelper::getInstance()->showSettingNetwork();
}

void LoadingLayer::nextScreen() {
    // A pending request keeps the layer alive after it has left the stage, and it must not steer from there.
    if (updatePending_ || !isRunning()) return;
    UserDefault::setInt("size", QNSetting::getInstance()->getSizeScreen());
    start_up::chooseRace();
    autoLogin();
}

void LoadingLayer::autoLogin() {
    QNLog::writeLog("nextScreen");
    QNSetting::getInstance()->setSelectServer();
    switch (storedLoginKind()) {
        case LoginKind::OwnAccount:
        case LoginKind::Google: loginWithGoogle(); break;
        case LoginKind::Facebook: loginWithFacebook(); break;
        // Returns without the waiting sign below, because onDeviceId shows it itself or turns to
        // the login screen when there is no id.
        case LoginKind::Guest: onDeviceId(guestDeviceId()); return;
        // Takes None and also any stored number that is not a known kind.
        default: MainScene::show<LoginLayerScene>(); return;
    }
    showWaiting();
}

void LoadingLayer::onHostLogin(bool authenticated) {
    // Success needs no step here: the platform bridge sends the login, and its reply arrives in
    // onProcessReceive.
    if (authenticated || !isRunning()) return;
    dismissWaiting();
    MainScene::show<LoginLayerScene>();
}

void LoadingLayer::onDeviceId(const std::string& id) {
    if (id.empty()) {
        MainScene::show<LoginLayerScene>();
        return;
    }
    showWaiting();
    sendRequest(SystemMessageFactory::loginGuestMessage(id));
}

void LoadingLayer::onProcessReceive(const SceneEvent& event) {
    // Three outcomes: no value for an unrelated event, zero or less for a refusal, and a positive
    // id, which alone starts the requests below.
    const auto userId = readLoginReply(event);
    if (!userId) return;
    if (*userId <= 0) {
        MainScene::show<LoginLayerScene>();
        return;
    }
    start_up::askForProfile(*userId);
    start_up::askForPossessions();
    sendRequest(SystemMessageFactory::checkReconnectMesage());
    start_up::askForChatHistory();
    start_up::askForSideGamesAndFriends();
    start_up::askForPrizesFarmAndStore(*userId);
    goGame();
}

void LoadingLayer::goGame() {
    enterLobby();
}

}  // namespace tovin
