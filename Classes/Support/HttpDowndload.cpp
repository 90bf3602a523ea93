#include "Support/HttpDowndload.h"

#include <set>

#include "Engine/Base/Immortal.h"
#include "Engine/Services/Files.h"
#include "Support/CacheFolder.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLog.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

using namespace std::chrono_literals;

constexpr auto kConnectTimeout = 20s;
constexpr auto kReadTimeout = 10s;
constexpr auto kVersionConnectTimeout = 10s;
// A version file is a few bytes: a server that falls silent for this long will not send it.
constexpr auto kVersionReadTimeout = 5s;

struct RequestedOnce : std::set<std::string> {};

// False for a URL that may be asked for only once, and has been.
bool claim(const std::string& url, const std::string& tag) {
    const bool once = tag.find("version") != std::string::npos || tag.find("avatar") != std::string::npos;
    return !once || immortal<RequestedOnce>()->insert(hasdcode(url)).second;
}

void request(const std::string& url, HttpClient::Handler handler, const std::string& tag) {
    HttpClient::getInstance()->setTimeouts(kConnectTimeout, kReadTimeout);
    HttpClient::getInstance()->get(url, tag, std::move(handler));
}

std::string cachePath(const std::string& url) {
    return QNFileCacheManager::getInstance()->getPathFromURL(url);
}

std::optional<std::string> cachedCopy(const std::string& url) {
    const std::string path = cachePath(url);
    return CacheFolder::hasFile(path) ? Files::read(path) : std::nullopt;
}

// Takes a stored version out of the cache, so that it is forgotten unless its file really arrives.
std::optional<std::string> withdrawVersion(const std::string& versionKey) {
    auto version = cachedCopy(versionKey);
    std::error_code ignored;
    if (version) std::filesystem::remove(cachePath(versionKey), ignored);
    return version;
}

}  // namespace

bool HttpDowndload::send(const std::string& url, HttpClient::Handler handler, const std::string& tag) {
    if (!claim(url, tag)) return false;
    request(url, std::move(handler), tag);
    return true;
}

bool HttpDowndload::sendIfOutdated(const std::string& url, const std::string& versionKey,
                                   const std::function<bool()>& isOutdated, HttpClient::Handler handler,
                                   const std::string& tag) {
    if (!claim(url, tag)) return false;
    if (CacheFolder::hasFile(cachePath(url)) && !isOutdated()) return false;
    sendWhileVersionIsWithdrawn(url, versionKey, std::move(handler), tag);
    return true;
}

bool HttpDowndload::sendIfVersionFileChanged(const std::string& url, const std::string& versionFileUrl,
                                             HttpClient::Handler handler, const std::string& tag) {
    if (!claim(url, tag)) return false;
    if (!CacheFolder::hasFile(cachePath(url))) {
        sendWhileVersionIsWithdrawn(url, versionFileUrl, std::move(handler), tag);
        return true;
    }
    checkUpdate(versionFileUrl, [=, handler = std::move(handler)](bool outdated) mutable {
        if (outdated) sendWhileVersionIsWithdrawn(url, versionFileUrl, std::move(handler), tag);
    });
    return false;
}

void HttpDowndload::sendWhileVersionIsWithdrawn(const std::string& url, const std::string& versionKey,
                                                HttpClient::Handler handler, const std::string& tag) {
    auto handleAndRestoreVersion = [versionKey, handler = std::move(handler),
                                    version = withdrawVersion(versionKey)](const HttpResponse& response) {
        handler(response);
        if (version && response.succeeded && cachedCopy(response.url) == response.body) {
            CacheFolder::write(cachePath(versionKey), *version);
        }
    };
    request(url, std::move(handleAndRestoreVersion), tag);
}

bool HttpDowndload::checkUpdate(const std::string& versionKey, const std::string& versionText) {
    if (cachedCopy(versionKey) == versionText) {
        QNLog::writeLog("there is not new version");
        return false;
    }
    CacheFolder::write(cachePath(versionKey), versionText);
    QNLog::writeLog("there is a new version: %s", versionText.c_str());
    return true;
}

void HttpDowndload::checkUpdate(const std::string& versionFileUrl, std::function<void(bool outdated)> answer) {
    HttpClient::getInstance()->setTimeouts(kVersionConnectTimeout, kVersionReadTimeout);
    HttpClient::getInstance()->get(
        versionFileUrl, "", [versionFileUrl, answer = std::move(answer)](const HttpResponse& response) {
            if (!response.succeeded)
                QNLog::writeLog("can not get version file content, error code is %d", response.errorCode);
            answer(response.succeeded && checkUpdate(versionFileUrl, response.body));
        });
}

bool HttpDowndload::logOutcome(const HttpResponse& response) {
    if (!response.tag.empty()) QNLog::writeLog("%s completed", response.tag.c_str());
    if (response.succeeded) return true;
    QNLog::writeLog("response failed");
    QNLog::writeLog("error buffer: %s", response.error.c_str());
    return false;
}

}  // namespace tovin
