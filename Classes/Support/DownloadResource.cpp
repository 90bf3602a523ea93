/*
 * Decides whether a zip package is needed, then downloads and unpacks it on a worker thread.
 * update() compares the wanted version with the one stored for the URL, and starts a Worker only
 * when they differ, files are missing or a fetch is forced. The Worker never touches the updater
 * directly: it posts reports through Helper, which run on the main thread and reach the delegate
 * there. The new version is stored only after unpacking succeeds, so a failed run is fetched
 * again.
 */
#include "Support/DownloadResource.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <utility>

#include "Engine/Base/MainThread.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/HttpTransfer.h"
#include "Engine/Services/UserDefault.h"
#include "Engine/Services/Zip.h"
#include "Support/CacheFolder.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr const char* kTemporaryPackage = "kiln-update-temp-package.zip";
constexpr const char* kDownloadedVersionKey = "downloaded-version-code";
constexpr std::size_t kMaxPackageBytes = 64 << 20;

HttpTransfer transferOf(const std::string& url, std::chrono::seconds connectTimeout) {
    // The limit on the whole transfer is derived from the connection timeout: 3600 seconds to
    // connect allow 1800 in total, so the total is the one that bites.
    return {.url = url, .connectTimeout = connectTimeout, .totalTimeout = connectTimeout / 2};
}

void searchFirstIn(const std::string& folder) {
    auto folders = Files::getSearchPaths();
    // Removed before it is inserted, so repeated runs do not pile up duplicates. With A and B in
    // the list, calling this for B gives B, A.
    std::erase(folders, folder);
    folders.insert(folders.begin(), folder);
    Files::setSearchPaths(std::move(folders));
}

}  // namespace

// Carries a report from any thread to the updater on the main thread, if it is still there by then.
class DownloadResource::Helper {
public:
    explicit Helper(const DownloadResource& owner) : owner_(owner.handle_) {}

    void post(std::function<void(DownloadResource&)> report) const {
        // The handle is locked only when the report runs on the main thread. If the updater has
        // gone or has been released by then, the report is dropped.
        MainThread::post([handle = owner_, report = std::move(report)] {
            if (const auto owner = handle.lock()) report(**owner);
        });
    }

private:
    std::weak_ptr<DownloadResource*> owner_;
};

// One run. It works from its own copy of the addresses, so the updater may be configured anew meanwhile.
class DownloadResource::Worker {
public:
    explicit Worker(const DownloadResource& owner)
        : package_(owner.package_), file_(package_.storagePath + kTemporaryPackage), helper_(owner) {}

    void operator()(const std::stop_token& stop) {
        std::optional<ErrorCode> error = fetch(stop);
        if (!error) error = unpack();
        std::error_code ignored;
        // The temporary zip goes whether or not the run succeeded, and a failure to delete it does
        // not change the outcome.
        std::filesystem::remove(file_, ignored);

        helper_.post([error, package = package_](DownloadResource& owner) {
            // Cleared before the delegate is told, because a delegate may call update() again from
            // its callback, and update() refuses while a run is marked as going on.
            owner.running_ = false;
            if (error) {
                // Without a stored version, the next check cannot take the package for up to date.
                UserDefault::remove(hasdcode(package.url));
                owner.tellError(*error);
            } else {
                owner.handleUpdateSucceed(package);
            }
        });
    }

private:
    std::optional<ErrorCode> fetch(const std::stop_token& stop) {
        std::ofstream file(file_, std::ios::binary);
        if (!file) return cannotCreateFile();

        HttpTransfer transfer = transferOf(package_.url, package_.connectTimeout);
        transfer.maxBytes = kMaxPackageBytes;
        transfer.sink = [&](std::string_view bytes) { return file.write(bytes.data(), std::ssize(bytes)).good(); };
        transfer.onProgress = std::bind_front(&Worker::reportProgress, this);
        const bool received = transfer.perform(stop).succeeded;
        // Closing flushes what is still buffered, so a full disk may show only now. The file is
        // tested before the transfer result, so a failed write is reported as a file error even if
        // the transfer failed too.
        file.close();
        if (!file) return cannotCreateFile();
        if (!received) {
            QNLog::writeLog("error when download package");
            return ErrorCode::ErrorNetwork;
        }
        QNLog::writeLog("succeed downloading package %s", package_.url.c_str());
        return std::nullopt;
    }

    ErrorCode cannotCreateFile() const {
        QNLog::writeLog("can not create file %s", file_.c_str());
        return ErrorCode::ErrorCreateFile;
    }

    void reportProgress(double downloaded, double total) {
        // A total that is unknown or zero gives 0 percent instead of a division by zero; 3 of 12
        // bytes give 25.
        const int percent = total > 0 ? static_cast<int>(downloaded / total * 100) : 0;
        helper_.post([=](DownloadResource& owner) {
            if (owner.delegate_) owner.delegate_->onProgress(percent, downloaded, total);
        });
        // Logs only when the whole percentage changes. The start value of -1 lets the first report
        // through, even at 0.
        if (std::exchange(loggedPercent_, percent) != percent) {
            QNLog::writeLog("downloading...%f %f %d%%", total, downloaded, percent);
        }
    }

    std::optional<ErrorCode> unpack() const {
        // Noted before unpacking and cleared again by handleUpdateSucceed(), so the entry outlasts
        // a run that fails to unpack.
        helper_.post([version = package_.version](auto&) { UserDefault::setString(kDownloadedVersionKey, version); });
        if (Zip::unpack(file_, package_.storagePath)) return std::nullopt;
        return ErrorCode::ErrorUncompress;
    }

    Package package_;
    std::string file_;
    Helper helper_;
    int loggedPercent_ = -1;
    BackgroundJob job_;
};

DownloadResource::DownloadResource(std::string packageUrl, std::string versionFileUrl, std::string storagePath) {
    configDownload(std::move(packageUrl), std::move(versionFileUrl), std::move(storagePath));
}

void DownloadResource::configDownload(std::string packageUrl, std::string versionFileUrl, std::string storagePath) {
    // A package without a version address never reads one, so the version of the package before it
    // would otherwise be carried over.
    package_.version.clear();
    setPackageUrl(std::move(packageUrl));
    setVersionFileUrl(std::move(versionFileUrl));
    setStoragePath(std::move(storagePath));
}

void DownloadResource::setStoragePath(std::string path) {
    // File names are appended directly to this path, so "packs" becomes "packs/". An empty path
    // stays empty.
    if (!path.empty() && !path.ends_with('/')) path += '/';
    package_.storagePath = std::move(path);
}

bool DownloadResource::update() {
    if (running_ || !isPackage(package_.url)) {
        sendErrorMessage(running_ ? ErrorCode::ErrorNetwork : ErrorCode::ErrorNoNewVersion);
        return false;
    }
    if (!checkUpdate()) return false;
    running_ = true;
    // Assigning over an earlier jthread stops and joins it first. That run has already posted its
    // final report, as running_ was false.
    worker_ = std::jthread(Worker(*this));
    return true;
}

bool DownloadResource::checkUpdate() {
    if (package_.versionFileUrl.empty()) return true;
    if (!readVersion()) {
        sendErrorMessage(ErrorCode::ErrorNetwork);
        return false;
    }
    if (QNSetting::getInstance()->getDowloadAll()) return true;
    if (UserDefault::getString(hasdcode(package_.url)) != package_.version) return true;

    QNLog::writeLog("there is not new version");
    // When nothing needs fetching, no run follows to put the folder first in the search order, so
    // it is done here.
    setSearchPath();
    if (!checkExistFile(package_.version)) {
        QNLog::writeLog("there is not exist file");
        return true;
    }
    sendErrorMessage(ErrorCode::ErrorNoNewVersion);
    return false;
}

bool DownloadResource::readVersion() {
    // Text without "http" in it is taken as the version itself, and no request is made.
    if (package_.versionFileUrl.find("http") == std::string::npos) {
        package_.version = package_.versionFileUrl;
        return true;
    }
    const HttpResponse response = transferOf(package_.versionFileUrl, package_.connectTimeout).perform();
    package_.version = response.body;
    return response.succeeded;
}

bool DownloadResource::checkExistFile(const std::string& version) const {
    const auto pieces = split(version, ",", true);
    // The first piece is the version, so for "7,ui/a.png,ui/b.png" the two pictures are looked up
    // below the cache root. A text without a comma lists no files and passes.
    return std::all_of(pieces.begin() + 1, pieces.end(), [](const std::string& name) {
        const std::string path = CacheFolder::root() + name;
        std::error_code ignored;
        return CacheFolder::admits(path) && std::filesystem::exists(path, ignored);
    });
}

void DownloadResource::setSearchPath() const {
    searchFirstIn(package_.storagePath);
}

void DownloadResource::sendErrorMessage(ErrorCode code) {
    // Posted even though the caller may be on the main thread, so the delegate is not called from
    // inside update() and a retry made in onError() does not nest.
    Helper(*this).post([code](DownloadResource& owner) { owner.tellError(code); });
}

void DownloadResource::releaseDownload() {
    delegate_ = nullptr;
    worker_ = {};
    // Reset by hand, because the worker's last report, which would clear it, is dropped along with
    // the old handle.
    running_ = false;
    handle_ = std::make_shared<DownloadResource*>(this);
}

void DownloadResource::handleUpdateSucceed(const Package& package) {
    // Uses the package of the finished run, since package_ may have been configured for another by
    // now.
    if (!package.versionFileUrl.empty()) UserDefault::setString(hasdcode(package.url), package.version);
    UserDefault::setString(kDownloadedVersionKey, "");
    searchFirstIn(package.storagePath);
    // Comes last, because a delegate may destroy this object or configure it anew from its
    // callback.
    if (delegate_) delegate_->onSuccess();
}

void DownloadResource::tellError(ErrorCode code) {
    if (delegate_) delegate_->onError(code);
}

}  // namespace tovin
