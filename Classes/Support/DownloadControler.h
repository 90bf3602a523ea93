// The download queue: fetches one file or package at a time into the cache, and tells every listener.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Services/HttpClient.h"
#include "Support/DownloadResource.h"
#include "Support/MessageDownload.h"

namespace tovin {

class DownloadControler : public RefCounted, public DownloadResourceDelegateProtocol {
public:
    static constexpr int kPackageAttempts = 3;

    // Does nothing for a URL that is queued already, or a target outside the cache.
    void download(Ref<MessageDownload> entry);
    // Breaks off the running package and forgets the queue.
    void shutdown();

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

    std::deque<Ref<MessageDownload>> queue_;
    std::vector<const callbackMessageDownload*> callbacks_;
    std::unique_ptr<DownloadResource> updater_;
    int failedAttempts_ = 0;
};

}  // namespace tovin
