// The download queue: fetches one file or package at a time into the cache, and tells every listener.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Base/Clock.h"
#include "Engine/Services/HttpClient.h"
#include "Support/DownloadResource.h"
#include "Support/MessageDownload.h"

namespace tovin {

class DownloadControler : public RefCounted, public DownloadResourceDelegateProtocol {
public:
    static constexpr int kPackageAttempts = 3;
    // What failed is queued again once this has passed, and each further failure in a row doubles the wait, up to the
    // longest: whoever waits for it hears of it when it comes, as of any other download. Meanwhile a package is not
    // fetched however often it is asked for; a plain file is small, and is also fetched whenever it is asked for.
    static constexpr Clock::Duration kFirstRetryDelay = std::chrono::seconds(30);
    static constexpr Clock::Duration kLongestRetryDelay = std::chrono::minutes(30);

    // Does nothing for a URL that is queued already, a package still waiting after a failure, or a target outside the
    // cache.
    void download(Ref<MessageDownload> entry);
    // Breaks off the running package, and forgets the queue and the failures.
    void shutdown();
    // Queues again what failed and whose wait is over. The running screen calls it on its tick.
    void retryDue();

    void registerCallback(const callbackMessageDownload* callback);
    void unregisterCallback(const callbackMessageDownload* callback);
    void callbackFinish(MessageDownload* entry);
    void callbackProcess(MessageDownload* entry, double downloaded, double total);

    using DownloadResourceDelegateProtocol::onProgress;
    void onError(ErrorCode code) override;
    void onProgress(int percent, double downloaded, double total) override;
    void onSuccess() override;

private:
    void startHead();
    void startPackage(const MessageDownload& entry);
    void onFileArrived(const HttpResponse& response);
    void dropHead();
    void advance();
    void tellListeners(const std::function<void(const callbackMessageDownload&)>& tell);
    bool isWaitingAfterFailure(const std::string& url) const;
    void rest(const Ref<MessageDownload>& entry);

    struct Failure {
        Clock::Duration delay;
        Clock::Duration retryAt;
        // Until it is queued again.
        Ref<MessageDownload> retry;
    };

    std::map<std::string, Failure> failures_;
    std::deque<Ref<MessageDownload>> queue_;
    std::vector<const callbackMessageDownload*> callbacks_;
    std::unique_ptr<DownloadResource> updater_;
    int failedAttempts_ = 0;
};

}  // namespace tovin
