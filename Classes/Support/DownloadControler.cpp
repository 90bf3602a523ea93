/*
 * Works through a queue whose front entry is the one being fetched; the others wait. Zip packages
 * go through a reusable DownloadResource that reports back as a delegate, and other files through
 * a plain request that ends in onFileArrived(). Either way the entry ends in onSuccess() or
 * dropHead(), and both call advance() to start the next. Failures are remembered by URL with a
 * growing delay, and retryDue() has to be called regularly for them to be queued again.
 */
#include "Support/DownloadControler.h"

#include <algorithm>

#include "Engine/Services/UserDefault.h"
#include "Support/CacheFolder.h"
#include "Support/HttpDowndload.h"
#include "Support/QNLog.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr unsigned kPackageConnectSeconds = 3600;

// Screens store a file's version when they queue it; left in place, it would keep them from asking again.
void forgetVersion(const MessageDownload& entry) {
    UserDefault::remove(hasdcode(entry.url));
}

}  // namespace

void DownloadControler::download(Ref<MessageDownload> entry) {
    // Entries count as the same by URL alone. A duplicate leaves the stored version in place,
    // because the entry already queued will settle it.
    if (!entry || std::ranges::any_of(queue_, [&](const auto& queued) { return queued->url == entry->url; })) return;
    if (isWaitingAfterFailure(entry->url) || !CacheFolder::admits(entry->storagePath + entry->fileName) ||
        !CacheFolder::createFolder(entry->storagePath)) {
        forgetVersion(*entry);
        return;
    }
    queue_.push_back(std::move(entry));
    // A size of one means the queue was empty and nothing was running. Otherwise advance() gets to
    // this entry later.
    if (queue_.size() == 1) startHead();
}

void DownloadControler::shutdown() {
    // Destroying the updater stops and joins its worker, and reports still pending are dropped. A
    // plain file that arrives afterwards finds the queue empty and is ignored.
    updater_.reset();
    for (const auto& entry : std::exchange(queue_, {})) forgetVersion(*entry);
    failedAttempts_ = 0;
    failures_.clear();
}

void DownloadControler::retryDue() {
    const auto now = Clock::current().now();
    std::vector<Ref<MessageDownload>> due;
    for (auto& [url, failure] : failures_) {
        // Taking the entry out makes the automatic retry happen once per failure, while the record
        // stays so that the next failure can double its delay. Queuing waits until the loop is
        // over, so that nothing started by it can change the map during the walk.
        if (failure.retry && now >= failure.retryAt) due.push_back(std::exchange(failure.retry, nullptr));
    }
    for (auto& entry : due) download(std::move(entry));
}

bool DownloadControler::isWaitingAfterFailure(const std::string& url) const {
    const auto failure = failures_.find(url);
    return DownloadResource::isPackage(url) && failure != failures_.end() &&
           Clock::current().now() < failure->second.retryAt;
}

void DownloadControler::registerCallback(const callbackMessageDownload* callback) {
    // Listeners are held as plain pointers and not owned, so each must unregister before it is
    // destroyed.
    if (callback && std::ranges::count(callbacks_, callback) == 0) callbacks_.push_back(callback);
}

void DownloadControler::unregisterCallback(const callbackMessageDownload* callback) {
    std::erase(callbacks_, callback);
}

void DownloadControler::callbackFinish(MessageDownload* entry) {
    tellListeners([&](const auto& callback) { callback.onFinishDownload(entry); });
}

void DownloadControler::callbackProcess(MessageDownload* entry, double downloaded, double total) {
    tellListeners([&](const auto& callback) {
        callback.onProcess(static_cast<float>(downloaded), static_cast<float>(total), entry);
    });
}

// A listener may make or destroy others while it is being told.
void DownloadControler::tellListeners(const std::function<void(const callbackMessageDownload&)>& tell) {
    for (const auto* callback : std::vector(callbacks_)) {
        // The loop runs over a copy, so a listener removed meanwhile must be skipped, as its
        // pointer may no longer be valid. One added meanwhile first hears the next report.
        if (std::ranges::count(callbacks_, callback) > 0) tell(*callback);
    }
}

void DownloadControler::startHead() {
    if (queue_.empty()) return;
    const MessageDownload& head = *queue_.front();
    if (DownloadResource::isPackage(head.url)) {
        startPackage(head);
    } else {
        HttpDowndload::download(head.url, this, &DownloadControler::onFileArrived, "item");
    }
}

void DownloadControler::startPackage(const MessageDownload& entry) {
    if (updater_) {
        updater_->configDownload(entry.url, entry.versionFileUrl, entry.storagePath);
    } else {
        updater_ = std::make_unique<DownloadResource>(entry.url, entry.versionFileUrl, entry.storagePath);
        updater_->setDelegate(this);
    }
    // Must come before update(), which copies the settings into the worker. The updater is reused
    // for later packages, whose addresses configDownload() replaces.
    updater_->setConnectionTimeout(kPackageConnectSeconds);
    updater_->update();
}

void DownloadControler::onFileArrived(const HttpResponse& response) {
    // An answer counts only if it belongs to the current head; a late one must not finish another
    // entry.
    if (queue_.empty() || queue_.front()->url != response.url) return;
    const MessageDownload& head = *queue_.front();
    if (HttpDowndload::logOutcome(response) && CacheFolder::store(head.storagePath + head.fileName, response.body)) {
        onSuccess();
    } else {
        dropHead();
    }
}

void DownloadControler::onError(ErrorCode code) {
    if (code == ErrorCode::ErrorNoNewVersion) {
        onSuccess();
    } else if (++failedAttempts_ < kPackageAttempts) {
        startHead();
    } else {
        dropHead();
    }
}

void DownloadControler::onProgress(int /*percent*/, double downloaded, double total) {
    // The extra Ref keeps the entry alive even if a listener empties the queue while it is being
    // told.
    if (!queue_.empty()) callbackProcess(Ref(queue_.front()).get(), downloaded, total);
}

// The head stays queued while the listeners are told, so one that asks for it again cannot start a loop.
void DownloadControler::onSuccess() {
    if (!queue_.empty()) {
        failures_.erase(queue_.front()->url);
        callbackFinish(Ref(queue_.front()).get());
    }
    advance();
}

void DownloadControler::dropHead() {
    if (!queue_.empty()) {
        forgetVersion(*queue_.front());
        // The entry must be recorded before advance() takes it off the queue.
        rest(queue_.front());
    }
    advance();
}

// The web server may be back later. Asked for again at once, a package would fail again as often as it is needed: a
// horse's whenever one is drawn.
void DownloadControler::rest(const Ref<MessageDownload>& entry) {
    const std::string& url = entry->url;
    const auto earlier = failures_.find(url);
    // The waits run 30, 60, 120, 240, 480 and 960 seconds. The seventh would be 1920 and is held
    // at 1800. A success erases the record, so the series starts over.
    const Clock::Duration delay =
        earlier == failures_.end() ? kFirstRetryDelay : std::min(earlier->second.delay * 2, kLongestRetryDelay);
    failures_[url] = {delay, Clock::current().now() + delay, entry};
    QNLog::writeLog("%s is tried again in %d s", url.c_str(),
                    static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(delay).count()));
}

void DownloadControler::advance() {
    if (!queue_.empty()) queue_.pop_front();
    // The attempts belong to the head alone, so the next entry starts from zero.
    failedAttempts_ = 0;
    startHead();
}

}  // namespace tovin
