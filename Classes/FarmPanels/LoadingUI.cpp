#include "FarmPanels/LoadingUI.h"

#include <charconv>

#include "CustomControl/KVControlProgressBar.h"
#include "Engine/Services/UserDefault.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/MapFarmScene.h"
#include "FarmWorld/MapFarm.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNFriendManager.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Screen/Ui.h"
#include "Support/Endpoints.h"
#include "Support/HttpDowndload.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kMapDownload = 1;
constexpr int kExtraDownload = 2;
constexpr int kArchiveDownload = 3;
// The settings are asked for again after this many seconds without all of the farm, longer while a download runs.
constexpr int kPatience = 20;
constexpr int kArchivePatience = 140;
constexpr int kMapPatience = 120;
// The status of a target search that found nobody.
constexpr int kNoTarget = 3;

// A field that is no number reads as 0.
int number(const std::string& field) {
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

// The caption's dots are the loader's own, so a text that ends in an ellipsis loses it.
std::string withoutEllipsis(std::string text) {
    constexpr std::string_view kEllipsis = "…";
    if (text.ends_with(kEllipsis)) text.resize(text.size() - kEllipsis.size());
    while (text.ends_with(' ')) text.pop_back();
    return text;
}

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

int myId() {
    return QNFarmManager::myUserId();
}

}  // namespace

LoadingUI::LoadingUI() : LoadingUI(myId(), false) {}

LoadingUI::LoadingUI(int userId) : LoadingUI(userId, false) {}

// Whoever sends the player to attack has already asked for the target's farm.
LoadingUI::LoadingUI(int userId, bool attacker)
    : userId_(userId), attacker_(attacker), targetPullOutstanding_(attacker && userId != 0) {
    // The farm shown before goes on underneath: the loader takes every touch.
    setTouchMode(TouchMode::Single);
}

void LoadingUI::onEnter() {
    MainLayer::onEnter();
    // The farm is built on the event that brings its last part, in the frame it comes rather than at the next tick
    // of a screen.
    schedule("events", 0, [this](float dt) { onProcessSchedue(dt); });
    stopFarmShownBefore();
    add(ui::picture("farm/loading.jpg").anchor(0, 0).at(0, 0));
    if (userId_ != myId()) {
        if (attacker_) {
            captionText_ = ui::text("seachattcker");
        } else if (const auto friendProfile = QNFriendManager::getInstance()->getFriend(userId_)) {
            captionText_ = formatText(ui::text("goingfriend"), friendProfile->getUserName());
        } else {
            captionText_ = ui::text("goingnewfriend");
        }
    } else {
        farm().setCounterSearch(-1);
        captionText_ = withoutEllipsis(ui::text("resource"));
    }
    caption_ = add(ui::bitmapLabel(captionText_ + "...", "fonts/bluefont.fnt", 960).anchor(1, 0).at(900, 70));
    progress_ = KVControlProgressBar::create("UI/bar2.png", "UI/bar.png");
    progress_->setAnchorPoint({0.5F, 0});
    progress_->setPosition({480, 40});
    progress_->setValue(0);
    progress_->setVisible(false);
    addChild(progress_, 2);
    loadConfig();
}

void LoadingUI::loadConfig() {
    HttpDowndload::download(resourceURL("/resource/tovin/farm/config"), this, &LoadingUI::onHttpRequestCompleted,
                            "config");
    if (!farm().getShopHorseMetaList().empty()) {
        metaReady_ = true;
    } else {
        farm().pullFarmMeta();
        metaReady_ = false;
    }
    if (QNSettingFarm::getInstance()->getMatrix().empty()) {
        matrixReady_ = false;
        HttpDowndload::download(resourceURL("/resource/tovin/farm/matrix1"), this, &LoadingUI::onHttpRequestCompleted,
                                "matrix");
    }
    if (attacker_) return;
    farm().pullFarmProfile(userId_);
    farm().pullFarmConsumableItemList(userId_);
    farm().pullFarmVegeItemList(userId_);
}

void LoadingUI::onHttpRequestCompleted(const HttpResponse& response) {
    // No status at all: the server never answered.
    if (!response.succeeded && response.status == 0) {
        QNLog::writeLog("Response Is NULL");
        return;
    }
    QNLog::writeLog("HTTP Status Code: %d, Tag = %s", response.status, response.tag.c_str());
    if (!response.succeeded) {
        QNLog::writeLog("Response Failed");
        QNLog::writeLog("ErrorBuffer: %s", response.error.c_str());
        return;
    }
    if (response.tag == "config") readConfig(response.body);
    if (response.tag == "matrix") {
        matrixReady_ = true;
        QNSettingFarm::getInstance()->setMatrix(response.body);
    }
    QNLog::writeLog("loadFarm onHttpRequestCompleted");
    loadFarm();
}

void LoadingUI::readConfig(const std::string& body) {
    const auto fields = split(body, ",", true);
    if (fields.size() < 2) return;
    configReady_ = true;
    auto* settings = QNSettingFarm::getInstance();
    const int mapId = number(fields[0]);
    settings->setMapID(mapId);
    settings->setSoundID(number(fields[1]));
    auto* cache = QNFileCacheManager::getInstance();
    if (mapId > QNSettingFarm::kPackagedMapID && !QNFileCacheManager::isCached(settings->getPathMap(mapId))) {
        mapReady_ = false;
        const std::string url =
            cache->getURLWithSize(resourceURL("/resource/tovin/farm/")) + "map" + std::to_string(mapId) + ".zip";
        cache->downloadControler->download(
            MessageDownload::package(url, cache->getPathRoot() + "farm/" + "map/", kMapDownload, kOwner));
    }
    settings->getPathSoundMapFromID(fields[1]);
    schedule("update", 1, [this](float dt) { update(dt); });
    if (fields.size() < 4) return;
    const std::string url = cache->getURLWithSize(resourceURL("/resource/tovin/farm/")) + fields[3];
    if (checkUpdate(url, fields[2])) {
        resourceReady_ = false;
        archiveKey_ = hasdcode(url);
        archiveVersion_ = fields[2];
        cache->downloadControler->download(
            MessageDownload::package(url, cache->getPathRoot() + "farm/", kArchiveDownload, kOwner));
    }
}

// A player who asked for every download takes the archive again whatever its version.
bool LoadingUI::checkUpdate(const std::string& url, const std::string& version) {
    return QNSetting::getInstance()->getDowloadAll() || UserDefault::getString(hasdcode(url)) != version;
}

void LoadingUI::stopFarmShownBefore() {
    if (auto* parent = getParent()) {
        if (auto* shown = parent->getChildByTag<FarmUI>(FarmUI::kTag)) shown->stopClocks();
    }
}

void LoadingUI::update(float /*dt*/) {
    static constexpr const char* kDots[] = {".  ", ".. ", "..."};
    caption_->setString(captionText_ + kDots[dots_]);
    dots_ = (dots_ + 1) % 3;
    const int limit = (resourceReady_ ? kPatience : kArchivePatience) + (mapReady_ ? 0 : kMapPatience);
    if (++ticks_ >= limit) {
        ticks_ = 0;
        loadConfig();
    }
}

void LoadingUI::onProcess(float received, float total, MessageDownload* download) {
    if (!download || download->id != kOwner || total <= 0) return;
    progress_->setVisible(true);
    progress_->setValue(received / total);
    caption_->setAnchorPoint({0.5F, 0});
    caption_->setPosition({480, 70});
}

void LoadingUI::onFinishDownload(MessageDownload* download) {
    if (!download || download->id != kOwner) return;
    if (download->type == kMapDownload) mapReady_ = true;
    if (download->type == kExtraDownload) extraReady_ = true;
    if (download->type == kArchiveDownload) {
        resourceReady_ = true;
        // Only an archive that has arrived is current: one that failed is fetched again on the next round.
        if (!archiveKey_.empty()) UserDefault::setString(archiveKey_, archiveVersion_);
    }
    loadFarm();
}

void LoadingUI::onProcessReceive(const SceneEvent& event) {
    if (!event.is(MessageCommand::GameHall)) return;
    using enum FarmMessageCode;
    switch (static_cast<FarmMessageCode>(event.getSubcommand())) {
        case GET_FARM_HORSE_METAS:
            metaReady_ = true;
            QNLog::writeLog("loadFarm GET_FARM_HORSE_METAS");
            break;
        case GET_FARM_HORSE_HELPER_LIST:
            targetReady_ = true;
            QNLog::writeLog("loadFarm GET_FARM_HORSE_HELPER_LIST");
            break;
        case GET_FARM_BATTLE_TARGET: {
            if (!attacker_) return;
            targetPullOutstanding_ = false;
            const auto* status = event.getObject<QNInteger>();
            if (!status) return;
            if (status->getValue() == 0) {
                targetReady_ = true;
            } else if (status->getValue() == kNoTarget) {
                giveUpAttack();
            } else {
                pullNextTarget();
            }
            QNLog::writeLog("loadFarm GET_FARM_BATTLE_TARGET");
            break;
        }
        case GET_FARM_BATTLE_TARGET_LIST:
            // Only a search that waits for targets takes one; a list fetched ahead, or one that comes while the own,
            // a friend's or a revenge farm loads, changes nothing.
            if (attacker_ && !revenge_ && !targetPullOutstanding_) pullNextTarget();
            return;
        case GET_FARM_BATTLE_REVENGE_TARGET: {
            if (!attacker_) return;
            targetPullOutstanding_ = false;
            const auto* found = event.getObject<QNBool>();
            revenge_ = true;
            if (found && found->getValue()) {
                targetReady_ = true;
            } else {
                giveUpAttack();
            }
            QNLog::writeLog("loadFarm GET_FARM_BATTLE_REVENGE_TARGET");
            break;
        }
        default: return;
    }
    loadFarm();
}

void LoadingUI::pullNextTarget() {
    const int target = farm().getTargetId();
    if (target == 0) return giveUpAttack();
    userId_ = target;
    targetPullOutstanding_ = true;
    farm().pullFarmBattleTarget(target, farm().getCounterSearch());
}

// A search that finds nobody ends in the own farm.
void LoadingUI::giveUpAttack() {
    attacker_ = false;
    targetPullOutstanding_ = false;
    userId_ = myId();
    farm().pullFarmProfile(userId_);
    farm().pullFarmConsumableItemList(userId_);
    farm().pullFarmVegeItemList(userId_);
}

bool LoadingUI::isReady() const {
    return configReady_ && metaReady_ && targetReady_ && mapReady_ && extraReady_ && matrixReady_ && resourceReady_;
}

void LoadingUI::loadFarm() {
    if (!isReady()) return;
    // A farm that the server does not know gives way to the own one: this loader goes, or it would ask again on
    // every event that the new one hears.
    if (!farm().getFarmProfile(userId_)) {
        if (auto* scene = dynamic_cast<MapFarmScene*>(MainScene::running())) scene->goFriend(myId());
        removeFromParent();
        return;
    }
    Node* parent = getParent();
    if (!parent) return;
    parent->removeChildByTag(FarmUI::kTag);
    auto farmUI = makeRef<FarmUI>(userId_, attacker_, revenge_);
    if (revenge_) farmUI->setRevengeBattleId(battleId_);
    auto map = Ref<MapFarm>(parent->getChildByTag<MapFarm>(MapFarm::kTag));
    if (map) {
        map->goOtherFarm(userId_, attacker_, revenge_);
    } else {
        map = parent->addChild(makeRef<MapFarm>(userId_, attacker_, revenge_));
    }
    map->setFarmUI(farmUI.get());
    if (auto* grid = map->getFarmMaxtrix()) {
        farmUI->setControlStatusListener(grid);
        farmUI->setControlOptionListener(grid);
        farmUI->setAttackerListener(grid);
        farmUI->setTutoListener(grid);
        farmUI->setRecipsListener(grid);
    }
    parent->addChild(farmUI, 1);
    if (attacker_) farmUI->setBattle();
    removeFromParent();
}

}  // namespace tovin
