/*
 * Finds cached files by id and keeps decoded skeletons and plist dictionaries in maps, so that
 * later calls reuse them. A horse is looked for in its map, then in the cache; failing both, its
 * package is queued and the packaged horse is shown. The preload goes through the same loaders on
 * the main thread, so what it decodes is ready for getHorse and getAnimData. The maps are used
 * without a lock.
 */
#include <algorithm>
#include <array>

#include "Engine/Base/MainThread.h"
#include "Engine/Scene/Stage.h"
#include "Network/Manager/QNHorseManager.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLog.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kPackagedHorse = 0;
constexpr std::size_t kPreloadedHorses = 10;

struct EffectFiles {
    const char* skeleton;
    // An entry with one name uses it for both files: {"rank"} pairs rank.json with rank.atlas,
    // while {"exphorse", "exp"} pairs exphorse.json with exp.atlas.
    const char* atlas = skeleton;
};

constexpr std::array<EffectFiles, 10> kPreloadedEffects{{
    {"rank"},
    {"circle"},
    {"exphorse", "exp"},
    {"lvlup"},
    {"summonstar"},
    {"pick"},
    {"ken", "kenpop"},
    {"combo"},
    {"thauma"},
    {"dingdongj"},
}};
constexpr std::array kPreloadedParticles{"summonstar", "lvlup", "thauma"};

std::string effectJson(const EffectFiles& effect) {
    return fmt::format("GameAnimation/{}.json", effect.skeleton);
}

std::string horseStem(int id, int kind) {
    const auto meta = QNHorseManager::getInstance()->getHorseMeta(id);
    // A horse without metadata still gets a stem, so id 7 gives horse/horse7.json. With metadata,
    // the skeleton and the picture share the image name.
    if (!meta) return "horse";
    return kind == path_kind::kAtlas ? meta->getAtlas() : meta->getImage();
}

std::string prefixOf(int type, int id, int kind) {
    switch (type) {
        case file_type::kOther: return "other";
        case file_type::kMap: return "bg";
        case file_type::kChecklist: return "checklist";
        case file_type::kItem: return "items/item";
        case file_type::kAvatar: return "avatar";
        case file_type::kHorseIcon: return "horse/icon";
        case file_type::kHorse: return "horse/" + horseStem(id, kind);
        default: return "";
    }
}

std::string extensionOf(int kind) {
    switch (kind) {
        case path_kind::kPng: return ".png";
        case path_kind::kJson: return ".json";
        case path_kind::kAtlas: return ".atlas";
        case path_kind::kPlist: return ".plist";
        default: return "";
    }
}

}  // namespace

std::string QNFileCacheManager::getPathFromID(int type, int id, int kind) const {
    const std::string path = getPathRoot() + prefixOf(type, id, kind) + intToString(id) + extensionOf(kind);
    return isCached(path) ? path : "";
}

Ref<SkeletonData> QNFileCacheManager::getHorse(int id) {
    const auto horse = addHorse(id);
    return horse || id == kPackagedHorse ? horse : addHorse(kPackagedHorse);
}

Ref<SkeletonData> QNFileCacheManager::addHorse(int id) {
    // The lookup leaves a null entry for a new id. Null counts as not loaded, so a failed load is
    // tried again at the next call.
    if (const auto& horse = horses_[id]) return horse;
    QNLog::writeLog("addHorse %d", id);
    if (id == kPackagedHorse) {
        return horses_[id] = SkeletonData::load(formatText("GameAnimation/horse/horse%d.json", id),
                                                formatText("GameAnimation/horse/horse%d.atlas", id));
    }
    // The cache is tried first; only a miss for a positive id with metadata asks for the package.
    if (!loadCachedHorse(id) && id > 0 && QNHorseManager::getInstance()->getHorseMeta(id)) {
        downloadControler->download(
            MessageDownload::package(getHorseURL(id), getRootPath(file_type::kHorse), file_type::kHorse, id));
    }
    return horses_[id];
}

bool QNFileCacheManager::loadCachedHorse(int id) {
    const std::string json = getPathFromID(file_type::kHorse, id, path_kind::kJson);
    const std::string atlas = getPathFromID(file_type::kHorse, id, path_kind::kAtlas);
    if (json.empty() || atlas.empty()) return false;
    horses_[id] = SkeletonData::load(json, atlas);
    return true;
}

Ref<SkeletonData> QNFileCacheManager::getAnimData(const std::string& json, const std::string& atlas) {
    // The json path alone is the key: a second call with another atlas gets the skeleton decoded
    // first.
    auto& skeleton = skeletons_[json];
    if (!skeleton) skeleton = SkeletonData::load(json, atlas);
    return skeleton;
}

void QNFileCacheManager::removeUnusedAnimData() {
    std::erase_if(skeletons_, [](const auto& entry) {
        const auto& [json, data] = entry;
        const bool preloaded =
            std::ranges::any_of(kPreloadedEffects, [&](const auto& effect) { return effectJson(effect) == json; });
        // A count of 1 means that only this map still holds the skeleton. Null entries of failed
        // loads go as well.
        return !preloaded && (!data || data->useCount() == 1);
    });
}

const Dictionary& QNFileCacheManager::getAnimData(const std::string& plist) {
    // References into a std::map survive insertions, so the result stays valid while other plists
    // are added. An empty dictionary is read again at each call.
    auto& dictionary = dictionaries_[plist];
    if (dictionary.entries().empty()) dictionary = Plist::load(plist).value_or(Dictionary());
    return dictionary;
}

void QNFileCacheManager::loadAllAnimHorse(WeakRef<LoadResourceDelegateProtocol> listener) {
    std::vector<int> ids = QNHorseManager::getInstance()->getHorseMetas().keys();
    // Takes the smaller count, as growing the list would add zeros as ids: 3 known horses stay 3,
    // 25 become 10.
    ids.resize(std::min(ids.size(), kPreloadedHorses));
    preloadHorse(ids, 0, std::move(listener));
}

void QNFileCacheManager::preloadHorse(const std::vector<int>& ids, std::size_t next,
                                      WeakRef<LoadResourceDelegateProtocol> listener) {
    // Each step posts the next one instead of looping, which leaves the main thread free in
    // between. With no ids the first step finishes before the division by the size. Decoding goes
    // on even if the listener is gone.
    MainThread::post([this, ids, next, listener = std::move(listener)] {
        if (next == ids.size()) {
            preloadEffects();
            if (listener) listener->onFinishLoadResource();
            return;
        }
        // A horse that is not cached is skipped without a download but still counts as progress:
        // the third of 10 reports 0.3.
        loadCachedHorse(ids[next]);
        if (listener) listener->onProgressLoadResource(static_cast<float>(next + 1) / static_cast<float>(ids.size()));
        preloadHorse(ids, next + 1, listener);
    });
}

void QNFileCacheManager::preloadEffects() {
    for (const auto& effect : kPreloadedEffects) {
        getAnimData(effectJson(effect), fmt::format("GameAnimation/{}.atlas", effect.atlas));
    }
    for (const char* name : kPreloadedParticles) getAnimData(fmt::format("GameAnimation/Particles/{}.plist", name));
}

std::string QNFileCacheManager::saveScreenshot() const {
    std::string path = getPathRoot() + "screenshot.png";
    if (!Stage::getInstance()->saveScreenshot(path)) QNLog::writeLog("cannot save %s", path.c_str());
    return path;
}

}  // namespace tovin
